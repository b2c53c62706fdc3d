// The evaporator and heat-pump catalogue run on the sample database: factors recovered from
// catalogues made by construction with the real module, the balance against the fluid tables, the
// arrays each model is rated with, the fields of each model of a line over the whole series, and the
// pass caps and rulings through a scripted stand-in.
#include "catalogue/evap_catalogue_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/status.h"
#include "evap_catalogue_support.h"
#include "rating/result_status.h"
#include "rating/warning_classes.h"
#include "replay_support.h"
#include "sample_database.h"
#include "unit_table_fixture.h"

namespace catalogue {
namespace {

using evapcat::Catalogue;
using evapcat::Line;

struct RunOf {
    sampledb::KeptNotices kept;
    std::vector<std::vector<float>> inputs, checks;
    std::vector<std::string> models;
    CatalogueRun result;
    RunOf(const EvapCatalogueInputs& in, const automation::Object& module,
          const frame::ProductDatabase& db = evapcat::Products()) {
        EvapCatalogueHooks hooks;
        hooks.notify = kept.sink();
        hooks.progress = [this](const std::string& m) { models.push_back(m); };
        hooks.beforeRating = [this](const std::vector<float>& i, const std::vector<float>& c) {
            inputs.push_back(i);
            checks.push_back(c);
        };
        result = RunEvapCatalogue(in, module, db, hooks);
    }
    const frame::tResultRecord& record(size_t i = 0) const { return result.records.at(i); }
};

EvapCatalogueInputs Inputs(bool boEvap, std::vector<std::string> lines) {
    EvapCatalogueInputs in;
    in.boEvap = boEvap;
    in.input = evapcat::Parsed(lines);
    return in;
}

// A line the model rates without a blocking check: the evaporator's made by construction (R407C
// evaporating at 0 degrees C, water entering at 12 degrees C at 20 m3/h), the heat pump's 100 kW of
// water from 40 to 45 degrees C with R407C entering at 70 and condensing at 50 degrees C.
std::string PlainLine(bool boEvap, const std::string& model) {
    if (!boEvap)
        return Line(model, {1004, 100, 40, 45, 0, -999, 0.2, 70, 3, 50, -999, 0, 0, 1, -999, 0.000043});
    return evapcat::Construct(true, model, 1.06f, 0.92f).line;
}

TEST(EvapCatalogueRun, FindRecoversFactorsOfAConstructedCatalogue) {
    struct Case {
        bool boEvap;
        const char* model;
        const char* folder;
    };
    for (const Case c : {Case{true, "SELBAR-E 90", "e_cat"}, Case{false, "SELBAR-E 90", "h_cat"}}) {
        SCOPED_TRACE(c.folder);
        const evapcat::ConstructedPoint p = evapcat::Construct(c.boEvap, c.model, 1.06f, 0.92f);
        ASSERT_GT(p.capacity, 0);
        ASSERT_GT(p.dp, 0);
        EvapCatalogueInputs in = Inputs(c.boEvap, Catalogue("SELBAR-E", "1", "CU", "0", {p.line}));
        in.sngTolQ = 0.05f;
        in.sngTolDP = 0.01f;
        RunOf run(in, evaptest::Module());
        ASSERT_TRUE(run.result.completed) << run.result.message;
        ASSERT_EQ(run.result.records.size(), 1u);
        const frame::tResultRecord& r = run.record();
        EXPECT_NEAR(r.sngResults[131], 1.06, 1.06 * 0.005);
        EXPECT_NEAR(r.sngResults[132], 0.92, 0.92 * 0.0005);
        EXPECT_EQ(run.result.dataLines, std::vector<size_t>{0});
        // The catalogue values come from the first rating, at factors 1 and 1.
        EXPECT_EQ(run.inputs.front()[99], 1.0f);
        EXPECT_EQ(run.inputs.front()[100], 1.0f);
        ASSERT_EQ(r.sngCatalogueValues.size(), 10u);
        EXPECT_NE(r.sngCatalogueValues[0], -999.0f);
        EXPECT_NEAR(r.sngCatalogueValues[3], (r.sngCatalogueValues[2] - p.dp) * 100 / p.dp, 1e-3);
        // Fitted at the catalogue's dew temperature, the last rating searches it again.
        EXPECT_EQ(run.inputs.back()[25], 1.0f);
        EXPECT_EQ(run.inputs[1][25], 0.0f);
        EXPECT_EQ(run.inputs[1][18], c.boEvap ? 0.0f : 50.0f);
    }
}

// A line over every model of a series (field 0 a number): each model is rated with its own
// geometry and its record names that model, its ASME code and its connections as its catalogue
// row gives them (the heat pump's refrigerant enters through the other nozzle).  The run reads a
// model's fields once: the second model must not take the first's.
TEST(EvapCatalogueRun, ALineOverEveryModelKeepsEachModelsOwnFields) {
    automation::Object module = evaptest::Module();
    evapcat::Products();  // the program's check values
    // Each model an ASME code of its own.
    const sampledb::ChangedSample changed({"UPDATE E_Models SET ASME = 'ASME ' || Model"}, 1);
    frame::RecordSet rows = sampledb::Select(
        "SELECT Model, ASME, NT, RCONNIN_String, RCONNOUT_String, BRINEIN_String, BRINEOUT_String "
        "FROM E_Models WHERE Series = 'SELBAR-E' AND TubeMaterial = 'CU' ORDER BY \"Index\"");
    struct Row {
        std::string model, asme, refIn, refOut, brineIn, brineOut;
        float tubes;
    };
    std::vector<Row> expected;
    frame::DbError err;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        auto text = [&](const char* name) { return rows.text(QString::fromLatin1(name), err).toStdString(); };
        expected.push_back({text("Model"), text("ASME"), text("RCONNIN_String"), text("RCONNOUT_String"),
                            text("BRINEIN_String"), text("BRINEOUT_String"),
                            static_cast<float>(rows.number(QStringLiteral("NT"), err))});
    }
    ASSERT_FALSE(err.failed()) << err.description.toStdString();
    ASSERT_GE(expected.size(), 2u);
    for (const bool boEvap : {true, false}) {
        SCOPED_TRACE(boEvap ? "evaporator" : "heat pump");
        std::string line = PlainLine(boEvap, "SELBAR-E 90");
        line.replace(0, line.find(','), "0");  // every model of the series
        EvapCatalogueInputs in = Inputs(boEvap, Catalogue("SELBAR-E", "1", "CU", "0", {line}));
        in.findFactors = false;  // one rating a model
        in.productsVersion = 1;
        RunOf run(in, module, changed.db());
        ASSERT_TRUE(run.result.completed) << run.result.message;
        ASSERT_EQ(run.result.records.size(), expected.size());
        ASSERT_EQ(run.inputs.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const Row& e = expected[i];
            const frame::tResultRecord& r = run.record(i);
            EXPECT_EQ(run.models[i], e.model);
            EXPECT_EQ(r.sModel, e.model);
            EXPECT_EQ(r.sASME, e.asme) << e.model;
            EXPECT_EQ(r.tConn.sRefInText, boEvap ? e.refIn : e.refOut) << e.model;
            EXPECT_EQ(r.tConn.sRefOutText, boEvap ? e.refOut : e.refIn) << e.model;
            EXPECT_EQ(r.tConn.sBrineInText, e.brineIn) << e.model;
            EXPECT_EQ(r.tConn.sBrineOutText, e.brineOut) << e.model;
            EXPECT_EQ(run.inputs[i][90], e.tubes) << e.model;  // the model's own tube count
        }
    }
}

TEST(EvapCatalogueRun, BalanceAgainstTheWaterTable) {
    // Water at 9.5 degrees C (mean of 12 and 7): rho 999.744108 kg/m3, cp 4195.99086 J/(kg K).
    const double rhoCp = 999.744108 * 4195.99086;
    const double flow = 100000.0 / (rhoCp * 5);  // m3/s
    const double flowM3h = 17.163;               // taken to 3 decimals
    struct Case {
        const char* what;
        double q, tu, v;  // kW, degrees C, m3/h as the line gives them
        Balance balance;
        double sngIN11, sngIN13, sngIN14, tolerance;
    };
    const Case cases[] = {
        {"capacity and outlet give the flow", 100, 7, -999, Balance::Done, 100000, 7, flow, 0.001},
        {"capacity and flow give the outlet", 100, -999, flowM3h, Balance::Done, 100000,
         12 - 100000 / (flowM3h / 3600 * rhoCp), flowM3h / 3600, 0.001},
        {"outlet and flow give the capacity", -999, 7, flowM3h, Balance::Done, flowM3h / 3600 * rhoCp * 5, 7,
         flowM3h / 3600, 0.001},
        {"neither capacity nor outlet", -999, -999, flowM3h, Balance::Missing, 0, 0, 0, 0},
        {"capacity without outlet or flow", 100, -999, -999, Balance::Missing, 0, 0, 0, 0},
        {"capacity without outlet, no flow", 100, -999, 0, Balance::Missing, 0, 0, 0, 0},
        {"outlet without capacity or flow", -999, 7, -999, Balance::Missing, 0, 0, 0, 0},
    };
    automation::Object module = evaptest::Module();
    for (const Case& c : cases) {
        DataFields f(17, 0.0f);
        f[2] = static_cast<float>(c.q);
        f[3] = 12;
        f[4] = static_cast<float>(c.tu);
        f[6] = static_cast<float>(c.v);
        f[14] = 1;
        f[15] = -999;
        std::vector<float> sngIN(102, calc::kUnset);
        AssignThermalInputData(true, 0, f, sngIN);
        float density = 0;
        int32_t lngErr = 0;
        std::string sErrMsg;
        EXPECT_EQ(CalculateNominalData(module, true, f, sngIN, density, lngErr, sErrMsg), c.balance)
            << c.what;
        if (c.balance != Balance::Done) {
            EXPECT_EQ(sngIN[11], calc::kUnset) << c.what;
            continue;
        }
        EXPECT_NEAR(sngIN[11], c.sngIN11, c.sngIN11 * c.tolerance) << c.what;
        EXPECT_NEAR(sngIN[13], c.sngIN13, 0.01) << c.what;
        EXPECT_NEAR(sngIN[14], c.sngIN14, c.sngIN14 * c.tolerance) << c.what;
        EXPECT_NEAR(density, 999.744108, 0.1) << c.what;
    }
}

// The secondary fluid judged at both ends of the balance as the window judges it, typed or
// computed: ethanol 32.7 % (MEA table, fluxen/data/brines) ends at 40 C and freezes at
// -22.0589017 + 0.7 x (-23.0179235 + 22.0589017) = -22.73 C.  Warmed by 100 kW from 30 to 38 C, rho
// cp at the mean 34 C is 939.9151 x 4211.451 = 3.958416e6 J/(m3 K) (the 32 and 33 % rows either side
// of 34 C), so that the flow is 100000 / (8 x 3.958416e6) = 3.15783e-3 m3/s (11.368 m3/h); from 30 to
// 42 C the mean 36 C lies within the table, the outlet beyond it, and 2.10548 l/s (7.580 m3/h)
// raise 30 C to about 42 C (42.00 C with the fluid's properties at the mean of both ends, followed
// until the mean moves less than 0.1 K).  A balance the module fails (1020, 11) on typed ends gets the
// window's refusal too. The refusals are written in SI, with the units table of the program's state.
class EvapCatalogueFluidLimits : public ratingtest::UnitTableTest {};

TEST_F(EvapCatalogueFluidLimits, BalanceEndsBeyondTheTableAreRefusedAsTheWindowRefusesThem) {
    const std::string typedOutlet42 =
        "The brine outlet temperature 42.00 °C is above the highest temperature the fluid library holds for "
        "the secondary fluid, 40.00 °C: change the input data!";
    const std::string computedOutlet =
        "The brine inlet temperature 30.00 °C and the other entered values give the brine outlet temperature "
        "42.00 °C, above the highest temperature the fluid library holds for the secondary fluid, 40.00 °C: "
        "change the input data!";
    struct Case {
        const char* what;
        bool boEvap;
        double q, tin, tu, v;  // kW, degrees C, m3/h as the line gives them
        Balance balance;
        std::string refusal;   // Balance::Refused
        int computedSlot = 0;  // Balance::Done: the slot the balance computes, and its value
        double computed = 0, tolerance = 0;
    };
    const Case cases[] = {
        {"flow from 30 to 42 C", false, 100, 30, 42, -999, Balance::Refused, typedOutlet42},
        {"outlet from 30 C at 7.580 m3/h", false, 100, 30, -999, 7.58, Balance::Refused, computedOutlet},
        {"capacity from 30 to 42 C at 7.580 m3/h", false, -999, 30, 42, 7.58, Balance::Refused,
         typedOutlet42},
        {"flow from 45 to 50 C: the balance fails at the mean 47.5 C", false, 100, 45, 50, -999,
         Balance::Refused,
         "The brine inlet temperature 45.00 °C is above the highest temperature the fluid library holds for "
         "the secondary fluid, 40.00 °C: change the input data!"},
        {"flow between equal temperatures", false, 100, 30, 30, -999, Balance::Refused,
         "The brine inlet and outlet temperatures are equal (30.00 °C): the flow cannot be computed without "
         "a temperature change: change the input data!"},
        {"evaporator: flow from -15 to -25 C", true, 100, -15, -25, -999, Balance::Refused,
         "The brine outlet temperature -25.00 °C is below the secondary fluid's freezing point -22.73 °C: "
         "change the input data!"},
        {"flow from 30 to 38 C", false, 100, 30, 38, -999, Balance::Done, "", 14, 3.15783e-3,
         3.15783e-3 * 0.001},
        {"outlet from 30 C at 11.368 m3/h", false, 100, 30, -999, 11.368, Balance::Done, "", 13, 38, 0.015},
        {"capacity from 30 to 38 C at 11.368 m3/h", false, -999, 30, 38, 11.368, Balance::Done, "", 11,
         11.368 / 3600 * 8 * 3.958416e6, 100},
    };
    automation::Object module = evaptest::Module();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFields f(17, 0.0f);
        f[2] = static_cast<float>(c.q);
        f[3] = static_cast<float>(c.tin);
        f[4] = static_cast<float>(c.tu);
        f[6] = static_cast<float>(c.v);
        f[14] = 16;  // ethanol
        f[15] = 32.7f;
        std::vector<float> sngIN(102, calc::kUnset);
        AssignThermalInputData(c.boEvap, 0, f, sngIN);
        float density = 0;
        int32_t lngErr = 0;
        std::string sErrMsg;
        EXPECT_EQ(CalculateNominalData(module, c.boEvap, f, sngIN, density, lngErr, sErrMsg), c.balance);
        EXPECT_EQ(lngErr, 0);
        if (c.balance == Balance::Refused) {
            EXPECT_EQ(sErrMsg, c.refusal);
            for (int slot : {11, 13, 14}) EXPECT_EQ(sngIN[slot], calc::kUnset) << slot;
            continue;
        }
        EXPECT_NEAR(sngIN[c.computedSlot], c.computed, c.tolerance);
    }
}

// A line whose secondary fluid lies beyond its table fails its models with the window's refusal and
// the run goes on, where a balance the module failed ended it: the heat pump warming ethanol
// 32.7 % (table to 40 C) from 30 to 42 C, and from 45 to 50 C, then a line that rates.
TEST_F(EvapCatalogueFluidLimits, ALineBeyondTheTableFailsItsModelsAndTheRunGoesOn) {
    const std::string model = "SELBAR-E 90";
    const std::vector<std::string> data = {
        Line(model, {81, 100, 30, 42, 0, -999, 0.2, 65, 3, 50, -999, 0, 0, 16, 32.7, 0.000043}),
        Line(model, {81, 100, 45, 50, 0, -999, 0.2, 65, 3, 55, -999, 0, 0, 16, 32.7, 0.000043}),
        PlainLine(false, model)};
    EvapCatalogueInputs in = Inputs(false, Catalogue("SELBAR-E", "1", "CU", "0", data));
    in.findFactors = false;
    RunOf run(in, evaptest::Module());
    ASSERT_TRUE(run.result.completed) << run.result.message;
    ASSERT_EQ(run.result.records.size(), 3u);
    EXPECT_EQ(run.result.dataLines, (std::vector<size_t>{0, 1, 2}));
    const std::string said[] = {
        "Error 5\r\nLine 10: The brine outlet temperature 42.00 °C is above the highest temperature the "
        "fluid "
        "library holds for the secondary fluid, 40.00 °C: change the input data!",
        "Error 5\r\nLine 11: The brine inlet temperature 45.00 °C is above the highest temperature the fluid "
        "library holds for the secondary fluid, 40.00 °C: change the input data!"};
    for (size_t i = 0; i < 2; ++i) {
        const frame::tResultRecord& r = run.record(i);
        EXPECT_EQ(r.iStatus, rating::status::kStop) << i;
        ASSERT_FALSE(r.sWarnings.empty()) << i;
        EXPECT_EQ(r.sWarnings.front(), said[i]);
    }
    // Only the last line's model is rated.
    EXPECT_EQ(run.inputs.size(), 1u);
    EXPECT_NE(run.record(2).iStatus, rating::status::kStop) << run.record(2).sErrText;
}

TEST(EvapCatalogueRun, ArraysFollowTheLineTheHeaderAndTheOptions) {
    automation::Object module = evaptest::Module();
    // The models these cases were written against: the former sample's.
    evapcat::Products();  // the program's check values
    const sampledb::ChangedSample former(samplecopy::FormerSample());
    struct Case {
        const char* what;
        bool boEvap;
        std::string series, tube, model;
        std::function<void(EvapCatalogueInputs&, std::vector<std::string>&)> change;
        std::function<void(const RunOf&)> check;
        bool unblocked = true;  // the model's ratings pass the blocking checks
    };
    const Case cases[] = {
        {"evaporator defaults", true, "SELBAR-E", "CU", "SELBAR-E 90", nullptr,
         [](const RunOf& r) {
             const auto& i = r.inputs.front();
             const auto& c = r.checks.front();
             EXPECT_EQ(i[9], 0.0f);
             EXPECT_EQ(i[10], 0.001f);
             EXPECT_EQ(i[19], 5.0f);
             EXPECT_EQ(i[20], 40.0f);
             EXPECT_EQ(i[21], 3.0f);
             EXPECT_EQ(i[16], 0.0f);
             EXPECT_EQ(i[2], calc::kUnset);
             EXPECT_EQ(i[77], calc::kUnset);  // R407C
             EXPECT_FLOAT_EQ(i[101], 0.97f);
             EXPECT_EQ(c[19], -999.0f);
             EXPECT_EQ(c[20], -999.0f);
             EXPECT_EQ(c[21], 1.0f);
             EXPECT_FLOAT_EQ(c[9], static_cast<float>(38.2 / 3600));  // WMAX of water
             EXPECT_EQ(c[6], evapcat::kEvapTable[6]);
             EXPECT_EQ(i[27], 0.0f);
             EXPECT_EQ(r.inputs[1][27], 1.0f);             // later ratings reuse the properties
             EXPECT_EQ(r.record().sngResults[138], 0.0f);  // FlagDPE of the model
         }},
        {"exclusions ticked", true, "SELBAR-E", "CU", "SELBAR-E 90",
         [](EvapCatalogueInputs& in, std::vector<std::string>&) {
             in.excludeSize = in.excludeLowT = in.excludeCommercial = true;
         },
         [](const RunOf& r) {
             EXPECT_EQ(r.checks.front()[19], 0.0f);
             EXPECT_EQ(r.checks.front()[20], 0.0f);
             EXPECT_EQ(r.checks.front()[21], 2.0f);
         }},
        {"heat pump: no exclusions, no liquid line", false, "SELBAR-E", "CU", "SELBAR-E 90",
         [](EvapCatalogueInputs& in, std::vector<std::string>&) {
             in.excludeSize = in.excludeLowT = in.excludeCommercial = true;
         },
         [](const RunOf& r) {
             const auto& i = r.inputs.front();
             EXPECT_EQ(r.checks.front()[19], -999.0f);
             EXPECT_EQ(r.checks.front()[20], -999.0f);
             EXPECT_EQ(r.checks.front()[21], 1.0f);
             EXPECT_EQ(i[9], calc::kUnset);
             EXPECT_EQ(i[10], calc::kUnset);
             EXPECT_EQ(i[20], calc::kUnset);
             EXPECT_EQ(i[19], 70.0f - 50.0f);  // field 8 minus the dew temperature
             EXPECT_FLOAT_EQ(i[101], 1.0f);
         }},
        {"polynomials, Bell-Delaware, property switch", true, "SELBAR-E", "CU", "SELBAR-E 90",
         [](EvapCatalogueInputs& in, std::vector<std::string>& lines) {
             in.sngPoly = 1;
             in.dpModelIndex = 1;
             lines[3] = "Phys prop recalculation,1";
         },
         [](const RunOf& r) {
             EXPECT_EQ(r.inputs.front()[16], 1.0f);
             EXPECT_EQ(r.inputs.front()[29], 0.0f);
             EXPECT_EQ(r.record().sngResults[138], 0.0f);
             EXPECT_EQ(r.inputs.front()[27], -1.0f);
             EXPECT_EQ(r.inputs.back()[27], -1.0f);
         }},
        {"Wills-Johnston", true, "SELBAR-E", "CU", "SELBAR-E 90",
         [](EvapCatalogueInputs& in, std::vector<std::string>&) { in.dpModelIndex = 2; },
         [](const RunOf& r) {
             EXPECT_EQ(r.inputs.front()[29], 1.0f);
             EXPECT_EQ(r.record().sngResults[138], 1.0f);
         }},
        {"SELBAR-E with R134a", true, "SELBAR-E", "CU", "SELBAR-E 90",
         [](EvapCatalogueInputs&, std::vector<std::string>& lines) {
             std::string& l = lines[9];
             l.replace(l.find(",1004,"), 6, ",81,");
         },
         [](const RunOf& r) {
             EXPECT_EQ(r.inputs.front()[77], 1.0f);
             EXPECT_FLOAT_EQ(r.inputs.front()[101], 1.0f);
         }},
        {"SELBAR-E with R134a, XiCorr excluded", true, "SELBAR-E", "CU", "SELBAR-E 90",
         [](EvapCatalogueInputs& in, std::vector<std::string>& lines) {
             std::string& l = lines[9];
             l.replace(l.find(",1004,"), 6, ",81,");
             in.excludeXiCorr = true;
         },
         [](const RunOf& r) { EXPECT_EQ(r.inputs.front()[77], calc::kUnset); }},
        {"ethylene glycol 30 %: the largest flow by the density", true, "SELBAR-E", "CU", "SELBAR-E 90",
         [](EvapCatalogueInputs&, std::vector<std::string>& lines) {
             std::string& l = lines[9];
             l.replace(l.find(",1,-999,"), 8, ",14,30,");
         },
         [](const RunOf& r) {
             EXPECT_EQ(r.inputs.front()[1], 14.0f);
             EXPECT_EQ(r.inputs.front()[2], 30.0f);
             // MEG 30 % at the mean of 12 and the outlet (about 9.5 degrees C): rho between
             // 1042.18222 (8.924 degrees C) and 1041.83894 (9.924 degrees C).
             const double t = (12 + r.inputs.front()[13]) / 2;
             const double rho = 1042.18222 + (t - 8.92422214) * (1041.83894 - 1042.18222);
             EXPECT_NEAR(r.checks.front()[9], 38.2 / 3600 * std::sqrt(999.7156 / rho), 38.2 / 3600 * 1e-4);
         },
         false},
        {"series YR", true, "YR", "CU", "YR 75", nullptr,
         [](const RunOf& r) {
             EXPECT_EQ(r.checks.front()[6], 6.0f);
             // The series row: superheating factor at least 1.0, approach at most 3.0.
             EXPECT_EQ(r.checks.front()[8], 1.0f);
             EXPECT_EQ(r.checks.front()[12], 2.0f);
         },
         false},  // YR's lowest vapour velocity (6.0) blocks this duty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines =
            Catalogue(c.series, "1", c.tube, "0", {PlainLine(c.boEvap, c.model)});
        EvapCatalogueInputs in;
        in.boEvap = c.boEvap;
        if (c.change) c.change(in, lines);
        in.input = evapcat::Parsed(lines);
        RunOf run(in, module, former.db());
        ASSERT_TRUE(run.result.completed) << run.result.message;
        ASSERT_FALSE(run.inputs.empty());
        if (c.unblocked) {
            EXPECT_NE(run.record().lngErrCode, 500000) << run.record().sErrText;
        }
        c.check(run);
    }
}

}  // namespace
}  // namespace catalogue
