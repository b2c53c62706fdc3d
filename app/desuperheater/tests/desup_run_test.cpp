// The desuperheater series run with the real module object and the sample catalogue: every record
// equals a rating by name on arrays built here from the catalogue rows, the list rules of
// customers and R&D, sea water, and the ways the run ends early.
#include "desuperheater/desup_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "basic/format.h"
#include "calc/status.h"
#include "desup_fixture.h"
#include "desuperheater/model_inputs_d.h"
#include "frame/result_ordering.h"
#include "frame/warning_texts.h"
#include "sample_database.h"
#include "series_run_end.h"
#include "unit_table_fixture.h"

namespace desuperheater {
namespace {

using namespace sampledb;
namespace O = desup_slots::out;

const std::vector<std::string> kCustomer = {"W0035", "W0037", "W0038", "W0017", "W0040", "W0041", "W0042"};

// The stored desuperheater check values (data/checks/dchk.txt), with the design limits a standard
// series leaves after its version check.
std::vector<float> CheckValues() {
    std::vector<float> c = {3000, 0.5f,  1.2f, 2, 2.5f, 0.00002f, 0.0005f, 20,   65,  -999, 140, 0.8f, 0.5f,
                            5,    0.01f, 1,    3, 3.5f, -999,     -999,    -999, 140, 0,    0,   0,    0};
    c[8] = 120;
    c[9] = 2900000;
    c[10] = 120;
    c[19] = 65;
    return c;
}

// Water from 40 C to tOut taking Q from R407C vapour cooled from 85 to 60 C on the table isobar
// near 20 bar: the flows from the reference tables.
struct Operating {
    float capacity = 0, pressure = 0, flow = 0, massFlow = 0;
    Operating(float q, float tOut) : capacity(q) {
        const desup_test::GasIsobar gas("R407C", 2e6);
        const meridel::test::BrineTable water("Water", 0);
        const double tm = (40 + tOut) / 2.0;
        pressure = static_cast<float>(gas.p());
        flow = static_cast<float>(q / (water.at(tm, "rho") * water.at(tm, "cp") * (tOut - 40)));
        massFlow = static_cast<float>(q / (gas.h(85) - gas.h(60)));
    }
};

DesupInputs Inputs(const std::string& series, float capacity, float brineTout = 45) {
    const Operating op(capacity, brineTout);
    DesupInputs in;
    in.sConfigCode = "2P";
    in.sTubeMaterial = series == "VKB" ? "CU/NI" : "CU";
    in.sSeries = series;
    in.brineCode = 1;
    in.refrigerantCode = 1004;
    in.corrIndex = 0;
    in.sngCapacity = capacity;
    in.sngBrineTin = 40;
    in.sngBrineTout = brineTout;
    in.sngBrineFlow = op.flow;
    in.sngBrineFouling = 0.000043f;
    in.sngInletPressure = op.pressure;
    in.sngVaporTin = 85;
    in.sngVaporTout = 60;
    in.sngRefMassFlow = op.massFlow;
    in.sngRefFouling = 0;
    in.sngCheckValue = CheckValues();
    in.rndMode = true;
    in.calcParameter = 1.5f;
    in.customerCodes = kCustomer;
    return in;
}

struct SeriesRun {
    KeptNotices kept;
    int rated = 0;
    std::vector<std::string> models;  // every model the run came to
    DesupRunResult result;
    SeriesRun(const DesupInputs& in, const frame::ProductDatabase& db = SampleDatabase()) {
        desup_test::DesupWindow w;
        w.Select({"", 1004, "R407C", 2e6, 0, 0, 0, 0, 0});
        DesupRunHooks hooks;
        hooks.notify = kept.sink();
        hooks.progress = [this](const std::string& model) { models.push_back(model); };
        hooks.afterRating = [this] { ++rated; };
        result = RunDesupSeries(in, w.o, db, hooks);
    }
    std::vector<std::string> texts() const { return kept.texts(); }
};

// sngIN of one catalogue row as the window's tables describe it.
std::vector<float> HandInputs(const frame::RecordSet& row, const DesupInputs& in) {
    frame::DbError err;
    auto f = [&](const char* name) { return static_cast<float>(row.number(QString::fromLatin1(name), err)); };
    std::vector<float> s(111, calc::kUnset);
    s[1] = in.brineCode == 10001 ? 1 : in.brineCode;
    s[8] = in.refrigerantCode;
    s[11] = in.sngCapacity;
    s[12] = in.sngBrineTin;
    s[13] = in.sngBrineTout;
    s[14] = in.sngBrineFlow;
    s[15] = in.sngBrineFouling;
    s[19] = in.sngRefMassFlow;
    s[20] = in.sngVaporTin;
    s[21] = in.sngVaporTout;
    s[22] = in.sngInletPressure;
    s[23] = in.sngRefFouling;
    s[26] = 1;
    s[28] = f("FlagDPI");
    s[29] = 1;
    s[30] = f("FlagALFAI");
    s[31] = 1;
    const char* geometry[] = {"NPRef", "NPASSES", "NTUBES", "NTALIGNED", "LTUBE", "DLTUBE"};
    for (int i = 0; i < 6; ++i) s[35 + i] = f(geometry[i]);
    s[41] = static_cast<float>(row.number("DEXT", err) - 2 * row.number("Thickness", err));
    s[42] = f("RefNozzleCfg");
    s[43] = f("FAreaBaffle");
    s[44] = s[39] < 0.85f ? 3 : (s[39] < 2.4f ? 4 : 6);
    s[45] = f("CONDUCTIVITY");
    const char* nozzles[] = {"refin",  "refout",    "BRINEIN",        "BRINEOUT",
                             "sRatio", "TubePitch", "TubeDisposition"};
    for (int i = 0; i < 7; ++i) s[47 + i] = f(nozzles[i]);
    const char* fins[] = {"SextM", "DEbase", "DEtip", "FinHE", "FinThE", "Theta", "FinPitch"};
    for (int i = 0; i < 7; ++i) s[55 + i] = f(fins[i]);
    s[63] = f("ExtSurfaceFlag");
    const char* inner[] = {"SintM", "DIbase", "DItip", "NSTART", "FinHI", "Alfa", "IntSurfaceFlag"};
    for (int i = 0; i < 7; ++i) s[70 + i] = f(inner[i]);
    s[82] = f("FFenh");
    s[83] = 1.5f;
    s[84] = s[85] = s[86] = 1;
    s[99] = s[100] = 0.01f;
    const QStringList parts = row.text("NTTxP", err).split('/');
    for (int j = 0; j < parts.size(); ++j) s[static_cast<size_t>(105 + j)] = parts[j].toFloat();
    return s;
}

// The check values of one catalogue row: the velocity limits of its tube.
std::vector<float> HandCheckValues(const frame::RecordSet& row, bool seaWater) {
    frame::DbError err;
    std::vector<float> c = CheckValues();
    frame::RecordSet v =
        Select(QString("SELECT Vmin1, Vmin2, Vmax1, Vmax2 FROM C_VELOCITY_RANGE WHERE ID_TUBE = %1 "
                       "AND CFG = '%2' AND TubeMaterial = '%3'")
                   .arg(row.number("ID_TUBE", err))
                   .arg(row.text("CFG", err), row.text("TubeMaterial", err)));
    const float limits[4] = {0.5f, 1.2f, 2, 2.5f};
    const char* names[4] = {"Vmin1", "Vmin2", "Vmax1", "Vmax2"};
    for (int i = 0; i < 4; ++i)
        c[static_cast<size_t>(1 + i)] =
            v.recordCount() ? static_cast<float>(v.number(names[i], err)) : limits[i];
    if (seaWater) {
        c[16] *= 0.8f;
        c[17] *= 0.8f;
    }
    return c;
}

void ExpectRecordsEqualCallsByName(const DesupInputs& in, const std::vector<frame::tResultRecord>& records,
                                   size_t expectedModels) {
    frame::RecordSet rows =
        Select(QString("SELECT * FROM C_Models WHERE Series = '%1' AND CFG = '%2' AND "
                       "TubeMaterial = '%3' ORDER BY \"Index\"")
                   .arg(QString::fromStdString(in.sSeries), QString::fromStdString(in.sConfigCode),
                        QString::fromStdString(in.sTubeMaterial)));
    ASSERT_EQ(rows.recordCount(), static_cast<int>(expectedModels));
    std::map<std::string, const frame::tResultRecord*> byModel;
    for (const auto& r : records) byModel[r.sModel] = &r;
    ASSERT_EQ(byModel.size(), expectedModels);
    desup_test::DesupWindow w;
    w.Select({"", 1004, "R407C", 2e6, 0, 0, 0, 0, 0});
    frame::DbError err;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const std::string model = rows.text("Model", err).toStdString();
        std::vector<float> sngIN = HandInputs(rows, in);
        w.Rate("MakeRatingDesuperheater_NTU", sngIN, HandCheckValues(rows, in.brineCode == 10001));
        const frame::tResultRecord& r = *byModel.at(model);
        std::vector<float> expected = w.sngOUT;
        if (in.brineCode == 10001) {
            EXPECT_EQ(expected[O::kBrineCode], 1.0f);  // the module rated water
            expected[O::kBrineCode] = 10001;
        }
        ASSERT_EQ(r.sngResults.size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(std::bit_cast<uint32_t>(r.sngResults[k]), std::bit_cast<uint32_t>(expected[k]))
                << model << " slot " << k;
        EXPECT_EQ(r.lngErrCode, w.lngErr) << model;
    }
}

TEST(DesupRun, EveryRecordEqualsACallByName) {
    const DesupInputs in = Inputs("VKA", 150000);
    SeriesRun run(in);
    EXPECT_TRUE(run.result.calculated);
    EXPECT_TRUE(run.result.listed);
    EXPECT_EQ(run.rated, 7);
    ExpectRecordsEqualCallsByName(in, run.result.records, 7);
    // R&D mode lists every record, valid margins first by calculated capacity.
    for (size_t i = 1; i < run.result.records.size(); ++i) {
        if (run.result.records[i].boMarginValid) {
            EXPECT_LE(run.result.records[i - 1].sngResults[67], run.result.records[i].sngResults[67]);
        }
    }
}

// Runs whose messages are read: the warning texts filled in with the small units table.
class DesupRunMessages : public ratingtest::UnitTableTest {};

// A catalogue row naming a tube-side heat-transfer method the module does not know: the rating
// of that model stops with W5006, a stop code of the desuperheater.  Carried by the second model
// of the series, it is told to the user (the message in the units the program shows, here the
// small units table) with "End of calculation", and no model after it is rated.
TEST_F(DesupRunMessages, AFatalRecordOfTheSecondModelEndsTheRun) {
    const ChangedSample changed({"UPDATE C_Models SET FlagALFAI = 9 WHERE Model = 'VKA356-2'"});
    SeriesRun run(Inputs("VKA", 62000, 42), changed.db());
    const std::vector<std::string> models = {"VKA323-2", "VKA356-2"};
    EXPECT_EQ(run.models, models);
    EXPECT_EQ(run.rated, 2);
    ratingtest::ExpectRunEndedAtLastModel(run.result.records, run.kept.notices, models,
                                          "[W5006]Tube-side heat-transfer method 9 - is not known.");
    EXPECT_FALSE(run.result.failed);
    EXPECT_TRUE(run.result.listed);
}

TEST(DesupRun, SeaWaterOnAMarineSeries) {
    // More water and less vapour than above: the small shells keep their outlet nozzle velocity.
    DesupInputs in = Inputs("VKB", 80000, 42);
    in.brineCode = 10001;
    in.sngCheckValue[16] *= 0.8f;  // as the window adjusts them before the run
    in.sngCheckValue[17] *= 0.8f;
    SeriesRun run(in);
    ASSERT_TRUE(run.result.listed);
    ExpectRecordsEqualCallsByName(in, run.result.records, 6);
    for (const auto& r : run.result.records) EXPECT_EQ(r.sngResults[O::kBrineCode], 10001.0f);
}

TEST(DesupRun, CustomersSeeTheMarginBandInCapacityOrder) {
    DesupInputs rnd = Inputs("VKA", 62000, 42);
    SeriesRun all(rnd);
    DesupInputs customer = rnd;
    customer.rndMode = false;
    SeriesRun listed(customer);
    // By hand: records of status -1 or 0 with a margin from -50 to 75 %, by calculated capacity.
    std::vector<const frame::tResultRecord*> expected;
    for (const auto& r : all.result.records)
        if (r.iStatus <= 0 && r.boMarginValid && r.sngResults[68] >= -50 && r.sngResults[68] <= 75)
            expected.push_back(&r);
    std::stable_sort(expected.begin(), expected.end(),
                     [](auto* a, auto* b) { return a->sngResults[67] < b->sngResults[67]; });
    std::vector<std::string> want, got;
    for (auto* r : expected) want.push_back(r->sModel);
    for (const auto& r : listed.result.records) got.push_back(r.sModel);
    if (want.empty()) {
        EXPECT_FALSE(listed.result.listed);
    } else {
        EXPECT_EQ(got, want);
    }
    EXPECT_LT(want.size(), all.result.records.size()) << "the band leaves some models out";
}

TEST(DesupRun, EndsWithoutAList) {
    const std::string nothing = "No model has been calculated: check your input data";
    // Co-current: models of more than one tube-side pass are not rated.
    DesupInputs co = Inputs("VKA", 150000);
    co.flowIndex = 1;
    SeriesRun coRun(co);
    EXPECT_EQ(coRun.rated, 0);
    EXPECT_FALSE(coRun.result.listed);
    EXPECT_EQ(coRun.texts(), std::vector<std::string>{nothing});

    // One chosen model is rated alone and listed whatever its margin.
    DesupInputs one = Inputs("VKA", 150000);
    one.modelIndex = 3;
    one.sModel = "VKA417-3";
    one.rndMode = false;
    one.sngCapacity = 900000;  // far beyond the model: the margin leaves the band
    SeriesRun oneRun(one);
    EXPECT_EQ(oneRun.rated, 1);
    ASSERT_EQ(oneRun.result.records.size(), 1u);
    EXPECT_EQ(oneRun.result.records[0].sModel, "VKA417-3");
    EXPECT_TRUE(oneRun.result.listed);
}

TEST(DesupRun, CorrectionFactorsOnlyOnThePressureDrop) {
    DesupInputs in = Inputs("VKA", 150000);
    in.corrIndex = 1;
    in.modelIndex = 3;
    in.sModel = "VKA417-3";
    desup_test::DesupWindow w;
    w.Select({"", 1004, "R407C", 2e6, 0, 0, 0, 0, 0});
    std::vector<float> seen;
    DesupRunHooks hooks;
    KeptNotices kept;
    hooks.notify = kept.sink();
    hooks.beforeRating = [&](const std::vector<float>& sngIN, const std::vector<float>&) { seen = sngIN; };
    RunDesupSeries(in, w.o, SampleDatabase(), hooks);
    ASSERT_EQ(seen.size(), 111u);
    frame::RecordSet row = Select(
        "SELECT CorrDP, CommCorrDP FROM C_Models WHERE Model = 'VKA417-3' AND CFG = '2P' "
        "AND TubeMaterial = 'CU'");
    frame::DbError err;
    EXPECT_EQ(seen[84], 1.0f);
    EXPECT_FLOAT_EQ(seen[85], static_cast<float>(row.number("CorrDP", err) * row.number("CommCorrDP", err)));
}

// A glycol near the end of its table (100 C) heated by a refrigerant gas in a desuperheater
// series: the flows from the fluid tables, the run with the window's module object.
struct HotGlycol {
    std::string series, configuration;
    int32_t refCode;
    const char* refrigerant;  // the name of its tables
    double p;                 // the vapour table's isobar nearest to it
    int32_t brineCode;
    const char* brine;
    float concentration;  // as typed, percent
    double tabulated;     // the table's concentration nearest to it, mass fraction
    float q, tIn, tOut, gasIn, gasOut;
};

struct HotGlycolRun {
    KeptNotices kept;
    std::vector<std::string> models;
    DesupRunResult result;

    explicit HotGlycolRun(const HotGlycol& c) {
        const desup_test::GasIsobar gas(c.refrigerant, c.p);
        const meridel::test::BrineTable glycol(c.brine, c.tabulated);
        const double tMean = (c.tIn + c.tOut) / 2.0;
        DesupInputs in = Inputs(c.series, c.q);
        in.sConfigCode = c.configuration;
        in.refrigerantCode = static_cast<float>(c.refCode);
        in.brineCode = static_cast<float>(c.brineCode);
        in.sConcentration = basic::Format(c.concentration, "0.0");
        in.sngBrineTin = c.tIn;
        in.sngBrineTout = c.tOut;
        in.sngBrineFlow =
            static_cast<float>(c.q / (glycol.at(tMean, "rho") * glycol.at(tMean, "cp") * (c.tOut - c.tIn)));
        in.sngInletPressure = static_cast<float>(gas.p());
        in.sngVaporTin = c.gasIn;
        in.sngVaporTout = c.gasOut;
        in.sngRefMassFlow = static_cast<float>(c.q / (gas.h(c.gasIn) - gas.h(c.gasOut)));
        desup_test::DesupWindow w;
        w.Select({"", c.refCode, c.refrigerant, c.p, 0, 0, 0, 0, 0, c.brineCode, c.brine, c.concentration});
        DesupRunHooks hooks;
        hooks.notify = kept.sink();
        hooks.progress = [this](const std::string& model) { models.push_back(model); };
        result = RunDesupSeries(in, w.o, SampleDatabase(), hooks);
    }

    // Every model of `series` came to, rated or blocked, and no end of the run told.
    void expectEveryModel(const std::vector<std::string>& series) const {
        EXPECT_EQ(models, series);
        EXPECT_EQ(result.records.size(), series.size());
        for (const frame::tResultRecord& r : result.records) {
            EXPECT_NE(r.iStatus, rating::status::kStop) << r.sModel << " " << r.sErrText;
            EXPECT_TRUE(r.lngErrCode == 0 || r.lngErrCode == calc::kBlocking)
                << r.sModel << " " << r.sErrText;
        }
        for (const auto& n : kept.notices)
            EXPECT_EQ(n.text.find("End of calculation"), std::string::npos) << n.text;
    }
};

// Propylene glycol 40.1 % warmed from 95.7 to 97.4 C by R407C gas cooled from 120 to 103 C near
// 20 bar (VKB, four passes, 40 kW): the tube wall of the small models is hotter than 100 C, where
// the fluid's table ends.  The wall is asked at the table's end, and the run rates or blocks every
// model of the series.
TEST(DesupRun, AWallBeyondTheFluidTableRatesEveryModel) {
    const HotGlycolRun run(
        {"VKB", "4P", 1004, "R407C", 2e6, 15, "MPG", 40.1f, 0.40, 40000, 95.7f, 97.4f, 120, 103});
    const std::vector<std::string> series = {"VKB323-2", "VKB356-2", "VKB406-3",
                                             "VKB458-3", "VKB508-3", "VKB610-4"};
    run.expectEveryModel(series);
    ASSERT_EQ(run.result.records.size(), series.size());
    // Five models rated; the largest shell blocks on its velocity, below the limit at this flow.
    for (size_t i = 0; i + 1 < series.size(); ++i)
        EXPECT_EQ(run.result.records[i].lngErrCode, 0) << series[i] << " " << run.result.records[i].sErrText;
    EXPECT_EQ(run.result.records.back().sErrText.rfind("W5023_", 0), 0u)
        << run.result.records.back().sErrText;
}

// Ethylene glycol 20 % to be warmed from 97.6 to 99.7 C by R449A gas near 21 bar cooled from 118.7
// to 114.4 C (VQT, four passes, 48.5 kW): the largest model would heat the glycol beyond 100 C,
// past the end of its table.  It blocks with the outlet of its estimate and the table's end, and
// the run rates or blocks every model of the series.
TEST(DesupRun, AnOutletBeyondTheFluidTableBlocksItsModel) {
    const HotGlycolRun run(
        {"VQT", "4P", 5121, "R449A", 2.098e6, 14, "MEG", 20, 0.20, 48469, 97.6f, 99.7f, 118.7f, 114.4f});
    const std::vector<std::string> series = {"VQT 50", "VQT 80", "VQT 120", "VQT 170", "VQT 230", "VQT 300"};
    run.expectEveryModel(series);
    ASSERT_FALSE(run.result.records.empty());
    const frame::tResultRecord& largest = run.result.records.back();
    EXPECT_EQ(largest.sModel, "VQT 300");
    const std::vector<std::string> item = frame::SplitText(largest.sErrText, '_');
    ASSERT_EQ(item.size(), 4u) << largest.sErrText;
    EXPECT_EQ(item[0], "W5028");
    EXPECT_GT(std::stod(item[1]), 100);
    EXPECT_EQ(item[2], "100.00");
}

}  // namespace
}  // namespace desuperheater
