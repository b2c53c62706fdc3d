// Typed states the fluid-property library holds no properties for, through the evaporator and
// heat-pump window's own steps with the real module: the window's refusal, in the unit system it
// shows, never the library's error.  The limits are the fluid tables' own numbers (the data files
// under fluxen/data): ethylene glycol 30 % freezes at -14.5757779 C, water's table ends at 100 C
// and water freezes at 0 C, R1234ze(E)'s critical temperature is 109.363003 C.
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "evaporator/run_preparation_e.h"
#include "evaporator/thermal_balance_e.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"
#include "replay_support.h"
#include "sample_database.h"
#include "series_run_support.h"
#include "unit_table_fixture.h"

namespace evaporator {
namespace {

// The boxes the steps show while a test runs, kept; the sink that was in use comes back after.
class KeptBoxes : public frame::UiSink {
  public:
    KeptBoxes() : previous_(frame::uiSink()) { frame::SetUiSink(this); }
    ~KeptBoxes() override { frame::SetUiSink(&previous_); }
    int messageBox(const frame::BoxRequest& r) override {
        texts.push_back(r.text.toStdString());
        return frame::answer::OK;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
    int execDialog(QDialog&) override { return 0; }
    std::vector<std::string> texts;

  private:
    frame::UiSink& previous_;
};

constexpr int16_t kSI = 0, kUS = 1;

class EvaporatorFluidLimits : public ratingtest::UnitTableTest {};

// One balance of the window: the typed temperatures (degrees C), the option computed, the
// refusal in SI and in US units.
struct BalanceCase {
    const char* what;
    bool evaporator;
    float brineCode;
    const char* concentration;
    int option;  // 0 capacity, 2 flow, 4 outlet temperature
    float tin, tout, capacity, flow;
    std::array<const char*, 2> refusal;  // SI, US
};

TEST_F(EvaporatorFluidLimits, BalanceBeyondTheSecondaryFluidsTableIsRefusedByTheWindow) {
    const BalanceCase cases[] = {
        // The mean -17.5 C lies below the freezing point; the outlet is the typed value beyond it.
        // -25 C = -13 F; -14.5757779 C = 5.7636 F.
        {"glycol outlet below its freezing point",
         true,
         14,
         "30",
         2,
         -10,
         -25,
         50000,
         0,
         {"The brine outlet temperature -25.00 °C is below the secondary fluid's freezing point "
          "-14.58 °C: change the input data!",
          "The brine outlet temperature -13.00 °F is below the secondary fluid's freezing point "
          "5.76 °F: change the input data!"}},
        // Both typed temperatures below it: the inlet is named.  -20 C = -4 F.
        {"glycol inlet and outlet below its freezing point",
         true,
         14,
         "30",
         2,
         -20,
         -25,
         50000,
         0,
         {"The brine inlet temperature -20.00 °C is below the secondary fluid's freezing point "
          "-14.58 °C: change the input data!",
          "The brine inlet temperature -4.00 °F is below the secondary fluid's freezing point 5.76 "
          "°F: change the input data!"}},
        // Heat pump, water warmed from 95 to 110 C (mean 102.5 C): the table ends at 100 C = 212 F.
        {"water outlet above the table's end",
         false,
         1,
         "",
         2,
         95,
         110,
         50000,
         0,
         {"The brine outlet temperature 110.00 °C is above the highest temperature the fluid "
          "library holds for the secondary fluid, 100.00 °C: change the input data!",
          "The brine outlet temperature 230.00 °F is above the highest temperature the fluid "
          "library holds for the secondary fluid, 212.00 °F: change the input data!"}},
        // Heat pump, 30 -> 30 C, the flow computed: no temperature change carries the capacity.
        {"equal temperatures where the flow is computed",
         false,
         1,
         "",
         2,
         30,
         30,
         1,
         0,
         {"The brine inlet and outlet temperatures are equal (30.00 °C): the flow cannot be "
          "computed without a temperature change: change the input data!",
          "The brine inlet and outlet temperatures are equal (86.00 °F): the flow cannot be "
          "computed without a temperature change: change the input data!"}},
        // Evaporator, water from 5 C at 1 m3/h carrying 100 kW: the outlet the balance computes
        // lies about 86 K below the inlet, far below water's freezing point (0 C = 32 F).
        {"computed outlet beyond the table",
         true,
         1,
         "",
         4,
         5,
         0,
         100000,
         1.0f / 3600,
         {"The fluid library holds the secondary fluid's properties from 0.00 °C to 100.00 °C "
          "only: the brine outlet temperature that the brine inlet temperature 5.00 °C and the "
          "other entered values give lies beyond: change the input data!",
          "The fluid library holds the secondary fluid's properties from 32.00 °F to 212.00 °F "
          "only: the brine outlet temperature that the brine inlet temperature 41.00 °F and the "
          "other entered values give lies beyond: change the input data!"}},
    };
    const automation::Object module = evaptest::Module();
    for (const BalanceCase& c : cases)
        for (int16_t units : {kSI, kUS}) {
            SCOPED_TRACE(std::string(c.what) + (units == kSI ? " (SI)" : " (US)"));
            frame::g.giUnitSystem = units;
            EvaporatorInputs in;
            in.boEvaporator = c.evaporator;
            in.brineCode = c.brineCode;
            in.sConcentration = c.concentration;
            in.sngBrineTin = c.tin;
            in.sngBrineTout = c.tout;
            in.sngCapacity = c.capacity;
            in.sngBrineFlow = c.flow;
            float density = 0;
            int32_t lngErr = 0;
            std::string sErrMsg;
            KeptBoxes boxes;
            EXPECT_FALSE(CalculateThermalBalance(module, c.option, in, density, lngErr, sErrMsg));
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_EQ(boxes.texts[0], c.refusal[units == kSI ? 0 : 1]);
            EXPECT_EQ(boxes.texts[0].find("Error"), std::string::npos);
        }
}

// The refrigerant boxes of the evaporator as typed, in the unit system shown.
struct RefrigerantCase {
    const char* what;
    float refrigerantCode;
    std::array<std::array<const char*, 3>, 2> texts;  // liquid, subcooling, dew: SI, US
    std::array<const char*, 2> refusal;
    // The run's check of the typed inlet fails in the module too (a quality outside 0 to 1 is
    // computed there without failing: the series run's own block W5581 judges it).
    bool failsInTheRunsCheck;
};

TEST_F(EvaporatorFluidLimits, RefrigerantBeyondItsSaturationTableIsRefusedByTheWindow) {
    const RefrigerantCase cases[] = {
        // R1234ze(E) liquid at 134.4 C (273.92 F), 3 K subcooled, evaporating at 2 C (35.6 F):
        // the critical temperature 109.363003 C = 228.8534 F.
        {"liquid above the critical temperature",
         5130,
         {{{"134.4", "3", "2"}, {"273.92", "5.4", "35.6"}}},
         {"The liquid temperature 134.40 °C lies at or beyond the critical point of the "
          "refrigerant: the fluid library holds its saturation up to 109.36 °C: change the input "
          "data!",
          "The liquid temperature 273.92 °F lies at or beyond the critical point of the "
          "refrigerant: the fluid library holds its saturation up to 228.85 °F: change the input "
          "data!"},
         true},
        // R32 liquid at 78 C (172.4 F), 0.1 K below its critical temperature 78.1 C, not subcooled:
        // both saturation states are held, the liquid the inlet state is worked out from is not.
        {"liquid next to the critical point",
         145,
         {{{"78", "0", "-18.1"}, {"172.4", "0", "-0.58"}}},
         {"The fluid library holds no liquid state of the refrigerant at the liquid temperature 78.00 °C "
          "less the subcooling 0.00 K, from which the evaporator's inlet state is worked out: change the "
          "input data!",
          "The fluid library holds no liquid state of the refrigerant at the liquid temperature 172.40 °F "
          "less the subcooling 0.00 °F, from which the evaporator's inlet state is worked out: change the "
          "input data!"},
         false},
        // R32 liquid at 10 C (50 F) subcooled by 10 K (18 F), evaporating at 15 C (59 F): liquid at
        // 0 C enters below the evaporating bubble point.  R32's saturation table: h_liq 200000.013
        // J/kg at 0 C, h_liq 226842.28 and h_vap 516934.511 J/kg at 15 C; the liquid compressed to
        // the 10 C saturation pressure adds v dp, about 300 J/kg: (200300 - 226842) / 290092 = -0.09.
        {"liquid colder than the evaporating refrigerant",
         145,
         {{{"10", "10", "15"}, {"50", "18", "59"}}},
         {"The liquid temperature 10.00 °C less the subcooling 10.00 K gives the inlet quality "
          "-0.09 at the dew temperature 15.00 °C: the refrigerant must enter the evaporator as a "
          "mixture of liquid and vapour (quality from 0 to 1): change the input data!",
          "The liquid temperature 50.00 °F less the subcooling 18.00 °F gives the inlet quality "
          "-0.09 at the dew temperature 59.00 °F: the refrigerant must enter the evaporator as a "
          "mixture of liquid and vapour (quality from 0 to 1): change the input data!"},
         false},
    };
    const automation::Object module = evaptest::Module();
    for (const RefrigerantCase& c : cases)
        for (int16_t units : {kSI, kUS}) {
            SCOPED_TRACE(std::string(c.what) + (units == kSI ? " (SI)" : " (US)"));
            const auto& t = c.texts[units == kSI ? 0 : 1];
            int16_t unitError = 0;
            int32_t lngErr = 0;
            std::string sErrMsg;
            {
                KeptBoxes boxes;
                const MeanRefTemperatures mean = CalculateMeanRefTemperatures(
                    module, true, c.refrigerantCode, {t[0], t[1], t[2]}, units, unitError, lngErr, sErrMsg);
                EXPECT_EQ(mean.outcome, MeanRefTemperatures::Failed);
                ASSERT_EQ(boxes.texts.size(), 1u);
                EXPECT_EQ(boxes.texts[0], c.refusal[units == kSI ? 0 : 1]);
            }
            if (!c.failsInTheRunsCheck) continue;
            // The run's check of the typed inlet refuses the same state with the same words.
            KeptBoxes boxes;
            sampledb::KeptNotices notices;
            lngErr = 0;
            EXPECT_FALSE(CheckTypedInletQuality(module, true, static_cast<int32_t>(c.refrigerantCode),
                                                {t[0], t[1], t[2]}, units, unitError, lngErr, sErrMsg,
                                                notices.sink()));
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_EQ(boxes.texts[0], c.refusal[units == kSI ? 0 : 1]);
            EXPECT_TRUE(notices.notices.empty());
        }
}

}  // namespace
}  // namespace evaporator
