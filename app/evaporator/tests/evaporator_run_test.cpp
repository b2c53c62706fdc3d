// The evaporator and heat-pump series runs with the real module object on the sample database:
// the arrays each model is rated with, rebuilt here from the model rows and the slot tables, the
// results bit for bit, the pressure version and PED category by hand, and the ways a run ends.
#include "evaporator/evaporator_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "automation/create_object.h"
#include "basic/checked.h"
#include "calc/status.h"
#include "evaporator/evaporator_queries.h"
#include "evaporator/evaporator_tables.h"
#include "evaporator/rating_slots.h"
#include "evaporator/run_preparation_e.h"
#include "evaporator/thermal_balance_e.h"
#include "frame/module_clients.h"
#include "frame/program_state.h"
#include "frame/warning_texts.h"
#include "rating/result_status.h"
#include "rating/warning_classes.h"
#include "replay_support.h"
#include "sample_database.h"
#include "series_run_support.h"

namespace evaporator {
namespace {

using evaptest::Inputs;
using evaptest::kEvapTable;
using evaptest::kHPTable;
using evaptest::Module;
using evaptest::Products;
using evaptest::SeriesRun;

// Every model rated as the slot tables and the model rows give it.
void ExpectReplayed(const EvaporatorInputs& in, const std::vector<float>& table,
                    const std::vector<frame::tResultRecord>& records,
                    const std::vector<std::vector<float>>& inputs,
                    const std::vector<std::vector<float>>& checks) {
    Products();
    // 25 bar: the high-pressure version of SELBAR-E.
    const std::vector<std::string> problems =
        evaptest::ReplayProblems(in, table, 25, records, true, &inputs, &checks);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// The inlet quality notice tells the quality apart from its limit.  R134a, dew 2 C, liquid 56.3 C
// without subcooling (SELBAR-E): from the R134a tables, h_liq(56.3 C) = 281060.098 + 0.6 x
// (281858.539 - 281060.098) = 281539.16 J/kg, and at 2 C h_liq = 202692.403, h_vap = 399766.077, so
// x = (281539.16 - 202692.403) / (399766.077 - 202692.403) = 0.40009, above the 0.4 that "0.00"
// shows alike.  The notice shows the decimals that tell them apart; at a quality below the limit
// (liquid 50 C) there is none.
TEST(EvaporatorRun, InletQualityNoticeTellsTheQualityApartFromItsLimit) {
    automation::Object module = Module();
    std::vector<rating::Notice> notices;
    const rating::NoticeSink sink = [&](const rating::Notice& n) { notices.push_back(n); };
    int32_t lngErr = 0, code = 0;
    float concentration = 0;
    std::string sErrMsg;
    SetRefrigerant(module, 81, code, concentration, lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    CheckInletQuality(module, true, 81, 2, 56.3f, 0, lngErr, sErrMsg, sink);
    EXPECT_EQ(lngErr, 0) << sErrMsg;
    ASSERT_EQ(notices.size(), 1u);
    const std::string opening = "The inlet quality (";
    const std::string& text = notices[0].text;
    ASSERT_EQ(text.rfind(opening, 0), 0u) << text;
    const std::string quality = text.substr(opening.size(), text.find(')') - opening.size());
    EXPECT_GT(std::stod(quality), 0.4) << text;
    EXPECT_NEAR(std::stod(quality), 0.40009, 0.0002) << text;
    EXPECT_EQ(
        text.substr(text.find(')')),
        ") is higher than the maximum suggested value (0.4). The uncertainty of the results can be high! "
        "Try to increase the condenser subcooling or to decrease the condensing temperature.");
    notices.clear();
    CheckInletQuality(module, true, 81, 2, 50, 0, lngErr, sErrMsg, sink);
    EXPECT_TRUE(notices.empty());
    // Above 1 no notice: vapour is no inlet the notice could suggest mending, its caller refuses it.
    // R1234ze(E) saturated liquid at 108 C evaporating at -10 C, from its saturation table:
    // (378715.364 - 186898.360) / (377247.032 - 186898.360) = 1.0077.
    SetRefrigerant(module, 5130, code, concentration, lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    const std::optional<float> vapour =
        CheckInletQuality(module, true, 5130, -10, 108, 0, lngErr, sErrMsg, sink);
    EXPECT_EQ(lngErr, 0) << sErrMsg;
    ASSERT_TRUE(vapour);
    EXPECT_NEAR(*vapour, 1.0077, 0.001);
    EXPECT_TRUE(notices.empty()) << notices.front().text;
}

TEST(EvaporatorRun, EvaporatorModeRatesWhatTheTablesGive) {
    automation::Object module = Module();
    EvaporatorInputs in = Inputs(true, module);
    // Water at 9.5 degrees C: rho 999.744108 kg/m3, cp 4195.99086 J/(kg K).
    EXPECT_NEAR(in.sngBrineFlow, 100000.0 / (999.744108 * 4195.99086 * 5),
                100000.0 / (999.744108 * 4195.99086 * 5) * 0.001);
    SeriesRun run(in, module);
    // R407C's dew pressure at 45 degrees C, 1 753 646 Pa, is above the 16 bar of SELBAR-E's first
    // model and below its 25 bar: the high-pressure version.
    EXPECT_EQ(run.texts().front(), "It is needed the High Pressure version with the selected refrigerant!");
    EXPECT_EQ(run.result.sVersion, "HP");
    EXPECT_TRUE(run.result.calculated);
    EXPECT_FALSE(run.result.failed);
    ExpectReplayed(in, in.boEvaporator ? kEvapTable : kHPTable, run.result.records, run.inputs, run.checks);
}

TEST(EvaporatorRun, HeatPumpModeRatesWhatTheTablesGive) {
    automation::Object module = Module();
    EvaporatorInputs in = Inputs(false, module);
    // Water at 42.5 degrees C: rho 991.236554 kg/m3, cp 4179.71736 J/(kg K).
    const double flow = 100000.0 / (991.236554 * 4179.71736 * 5);
    EXPECT_NEAR(in.sngBrineFlow, flow, flow * 0.001);
    SeriesRun run(in, module);
    // The design temperature is 55 degrees C (the dew temperature 50 is below it): dew pressure
    // 2 245 448 Pa, between 16 and 25 bar.
    EXPECT_EQ(GetDesignTemperature(50, false), 55.0f);
    EXPECT_EQ(GetDesignTemperature(60, false), 60.0f);
    EXPECT_EQ(GetDesignTemperature(2, true), 45.0f);
    EXPECT_EQ(run.result.sVersion, "HP");
    ExpectReplayed(in, in.boEvaporator ? kEvapTable : kHPTable, run.result.records, run.inputs, run.checks);
}

TEST(EvaporatorRun, OutsideRnDTheListKeepsSufficientModels) {
    automation::Object module = Module();
    EvaporatorInputs in = Inputs(true, module);
    SeriesRun all(in, module);
    in.rndMode = false;
    SeriesRun customer(in, module);
    // By hand on the R&D records: status below 1 and margin from -1 to 50 %, in order of capacity.
    std::vector<std::string> kept;
    std::vector<const frame::tResultRecord*> candidates;
    for (const auto& r : all.result.records)
        if (r.iStatus < 1 && r.boMarginValid && r.sngResults[63] >= -1 && r.sngResults[63] <= 50)
            candidates.push_back(&r);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](auto* a, auto* b) { return a->sngResults[62] < b->sngResults[62]; });
    for (auto* r : candidates) kept.push_back(r->sModel);
    std::vector<std::string> listed;
    for (const auto& r : customer.result.records) listed.push_back(r.sModel);
    if (kept.empty()) {
        EXPECT_FALSE(customer.result.listed);
    } else {
        EXPECT_EQ(listed, kept);
    }
}

TEST(EvaporatorRun, FatalRecordEndsTheLoop) {
    automation::Object module = Module();
    EvaporatorInputs in = Inputs(true, module);
    in.sngCheckValue[10] = 5;  // the lowest dew temperature above the entered 2 degrees C
    SeriesRun run(in, module);
    ASSERT_EQ(run.inputs.size(), 1u);
    const std::string last = run.texts().back();
    EXPECT_NE(last.find("[W5560]"), std::string::npos) << last;
    EXPECT_EQ(last.substr(last.size() - 20), "\r\nEnd of calculation");
    ASSERT_EQ(run.result.records.size(), 1u);
    EXPECT_EQ(run.result.records[0].iStatus, rating::status::kStop);
    EXPECT_TRUE(run.result.listed);  // a lone rated record is listed
}

TEST(EvaporatorRun, RunsThatEndEarly) {
    automation::Object module = Module();
    struct Case {
        const char* what;
        std::function<void(EvaporatorInputs&)> change;
        std::vector<std::string> texts;
    };
    const std::string approval =
        "This series requires special approval with R32! Please, contact HALVORN for checking the approval "
        "limits "
        "in the required Application conditions!";
    const Case cases[] = {
        {"no model of that tube material",
         [](EvaporatorInputs& in) { in.sTubeMaterial = "CuNi"; },
         {"No model has been found: check your input data"}},
        {"R32 as heat pump outside R&D",
         [](EvaporatorInputs& in) {
             in.boEvaporator = false;
             in.sRefrigerant = "R32";
             in.refrigerantCode = 145;
             in.rndMode = false;
         },
         {approval}},
        {"reference factor missing",
         [](EvaporatorInputs& in) {
             in.corrIndex = 1;
             in.lngRefFactorCode = 999;
         },
         {"The correction factor related with the refrigerant code 1004 is missing from the database. End of "
          "calculation!"}},
        {"concentration that is not a number: never rated on half-filled inputs",
         [](EvaporatorInputs& in) { in.sConcentration = "x"; },
         {"Error 13\r\nType mismatch"}},
        {"series passes refused: the run goes on",
         [](EvaporatorInputs& in) { in.sNPref = "2"; },
         {"The series SELBAR-E could not be selected with 2 refrigerant passes.",
          "It is needed the High Pressure version with the selected refrigerant!"}},
    };
    for (const Case& c : cases) {
        EvaporatorInputs in = Inputs(true, module);
        c.change(in);
        SeriesRun run(in, module);
        std::vector<std::string> texts = run.texts();
        if (texts.size() > c.texts.size()) texts.resize(c.texts.size());
        EXPECT_EQ(texts, c.texts) << c.what;
        if (std::string(c.what).find("goes on") == std::string::npos) {
            EXPECT_TRUE(run.inputs.empty()) << c.what;
            EXPECT_TRUE(run.result.failed) << c.what;
            EXPECT_FALSE(run.result.listed) << c.what;
        } else {
            EXPECT_FALSE(run.inputs.empty()) << c.what;
        }
    }
}

// SELBAR3 320 with R404A at -3 degrees C dew and ethylene glycol 17 % from 8 to 3 degrees C: an
// outlet estimate of the iteration sizes so much duty that the refrigerant would start evaporating
// at 8.37 degrees C after the tubes' pressure drop, above the fluid's inlet.  At the given dew
// temperature the model is rated on the balance the outlet's range gives (it blocked with the
// temperature cross before); with the search of the dew temperature the search goes on from there
// and the model blocks with one item.  The run goes on to the next model of the series either way.
TEST(EvaporatorRun, ModelWithEvaporationStartAboveTheInletAtAnEstimateAndTheRunGoesOn) {
    automation::Object module = Module();
    EvaporatorInputs in = Inputs(true, module);
    in.sSeries = "SELBAR3";
    in.sNC = "2";
    in.sNPref = "8";
    in.corrIndex = 2;
    in.brineCode = 14;
    in.sConcentration = "17";
    in.refrigerantCode = 1001;
    in.sRefrigerant = "R404A";
    in.sngCapacity = 195510.7f;
    in.sngBrineTin = 8;
    in.sngBrineTout = 3;
    in.sngBrineFouling = 0.000079f;
    in.sngRefValue = {35.5f, 3, -3, 0, 0, 1.5f, 0};
    in.sngOilValue = {2.83f, 0.0717f};
    in.sngCheckValue[19] = 0;
    int32_t lngErr = 0;
    std::string sErrMsg;
    ASSERT_TRUE(CalculateThermalBalance(module, 2, in, in.sngBrineDensity, lngErr, sErrMsg)) << sErrMsg;
    for (bool search : {false, true}) {
        SCOPED_TRACE(search ? "search" : "given dew temperature");
        in.chkResult = search;
        SeriesRun run(in, module);
        EXPECT_FALSE(run.result.failed);
        EXPECT_EQ(run.inputs.size(), 5u);  // every model of the series
        std::map<std::string, const frame::tResultRecord*> byModel;
        for (const auto& r : run.result.records) byModel[r.sModel] = &r;
        ASSERT_TRUE(byModel.count("SELBAR3 320"));
        const frame::tResultRecord& record = *byModel["SELBAR3 320"];
        EXPECT_EQ(record.lngErrCode, search ? 500000 : 0) << record.sErrText;
        EXPECT_EQ(record.sErrText.rfind("W5536_", 0), std::string::npos) << record.sErrText;
        if (search) {
            EXPECT_EQ(record.sErrText.find('/'), std::string::npos) << record.sErrText;  // the one item
        }
        EXPECT_NE(record.iStatus, rating::status::kStop);
        ASSERT_TRUE(byModel.count("SELBAR3 420"));
        EXPECT_NE(byModel["SELBAR3 420"]->iStatus, rating::status::kStop);
    }
}

TEST(EvaporatorRun, DesignPressureBeyondTheFluid) {
    // A dew temperature above R407C's range: CalculateTPref gives the unset marker, so the
    // approval message names the series and refrigerant, and nothing is rated outside R&D.
    automation::Object module = Module();
    EvaporatorInputs in = Inputs(true, module);
    in.sngRefValue[ref::kTdew] = 95;
    in.rndMode = false;
    SeriesRun run(in, module);
    EXPECT_EQ(run.texts(),
              std::vector<std::string>{"Please, contact HALVORN for checking the approval limits of the "
                                       "series SELBAR-E with R407C in the required Application conditions!"});
    EXPECT_TRUE(run.inputs.empty());
}

// Heat-pump runs in which one model's own rating reaches a state beyond the fluids' tables, the
// end of its search or the limit of its LMTD correction: that model is rated or blocked and the
// run goes on to the series' last model.
struct HeatPumpCase {
    const char* what;
    std::function<void(EvaporatorInputs&)> change;
    // "model: warning list" of the models blocked by such a state.
    std::vector<std::string> blocked;
};

const HeatPumpCase kHeatPumpCases[] = {
    {"calcium chloride 20 % from 30 to 38 C, dew 42 C: the wall above the tables' top 40 C",
     [](EvaporatorInputs& in) {
         in.brineCode = 18;
         in.sConcentration = "20";
         in.sngBrineTin = 30;
         in.sngBrineTout = 38;
         in.sngRefValue = {62, 0, 42, 0, 0, 0, 0};
     },
     {}},
    {"ethanol 25 % from 25 to 35 C, dew 45 C: the wall above the tables' top 40 C",
     [](EvaporatorInputs& in) {
         in.brineCode = 16;
         in.sConcentration = "25";
         in.sngBrineTin = 25;
         in.sngBrineTout = 35;
         in.sngRefValue = {65, 0, 45, 0, 0, 0, 0};
     },
     {}},
    {"calcium chloride 20 % with R134a at dew 45 C: the largest model heats it beyond its tables",
     [](EvaporatorInputs& in) {
         in.brineCode = 18;
         in.sConcentration = "20";
         in.sngBrineTin = 30;
         in.sngBrineTout = 38;
         in.refrigerantCode = 81;
         in.sRefrigerant = "R134a";
         in.sngRefValue = {65, 0, 45, 0, 0, 0, 0};
     },
     {"SELBAR-E 260: W5585 heated above 40.00"}},
    {"R410A, water from 40 to 55 C, 200 kW at dew 60 C: the search of the smallest model passes the "
     "refrigerant's tables",
     [](EvaporatorInputs& in) {
         in.refrigerantCode = 1005;
         in.sRefrigerant = "R410A";
         in.sngCapacity = 200000;
         in.sngBrineTin = 40;
         in.sngBrineTout = 55;
         in.sngRefValue = {80, 0, 60, 0, 0, 0, 0};
     },
     {"SELBAR-E 60: W5586_74.03_-1E+35_1"}},
    {"YS with 8 refrigerant passes, 8.8 kW: the search's dew temperature reaches the water outlet 8 C",
     [](EvaporatorInputs& in) {
         in.sSeries = "YS";
         in.sNC = "2";
         in.sNPref = "8";
         in.refrigerantCode = 5130;
         in.sRefrigerant = "R1234ze";
         in.brineCode = 19;
         in.sConcentration = "9.4";
         in.sngCapacity = 8841;
         in.sngBrineTin = 4.1f;
         in.sngBrineTout = 8;
         in.sngBrineFouling = 0.000044f;
         in.sngRefValue = {24.5f, 0, 21.6f, 21.6f, 21.6f, 0, 0};
     },
     {"YS 273-_: W5587_8.00_8_1"}},
    {"R1233zd(E), water from 1 to 17 C, 154.25 kW at dew 20 C, vapour velocities up to 1000 m/s: the "
     "condensing pressure drop of the smallest model leaves a liquid below the refrigerant's tables",
     [](EvaporatorInputs& in) {
         in.refrigerantCode = 5127;
         in.sRefrigerant = "R1233zd(E)";
         in.sngCapacity = 154250;
         in.sngBrineTin = 1;
         in.sngBrineTout = 17;
         in.sngRefValue = {35, 0, 20, 0, 0, 0, 0};
         in.sngCheckValue[7] = 1000;
     },
     {"SELBAR-E 60: W5543_-1E+35_-1E+35_18"}},
    {"YR with 8 refrigerant passes, R513A, water 19.2 to 21.8 C: two shell passes at R within the rounding "
     "of 1, at the limit of their P",
     [](EvaporatorInputs& in) {
         in.sSeries = "YR";
         in.sNC = "2";
         in.sNPref = "8";
         in.refrigerantCode = 5132;
         in.sRefrigerant = "R513A";
         in.brineCode = 18;
         in.sConcentration = "0";
         in.sngCapacity = 50257;
         in.sngBrineTin = 19.2f;
         in.sngBrineTout = 21.8f;
         in.sngBrineFouling = 5.9e-05f;
         in.sngRefValue = {26.7f, 0, 24.6f, 0, 0, 0, 2e-05f};
     },
     {}},
};

bool IsStopCode(const std::string& list) {
    const std::vector<std::string>& stops = EvaporatorStopCodes();
    return std::find(stops.begin(), stops.end(), list.substr(0, 5)) != stops.end();
}

TEST(EvaporatorRun, HeatPumpModelsThatLeaveTheTablesRateOrBlockAndTheRunGoesOn) {
    automation::Object module = Module();
    for (const HeatPumpCase& c : kHeatPumpCases) {
        EvaporatorInputs in = Inputs(false, module);
        c.change(in);
        int32_t lngErr = 0;
        std::string sErrMsg;
        ASSERT_TRUE(CalculateThermalBalance(module, 2, in, in.sngBrineDensity, lngErr, sErrMsg)) << c.what;
        frame::RecordSet models;
        ASSERT_TRUE(GetComboModels_E(Products(), models, 1, in.sSeries, in.sTubeMaterial, in.sNC, {}));
        SeriesRun run(in, module);
        EXPECT_FALSE(run.result.failed) << c.what;
        EXPECT_EQ(run.inputs.size(), static_cast<size_t>(models.recordCount())) << c.what;
        std::vector<std::string> blocked;
        for (const frame::tResultRecord& r : run.result.records) {
            const std::string about = std::string(c.what) + ": " + r.sModel + " " + r.sErrText;
            EXPECT_TRUE(r.lngErrCode == 0 || r.lngErrCode == calc::kBlocking) << about;
            EXPECT_NE(r.iStatus, rating::status::kStop) << about;
            EXPECT_FALSE(r.lngErrCode == calc::kBlocking && IsStopCode(r.sErrText)) << about;
            const std::string code = r.sErrText.substr(0, 5);
            if (code == "W5585") {
                // The library refused the mean of the inlet and the temperature reached, so that
                // temperature lies beyond twice the tables' end less the inlet.
                const std::vector<std::string> item = frame::SplitText(r.sErrText, '_');
                ASSERT_EQ(item.size(), 4u) << about;
                EXPECT_GT(std::stod(item[1]), 2 * std::stod(item[2]) - in.sngBrineTin) << about;
                blocked.push_back(r.sModel + ": W5585 heated above " + item[2]);
            }
            if (code == "W5586" || code == "W5587" || code == "W5543")
                blocked.push_back(r.sModel + ": " + r.sErrText);
        }
        EXPECT_EQ(blocked, c.blocked) << c.what;
    }
}

// The model rated on its own gives the record it has in the run of the whole series.
TEST(EvaporatorRun, HeatPumpModelAfterABlockedSearchRatesAsOnItsOwn) {
    automation::Object module = Module();
    EvaporatorInputs in = Inputs(false, module);
    kHeatPumpCases[3].change(in);
    int32_t lngErr = 0;
    std::string sErrMsg;
    ASSERT_TRUE(CalculateThermalBalance(module, 2, in, in.sngBrineDensity, lngErr, sErrMsg));
    SeriesRun series(in, module);
    in.modelIndex = 1;
    in.sModel = "SELBAR-E 190";
    SeriesRun alone(in, module);
    ASSERT_EQ(alone.result.records.size(), 1u);
    const auto inSeries =
        std::find_if(series.result.records.begin(), series.result.records.end(),
                     [](const frame::tResultRecord& r) { return r.sModel == "SELBAR-E 190"; });
    ASSERT_NE(inSeries, series.result.records.end());
    frame::tResultRecord own = alone.result.records[0], other = *inSeries;
    EXPECT_EQ(own.lngErrCode, 0) << own.sErrText;
    EXPECT_EQ(other.lngErrCode, 0);
    EXPECT_EQ(other.sErrText, own.sErrText);
    // Every result bit for bit but the echo of the switch that reuses the previous model's
    // refrigerant record (set after the first model of a run).
    constexpr size_t kReuseEcho =
        slot::out::kEchoSwitchesFirst + (slot::in::kReuseProperties - slot::in::kSearchTdew);
    ASSERT_EQ(own.sngResults.size(), other.sngResults.size());
    other.sngResults.at(kReuseEcho) = own.sngResults.at(kReuseEcho);
    EXPECT_EQ(0, std::memcmp(other.sngResults.data(), own.sngResults.data(),
                             own.sngResults.size() * sizeof(float)));
}

// The last check value a window applies before the run, as the window applies it: the smallest
// approach (12) and the superheat factor (8) of the series.
std::vector<float> WindowCheckValues(const EvaporatorInputs& in) {
    std::vector<float> cv = in.sngCheckValue;
    AssignSeriesCheckValues(Products(), in.sSeries, cv, {});
    return cv;
}

// Every model of the run came to, each rated or blocked by its own state: no record of an
// entered condition that ends the run (the codes the window's run stops at).
void ExpectTheRunReachesTheLastModel(const EvaporatorInputs& in, const SeriesRun& run,
                                     const std::string& what) {
    frame::RecordSet models;
    ASSERT_TRUE(GetComboModels_E(Products(), models, in.boEvaporator ? 0 : 1, in.sSeries, in.sTubeMaterial,
                                 in.sNC, {}))
        << what;
    EXPECT_FALSE(run.result.failed) << what << ::testing::PrintToString(run.texts());
    EXPECT_EQ(run.inputs.size(), static_cast<size_t>(models.recordCount())) << what;
    for (const frame::tResultRecord& r : run.result.records) {
        const std::string about = what + ": " + r.sModel + " " + r.sErrText;
        EXPECT_TRUE(r.lngErrCode == 0 || r.lngErrCode == calc::kBlocking) << about;
        EXPECT_NE(r.iStatus, rating::status::kStop) << about;
        EXPECT_FALSE(r.lngErrCode == calc::kBlocking && IsStopCode(r.sErrText)) << about;
    }
}

// The bubble temperature the heat-pump window shows for a dew temperature (its start box).
float WindowBubble(const automation::Object& module, float code, float dew) {
    int32_t lngErr = 0;
    std::string sErrMsg;
    const std::optional<int32_t> moduleCode = SelectRunRefrigerant(module, code, lngErr, sErrMsg);
    EXPECT_TRUE(moduleCode.has_value()) << sErrMsg;
    bool evaporating = false;
    float tmean = 0, tx = 0, poly = 0, tc = 0, subcooling = 0;
    int32_t c = moduleCode.value_or(0);
    frame::MeridelClient(module).CalculateMeanRefTemperature(evaporating, dew, tmean, tx, poly, c, lngErr,
                                                             sErrMsg, tc, subcooling);
    EXPECT_EQ(lngErr, 0) << sErrMsg;
    return tx;
}

// Heat pump outside R&D, YR, copper, one circuit, water 100 kW from 30 C, vapour 70 C, co-current, the
// water leaving exactly the series' smallest approach (2 K) below the bubble temperature the window
// shows, which its balance check lets pass.  The module's bubble temperature of these pure fluids
// lies a hair below the one the window shows, and the approach a hair below 2 K: the run rates the
// series to its last model instead of ending at the first with "approach 2 K is below 2 K".
TEST(EvaporatorRun, HeatPumpOutletAtTheSmallestApproachRatesTheSeries) {
    automation::Object module = Module();
    const struct {
        const char* refrigerant;
        float code, dew;
    } cases[] = {
        {"R1234yf", 5118, 44.8f},
        {"R1234yf", 5118, 55},
        {"R134a", 81, 40},
        {"R134a", 81, 50.3f},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.refrigerant) + " at dew " + std::to_string(c.dew);
        EvaporatorInputs in = Inputs(false, module);
        in.sSeries = "YR";
        in.sNC = "1";
        in.refrigerantCode = c.code;
        in.sRefrigerant = c.refrigerant;
        in.rndMode = false;
        in.sngBrineTin = 30;
        in.flowIndex = 1;
        const float bubble = WindowBubble(module, c.code, c.dew);
        in.sngBrineTout = bubble - 2;
        in.sngRefValue = {70, 0, c.dew, bubble, 0, 0, 0};
        in.sngCheckValue = WindowCheckValues(in);
        ASSERT_EQ(in.sngCheckValue[12], 2.0f) << what;
        ASSERT_EQ(bubble - in.sngBrineTout, 2.0f) << what;
        EXPECT_EQ(CheckBalanceInputData(in, in.sngCheckValue, 0), "") << what;
        int32_t lngErr = 0;
        std::string sErrMsg;
        ASSERT_TRUE(CalculateThermalBalance(module, 2, in, in.sngBrineDensity, lngErr, sErrMsg)) << what;
        const SeriesRun run(in, module);
        ExpectTheRunReachesTheLastModel(in, run, what);
        ASSERT_FALSE(run.visited.empty()) << what;
        EXPECT_EQ(run.visited.front(), "YR-50") << what;
    }
}

// DX, SELBAR-E, R407C, water from 12 C, the outlet exactly the smallest approach (check value 12,
// 2 K) above the dew temperature as the window's floats give them: 4.2 - 2.2 is 1.9999998 in 32
// bits.  The window has no test of this approach; the module's test lets the approach its item
// would show as 2.00 pass, and the run rates the series to its last model.
TEST(EvaporatorRun, DXOutletAtTheSmallestApproachRatesTheSeries) {
    automation::Object module = Module();
    EvaporatorInputs in = Inputs(true, module);
    in.sngBrineTout = 4.2f;
    in.sngRefValue[2] = 2.2f;
    in.sngCheckValue = WindowCheckValues(in);
    ASSERT_EQ(in.sngCheckValue[12], 2.0f);
    ASSERT_LT(basic::ToSingle(static_cast<double>(in.sngBrineTout) - in.sngRefValue[2]), 2.0f);
    EXPECT_EQ(CheckBalanceInputData(in, in.sngCheckValue, 0), "");
    int32_t lngErr = 0;
    std::string sErrMsg;
    ASSERT_TRUE(CalculateThermalBalance(module, 2, in, in.sngBrineDensity, lngErr, sErrMsg));
    const SeriesRun run(in, module);
    ExpectTheRunReachesTheLastModel(in, run, "DX at 2.2 C");
    EXPECT_FALSE(run.result.records.empty());
}

}  // namespace
}  // namespace evaporator
