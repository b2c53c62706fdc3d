// The series run up to the rating: the rules that end it or skip models before MakeRatingNEW is
// reached, and the end of the run at a fatal record, with the real module object.
#include "condenser/condenser_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <optional>

#include "automation/create_object.h"
#include "brine_table.h"
#include "built_module.h"
#include "calc/status.h"
#include "condenser/check_values.h"
#include "condenser/input_checks.h"
#include "condenser/run_preparation.h"
#include "fluid_tables.h"
#include "folquin/cond_rating_slots.h"
#include "frame/module_clients.h"
#include "frame/number_format.h"
#include "frame/warning_texts.h"
#include "rating/input_check.h"
#include "rating/warning_classes.h"
#include "sample_database.h"
#include "series_run_end.h"
#include "unit_table_fixture.h"
#include "vapour_inlet_cases.h"

namespace condenser {
namespace {

// The module object as the window holds it: fluid folder, the refrigerant and the secondary fluid
// set (R134a and water unless told).
automation::Object Module(int32_t refCode = 81, int32_t brineCode = 1, float concentration = calc::kUnset) {
    automation::Object o = testprogram::BuiltModule("libfolquin.so", "cSTCondOutside");
    int32_t lngErr = 0;
    std::string sErrMsg;
    int16_t refSide = 1, brineSide = 2;
    frame::FolquinClient(o).SetFluid_CAS(refCode, calc::kUnset, refSide, lngErr, sErrMsg);
    frame::FolquinClient(o).SetFluid_CAS(brineCode, concentration, brineSide, lngErr, sErrMsg);
    return o;
}

// The program's stored condenser check values, with the standard limits of a series whose design
// pressure is 30 bar.
std::vector<float> CheckValues() {
    std::vector<float> c = {3000,    -999, -999, -999, -999,  0.00002f, 0.0005f, 20, 120,
                            3100000, 120,  0.8f, 0.5f, 0.01f, 0.01f,    1,       3,  3.5f,
                            -999,    65,   -999, 120,  0,     0,        0,       0};
    return c;
}

CondenserInputs Inputs(const std::string& series, const std::string& refrigerant, float refCode) {
    CondenserInputs in;
    in.sCfgCode = "2P";
    in.sTubeMaterial = "CU";
    in.sSeries = series;
    in.brineCode = 1;
    in.refrigerantCode = refCode;
    in.sRefrigerant = refrigerant;
    in.sngCapacity = 300000;
    in.sngBrineTin = 30;
    in.sngBrineTout = 35;
    in.sngBrineFlow = 0.0144f;
    in.sngBrineFouling = 0.000043f;
    in.sngRefTin = 60;
    in.sngTdew = 40;
    in.sngSubcooling = 3;
    in.corrIndex = 0;
    in.sngCheckValue = CheckValues();
    return in;
}

struct SeriesRun {
    sampledb::KeptNotices kept;
    std::vector<std::string> rated;
    std::vector<std::string> models;  // every model the run came to
    // The input and check-value arrays of each model rated.
    std::map<std::string, std::pair<std::vector<float>, std::vector<float>>> arrays;
    CondenserRunResult result;
    // The module object as the window's steps before the run left it, or a fresh one with the
    // run's own refrigerant and secondary fluid.
    SeriesRun(const CondenserInputs& in, const frame::ProductDatabase& db = sampledb::SampleDatabase(),
              const std::optional<automation::Object>& module = std::nullopt) {
        CondenserRunHooks hooks;
        hooks.notify = kept.sink();
        hooks.progress = [this](const std::string& model) { models.push_back(model); };
        hooks.beforeRating = [this](const std::vector<float>& sngIN, const std::vector<float>& cv) {
            rated.push_back("x");
            if (!models.empty()) arrays[models.back()] = {sngIN, cv};
        };
        if (module) {
            result = RunCondenserSeries(in, *module, db, hooks);
            return;
        }
        const float concentration = in.sConcentration.empty() ? calc::kUnset : std::stof(in.sConcentration);
        result = RunCondenserSeries(in,
                                    Module(static_cast<int32_t>(in.refrigerantCode),
                                           static_cast<int32_t>(in.brineCode), concentration),
                                    db, hooks);
    }
    std::vector<std::string> texts() const { return kept.texts(); }
};

const char* const kNothing = "No model has been calculated: check your input data";

TEST(CondenserRun, RefrigerantNotApprovedForTheSeries) {
    SeriesRun vqt(Inputs("VQT", "R32", 145));
    EXPECT_EQ(vqt.texts(), (std::vector<std::string>{"This series is not approved with R32!", kNothing}));
    EXPECT_TRUE(vqt.rated.empty());
    EXPECT_FALSE(vqt.result.listed);
    EXPECT_FALSE(vqt.result.calculated);
    SeriesRun other(Inputs("EF", "R410A", 1005));
    EXPECT_EQ(other.texts(), (std::vector<std::string>{"This series is not approved with R410A!", kNothing}));
    EXPECT_TRUE(other.rated.empty());
    // VQT takes R410A: the run goes on to the rating.
    EXPECT_FALSE(SeriesRun(Inputs("VQT", "R410A", 1005)).rated.empty());
}

TEST(CondenserRun, CoCurrentSkipsMultiPassModels) {
    CondenserInputs in = Inputs("VKA", "R134a", 81);
    in.flowIndex = 1;  // every two-pass model is skipped without a word
    SeriesRun run(in);
    EXPECT_EQ(run.texts(), (std::vector<std::string>{kNothing}));
    EXPECT_TRUE(run.rated.empty());
}

TEST(CondenserRun, MissingReferenceFactorsEndTheRun) {
    CondenserInputs in = Inputs("VKA", "R134a", 81);
    in.corrIndex = 3;
    in.lngCorrRefCode = 999;
    SeriesRun run(in);
    ASSERT_EQ(run.kept.notices.size(), 1u);
    EXPECT_EQ(run.kept.notices[0].style, 1);
    EXPECT_EQ(
        run.kept.notices[0].text,
        "The correction factors related with the refrigerant code 999 are missing from the database. End of "
        "calculation!");
    EXPECT_TRUE(run.result.failed);
    EXPECT_FALSE(run.result.listed);
    EXPECT_TRUE(run.rated.empty());
}

TEST(CondenserRun, InputsOfEachModel) {
    // The arrays handed to the rating: sngIN preset once, slot 27 0 then 1, the series factors,
    // the velocity limits and the largest flow per second of each model.
    CondenserInputs in = Inputs("QB", "R134a", 81);
    std::vector<std::vector<float>> inputs, checks;
    CondenserRunHooks hooks;
    sampledb::KeptNotices kept;
    hooks.notify = kept.sink();
    hooks.beforeRating = [&](const std::vector<float>& sngIN, const std::vector<float>& cv) {
        inputs.push_back(sngIN);
        checks.push_back(cv);
    };
    RunCondenserSeries(in, Module(), sampledb::SampleDatabase(), hooks);
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs[0][27], 0);
    EXPECT_EQ(inputs[0][0], calc::kUnset);
    EXPECT_NEAR(checks[0][18], 30.8 / 3600, 1e-7);
    EXPECT_EQ(checks[0].size(), check::kCondenserSlots);
    EXPECT_EQ(inputs[0][101], 1);  // QB: subcooling 3 gives exactly 1
    EXPECT_EQ(inputs[0][102], 1);  // inlet 30 degrees C
}

TEST(CondenserRun, LongTubesOfTheHighPressureVersion) {
    // QA in the high-pressure version: tubes longer than 2.15 m are not offered.  Every record is
    // tested (the two 2.5 m and the two 3.0 m models alike); the message comes once a run.
    CondenserInputs in = Inputs("QA", "R134a", 81);
    in.sngCapacity = 400000;
    in.sngBrineFlow = 400000.0f / (994.87f * 4179.44f * 5);
    in.sVersion = "HP";
    for (bool rnd : {false, true}) {
        in.rndMode = rnd;
        std::vector<float> pressures;
        CondenserRunHooks hooks;
        sampledb::KeptNotices kept;
        hooks.notify = kept.sink();
        hooks.beforeRating = [&](const std::vector<float>&, const std::vector<float>& cv) {
            pressures.push_back(cv[9]);
        };
        const CondenserRunResult run = RunCondenserSeries(in, Module(), sampledb::SampleDatabase(), hooks);
        const std::string message =
            "QA series: tube lengths higher than 22 are not availble for the high pressure version!";
        ASSERT_GE(kept.notices.size(), 1u) << rnd;
        EXPECT_EQ(kept.notices[0].text, message);
        EXPECT_EQ(kept.notices[0].style, rnd ? 0 : 1);
        for (size_t i = 1; i < kept.notices.size(); ++i) EXPECT_NE(kept.notices[i].text, message);
        if (!rnd) {
            // 1.5, 2.0, 2.0 and 2.15 m rated at the series' design pressure.
            EXPECT_EQ(pressures, std::vector<float>(4, 3100000.0f));
        } else {
            // Every model rated; from the first long tube on at 34 bar.
            EXPECT_EQ(pressures, (std::vector<float>{3100000, 3100000, 3100000, 3100000, 3400000, 3400000,
                                                     3400000, 3400000}));
        }
        EXPECT_EQ(run.sVersion, "HP");
        for (const auto& r : run.records) {
            if (!r.sngResults.empty()) {
                EXPECT_EQ(r.sVersion, "HP");
            }
        }
    }
}

TEST(CondenserRun, LargeShellsEndTheHighPressureRun) {
    CondenserInputs in = Inputs("VKA", "R134a", 81);
    in.sngCapacity = 500000;
    in.sngBrineFlow = 500000.0f / (994.87f * 4179.44f * 5);
    in.sVersion = "HP";
    SeriesRun run(in);
    // VKA323-2 to VKA458-3 (shells up to 0.458 m) rated, then the run ends at VKA508-3.
    EXPECT_EQ(run.rated.size(), 4u);
    ASSERT_FALSE(run.kept.notices.empty());
    EXPECT_EQ(
        run.kept.notices[0].text,
        "VKA series: shell diameters 508, 559 and 610 mm are not availble in the high pressure version!");
    EXPECT_EQ(run.kept.notices[0].style, 1);
    EXPECT_EQ(run.result.sVersion, "");
}

// Runs whose messages are read: the warning texts filled in with the small units table.
class CondenserRunMessages : public ratingtest::UnitTableTest {};

// A catalogue row naming a tube-side heat-transfer method the module does not know: the rating
// of that model stops with W5006, a stop code of the condenser.  Carried by the second model of
// the series, it is told to the user (the message in the units the program shows, here the small
// units table) with "End of calculation", and no model after it is rated.
TEST_F(CondenserRunMessages, AFatalRecordOfTheSecondModelEndsTheRun) {
    const sampledb::ChangedSample changed({"UPDATE C_Models SET FlagALFAI = 9 WHERE Model = 'VKA356-2'"});
    CondenserInputs in = Inputs("VKA", "R134a", 81);
    in.rndMode = true;
    SeriesRun run(in, changed.db());
    const std::vector<std::string> models = {"VKA323-2", "VKA356-2"};
    EXPECT_EQ(run.models, models);
    EXPECT_EQ(run.rated.size(), 2u);
    ratingtest::ExpectRunEndedAtLastModel(run.result.records, run.kept.notices, models,
                                          "[W5006]Tube-side heat-transfer method 9 - is not known.");
    EXPECT_FALSE(run.result.failed);
    EXPECT_TRUE(run.result.listed);
}

class VapourInletLimit : public ratingtest::UnitTableTest {};

// One rule for one limit: the version a vapour inlet needs and the window's check of the inlet
// judge the limit alike, so that no inlet is refused while a higher one is accepted.  QA (120 C
// standard, 150 C High Temperature), 1P, copper, R134a, water 29.4 -> 35 C, 200 kW, dew 40 C,
// subcooling 3 K.  The limits are judged on the difference at two decimals, as the module's items
// show them: 120.005 is the standard version's 120.00, 120.0051 the High Temperature version; in
// degrees F, 248.005 F = 120.0028 C, 248.02 F = 120.0111 C, 302.005 F = 150.0028 C and 302.02 F =
// 150.0111 C, beyond every version (not approved: refused at the standard limit, 248 F).
TEST_F(VapourInletLimit, IsJudgedAsTheVersionJudgesIt) {
    const ratingtest::VapourInletCase cases[] = {
        {0, "120", 120, "", ""},
        {0, "120.001", 120.001f, "", ""},
        {0, "120.005", 120.005f, "", ""},
        {0, "120.0051", 120.0051f, "T", ""},
        {0, "150.004", 150.004f, "T", ""},
        {0, "150.01", 150.01f, "N/A", "Vapor inlet temperature must be lower than 120!"},
        {1, "248.005", 120.00278f, "", ""},
        {1, "248.02", 120.01111f, "T", ""},
        {1, "302.005", 150.00278f, "T", ""},
        {1, "302.02", 150.01111f, "N/A", "Vapor inlet temperature must be lower than 248!"},
    };
    const automation::Object module = Module();
    for (const ratingtest::VapourInletCase& c : cases) {
        RunRequest request;
        CondenserInputs& in = request.inputs;
        in = Inputs("QA", "R134a", 81);
        in.sCfgCode = "1P";
        in.sngCapacity = 200000;
        in.sngBrineTin = 29.4f;
        in.sngBrineTout = 35;
        in.sngTdew = 40;
        in.sngSubcooling = 3;
        in.sngRefTin = c.kept;
        request.sBrine = "Water";
        request.modelCount = 8;
        request.resultTicked = true;
        request.unitSystem = c.unitSystem;
        request.texts = c.unitSystem == 0
                            ? std::array<std::string, 12>{"200",   "",   "",  "29.4", "35", "0.43",
                                                          c.inlet, "40", "3", "0",    "",   ""}
                            : std::array<std::string, 12>{"682423", "",    "",    "84.92", "95", "2.44",
                                                          c.inlet,  "104", "5.4", "0",     "",   ""};
        for (size_t box : {0, 3, 4, 5, 6, 7, 8}) request.required[box] = true;
        request.storedCheckValues = CheckValues();
        sampledb::KeptNotices kept;
        const RunVerdict v = CheckBeforeBalance(request, module, sampledb::SampleDatabase(), kept.sink());
        ratingtest::ExpectInletVerdict(c, v, v.sVersion, kept, kRefBox + 0);
    }
}

// The steps before the balance judge the values the window keeps, whatever its boxes show of them
// after a change of unit system or an opened job file: QA, 2P, copper, R134a, water 29.4 -> 35 C,
// 200 kW, the boxes showing the kept values at two decimals.
//  - the vapour inlet 120.004 C is written 120.00, QA's standard limit, and passes in the standard
//    version in every system (its US box shows 248.01 F, 120.0056 C read back);
//  - the subcooling 0.9951 K is written 1.00 K and passes (its US box shows 1.79 F, 0.9944 K);
//  - the dew 44.504 C designs at 44.50 C in every system (its US box shows 112.11 F, 44.50556 C read
//    back, 44.51 C at two decimals): one approval pressure;
//  - the dew 60.004 C, above the lowest design temperature of 55 C, designs at 60.00 C in every
//    system (its US box shows 140.01 F, 60.00556 C read back, 60.01 C at two decimals): one
//    approval pressure, where the box's text would give another;
//  - vapour below its dew temperature is no gas, however close to it: the vapour 60 C against the
//    dew 60.004 C, both boxes showing 60.00 in SI and the third system (140.00 and 140.01 F in US),
//    is refused in every system; the vapour 60.004 C against the dew 60 C passes.
TEST_F(VapourInletLimit, KeptValuesJudgedWhateverTheBoxesShow) {
    struct Case {
        float vapour, dew, subcooling;                    // as kept
        std::array<std::array<const char*, 3>, 3> shown;  // vapour, dew, subcooling: SI, US, the third
        const char* refusal = "";                         // in every system; "": the steps pass
    };
    const Case cases[] = {
        {120.004f,
         44.5f,
         3,
         {{{"120.00", "248.01", "120.00"}, {"44.50", "112.10", "44.50"}, {"3.00", "5.40", "3.00"}}}},
        {85,
         44.5f,
         0.9951f,
         {{{"85.00", "185.00", "85.00"}, {"44.50", "112.10", "44.50"}, {"1.00", "1.79", "1.00"}}}},
        {85,
         44.504f,
         3,
         {{{"85.00", "185.00", "85.00"}, {"44.50", "112.11", "44.50"}, {"3.00", "5.40", "3.00"}}}},
        {85,
         60.004f,
         3,
         {{{"85.00", "185.00", "85.00"}, {"60.00", "140.01", "60.00"}, {"3.00", "5.40", "3.00"}}}},
        {60,
         60.004f,
         3,
         {{{"60.00", "140.00", "60.00"}, {"60.00", "140.01", "60.00"}, {"3.00", "5.40", "3.00"}}},
         "DTsuph must be higher than 0!"},
        {60.004f,
         60,
         3,
         {{{"60.00", "140.01", "60.00"}, {"60.00", "140.00", "60.00"}, {"3.00", "5.40", "3.00"}}}},
    };
    const automation::Object module = Module();
    for (const Case& c : cases) {
        std::array<float, 3> pressures{};
        for (int16_t units = 0; units <= 2; ++units) {
            SCOPED_TRACE(std::to_string(c.vapour) + " " + std::to_string(c.dew) + " " +
                         std::to_string(c.subcooling) + " in system " + std::to_string(units));
            const size_t u = static_cast<size_t>(units);
            RunRequest request;
            CondenserInputs& in = request.inputs;
            in = Inputs("QA", "R134a", 81);
            in.sngCapacity = 200000;
            in.sngBrineTin = 29.4f;
            in.sngBrineTout = 35;
            in.sngRefTin = c.vapour;
            in.sngTdew = c.dew;
            in.sngSubcooling = c.subcooling;
            request.sBrine = "Water";
            request.modelCount = 8;
            request.resultTicked = true;
            request.unitSystem = units;
            request.texts = {"200",         "",  "", "29.40", "35.00", "0.43", c.shown[0][u], c.shown[1][u],
                             c.shown[2][u], "0", "", ""};
            for (size_t box : {0, 3, 4, 5, 6, 7, 8}) request.required[box] = true;
            request.storedCheckValues = CheckValues();
            sampledb::KeptNotices kept;
            const RunVerdict v = CheckBeforeBalance(request, module, sampledb::SampleDatabase(), kept.sink());
            const bool refused = *c.refusal != '\0';
            EXPECT_EQ(v.ok, !refused);
            EXPECT_EQ(v.focusBox, refused ? kRefBox + 0 : -1);
            EXPECT_EQ(v.sVersion, "");
            EXPECT_EQ(kept.texts(),
                      refused ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
            pressures[u] = v.p;
        }
        EXPECT_GT(pressures[0], 0);
        EXPECT_EQ(pressures[1], pressures[0]);
        EXPECT_EQ(pressures[2], pressures[0]);
    }
}

TEST(CondenserRun, SeaWaterAndThePropertySwitch) {
    CondenserInputs in = Inputs("VKA", "R134a", 81);
    in.brineCode = 10001;
    in.sngCapacity = 500000;
    in.sngBrineFlow = 500000.0f / (994.87f * 4179.44f * 5);
    in.rndMode = true;
    std::vector<float> switches;
    CondenserRunHooks hooks;
    sampledb::KeptNotices kept;
    hooks.notify = kept.sink();
    hooks.beforeRating = [&](const std::vector<float>& sngIN, const std::vector<float>&) {
        switches.push_back(sngIN[27]);
        EXPECT_EQ(sngIN[1], 1);  // rated as water
    };
    CondenserRunResult run = RunCondenserSeries(in, Module(), sampledb::SampleDatabase(), hooks);
    ASSERT_EQ(switches.size(), 7u);
    EXPECT_EQ(switches, (std::vector<float>{0, 1, 1, 1, 1, 1, 1}));
    ASSERT_EQ(run.records.size(), 7u);
    for (const auto& r : run.records) EXPECT_EQ(r.sngResults[1], 10001);
    // Ticked "Recalculate refr. physical properties": -1 for every model.
    in.chkPhysProp = true;
    switches.clear();
    RunCondenserSeries(in, Module(), sampledb::SampleDatabase(), hooks);
    EXPECT_EQ(switches, std::vector<float>(7, -1.0f));
}

// The module's refrigerant record belongs to the design pressure it was computed with.  QA in the
// high-pressure version, R&D mode (ASME, 1P, CU, propylene glycol 20 %, R454B, the capacity from
// the flow, 33.06 -> 37.80 C, vapour 47.34 C, dew 42.606 C, subcooling 3.67 K): check value 9 goes
// from 31 to 34 bar at the first tube longer than 2.15 m (QA 356-25), and that model gets a new
// record (input 27 = 0); the models after it reuse it.  The property switch stays -1.
TEST(CondenserRun, ANewDesignPressureGetsANewRefrigerantRecord) {
    CondenserInputs in = Inputs("QA", "R454B", 5143);
    in.sCfgCode = "1P";
    in.productsVersion = 1;
    in.brineCode = 15;
    in.sConcentration = "20";
    in.sngBrineTin = 33.06f;
    in.sngBrineTout = 37.80f;
    in.sngBrineFlow = 0.01f;
    in.sngCapacity = 0.01f * 1017.0f * 3930.0f * (37.80f - 33.06f);
    in.sngRefTin = 47.34f;
    in.sngTdew = 42.606f;
    in.sngSubcooling = 3.67f;
    in.sVersion = "HP";
    in.rndMode = true;
    std::vector<std::string> models;
    std::vector<float> switches, pressures;
    CondenserRunHooks hooks;
    sampledb::KeptNotices kept;
    hooks.notify = kept.sink();
    hooks.progress = [&](const std::string& model) { models.push_back(model); };
    hooks.beforeRating = [&](const std::vector<float>& sngIN, const std::vector<float>& cv) {
        switches.push_back(sngIN[27]);
        pressures.push_back(cv[9]);
    };
    RunCondenserSeries(in, Module(), sampledb::SampleDatabase(), hooks);
    const std::vector<std::string> expectedModels = {"QA 273-15", "QA 273-20", "QA 323-20", "QA 323-215",
                                                     "QA 356-25", "QA 406-25", "QA 406-30", "QA 457-30"};
    ASSERT_EQ(models, expectedModels);
    EXPECT_EQ(pressures,
              (std::vector<float>{3100000, 3100000, 3100000, 3100000, 3400000, 3400000, 3400000, 3400000}));
    EXPECT_EQ(switches, (std::vector<float>{0, 1, 1, 1, 0, 1, 1, 1}));

    in.chkPhysProp = true;
    switches.clear();
    RunCondenserSeries(in, Module(), sampledb::SampleDatabase(), hooks);
    EXPECT_EQ(switches, std::vector<float>(8, -1.0f));
}

// Every model of the series came to, each rated or blocked (no record that ends the run, no
// message of an end), as `models` name them in the catalogue's order.
void ExpectEveryModelRatedOrBlocked(const SeriesRun& run, const std::vector<std::string>& models) {
    EXPECT_EQ(run.models, models);
    EXPECT_EQ(run.result.records.size(), models.size());
    for (const frame::tResultRecord& r : run.result.records) {
        EXPECT_NE(r.iStatus, rating::status::kStop) << r.sModel << " " << r.sErrText;
        EXPECT_TRUE(r.lngErrCode == 0 || r.lngErrCode == calc::kBlocking) << r.sModel << " " << r.sErrText;
    }
    for (const auto& n : run.kept.notices) EXPECT_EQ(n.text.find("End of calculation"), std::string::npos);
}

// The record of `model` and the two values of its only warning item, which carries `code`.
std::pair<double, double> BlockOf(const SeriesRun& run, const std::string& model, const std::string& code) {
    for (const frame::tResultRecord& r : run.result.records) {
        if (r.sModel != model) continue;
        EXPECT_EQ(r.lngErrCode, calc::kBlocking) << r.sErrText;
        const std::vector<std::string> parts = frame::SplitText(r.sErrText, '_');
        EXPECT_EQ(parts.size(), 4u) << r.sErrText;
        if (parts.size() != 4 || parts[0] != code) {
            ADD_FAILURE() << model << ": " << r.sErrText;
            return {0, 0};
        }
        return {std::stod(parts[1]), std::stod(parts[2])};
    }
    ADD_FAILURE() << model << " not rated";
    return {0, 0};
}

const std::vector<std::string> kQA = {"QA 273-15", "QA 273-20", "QA 323-20", "QA 323-215",
                                      "QA 356-25", "QA 406-25", "QA 406-30", "QA 457-30"};

// One pass, QA, ethylene glycol 36 %, a low-pressure refrigerant condensing near its lowest
// pressures: in QA 323-215 the shell-side pressure drop of the refrigerant flow is larger than the
// pressure it enters with.  That model blocks with the drop and the inlet pressure (the dew
// pressure of the fluid tables), and the run goes on to the last model.
TEST(CondenserRun, APressureDropBeyondTheInletPressureBlocksItsModel) {
    const struct {
        const char* refrigerant;
        const char* table;
        float code, capacity, tIn, tOut, dew;
    } cases[] = {
        {"R1233zd(E)", "R1233zd(E)", 5127, 1012000, 13.6f, 21.2f, 29.6f},
        {"R245fa", "R245fa", 5117, 1000000, 6, 14, 22},
    };
    const meridel::test::BrineTable glycol("MEG", 0.36);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refrigerant);
        CondenserInputs in = Inputs("QA", c.refrigerant, c.code);
        in.sCfgCode = "1P";
        in.brineCode = 14;
        in.sConcentration = "36";
        in.sngCapacity = c.capacity;
        in.sngBrineTin = c.tIn;
        in.sngBrineTout = c.tOut;
        const double tMean = (c.tIn + c.tOut) / 2.0;
        in.sngBrineFlow = static_cast<float>(
            c.capacity / (glycol.at(tMean, "rho") * glycol.at(tMean, "cp") * (c.tOut - c.tIn)));
        in.sngTdew = c.dew;
        in.sngRefTin = 54.4f;
        in.sngSubcooling = 5.1f;
        in.corrIndex = 1;
        in.rndMode = true;
        const SeriesRun run(in);
        ExpectEveryModelRatedOrBlocked(run, kQA);
        const auto [drop, inlet] = BlockOf(run, "QA 323-215", "W5026");
        const fluid_tables::Refrigerant fluid(static_cast<int32_t>(c.code), c.table);
        EXPECT_NEAR(inlet, fluid.pDew(c.dew), 0.005 * inlet);
        EXPECT_GT(drop, inlet);
    }
}

// The inputs of the low-pressure run below and the module object its balance step left: sea water
// selected and balanced as the window does, as water (code 1).
struct LowPressureRun {
    CondenserInputs in;
    automation::Object module;
};
LowPressureRun LowPressureVkb() {
    LowPressureRun run{Inputs("VKB", "R1233zd(E)", 5127), Module(5127, 1)};
    CondenserInputs& in = run.in;
    in.sTubeMaterial = "CU/NI";
    in.brineCode = 10001;
    in.sngCapacity = 1187030;
    in.sngBrineTin = 5.1f;
    in.sngBrineTout = 15.4f;
    in.sngBrineFouling = 0.000355f;
    in.sngRefTin = 73.3f;
    in.sngTdew = 20;
    in.sngSubcooling = 7.2f;
    in.corrIndex = 0;
    in.rndMode = true;
    {
        int16_t iCase = 3, side = 2;
        float ro = calc::kUnset, cp = calc::kUnset;
        int32_t lngErr = 0;
        std::string sErrMsg;
        in.sngBrineFlow =
            static_cast<float>(frame::FolquinClient(run.module)
                                   .BalanceBrineSide(iCase, ro, cp, 1, in.sngBrineTin, in.sngBrineTout,
                                                     calc::kUnset, in.sngCapacity, side, lngErr, sErrMsg));
        EXPECT_EQ(lngErr, 0) << sErrMsg;
    }
    return run;
}

// Two passes, VKB, copper-nickel, sea water 5.1 -> 15.4 C carrying 1 187 030 W (its flow from
// the window's balance), R1233zd(E) from 73.3 C, dew 20 C, subcooling 7.2 K, R&D, no correction:
// in VKB406-3 the shell-side drop leaves an outlet pressure above 0 but below the lowest pressure
// of the refrigerant's saturation table (603.451231 Pa at -70 C, fluxen/data/refrigerants/
// R1233zd(E).sat.csv).  That model blocks with the outlet pressure and that lowest pressure, which
// the module asks of the fluid library, and the run goes on to VKB610-4; the model rated by name
// gives the same block.
TEST(CondenserRun, AnOutletPressureBelowTheSaturationTableBlocksItsModel) {
    const LowPressureRun low = LowPressureVkb();
    SeriesRun run(low.in, sampledb::SampleDatabase(), low.module);
    ExpectEveryModelRatedOrBlocked(run,
                                   {"VKB323-2", "VKB356-2", "VKB406-3", "VKB458-3", "VKB508-3", "VKB610-4"});
    const auto [outlet, lowest] = BlockOf(run, "VKB406-3", "W5031");
    const fluid_tables::Refrigerant fluid(5127, "R1233zd(E)");
    const double tableLowest = fluid.sat.rows().front()[fluid.sat.column("p_dew")];
    EXPECT_NEAR(lowest, tableLowest, 1);
    EXPECT_GT(outlet, 0);
    EXPECT_LT(outlet, lowest);

    // MakeRatingNEW by name on that model's arrays.
    ASSERT_EQ(run.arrays.count("VKB406-3"), 1u);
    auto [sngIN, cv] = run.arrays.at("VKB406-3");
    std::vector<float> sngOUT(folquin::tCondRatingSlots::bounds::kOut + 1, calc::kUnset);
    int32_t lngErr = 0;
    std::string sErrMsg;
    sngIN[27] = 0;  // a fresh module object works out the refrigerant's record first
    frame::FolquinClient(Module(5127, 1))
        .Rate(frame::FolquinClient::Rating::MakeRatingNEW, sngIN, cv, sngOUT, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, calc::kBlocking);
    EXPECT_EQ(sErrMsg.substr(0, 6), "W5031_") << sErrMsg;
}

// The same model rated by name with the required capacity, and so the refrigerant flow and its
// shell-side drop, lowered Single by Single from the run's: at the first capacity whose outlet
// pressure falls below the lowest of the saturation table (within a small fraction of a pascal
// of it), the item's two pressures, both 603 to the pascal, are written with the decimals that
// tell them apart; one step lower the model rates.
TEST(CondenserRun, AnOutletPressureJustBelowTheSaturationTableIsToldApartFromIt) {
    const LowPressureRun low = LowPressureVkb();
    SeriesRun run(low.in, sampledb::SampleDatabase(), low.module);
    ASSERT_EQ(run.arrays.count("VKB406-3"), 1u);
    std::vector<float> sngIN = run.arrays.at("VKB406-3").first;
    const std::vector<float> cv = run.arrays.at("VKB406-3").second;
    sngIN[27] = 0;  // a fresh module object works out the refrigerant's record first
    const automation::Object module = Module(5127, 1);
    int32_t lngErr = 0;
    std::string sErrMsg;
    const auto rate = [&](float capacity) {
        std::vector<float> x = sngIN, c = cv;
        x[folquin::tCondRatingSlots::in::kCapacity] = capacity;
        std::vector<float> sngOUT(folquin::tCondRatingSlots::bounds::kOut + 1, calc::kUnset);
        lngErr = 0;
        sErrMsg.clear();
        frame::FolquinClient(module).Rate(frame::FolquinClient::Rating::MakeRatingNEW, x, c, sngOUT, lngErr,
                                          sErrMsg);
        return sErrMsg.rfind("W5031_", 0) == 0;
    };
    float rates = sngIN[folquin::tCondRatingSlots::in::kCapacity] * 0.9f,
          blocks = sngIN[folquin::tCondRatingSlots::in::kCapacity];
    ASSERT_FALSE(rate(rates)) << sErrMsg;
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    ASSERT_TRUE(rate(blocks)) << sErrMsg;
    for (float mid = std::midpoint(rates, blocks); mid != rates && mid != blocks;
         mid = std::midpoint(rates, blocks))
        (rate(mid) ? blocks : rates) = mid;
    EXPECT_FALSE(rate(rates)) << sErrMsg;
    EXPECT_EQ(lngErr, 0) << sErrMsg;
    ASSERT_TRUE(rate(blocks)) << sErrMsg;
    EXPECT_EQ(lngErr, calc::kBlocking);
    const std::vector<std::string> item = frame::SplitText(sErrMsg, '_');
    ASSERT_EQ(item.size(), 4u) << sErrMsg;
    EXPECT_EQ(item[3], "17/");
    const double outlet = std::stod(item[1]), lowest = std::stod(item[2]);
    const fluid_tables::Refrigerant fluid(5127, "R1233zd(E)");
    const double tableLowest = fluid.sat.rows().front()[fluid.sat.column("p_dew")];
    EXPECT_NEAR(lowest, tableLowest, 0.05) << sErrMsg;
    EXPECT_NEAR(outlet, tableLowest, 0.05) << sErrMsg;
    EXPECT_LT(outlet, lowest) << sErrMsg;
}

// "Recalculate refr. physical properties" (a record for every dew temperature the search tries):
// QA 273-15 needs a dew temperature above the highest the design pressure of 31 bar allows, where
// the search asks for states the tables of the refrigerant do not hold.  It blocks with the dew
// temperature of the search and that highest one (the refrigerant's dew temperature at 31 bar),
// as the check of the dew temperature found does, and the run goes on to the last model.
// The capacity and the secondary fluid's temperatures, with the flow that carries the capacity
// between them, the table's (mass fraction `mass`) density and specific heat at the mean.
void SetDuty(CondenserInputs& in, const char* table, double mass, float capacity, float tIn, float tOut) {
    in.sngCapacity = capacity;
    in.sngBrineTin = tIn;
    in.sngBrineTout = tOut;
    const meridel::test::BrineTable fluid(table, mass);
    const double tMean = (tIn + tOut) / 2.0;
    in.sngBrineFlow =
        static_cast<float>(capacity / (fluid.at(tMean, "rho") * fluid.at(tMean, "cp") * (tOut - tIn)));
}

TEST(CondenserRun, ADewSearchBeyondTheTablesBlocksItsModel) {
    const struct {
        const char* refrigerant;
        const char* table;
        float code;
        const char* concentration;
        double mass;
        float capacity, tIn, tOut, dew, vapour, subcooling;
    } cases[] = {
        {"R134a", "R134a", 81, "10", 0.10, 650553, 41, 50, 51.1f, 98.3f, 3.6f},
        {"R1234ze", "R1234ze(E)", 5130, "48", 0.48, 271423, 8.5f, 16.2f, 26.4f, 75.9f, 5.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refrigerant);
        CondenserInputs in = Inputs("QA", c.refrigerant, c.code);
        in.sCfgCode = "1P";
        in.brineCode = 14;
        in.sConcentration = c.concentration;
        SetDuty(in, "MEG", c.mass, c.capacity, c.tIn, c.tOut);
        in.sngTdew = c.dew;
        in.sngRefTin = c.vapour;
        in.sngSubcooling = c.subcooling;
        in.corrIndex = 1;
        in.rndMode = true;
        in.chkPhysProp = true;
        const SeriesRun run(in);
        ExpectEveryModelRatedOrBlocked(run, kQA);
        const auto [dew, highest] = BlockOf(run, "QA 273-15", "W5805");
        const fluid_tables::Refrigerant fluid(static_cast<int32_t>(c.code), c.table);
        EXPECT_NEAR(highest, fluid.TDew(3100000), 0.05);
        EXPECT_GT(dew, highest);
    }
}

// VQT, two passes, R455A condensing at 40 C (vapour 85 C, 3 K subcooled), 23.7 kW into water
// warmed from 20 to 21 C, the flow the window's balance gives (20.43 m3/h), the window's check
// values: in VQT 80 to VQT 230 the search of the water outlet scales the duty to an outlet below
// the inlet, a refrigerant flow below zero.  Those models block with the outlet search that did not
// converge, and the run goes on to the last model, in R&D mode and without it.
TEST(CondenserRun, AnOutletSearchBelowTheInletBlocksItsModel) {
    CondenserInputs in = Inputs("VQT", "R455A", 5158);
    in.sngCapacity = 23700;
    in.sngBrineTin = 20;
    in.sngBrineTout = 21;
    in.sngBrineFlow = 20.43f / 3600;
    in.sngTdew = 40;
    in.sngRefTin = 85;
    in.sngSubcooling = 3;
    in.sngCheckValue[9] = 3300000;  // VQT: 32 bar gauge
    in.corrIndex = 1;
    const std::vector<std::string> vqt = {"VQT 50", "VQT 80", "VQT 120", "VQT 170", "VQT 230", "VQT 300"};
    const SeriesRun customer(in);
    EXPECT_EQ(customer.models, vqt);
    EXPECT_EQ(customer.texts(), std::vector<std::string>{kNothing});
    in.rndMode = true;
    const SeriesRun rnd(in);
    ExpectEveryModelRatedOrBlocked(rnd, vqt);
    for (const char* model : {"VQT 80", "VQT 120", "VQT 170", "VQT 230"}) BlockOf(rnd, model, "W5034");
}

// QA in the high-pressure version with R32 condensing at 63.2 C (4P, CU, counter-current, R&D,
// propylene glycol 45.9 % from 52.4 to 55.1 C, 343648 W, vapour 80.8 C, subcooling 5.8 K), the
// inputs settled as the window settles them before its run (its boxes read in the small units
// table).  The tubes longer than 2.15 m are
// rated at 34 bar, where R32 condenses at 53.46 C: those four models block with W5030, which names
// that limit as the model's own, and the run goes on to the series' last model.
TEST_F(CondenserRunMessages, ADewTemperatureAboveAModelsDesignPressureBlocksThatModelOnly) {
    const automation::Object module = Module();
    const frame::ProductDatabase& db = sampledb::SampleDatabase();
    RunRequest request;
    CondenserInputs& in = request.inputs;
    in = Inputs("QA", "R32", 145);
    in.sCfgCode = "4P";
    in.brineCode = 15;
    in.sConcentration = "45.9";
    in.sngCapacity = 343648;
    in.sngBrineTin = 52.4f;
    in.sngBrineTout = 55.1f;
    in.sngBrineFlow = 0;
    in.sngBrineFouling = 0.00002f;
    in.sngRefTin = 80.8f;
    in.sngTdew = 63.2f;
    in.sngSubcooling = 5.8f;
    in.rndMode = true;
    request.sBrine = "Propylene glycol";
    request.modelCount = 8;
    // The boxes as typed: capacity, concentration, flow (computed), inlet, outlet, fouling; vapour
    // inlet, dew temperature, subcooling, refrigerant fouling, bubble and mean (computed).
    request.texts = {"343648", "45.9", "", "52.4", "55.1", "0.00002", "80.8", "63.2", "5.8", "0", "", ""};
    for (size_t box : {0, 3, 4, 5, 6, 7, 8, 9}) request.required[box] = true;
    request.selectedOption = 2;  // the flow from the heat balance
    request.resultTicked = true;
    // The program's stored condenser check values (data/checks/cchk.txt).
    request.storedCheckValues = {3000, -999, -999,  -999,  -999, 0.00002f, 0.0005f, 20,   65,   -999, 120,
                                 0.8f, 0.5f, 0.01f, 0.01f, 1,    3,        3.5f,    -999, -999, -999, 120};
    sampledb::KeptNotices kept;
    const MeanTemperatures mean = CalculateMeanTemperatures(module, in.refrigerantCode, 63.2f, kept.sink());
    ASSERT_EQ(mean.outcome, MeanTemperatures::Computed);
    request.texts[10] = frame::LocalNumberText(mean.bubble);
    request.texts[11] = frame::LocalNumberText(mean.mean);
    auto settle = [&](const RunVerdict& v) {
        in.sngCheckValue = v.sngCheckValue;
        in.sVersion = v.sVersion;
        request.sVersionMsg = v.sVersionMsg;
        if (v.balancedOption == request.selectedOption) {
            in.sngBrineFlow = v.balancedValue;
            request.texts[2] = frame::LocalNumberText(v.balancedValue);
        }
        return v.ok;
    };
    const RunVerdict before = CheckBeforeBalance(request, module, db, kept.sink());
    ASSERT_TRUE(settle(before));
    ASSERT_TRUE(settle(BalanceSecondaryFluid(request, module, kept.sink())));
    ASSERT_TRUE(settle(CheckAfterBalance(request, before.p, module, db, kept.sink())));
    ASSERT_EQ(in.sVersion, "HP");

    SeriesRun run(in, db, module);
    const std::vector<std::string> models = {"QA 273-15", "QA 273-20", "QA 323-20", "QA 323-215",
                                             "QA 356-25", "QA 406-25", "QA 406-30", "QA 457-30"};
    EXPECT_EQ(run.models, models);
    EXPECT_FALSE(run.result.failed);
    for (const std::string& t : run.texts()) EXPECT_EQ(t.find("End of calculation"), std::string::npos) << t;
    ASSERT_EQ(run.result.records.size(), models.size());
    for (const frame::tResultRecord& r : run.result.records) {
        EXPECT_NE(r.iStatus, rating::status::kStop) << r.sModel << ": " << r.sErrText;
        // R32 condenses at 3.4 MPa at 53.46 C: in the fluid tables 3364404.15 Pa at 53 C and
        // 3402761.85 Pa at 53.5 C, 53 + 0.5 x (3400000 - 3364404.15) / (3402761.85 - 3364404.15).
        const bool longTube = r.sModel >= "QA 356-25";
        EXPECT_EQ(r.sErrText.rfind("W5030_63.2_53.46_1/", 0) == 0, longTube)
            << r.sModel << ": " << r.sErrText;
        if (longTube) {
            ASSERT_FALSE(r.sWarnings.empty()) << r.sModel;
            EXPECT_EQ(
                r.sWarnings[0],
                "[W5030]Dew temperature 63.2 \u00b0C is above 53.46 \u00b0C, the dew temperature at the "
                "design pressure of the model.")
                << r.sModel;
        }
    }
}

// Three cases of R&D mode with "Subcooling treated" unticked, the flow of the secondary fluid's
// balance with the reference tables at the mean temperature: in one model of each series the
// search of the secondary fluid's outlet scales the duty to an outlet below its inlet, a
// refrigerant flow below zero, which the condensing zone's coefficient met where no subcooling
// zone comes first.  Every model is rated or blocked, that one with the outlet search that did not
// converge, and the run goes on to the series' last model.
TEST(CondenserRun, ANegativeRefrigerantFlowWithoutTheSubcoolingZoneBlocksItsModel) {
    const struct {
        const char *series, *configuration, *material, *refrigerant;
        float refCode, brineCode;
        const char *table, *concentration;
        int correction;
        float capacity, tIn, tOut, fouling, vapour, dew, subcooling, refFouling;
        const char* blocked;
        std::vector<std::string> models;
    } cases[] = {
        {"QB",
         "2P",
         "CU",
         "R407C",
         1004,
         15,
         "MPG",
         "37.4",
         1,
         848859,
         -4.5f,
         20,
         2.48e-4f,
         69.2f,
         61.6f,
         2.3f,
         0,
         "QB 323-25",
         {"QB 219-15", "QB 219-20", "QB 273-20", "QB 273-25", "QB 323-25", "QB 356-25"}},
        {"VKA",
         "4P",
         "CU",
         "R454C",
         5141,
         14,
         "MEG",
         "4.4",
         2,
         35599,
         27.5f,
         27.9f,
         1e-5f,
         66.6f,
         48.6f,
         6.9f,
         3.34e-4f,
         "VKA508-3",
         {"VKA323-2", "VKA356-2", "VKA417-3", "VKA458-3", "VKA508-3", "VKA559-4", "VKA610-4"}},
        {"QA", "4P", "CU/NI", "R404A", 1001, 15, "MPG", "21.5", 1, 260350, -6.5f, 8.8f, 2.5e-4f, 75.1f, 60.5f,
         8.4f, 0, "QA 457-30", kQA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series);
        CondenserInputs in = Inputs(c.series, c.refrigerant, c.refCode);
        in.sCfgCode = c.configuration;
        in.sTubeMaterial = c.material;
        in.brineCode = c.brineCode;
        in.sConcentration = c.concentration;
        // The tables' rows of the nearest tabulated concentration.
        SetDuty(in, c.table, std::round(std::stod(c.concentration)) / 100, c.capacity, c.tIn, c.tOut);
        in.sngBrineFouling = c.fouling;
        in.sngRefTin = c.vapour;
        in.sngTdew = c.dew;
        in.sngSubcooling = c.subcooling;
        in.sngRefFouling = c.refFouling;
        in.corrIndex = c.correction;
        in.chkSubc = false;
        in.rndMode = true;
        const SeriesRun run(in);
        ExpectEveryModelRatedOrBlocked(run, c.models);
        BlockOf(run, c.blocked, "W5034");
    }
}

// QA, R134a condensing at 40 C (vapour 60 C), water from 35 to 39 C, 300 kW, the flow by hand
// (water at 37 C: 993.3 kg/m3, 4178 J/(kg K): 300000 / (993.3 x 4178 x 4) = 0.018073 m3/s), and a
// subcooling of 4 K, exactly the limit 0.8 x (40 - 35) of the subcooling factor (check value 11)
// over the difference between the bubble temperature and the water inlet.  The bubble temperature
// of the pure fluid lies a hair below the dew temperature, the limit a hair below 4 K: the subcooling
// its item would show equal to the limit passes, and the run goes on to the series' last model
// instead of ending at the first with "subcooling 4 K is above the limit 4 K".
TEST(CondenserRun, SubcoolingAtItsLimitRatesTheSeries) {
    CondenserInputs in = Inputs("QA", "R134a", 81);
    in.sngBrineTin = 35;
    in.sngBrineTout = 39;
    in.sngBrineFlow = 0.018073f;
    in.sngTdew = 40;
    in.sngRefTin = 60;
    in.sngSubcooling = 4;
    ASSERT_EQ(in.sngCheckValue[11] * (in.sngTdew - in.sngBrineTin), 4.0f);
    in.rndMode = true;
    const SeriesRun rnd(in);
    ExpectEveryModelRatedOrBlocked(rnd, kQA);
    EXPECT_EQ(rnd.rated.size(), kQA.size());
    // Outside R&D the list keeps the sufficient models, but every model is rated.
    in.rndMode = false;
    const SeriesRun customer(in);
    EXPECT_EQ(customer.models, kQA);
    EXPECT_EQ(customer.rated.size(), kQA.size());
    for (const auto& n : customer.kept.notices)
        EXPECT_EQ(n.text.find("End of calculation"), std::string::npos);
}

}  // namespace
}  // namespace condenser
