// Typed states the fluid-property library holds no properties for, through the evaporator and
// heat-pump window's own steps with the real module: the window's refusal, in the unit system it
// shows, never the library's error.  The limits are the fluid tables' own numbers (the data files
// under fluxen/data): ethylene glycol 30 % freezes at -14.5757779 C, water's table ends at 100 C
// and water freezes at 0 C, ethanol's table ends at 40 C (from 31 to 34 % freezing at -21.0988916,
// -22.0589017, -23.0179235 and -23.973778 C), R1234ze(E)'s critical temperature is 109.363003 C.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "calc/status.h"
#include "evaporator/run_preparation_e.h"
#include "evaporator/thermal_balance_e.h"
#include "evaporator/value_box_table.h"
#include "fluid_limit_support.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "frame/ui_sink.h"
#include "frame/unit_conversion.h"
#include "rating/result_record.h"
#include "rating/value_boxes.h"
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
// Three unit systems of the small table: SI, US, and one in degrees C (as metric-technical).
constexpr int16_t kDegreesC = 2;
constexpr int16_t kSystems[] = {kSI, kUS, kDegreesC};

class EvaporatorFluidLimits : public ratingtest::UnitTableTest {};

// The value the refrigerant box `box` keeps when `text` is typed into it in the unit system, as the
// window stores it.
float TypedRef(const std::string& text, size_t box, int16_t units) {
    int16_t unitError = 0;
    return rating::StoredValue(text, ValueBoxesFor(true, {}).ref[box].definition, units, unitError).value();
}

// The values the refrigerant boxes 0 to 2 keep when typed as `texts` in the unit system; nothing for
// an empty box.
KeptRefValues Kept(const std::array<std::string, 3>& texts, int16_t units) {
    KeptRefValues kept;
    for (size_t box = 0; box < texts.size(); ++box)
        if (!texts[box].empty()) kept[box] = TypedRef(texts[box], box, units);
    return kept;
}

// Ethanol 32.7 % (code 16) warmed from 35.6 C at 0.897 m3/h, the outlet computed: rho cp at 40 C,
// 937.066848 x 4237.56578 at 32 % and 935.062029 x 4224.72971 at 33 %, is 3.956534e6 J/(m3 K) at
// 32.7 %.  8680.051 W raise it by 8.8048 K, to a mean of 40.0024 C with the inlet, beyond the table's
// end; 8600 W by 8.7236 K, to a mean of 39.9618 C within it and an outlet 44.32 C beyond it.  The
// balance asks for the fluid at the means of its passes only, the last one 0.1 K or less from the
// final mean, so that it computes both outlets: the window refuses both.
constexpr float kEthanolCode = 16;
constexpr const char* kEthanolConcentration = "32.7";
constexpr float kEthanolInlet = 35.6f;
constexpr float kEthanolFlow = 0.0002491667f;
constexpr float kMeanBeyondTheEnd = 8680.051f, kMeanBelowTheEnd = 8600;

// One balance of the window: the typed temperatures (degrees C), the option computed, the
// refusal in SI and in US units (the system in degrees C shows the SI text).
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
    // Heat pump, the ethanol warmed from 35.6 C at 0.897 m3/h carrying `capacity`, the outlet
    // computed: refused naming the outlet and the table's end it passes.  The fluid freezes at
    // -22.7305 C (the cubic through 31 to 34 %), and the library holds it down to 1 mK below that:
    // -22.7315 C = -8.9166 F; the table ends at 40 C = 104 F.  35.6 C = 96.08 F.
    auto ethanol = [](const char* what, float capacity, std::array<const char*, 2> refusal) {
        return BalanceCase{what,          false, kEthanolCode, kEthanolConcentration, 4,
                           kEthanolInlet, 0,     capacity,     kEthanolFlow,          refusal};
    };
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
        // Evaporator, water cooled from 2 C at 1 m3/h by 3.5 kW (rho cp about 1000 x 4210 J/(m3 K)):
        // the outlet the balance computes, about -1.0 C, lies below water's freezing point, while the
        // mean of its passes, about 0.5 C, lies within the table, so that the balance itself computes
        // it without failing: -0.988 C = 30.222 F with the water's properties at the mean of both
        // ends, followed until the mean moves less than 0.1 K.  2 C = 35.6 F.
        {"computed outlet below the freezing point, the balance's mean above it",
         true,
         1,
         "",
         4,
         2,
         0,
         3500,
         1.0f / 3600,
         {"The brine inlet temperature 2.00 °C and the other entered values give the brine outlet "
          "temperature -0.99 °C, below the secondary fluid's freezing point 0.00 °C: change the input "
          "data!",
          "The brine inlet temperature 35.60 °F and the other entered values give the brine outlet "
          "temperature 30.22 °F, below the secondary fluid's freezing point 32.00 °F: change the input "
          "data!"}},
        // The balance computes the outlet, 44.40 C, without failing, but the rating asks for the fluid
        // at its mean with the inlet, 40.0024 C, beyond the table's end.
        // 44.4048 C = 111.929 F.
        ethanol("computed outlet whose mean with the inlet lies beyond the table", kMeanBeyondTheEnd,
                {"The brine inlet temperature 35.60 °C and the other entered values give the brine outlet "
                 "temperature 44.40 °C, above the highest temperature the fluid library holds for the "
                 "secondary fluid, 40.00 °C: change the input data!",
                 "The brine inlet temperature 96.08 °F and the other entered values give the brine outlet "
                 "temperature 111.93 °F, above the highest temperature the fluid library holds for the "
                 "secondary fluid, 104.00 °F: change the input data!"}),
        // The outlet 44.32 C lies beyond the table's end though its mean with the inlet lies within:
        // 35.6 + 8.7236 = 44.3236 C = 111.783 F.
        ethanol("computed outlet beyond the table with a mean the table holds", kMeanBelowTheEnd,
                {"The brine inlet temperature 35.60 °C and the other entered values give the brine outlet "
                 "temperature 44.32 °C, above the highest temperature the fluid library holds for the "
                 "secondary fluid, 40.00 °C: change the input data!",
                 "The brine inlet temperature 96.08 °F and the other entered values give the brine outlet "
                 "temperature 111.78 °F, above the highest temperature the fluid library holds for the "
                 "secondary fluid, 104.00 °F: change the input data!"}),
    };
    const automation::Object module = evaptest::Module();
    for (const BalanceCase& c : cases)
        for (int16_t units : kSystems) {
            SCOPED_TRACE(std::string(c.what) + " in unit system " + std::to_string(units));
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
            EXPECT_EQ(boxes.texts[0], c.refusal[units == kUS ? 1 : 0]);
            EXPECT_EQ(boxes.texts[0].find("Error"), std::string::npos);
        }
}

// The refrigerant boxes of the evaporator as typed: liquid, subcooling, dew in degrees C and K
// (SI and the system in degrees C) and in degrees F.
struct RefrigerantCase {
    const char* what;
    float refrigerantCode;
    std::array<std::array<const char*, 3>, 2> texts;
    std::array<std::string, 2> refusal;
    // The limit the refusal names as typed from it (degrees C, degrees F); none for a refusal of
    // the inlet quality.
    std::array<const char*, 2> limit;
};

// Every model of SELBAR-E (water 12 -> 7 C, the flow from the balance) with the refrigerant and
// its boxes as typed: none of them failed by the fluid library.
void ExpectNoLibraryFailure(const automation::Object& module, float refrigerantCode,
                            const std::array<std::string, 3>& texts, int16_t units) {
    EvaporatorInputs in = evaptest::Inputs(true, module);
    in.refrigerantCode = refrigerantCode;
    for (size_t box = 0; box < 3; ++box) in.sngRefValue[box] = TypedRef(texts[box], box, units);
    const evaptest::SeriesRun run(in, module);
    ASSERT_FALSE(run.result.records.empty());
    for (const frame::tResultRecord& r : run.result.records)
        EXPECT_TRUE(rating::IsWarningList(r.lngErrCode)) << r.sModel << ": " << r.sErrText;
}

TEST_F(EvaporatorFluidLimits, RefrigerantBeyondItsSaturationTableIsRefusedByTheWindow) {
    const char* const kAboveSaturated =
        " is above the highest temperature at which the fluid library holds the saturated liquid and vapour "
        "of the refrigerant, ";
    // A liquid typed beyond the refrigerant's saturation table, `texts` in degrees C and F: refused
    // with the liquid as `shown` and the table's end as `limit` (degrees C, degrees F).
    auto beyondTheTable =
        [&](const char* what, float code, const std::array<std::array<const char*, 3>, 2>& texts,
            const std::array<const char*, 2>& shown, const std::array<const char*, 2>& limit) {
            const char* units[] = {"°C", "°F"};
            std::array<std::string, 2> refusal;
            for (size_t i = 0; i < 2; ++i)
                refusal[i] = "The liquid temperature " + std::string(shown[i]) + " " + units[i] +
                             kAboveSaturated + limit[i] + " " + units[i] + ": change the input data!";
            return RefrigerantCase{what, code, texts, refusal, limit};
        };
    // The saturation tables (fluxen/data/refrigerants) end about 1 K below the critical point:
    // R1234ze(E) at 108 C = 226.4 F (critical 109.363 C), R134a at 100 C = 212 F (critical
    // 101.062 C), R32 at 77 C = 170.6 F (critical 78.105 C).
    const RefrigerantCase cases[] = {
        // R1234ze(E) liquid at 134.4 C (273.92 F), 3 K subcooled, evaporating at 2 C (35.6 F).
        beyondTheTable("R1234ze(E) liquid above the critical temperature", 5130,
                       {{{"134.4", "3", "2"}, {"273.92", "5.4", "35.6"}}}, {"134.40", "273.92"},
                       {"108.00", "226.40"}),
        // R134a liquid at 100.5 C (212.9 F) and 101 C (213.8 F), below the critical temperature and
        // beyond the table, not subcooled, evaporating at 2 C.
        beyondTheTable("R134a liquid between the table's end and the critical point", 81,
                       {{{"100.5", "0", "2"}, {"212.9", "0", "35.6"}}}, {"100.50", "212.90"},
                       {"100.00", "212.00"}),
        beyondTheTable("R134a liquid next to the critical point", 81,
                       {{{"101", "0", "2"}, {"213.8", "0", "35.6"}}}, {"101.00", "213.80"},
                       {"100.00", "212.00"}),
        // R32 liquid at 78 C (172.4 F), 0.1 K below its critical temperature 78.1 C, not subcooled.
        beyondTheTable("R32 liquid next to the critical point", 145,
                       {{{"78", "0", "-18.1"}, {"172.4", "0", "-0.58"}}}, {"78.00", "172.40"},
                       {"77.00", "170.60"}),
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
         {nullptr, nullptr}},
        // R1234ze(E) liquid at 108 C (226.4 F), the saturation table's last row, not subcooled,
        // evaporating at -10 C (14 F): (h_liq(108) - h_liq(-10)) / (h_vap(-10) - h_liq(-10)) =
        // (378715.364 - 186898.360) / (377247.032 - 186898.360) = 1.0077, vapour beyond the dew point.
        {"liquid that enters as vapour",
         5130,
         {{{"108", "0", "-10"}, {"226.4", "0", "14"}}},
         {"The liquid temperature 108.00 °C less the subcooling 0.00 K gives the inlet quality 1.01 at the "
          "dew temperature -10.00 °C: the refrigerant must enter the evaporator as a mixture of liquid and "
          "vapour (quality from 0 to 1): change the input data!",
          "The liquid temperature 226.40 °F less the subcooling 0.00 °F gives the inlet quality 1.01 at the "
          "dew temperature 14.00 °F: the refrigerant must enter the evaporator as a mixture of liquid and "
          "vapour (quality from 0 to 1): change the input data!"},
         {nullptr, nullptr}},
    };
    const automation::Object module = evaptest::Module();
    for (const RefrigerantCase& c : cases)
        for (int16_t units : kSystems) {
            SCOPED_TRACE(std::string(c.what) + " in unit system " + std::to_string(units));
            const size_t column = units == kUS ? 1 : 0;
            const auto& t = c.texts[column];
            int32_t lngErr = 0;
            std::string sErrMsg;
            {
                KeptBoxes boxes;
                const MeanRefTemperatures mean = CalculateMeanRefTemperatures(
                    module, true, c.refrigerantCode, Kept({t[0], t[1], t[2]}, units), units, lngErr, sErrMsg);
                EXPECT_EQ(mean.outcome, MeanRefTemperatures::Failed);
                ASSERT_EQ(boxes.texts.size(), 1u);
                EXPECT_EQ(boxes.texts[0], c.refusal[column]);
            }
            const int32_t code = static_cast<int32_t>(c.refrigerantCode);
            {
                // The run's check of the typed inlet refuses the same state with the same words, and
                // shows no notice of the inlet quality.
                KeptBoxes boxes;
                sampledb::KeptNotices notices;
                lngErr = 0;
                EXPECT_FALSE(CheckTypedRefrigerantStates(module, true, code, Kept({t[0], t[1], t[2]}, units),
                                                         units, lngErr, sErrMsg, notices.sink()));
                ASSERT_EQ(boxes.texts.size(), 1u);
                EXPECT_EQ(boxes.texts[0], c.refusal[column]);
                EXPECT_TRUE(notices.notices.empty());
            }
            if (!c.limit[column]) continue;
            // The liquid typed as the limit reads: taken by both steps, and rated.
            const std::array<std::string, 3> atLimit = {c.limit[column], t[1], t[2]};
            KeptBoxes boxes;
            sampledb::KeptNotices notices;
            lngErr = 0;
            EXPECT_EQ(CalculateMeanRefTemperatures(module, true, c.refrigerantCode, Kept(atLimit, units),
                                                   units, lngErr, sErrMsg)
                          .outcome,
                      MeanRefTemperatures::Computed);
            EXPECT_TRUE(CheckTypedRefrigerantStates(module, true, code, Kept(atLimit, units), units, lngErr,
                                                    sErrMsg, notices.sink()));
            EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
            ExpectNoLibraryFailure(module, c.refrigerantCode, atLimit, units);
        }
}

// Every model of the heat-pump series SELBAR-E (water 40 -> 45 C, the flow from the balance) with
// the refrigerant and its dew and vapour inlet temperatures (degrees C).
evaptest::SeriesRun HeatPumpRun(const automation::Object& module, float refrigerantCode, float vapour,
                                float dew) {
    EvaporatorInputs in = evaptest::Inputs(false, module);
    in.refrigerantCode = refrigerantCode;
    in.sngRefValue[0] = vapour;
    in.sngRefValue[2] = dew;
    return evaptest::SeriesRun(in, module);
}

// The heat pump's refrigerant boxes typed beyond the states its rating asks of the fluid library:
// the window's own refusal naming the highest temperature at which the library holds them, and a
// rating at that limit meets no library failure.  The limits from the tables
// (fluxen/data/refrigerants): R744's vapour table ends at its top isobar 7008433.45 Pa (0.95
// p_crit), whose dew temperature 28.735 C (83.724 F) lies below the saturation table's last row
// 29.942 C.  R1234yf at the dew 50 C (1302349 Pa): the isobars of 1.265 and 1.360 MPa end at
// 136.2995 C and 136.3132 C, 136.305 C (277.349 F) at the dew pressure, so that 277.35 F (136.3056
// C) is written 136.31 C in SI, beyond it, and the US limit reads 277.34 F (136.30 C); R1234ze(E) at 50 C
// (997223 Pa): the isobars of 0.938 and 1.017 MPa end at 146.0953 C and 146.2775 C, 146.233 C (295.220 F).
TEST_F(EvaporatorFluidLimits, HeatPumpRefrigerantBeyondTheTablesIsRefusedNamingALimitThatRates) {
    struct Case {
        const char* refrigerant;
        float refrigerantCode;
        bool dewRefused;
        std::array<std::array<const char*, 2>, 2> typed;  // vapour, dew: degrees C, degrees F
        std::array<const char*, 2> refusal;
        std::array<const char*, 2> limit;  // as the refusal names it, degrees C and F
    };
    const std::string kDew =
        " is above the highest dew temperature at which the fluid library holds the saturated liquid and "
        "vapour of the refrigerant and its vapour at the dew pressure, ";
    const std::string kVapour =
        " is above the highest temperature at which the fluid library holds the refrigerant's vapour at the "
        "dew pressure, ";
    const std::string kChange = ": change the input data!";
    const std::string refusals[][2] = {
        {"The dew temperature 29.30 °C" + kDew + "28.73 °C" + kChange,
         "The dew temperature 84.74 °F" + kDew + "83.72 °F" + kChange},
        {"The vapour inlet temperature 140.00 °C" + kVapour + "136.30 °C" + kChange,
         "The vapour inlet temperature 284.00 °F" + kVapour + "277.34 °F" + kChange},
        {"The vapour inlet temperature 147.10 °C" + kVapour + "146.23 °C" + kChange,
         "The vapour inlet temperature 296.78 °F" + kVapour + "295.22 °F" + kChange},
    };
    const Case cases[] = {
        {"R744",
         5075,
         true,
         {{{"71", "29.3"}, {"159.8", "84.74"}}},
         {refusals[0][0].c_str(), refusals[0][1].c_str()},
         {"28.73", "83.72"}},
        {"R1234yf",
         5118,
         false,
         {{{"140", "50"}, {"284", "122"}}},
         {refusals[1][0].c_str(), refusals[1][1].c_str()},
         {"136.30", "277.34"}},
        {"R1234ze(E)",
         5130,
         false,
         {{{"147.1", "50"}, {"296.78", "122"}}},
         {refusals[2][0].c_str(), refusals[2][1].c_str()},
         {"146.23", "295.22"}},
    };
    const automation::Object module = evaptest::Module();
    for (const Case& c : cases)
        for (int16_t units : kSystems) {
            SCOPED_TRACE(std::string(c.refrigerant) + " in unit system " + std::to_string(units));
            const size_t column = units == kUS ? 1 : 0;
            const auto& t = c.typed[column];
            int32_t lngErr = 0;
            std::string sErrMsg;
            const std::optional<int32_t> code =
                SelectRunRefrigerant(module, c.refrigerantCode, lngErr, sErrMsg);
            ASSERT_TRUE(code);
            {
                KeptBoxes boxes;
                sampledb::KeptNotices notices;
                EXPECT_FALSE(CheckTypedRefrigerantStates(module, false, *code, Kept({t[0], "", t[1]}, units),
                                                         units, lngErr, sErrMsg, notices.sink()));
                ASSERT_EQ(boxes.texts.size(), 1u);
                EXPECT_EQ(boxes.texts[0], c.refusal[column]);
                EXPECT_TRUE(notices.notices.empty());
            }
            // Typed as the limit reads: taken, and rated.
            const std::array<std::string, 3> atLimit = {c.dewRefused ? t[0] : c.limit[column], "",
                                                        c.dewRefused ? c.limit[column] : t[1]};
            KeptBoxes boxes;
            sampledb::KeptNotices notices;
            EXPECT_TRUE(CheckTypedRefrigerantStates(module, false, *code, Kept(atLimit, units), units, lngErr,
                                                    sErrMsg, notices.sink()));
            EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
            const evaptest::SeriesRun run = HeatPumpRun(
                module, c.refrigerantCode, TypedRef(atLimit[0], 0, units), TypedRef(atLimit[2], 2, units));
            ASSERT_FALSE(run.result.records.empty()) << (run.texts().empty() ? "" : run.texts().front());
            for (const frame::tResultRecord& r : run.result.records)
                EXPECT_TRUE(rating::IsWarningList(r.lngErrCode)) << r.sModel << ": " << r.sErrText;
        }
}

// Every refrigerant of the evaporator window's list, as the program's data file gives it, in the
// heat pump at the limits its refusals name: the dew temperature typed beyond every table (250 C)
// names the highest dew temperature, the vapour inlet typed beyond every table names the hottest
// vapour at a dew the tables hold (40 C, or 5 K below the dew limit where that lies lower).  Typed
// as the limit reads, the window takes it and every model of SELBAR-E is rated or blocked by a
// check, with no library text; a last decimal beyond it is refused by the window's own text.
TEST_F(EvaporatorFluidLimits, EveryHeatPumpRefrigerantOfTheListAtItsNamedLimitsRatesAndBeyondIsRefused) {
    frame::g.gsAppPath = PROGRAM_DIR;
    std::vector<frame::tFluidEntry> refrigerants;
    frame::ReadFluidsEvap(std::string(PROGRAM_DIR) + "data/r_eva.dat", refrigerants);
    ASSERT_GE(refrigerants.size(), 20u);
    const automation::Object module = evaptest::Module();
    auto written = [](double t) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", t);
        return std::string(text);
    };
    for (const frame::tFluidEntry& r : refrigerants)
        for (int16_t units : kSystems) {
            SCOPED_TRACE(r.sName + " in unit system " + std::to_string(units));
            frame::g.giUnitSystem = units;
            int32_t lngErr = 0;
            std::string sErrMsg;
            const std::optional<int32_t> code = SelectRunRefrigerant(module, r.sngCode, lngErr, sErrMsg);
            ASSERT_TRUE(code);
            // The window's verdict on the boxes (vapour inlet, dew), and the refusal it showed.
            auto checked = [&](const std::string& vapour, const std::string& dew, std::string& refusal) {
                KeptBoxes boxes;
                sampledb::KeptNotices notices;
                const bool taken =
                    CheckTypedRefrigerantStates(module, false, *code, Kept({vapour, "", dew}, units), units,
                                                lngErr, sErrMsg, notices.sink());
                EXPECT_TRUE(notices.notices.empty());
                EXPECT_EQ(boxes.texts.size(), taken ? 0u : 1u);
                refusal = boxes.texts.empty() ? "" : boxes.texts[0];
                EXPECT_EQ(refusal.find("FLUXEN"), std::string::npos) << refusal;
                EXPECT_NE(refusal.rfind("Error", 0), 0u) << refusal;
                return taken;
            };
            auto shown = [&](float celsius) {
                return written(frame::UnitCoversion(celsius, -1, units, frame::kTemperature));
            };
            std::string refusal;
            EXPECT_FALSE(checked(shown(260), shown(250), refusal));
            const std::string dewLimit = ratingtest::NamedLimit(refusal);
            ASSERT_FALSE(dewLimit.empty()) << refusal;
            const float dewLimitC = TypedRef(dewLimit, 2, units);
            const std::string heldDew = shown(std::min(40.0f, dewLimitC - 5));
            EXPECT_FALSE(checked(shown(250), heldDew, refusal));
            const std::string vapourLimit = ratingtest::NamedLimit(refusal);
            ASSERT_FALSE(vapourLimit.empty()) << refusal;
            const std::string tenAbove = written(std::stod(dewLimit) + (units == kUS ? 18 : 10));
            struct Limit {
                const char* what;
                std::string vapour, dew, vapourBeyond, dewBeyond;
            };
            const Limit limits[] = {
                {"dew", tenAbove, dewLimit, tenAbove, written(std::stod(dewLimit) + 0.01)},
                {"vapour inlet", vapourLimit, heldDew, written(std::stod(vapourLimit) + 0.01), heldDew}};
            for (const Limit& l : limits) {
                SCOPED_TRACE(std::string(l.what) + " " + l.vapour + " / " + l.dew);
                EXPECT_TRUE(checked(l.vapour, l.dew, refusal)) << refusal;
                const evaptest::SeriesRun run =
                    HeatPumpRun(module, r.sngCode, TypedRef(l.vapour, 0, units), TypedRef(l.dew, 2, units));
                ASSERT_FALSE(run.result.records.empty()) << (run.texts().empty() ? "" : run.texts().front());
                ratingtest::ExpectNoLibraryText(run.texts(), run.result.records);
                EXPECT_FALSE(checked(l.vapourBeyond, l.dewBeyond, refusal));
                EXPECT_EQ(refusal.rfind(std::string("The ") + l.what + " temperature ", 0), 0u) << refusal;
            }
        }
}

// One job, one verdict: a vapour inlet typed in US whose SI number the window writes beyond the
// highest temperature the library holds at the dew pressure is refused as the same job typed in
// SI is, though the library holds the number itself.  R1234ze(E), dew 83.8 F (28.78 C), vapour
// 295.5 F = 146.3889 C, written 146.39 C in SI, where the vapour table ends between 146.3889 and
// 146.39 C at that dew pressure.
TEST_F(EvaporatorFluidLimits, AVapourInletWrittenBeyondTheTableIsRefusedInEveryUnitSystem) {
    const automation::Object module = evaptest::Module();
    int32_t lngErr = 0;
    std::string sErrMsg;
    const std::optional<int32_t> code = SelectRunRefrigerant(module, 5130, lngErr, sErrMsg);
    ASSERT_TRUE(code);
    // The vapour and the dew as each unit system's boxes show the job.
    const std::pair<int16_t, std::array<std::string, 3>> typed[] = {
        {kUS, {"295.5", "", "83.8"}},
        {kSI, {"146.39", "", "28.78"}},
        {kDegreesC, {"146.39", "", "28.78"}},
    };
    for (const auto& [units, boxesTyped] : typed) {
        SCOPED_TRACE("unit system " + std::to_string(units));
        KeptBoxes boxes;
        sampledb::KeptNotices notices;
        EXPECT_FALSE(CheckTypedRefrigerantStates(module, false, *code, Kept(boxesTyped, units), units, lngErr,
                                                 sErrMsg, notices.sink()));
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_EQ(
            boxes.texts[0].rfind("The vapour inlet temperature " +
                                     std::string(units == kUS ? "295.50 °F" : "146.39 °C") + " is above",
                                 0),
            0u)
            << boxes.texts[0];
    }
}

// The heat-pump rating blocks a dew temperature above the highest of its check values (W5016,
// 65 C) before it asks the fluid library for a state, and one above the critical temperature with
// its own W5830 first: SELBAR-E, R407C (critical temperature 86.1378752 C, its saturation table
// ends at 85 C), water 40 -> 45 C, vapour 100 C, the window's run with the dew beyond its box.
TEST(HeatPumpDewLimits, TheRatingBlocksBeforeAskingTheLibrary) {
    const struct {
        float dew;
        const char* item;
    } cases[] = {
        {84.0f, "W5016_84_65.00_1"},
        {85.5f, "W5016_85.5_65.00_1"},
        {86.5f, "W5830_86.50_86.14_1"},
    };
    const automation::Object module = evaptest::Module();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dew);
        const evaptest::SeriesRun run = HeatPumpRun(module, 1004, 100, c.dew);
        ASSERT_FALSE(run.result.records.empty());
        for (const frame::tResultRecord& r : run.result.records) {
            EXPECT_EQ(r.lngErrCode, calc::kBlocking) << r.sModel;
            EXPECT_EQ(r.sErrText, c.item) << r.sModel;
        }
    }
}

// No library text among the texts of a run, and no model failed.
void ExpectNoLibraryText(const evaptest::SeriesRun& run) {
    ratingtest::ExpectNoLibraryText(run.texts(), run.result.records);
}

// The window's steps for typed refrigerant boxes: the box step (the mean temperatures) and the
// step before the run.  The texts shown, and whether both took the boxes.
struct RefrigerantSteps {
    std::vector<std::string> shown;
    bool taken = false;
    RefrigerantSteps(const automation::Object& module, bool evaporator, float refrigerantCode,
                     const std::array<std::string, 3>& texts) {
        KeptBoxes boxes;
        sampledb::KeptNotices notices;
        int32_t lngErr = 0;
        std::string sErrMsg;
        const bool meanTaken = CalculateMeanRefTemperatures(module, evaporator, refrigerantCode,
                                                            Kept(texts, kSI), kSI, lngErr, sErrMsg)
                                   .outcome == MeanRefTemperatures::Computed;
        const std::optional<int32_t> code = SelectRunRefrigerant(module, refrigerantCode, lngErr, sErrMsg);
        taken = meanTaken && code &&
                CheckTypedRefrigerantStates(module, evaporator, *code, Kept(texts, kSI), kSI, lngErr, sErrMsg,
                                            notices.sink());
        shown = boxes.texts;
        for (const rating::Notice& n : notices.notices) shown.push_back(n.text);
    }
};

// Each typed refrigerant temperature the boxes take from 5 K below the last row of the saturation
// table to 1 K beyond the critical point: the evaporator's liquid (subcooling 0, dew 2 C; its box
// takes -20 to 160 C) and the heat pump's dew (vapour 20 K above it; its box takes 20 to 65 C).
// The window either takes it and no model of SELBAR-E meets a library failure, or refuses it with
// its own text, and the limit that text names is taken and rated in the same way.
TEST_F(EvaporatorFluidLimits, EveryTypedTemperatureNearTheCriticalPointRatesOrIsRefusedWithALimitThatRates) {
    const automation::Object module = evaptest::Module();
    auto run = [&](bool evaporator, float code, const std::array<std::string, 3>& texts) {
        EvaporatorInputs in = evaptest::Inputs(evaporator, module);
        in.refrigerantCode = code;
        for (size_t box = 0; box < 3; ++box)
            if (!texts[box].empty()) in.sngRefValue[box] = TypedRef(texts[box], box, kSI);
        return evaptest::SeriesRun(in, module);
    };
    for (const ratingtest::NearCritical& f : ratingtest::kNearCritical)
        for (bool evaporator : {true, false})
            for (float t = f.lastRow - 5; t <= f.critical + 1; t += 0.25f) {
                if (!evaporator && (t < 20 || t > 65)) continue;
                SCOPED_TRACE(std::string(f.name) + (evaporator ? " liquid " : " heat-pump dew ") +
                             std::to_string(t));
                const std::string typed = frame::LocalNumberText(t);
                auto boxes = [&](const std::string& value) {
                    return evaporator ? std::array<std::string, 3>{value, "0", "2"}
                                      : std::array<std::string, 3>{frame::LocalNumberText(t + 20), "", value};
                };
                const RefrigerantSteps steps(module, evaporator, f.code, boxes(typed));
                ratingtest::ExpectNoLibraryText(steps.shown, {});
                if (steps.taken) {
                    ExpectNoLibraryText(run(evaporator, f.code, boxes(typed)));
                    continue;
                }
                ASSERT_FALSE(steps.shown.empty());
                const std::string limit = ratingtest::NamedLimit(steps.shown.front());
                ASSERT_FALSE(limit.empty()) << steps.shown.front();
                const RefrigerantSteps atLimit(module, evaporator, f.code, boxes(limit));
                EXPECT_TRUE(atLimit.taken) << (atLimit.shown.empty() ? "" : atLimit.shown.front());
                ExpectNoLibraryText(run(evaporator, f.code, boxes(limit)));
            }
}

// One state, one verdict whichever box the balance computes: the heat pump warming ethanol 32.7 %
// with 100 kW.  From 30 to 42 C the outlet lies beyond the table's end 40 C (104 F), though the
// mean 36 C lies within: refused whether the flow is computed (the typed outlet named, 42 C =
// 107.6 F), the outlet from the flow 2.10548 l/s (the computed outlet) or the inlet from the typed
// outlet.  From 30 to 38 C every way is taken: rho cp at the mean 34 C, 941.2774 x 4221.098 at 32 %
// and 939.3313 x 4207.317 at 33 % (between the rows at 33.44/34.44 and 33.48/34.48 C), is
// 3.95839e6 J/(m3 K) at 32.7 %, so that 100 kW over 8 K take 3.1578 l/s, and that flow gives the
// outlet 38 C from the inlet 30 C and the inlet 30 C below the outlet 38 C.  SELBAR-E (R134a, dew
// 50 C, vapour 65 C) rates the taken state without a library failure.
TEST_F(EvaporatorFluidLimits, OneHeatPumpStateGetsOneVerdictWhicheverBoxIsComputed) {
    constexpr float kFlowTo42 = 0.00210548f, kFlowTo38 = 0.0031578f;
    const std::array<const char*, 2> typedOutletBeyond = {
        "The brine outlet temperature 42.00 °C is above the highest temperature the fluid library holds "
        "for the secondary fluid, 40.00 °C: change the input data!",
        "The brine outlet temperature 107.60 °F is above the highest temperature the fluid library "
        "holds for the secondary fluid, 104.00 °F: change the input data!"};
    // The outlet 2.10548 l/s give is named: 42.00 C (107.60 F) with the fluid's properties at the
    // mean of both ends, followed until the mean moves less than 0.1 K.
    const std::array<const char*, 2> computedOutletBeyond = {
        "The brine inlet temperature 30.00 °C and the other entered values give the brine outlet "
        "temperature 42.00 °C, above the highest temperature the fluid library holds for the secondary "
        "fluid, 40.00 °C: change the input data!",
        "The brine inlet temperature 86.00 °F and the other entered values give the brine outlet "
        "temperature 107.60 °F, above the highest temperature the fluid library holds for the secondary "
        "fluid, 104.00 °F: change the input data!"};
    struct Case {
        const char* what;
        int option;  // 2 flow, 3 inlet, 4 outlet temperature computed
        float tin, tout, flow;
        std::optional<std::array<const char*, 2>> refusal;  // nothing: taken
        float computed, tolerance;
    };
    const Case cases[] = {
        {"flow, 30 -> 42 C", 2, 30, 42, 0, typedOutletBeyond, 0, 0},
        {"outlet from 30 C and 2.10548 l/s", 4, 30, 0, kFlowTo42, computedOutletBeyond, 0, 0},
        {"inlet below 42 C with 2.10548 l/s", 3, 0, 42, kFlowTo42, typedOutletBeyond, 0, 0},
        {"flow, 30 -> 38 C", 2, 30, 38, 0, std::nullopt, kFlowTo38, kFlowTo38 * 0.002f},
        {"outlet from 30 C and 3.1578 l/s", 4, 30, 0, kFlowTo38, std::nullopt, 38, 0.03f},
        {"inlet below 38 C with 3.1578 l/s", 3, 0, 38, kFlowTo38, std::nullopt, 30, 0.03f},
    };
    const automation::Object module = evaptest::Module();
    for (const Case& c : cases)
        for (int16_t units : kSystems) {
            SCOPED_TRACE(std::string(c.what) + " in unit system " + std::to_string(units));
            frame::g.giUnitSystem = units;
            EvaporatorInputs in = evaptest::Inputs(false, module);
            in.brineCode = kEthanolCode;
            in.sConcentration = kEthanolConcentration;
            in.sngBrineTin = c.tin;
            in.sngBrineTout = c.tout;
            in.sngBrineFlow = c.flow;
            in.sngCapacity = 100000;
            in.refrigerantCode = 81;
            in.sRefrigerant = "R134a";
            in.sngRefValue = {65, 0, 50, 0, 0, 0, 0};
            int32_t lngErr = 0;
            std::string sErrMsg;
            KeptBoxes boxes;
            const bool taken =
                CalculateThermalBalance(module, c.option, in, in.sngBrineDensity, lngErr, sErrMsg);
            if (c.refusal) {
                EXPECT_FALSE(taken);
                ASSERT_EQ(boxes.texts.size(), 1u);
                EXPECT_EQ(boxes.texts[0], (*c.refusal)[units == kUS ? 1 : 0]);
                continue;
            }
            EXPECT_TRUE(taken);
            EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
            const float computed = c.option == 2   ? in.sngBrineFlow
                                   : c.option == 3 ? in.sngBrineTin
                                                   : in.sngBrineTout;
            EXPECT_NEAR(computed, c.computed, c.tolerance);
            if (c.option != 4 || units != kSI) continue;
            const evaptest::SeriesRun run(in, module);
            ASSERT_FALSE(run.result.records.empty());
            ExpectNoLibraryText(run);
            for (const frame::tResultRecord& r : run.result.records)
                EXPECT_TRUE(rating::IsWarningList(r.lngErrCode)) << r.sModel << ": " << r.sErrText;
        }
}

}  // namespace
}  // namespace evaporator
