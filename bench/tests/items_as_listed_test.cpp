// Items that restate a value the result list shows, or a value the user typed, read in the window
// as the list shows it (as it was typed) in SI, metric-technical and US: evaporator series runs on
// the program's product database, the modules called by name, the items read by the window's
// reader and the list's cells written by the list's own function.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "evaporator/evaporator_inputs.h"
#include "evaporator/evaporator_run.h"
#include "evaporator/evaporator_tables.h"
#include "evaporator/pressure_version.h"
#include "evaporator/run_preparation_e.h"
#include "evaporator/thermal_balance_e.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/warning_texts.h"
#include "rating/result_rows.h"
#include "sweep_items.h"
#include "sweep_test_data.h"

namespace {

constexpr int16_t kSI = 0, kMetric = 1, kUS = 2;
constexpr int kFlowComputed = 2;

float FromFahrenheit(double f) {
    return static_cast<float>((f - 32) / 1.8);
}

// An evaporator of the SELBAR-E series, copper tubes, one circuit, R134a, water from 12 C to
// `outlet`, 100 kW, the flow computed; the refrigerant boxes as given (C and K).
evaporator::EvaporatorInputs Evaporator(const automation::Object& module, float outlet, float liquid,
                                        float subcooling, float dew, float superheat) {
    evaporator::EvaporatorInputs in;
    in.sSeries = "SELBAR-E";
    in.sNC = "1";
    in.sTubeMaterial = "CU";
    in.brineCode = 1;
    in.refrigerantCode = 81;
    in.sRefrigerant = "R134a";
    in.sngCapacity = 100000;
    in.sngBrineTin = 12;
    in.sngBrineTout = outlet;
    in.sngBrineFouling = 0.000043f;
    in.sngRefValue = {liquid, subcooling, dew, 0, 0, superheat, 0};
    in.productsVersion = frame::g.giProductsVersion;
    in.calcParameters = frame::g.gsngEvapCalcParameters;
    in.customerCodes = evaporator::GetCustomerWarningCodes_E(frame::g.gsEvapCustomerWarnings);
    in.sngCheckValue = evaporator::RunCheckValues(true, in.rndMode, false, false);
    evaporator::AssignSeriesCheckValues(*frame::g.gdbProducts, in.sSeries, in.sngCheckValue, {});
    int32_t lngErr = 0;
    std::string sErrMsg;
    EXPECT_TRUE(
        evaporator::CalculateThermalBalance(module, kFlowComputed, in, in.sngBrineDensity, lngErr, sErrMsg))
        << sErrMsg;
    EXPECT_TRUE(evaporator::SelectRunRefrigerant(module, in.refrigerantCode, lngErr, sErrMsg)) << sErrMsg;
    return in;
}

// A run's records and the texts it showed.
struct SeriesOutcome {
    evaporator::EvaporatorRunResult result;
    std::vector<std::string> notices;
};

SeriesOutcome RunSeries(const evaporator::EvaporatorInputs& in, const automation::Object& module) {
    SeriesOutcome run;
    evaporator::EvaporatorRunHooks hooks;
    hooks.notify = [&run](const rating::Notice& n) { run.notices.push_back(n.text); };
    run.result = evaporator::RunEvaporatorSeries(in, module, *frame::g.gdbProducts, hooks);
    return run;
}

// The item of `code` in a record's warnings, as its fields.
std::vector<std::string> ItemFields(const frame::tResultRecord& r, const std::string& code) {
    for (const std::string& item : frame::SplitText(r.sErrText, '/'))
        if (item.rfind(code + "_", 0) == 0) return frame::SplitText(item, '_');
    return {};
}

const rating::ResultColumnDefinition& Column(const std::string& title) {
    const auto& columns = evaporator::EvaporatorResultColumns();
    return *std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.title == title; });
}

class ItemsAsListed : public SweepProgramData {
  protected:
    void TearDown() override { frame::g.giUnitSystem = kSI; }
};

// An evaporator typed in US (liquid 113.47 F, subcooling 5.40 F, dew 35.6 F, superheat
// 9 F): SELBAR-E 260's refrigerant velocity, below the recommended 8 m/s, reads 24.30 ft/s in its
// W0575 item as in the list, 7.41 m/s in SI and metric-technical; every item of every record that
// restates a listed value reads as its cell in each unit system.
TEST_F(ItemsAsListed, TheRefrigerantVelocityOfTheListInItsItem) {
    const automation::Object module = EvaporatorModule();
    const SeriesOutcome run =
        RunSeries(Evaporator(module, 7, FromFahrenheit(113.47), 3, FromFahrenheit(35.6), 5), module);
    const auto& records = run.result.records;
    const auto model = std::find_if(records.begin(), records.end(),
                                    [](const frame::tResultRecord& r) { return r.sModel == "SELBAR-E 260"; });
    ASSERT_NE(model, records.end());
    const std::vector<std::string> fields = ItemFields(*model, "W0575");
    ASSERT_EQ(fields.size(), 4u) << model->sErrText;
    const rating::ResultColumnDefinition& velocity = Column("rVel");
    // The reader writes the number shown as its own text (no ending zeros), the list in its pattern.
    const struct {
        int16_t unitSystem;
        const char *item, *cell;
    } systems[] = {{kSI, "7.41 m/s", "7.41"}, {kMetric, "7.41 m/s", "7.41"}, {kUS, "24.3 ft/s", "24.30"}};
    std::set<std::string> codes;
    for (const auto& s : systems) {
        SCOPED_TRACE(s.unitSystem);
        frame::g.giUnitSystem = s.unitSystem;
        EXPECT_EQ(frame::FillMessageValues("%V", fields), "[W0575]" + std::string(s.item));
        const std::string cell =
            frame::ShownCellValue(velocity.value(*model), rating::ListColumnOf(velocity, true));
        EXPECT_EQ(cell, s.cell);
        for (const frame::tResultRecord& r : records) {
            int64_t compared = 0;
            EXPECT_EQ(sweep::ItemsShownOtherwise(r, evaporator::EvaporatorResultColumns(), compared),
                      std::vector<std::string>{})
                << r.sModel;
            for (const std::string& item : frame::SplitText(r.sErrText, '/')) codes.insert(item.substr(0, 5));
        }
    }
    // The run's items restate the velocities of both fluids and the water's pressure drop.
    for (const char* code : {"W0575", "W0037", "W0802"}) EXPECT_TRUE(codes.count(code)) << code;
}

// The evaporator typed in US with the water leaving at 44.62 F and the dew at 44.61 F: the approach
// of 0.01 F (0.0055556 K) blocks, and its item shows the typed 0.01 F, 0.01 K in SI and
// metric-technical, against the minimum approach of 2 K (3.6 F).
TEST_F(ItemsAsListed, TheTypedApproachInItsItem) {
    const automation::Object module = EvaporatorModule();
    const evaporator::EvaporatorInputs in =
        Evaporator(module, FromFahrenheit(44.62), FromFahrenheit(113.47), 3, FromFahrenheit(44.61), 5);
    const struct {
        int16_t unitSystem;
        const char* text;
    } systems[] = {
        {kSI,
         "[W5566]Outlet temperature above the dew temperature 0.01 K is below the minimum approach 2 K."},
        {kMetric,
         "[W5566]Outlet temperature above the dew temperature 0.01 K is below the minimum approach 2 K."},
        {kUS,
         "[W5566]Outlet temperature above the dew temperature 0.01 °F is below the minimum approach 3.6 °F."},
    };
    for (const auto& s : systems) {
        SCOPED_TRACE(s.unitSystem);
        frame::g.giUnitSystem = s.unitSystem;
        const SeriesOutcome run = RunSeries(in, module);
        const auto shown = std::find_if(run.notices.begin(), run.notices.end(), [](const std::string& t) {
            return t.find("[W5566]") != std::string::npos;
        });
        ASSERT_NE(shown, run.notices.end()) << (run.notices.empty() ? "no notice" : run.notices.front());
        EXPECT_NE(shown->find(s.text), std::string::npos) << *shown;
    }
}

}  // namespace
