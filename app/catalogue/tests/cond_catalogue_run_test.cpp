// The condenser catalogue run on the sample product database with the real module, and with a
// scripted stand-in module where the real one cannot reach a limit.
#include "catalogue/cond_catalogue_run.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "automation/dispatch_table.h"
#include "automation/server.h"
#include "calc/status.h"
#include "catalogue/cond_result_file.h"
#include "catalogue/input_file.h"
#include "catalogue_support.h"
#include "condenser/check_values.h"
#include "condenser/condenser_queries.h"
#include "condenser/model_inputs.h"
#include "condenser/run_preparation.h"
#include "frame/module_clients.h"
#include "frame/warning_texts.h"
#include "sample_database.h"
#include "unit_table_fixture.h"

namespace catalogue {
namespace {

using namespace cattest;
constexpr float kUnset = calc::kUnset;

// A line's 15 values after the model: refrigerant, capacity kW, water in and out, velocity,
// flow m3/h, pressure drop bar, vapour inlet, subcooling, dew, mean, fouling, fluid, conc., fouling.
std::vector<double> Values(double capacity, double tout, double dp, double refrigerant = 81, double tdew = 40,
                           double tmean = -999, double velocity = -999, double flow = -999) {
    return {refrigerant, capacity, 30,    tout,    velocity, flow, dp,      tdew + 20,
            3,           tdew,     tmean, 0.00002, 1,        -999, 0.000043};
}

std::vector<std::string> Fields(const std::string& line) {
    return SplitFields(line);
}

// The line with field `field` (0: the model) written as `text`.
std::string WithField(const std::string& line, size_t field, const std::string& text) {
    std::vector<std::string> f = Fields(line);
    f.at(field) = text;
    std::string joined;
    for (size_t i = 0; i < f.size(); ++i) joined += (i ? "," : "") + f[i];
    return joined;
}

// ---------------------------------------------------------------------------------------------
// Recovery: a catalogue made with known factors gives them back.

struct MadePoint {
    std::string model;
    float capacityFactor;
    float pressureDropFactor;
    float capacity = 0;      // W, the rating's own capacity at the point
    float pressureDrop = 0;  // Pa
};

// The test's own rating of a model at 40 C dew temperature, water 30 -> 35 C, with the factors:
// sngIN built here from the model record, the check values from the condenser routines, the flow
// from the module's balance; the capacity made consistent with the flow it needs.
void MakePoint(const automation::Object& module, MadePoint& point) {
    const frame::ProductDatabase& db = sampledb::SampleDatabase();
    frame::RecordSet rs;
    ASSERT_TRUE(condenser::GetModelData_C(db, "VKA", point.model, "2P", "CU", rs, {}));
    ASSERT_FALSE(rs.moveFirst().failed());
    std::vector<float> cv(condenser::check::kCondenserSlots, 0.0f);
    std::string refusal;
    ASSERT_TRUE(condenser::AssignCheckValues_C(CondenserCheckValues(), cv, refusal));
    frame::DbError err;
    const auto tubeId = static_cast<int16_t>(rs.number("ID_TUBE", err));
    condenser::GetVelocityRange(db, cv, tubeId, "2P", "CU", {});
    int32_t lngErr = 0;
    std::string sErrMsg, version, message;
    const float p =
        condenser::GetAppPresRef(module, 81, 55, 1, lngErr, sErrMsg, [](const rating::Notice&) {});
    condenser::CheckHPVersion_C(db, cv, "VKA", 60, p, version, message, {});
    condenser::HourlyToSecond(cv[condenser::check::kMaxFlow], static_cast<float>(rs.number("WMAX", err)));

    std::vector<float> sngIN(condenser::in::kCondenserSlots, kUnset);
    condenser::AssignGeometricInputData_C(rs, sngIN, lngErr, sErrMsg, {11000.0f, 1.5f}, {});
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    sngIN[1] = 1;
    sngIN[8] = 81;
    sngIN[12] = 30;
    sngIN[13] = 35;
    sngIN[15] = 0.000043f;
    sngIN[20] = 40;
    sngIN[21] = 20;
    sngIN[22] = 3;
    sngIN[23] = 0.00002f;
    sngIN[25] = 0;
    sngIN[26] = 1;
    sngIN[27] = -1;
    int k = 28;
    for (const char* flag : {"FlagDPI", "FlagDPE", "FlagALFAI", "FlagALFAE", "FlagBell"})
        sngIN[k++] = static_cast<float>(rs.number(flag, err));
    sngIN[33] = 1;
    sngIN[34] = 1;
    sngIN[84] = point.capacityFactor;
    sngIN[85] = point.pressureDropFactor;
    sngIN[101] = 1;
    sngIN[102] = 1;
    std::vector<float> sngOUT(202, kUnset);
    int16_t brineSide = 2;
    const frame::FolquinClient folquin(module);
    folquin.SetFluid_CAS(1, kUnset, brineSide, lngErr, sErrMsg);
    float q = 280000;
    for (int pass = 0; pass < 30; ++pass) {
        // The catalogue's capacity is written in kW and read back as a 32-bit float.
        q = static_cast<float>(static_cast<float>(q / 1000.0) * 1000.0f);
        int16_t iCase = 3;
        float ro = kUnset, cp = kUnset;
        const double flow =
            folquin.BalanceBrineSide(iCase, ro, cp, 1, 30.0f, 35.0f, kUnset, q, brineSide, lngErr, sErrMsg);
        sngIN[11] = q;
        sngIN[14] = static_cast<float>(flow);
        folquin.Rate(frame::FolquinClient::Rating::MakeRatingNEW, sngIN, cv, sngOUT, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        if (std::fabs(sngOUT[67] - q) <= 1e-6 * q) break;
        q = sngOUT[67];
    }
    point.capacity = q;
    point.pressureDrop = sngOUT[40];
}

TEST(CondenserCatalogueRecovery, FindsTheFactorsAMadeCatalogueWasRatedWith) {
    const automation::Object module = CondenserModule();
    std::vector<MadePoint> points = {{"VKA323-2", 1.08f, 0.93f}, {"VKA356-2", 0.95f, 1.10f}};
    std::vector<std::string> lines;
    for (MadePoint& p : points) {
        MakePoint(module, p);
        ASSERT_GT(p.capacity, 100000) << p.model;
        lines.push_back(CondenserLine(p.model, Values(p.capacity / 1000.0, 35, p.pressureDrop / 1e5)));
    }
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid()) << folder.errorString().toStdString();
    const std::filesystem::path dir = folder.path().toStdString();
    const auto file = dir / "Made_IN.csv";
    {
        std::ofstream out(file, std::ios::binary);
        out << CondenserHeader();
        for (const std::string& l : lines) out << l << "\r\n";
    }
    const InputVerdict read = ReadInputFile(file, kCondenserLayout);
    ASSERT_TRUE(read.ok) << read.message;
    CondCatalogueInputs in = CondenserInputs(read.input);
    in.tolQ = 0.05f;
    in.tolDP = 0.01f;
    CondenserRun run(in, module);
    ASSERT_TRUE(run.result.completed) << run.result.message;
    ASSERT_EQ(run.result.records.size(), 2u);
    const std::vector<std::string> written =
        CondenserResultLines(run.result.records, run.result.dataLines, read.input);
    for (size_t i = 0; i < points.size(); ++i) {
        const frame::tResultRecord& r = run.result.records[i];
        EXPECT_EQ(r.sModel, points[i].model);
        EXPECT_NEAR(r.sngResults[195], points[i].capacityFactor, 0.005 * points[i].capacityFactor)
            << r.sModel;
        EXPECT_NEAR(r.sngResults[196], points[i].pressureDropFactor, 0.0005 * points[i].pressureDropFactor)
            << r.sModel;
        EXPECT_GT(run.ratingsOf(i), 2) << "a fit needs passes";
        // Columns 48 and 49 of the file.
        const std::vector<std::string> f = Fields(written[i]);
        EXPECT_NEAR(std::stod(f[47]), points[i].capacityFactor, 0.005 * points[i].capacityFactor);
        EXPECT_NEAR(std::stod(f[48]), points[i].pressureDropFactor, 0.0006 * points[i].pressureDropFactor);
        // The first rating, with factors 1, was kept as the catalogue values.
        EXPECT_NE(r.sngCatalogueValues[0], kNotGiven);
        EXPECT_NE(r.sngCatalogueValues[3], kNotGiven);
    }
}

TEST(CondenserCatalogueRecovery, FactorsThatAlreadyFitNeedNoPass) {
    const automation::Object module = CondenserModule();
    MadePoint p{"VKA323-2", 1.0f, 1.0f};
    MakePoint(module, p);
    const CatalogueInput file = CondenserFile(
        CondenserHeader(), {CondenserLine(p.model, Values(p.capacity / 1000.0, 35, p.pressureDrop / 1e5))});
    CondCatalogueInputs in = CondenserInputs(file);
    in.tolQ = 0.05f;
    in.tolDP = 0.01f;
    CondenserRun run(in, module);
    ASSERT_EQ(run.result.records.size(), 1u);
    EXPECT_EQ(run.ratingsOf(0), 1);
    EXPECT_EQ(run.result.records[0].sngResults[195], 1.0f);
    EXPECT_EQ(run.result.records[0].sngResults[196], 1.0f);
    // The first rating's deviations, within the tolerances.
    EXPECT_LE(std::fabs(run.result.records[0].sngCatalogueValues[1]), 0.05f);
    EXPECT_LE(std::fabs(run.result.records[0].sngCatalogueValues[3]), 0.01f);
}

// ---------------------------------------------------------------------------------------------
// Inputs of the first rating.

// The nominal balance: the first rating's capacity (W), outlet temperature and flow (m3/s).
// Water at the mean of 30 and 35 C (fluid tables): rho 994.866897, cp 4179.44096.
TEST(CondenserCatalogueRun, NominalBalanceCases) {
    const double rhoCp = 994.866897 * 4179.44096;
    // Flow of 2 m/s in 40 tubes per pass (VKA323-2: 80 tubes, 2 passes) of 14.5 mm.
    const double velocityFlow = 2.0 * 0.7853981 * 0.0145 * 0.0145 * 80 / 2;
    const struct {
        const char* name;
        std::vector<double> values;
        double capacity, tout, flow;
    } cases[] = {
        {"capacity and outlet", Values(280, 35, 0.4), 280000, 35, 280000 / (5 * rhoCp)},
        {"capacity and flow", Values(280, -999, 0.4, 81, 40, -999, -999, 48.2351), 280000,
         30 + 280000 / (48.235 / 3600 * rhoCp), 48.235 / 3600},
        {"capacity and velocity", Values(280, -999, 0.4, 81, 40, -999, 2.0), 280000,
         30 + 280000 / (velocityFlow * rhoCp), velocityFlow},
        {"outlet and flow", Values(-999, 35, 0.4, 81, 40, -999, -999, 48.235), 5 * 48.235 / 3600 * rhoCp, 35,
         48.235 / 3600},
        {"outlet and velocity", Values(-999, 35, 0.4, 81, 40, -999, 2.0), 5 * velocityFlow * rhoCp, 35,
         velocityFlow},
    };
    const automation::Object module = CondenserModule();
    for (const auto& c : cases) {
        CondenserRun run(
            CondenserInputs(CondenserFile(CondenserHeader(), {CondenserLine("VKA323-2", c.values)})), module);
        ASSERT_FALSE(run.ratedInputs.empty()) << c.name << ": " << run.result.message;
        const std::vector<float>& sngIN = run.ratedInputs.front();
        EXPECT_NEAR(sngIN[11], c.capacity, 0.002 * c.capacity) << c.name;
        EXPECT_NEAR(sngIN[13], c.tout, 0.02) << c.name;
        EXPECT_NEAR(sngIN[14], c.flow, 0.002 * c.flow) << c.name;
        // The outlet computed by the balance is kept to 2 decimals.
        EXPECT_NEAR(sngIN[13] * 100, std::round(sngIN[13] * 100), 1e-3) << c.name;
    }
}

// A balance lacking a value stores a failed record for each model of the line; the run goes on.
TEST(CondenserCatalogueRun, BalanceLackingAValueFailsTheModels) {
    const struct {
        const char* name;
        std::vector<double> values;
        const char* says;
    } cases[] = {
        {"neither capacity nor outlet", Values(-999, -999, 0.4, 81, 40, -999, -999, 48),
         "neither the capacity"},
        {"capacity without flow", Values(280, -999, 0.4), "no secondary-fluid flow"},
        {"outlet without flow", Values(-999, 35, 0.4), "no secondary-fluid flow"},
    };
    const automation::Object module = CondenserModule();
    for (const auto& c : cases) {
        CondenserRun run(CondenserInputs(CondenserFile(CondenserHeader(),
                                                       {CondenserLine("VKA323-2", c.values),
                                                        CondenserLine("VKA356-2", Values(280, 35, 0.4))})),
                         module);
        ASSERT_TRUE(run.result.completed) << c.name << ": " << run.result.message;
        ASSERT_EQ(run.result.records.size(), 2u) << c.name;
        const frame::tResultRecord& failed = run.result.records[0];
        EXPECT_EQ(failed.iStatus, 2) << c.name;
        ASSERT_FALSE(failed.sWarnings.empty()) << c.name;
        EXPECT_EQ(failed.sWarnings.front().rfind("Error 5\r\nLine 10: ", 0), 0u) << failed.sWarnings.front();
        EXPECT_NE(failed.sWarnings.front().find(c.says), std::string::npos) << failed.sWarnings.front();
        EXPECT_EQ(failed.sngCatalogueValues, std::vector<float>(8, -999.0f)) << c.name;
        EXPECT_EQ(run.fatal.size(), 1u) << c.name;
        EXPECT_EQ(run.result.records[1].sModel, "VKA356-2") << c.name;
        EXPECT_NE(run.result.records[1].iStatus, 2) << c.name;
        EXPECT_EQ(run.result.dataLines, (std::vector<size_t>{0, 1})) << c.name;
    }
}

// The refusals are written in SI, with the units table of the program's state.
class CondenserCatalogueFluidLimits : public ratingtest::UnitTableTest {};

// The secondary fluid judged at both ends of the balance as the window judges it, typed or
// computed: water's table (fluxen/data/brines) holds it from its freezing point 0 C to 100 C.  A
// line beyond fails its models with the window's refusal and the next line is rated; a balance the
// module failed (1020, 11) on typed ends ended the run.  280 kW at 7.124 m3/h raise water from
// 80 C by about 35 K (rho cp about 4.04e6 J/(m3 K) near 97 C), to an outlet beyond the table with
// a mean within it: 114.98 C with the water's properties at the mean of both ends (the table linear
// between its rows), followed until the mean moves less than 0.1 K.
TEST_F(CondenserCatalogueFluidLimits, ALineBeyondTheSecondaryFluidsTableFailsItsModelsAndTheRunGoesOn) {
    const std::string kChange = ": change the input data!";
    const struct {
        const char* name;
        std::vector<double> values;
        const char* tin;
        std::string refusal;
    } cases[] = {
        {"flow from 30 to 110 C", Values(280, 110, 0.4), "30",
         "The brine outlet temperature 110.00 °C is above the highest temperature the fluid library holds "
         "for the secondary fluid, 100.00 °C" +
             kChange},
        {"outlet from 80 C at 7.124 m3/h", Values(280, -999, 0.4, 81, 40, -999, -999, 7.124), "80",
         "The brine inlet temperature 80.00 °C and the other entered values give the brine outlet "
         "temperature 114.98 °C, above the highest temperature the fluid library holds for the secondary "
         "fluid, 100.00 °C" +
             kChange},
        {"capacity from 30 to 105 C at 48 m3/h", Values(-999, 105, 0.4, 81, 40, -999, -999, 48), "30",
         "The brine outlet temperature 105.00 °C is above the highest temperature the fluid library holds "
         "for the secondary fluid, 100.00 °C" +
             kChange},
        {"flow from -10 to -0.4 C: the balance fails", Values(8, -0.4, 0.4), "-10",
         "The brine inlet temperature -10.00 °C is below the secondary fluid's freezing point 0.00 °C" +
             kChange},
        {"flow between equal temperatures", Values(280, 30, 0.4), "30",
         "The brine inlet and outlet temperatures are equal (30.00 °C): the flow cannot be computed "
         "without a temperature change" +
             kChange},
    };
    const automation::Object module = CondenserModule();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CondenserRun run(
            CondenserInputs(CondenserFile(
                CondenserHeader(), {WithField(CondenserLine("VKA323-2", c.values), ccol::kBrineTin, c.tin),
                                    CondenserLine("VKA356-2", Values(280, 35, 0.4))})),
            module);
        ASSERT_TRUE(run.result.completed) << run.result.message;
        ASSERT_EQ(run.result.records.size(), 2u);
        const frame::tResultRecord& failed = run.result.records[0];
        EXPECT_EQ(failed.iStatus, 2);
        ASSERT_FALSE(failed.sWarnings.empty());
        EXPECT_EQ(failed.sWarnings.front(), "Error 5\r\nLine 10: " + c.refusal);
        EXPECT_EQ(failed.sngCatalogueValues, std::vector<float>(8, -999.0f));
        // The refused line's model is never rated.
        EXPECT_EQ(run.ratingsOf(0), 0);
        EXPECT_EQ(run.result.records[1].sModel, "VKA356-2");
        EXPECT_NE(run.result.records[1].iStatus, 2);
        EXPECT_EQ(run.result.dataLines, (std::vector<size_t>{0, 1}));
    }
}

TEST(CondenserCatalogueRun, DewTemperatureFromTheMeanCondensingTemperature) {
    // R407C glides about 7 K: the dew temperature whose mean with the bubble temperature is 40 C.
    const automation::Object module = CondenserModule();
    CondenserRun run(CondenserInputs(CondenserFile(
                         CondenserHeader(), {CondenserLine("VKA323-2", Values(280, 35, 0.4, 1004, 0, 40))})),
                     module);
    ASSERT_FALSE(run.ratedInputs.empty()) << run.result.message;
    const float tdew = run.ratedInputs.front()[20];
    // Fluid tables of R407C (T, p_bubble, p_dew): the dew pressure at 42.5 C, 1644861 Pa, is the
    // bubble pressure at 37.504 C (37.5: 1644688, 38: 1665181): mean 40.00.
    EXPECT_NEAR(tdew, 42.5f, 0.05f);
    float t = tdew, p = kUnset, mean = 0, bubble = 0;
    int32_t lngErr = 0;
    std::string sErrMsg;
    int16_t side = 1;
    const frame::FolquinClient folquin(module);
    folquin.SetFluid_CAS(1004, kUnset, side, lngErr, sErrMsg);
    folquin.CalculateMeanCondensingTemperature(t, p, mean, bubble, lngErr, sErrMsg);
    EXPECT_NEAR(mean, 40.0f, 0.0051f);
    // The superheat is the vapour inlet (field 8: 20 above field 10) less the dew temperature.
    EXPECT_NEAR(run.ratedInputs.front()[21], 20 - tdew, 0.0051);
}

// ---------------------------------------------------------------------------------------------
// Modes.

TEST(CondenserCatalogueRun, RatingWithTheStoredFactors) {
    const automation::Object module = CondenserModule();
    const CatalogueInput file = CondenserFile(CondenserHeader(), {CondenserLine("1", Values(280, 35, 0.4))});
    CondenserRun run(CondenserInputs(file, false), module);
    ASSERT_TRUE(run.result.completed) << run.result.message;
    // Every model of VKA in 2P and CU, in the query's order, rated once.
    EXPECT_EQ(run.models, (std::vector<std::string>{"VKA323-2", "VKA356-2", "VKA417-3", "VKA458-3",
                                                    "VKA508-3", "VKA559-4", "VKA610-4"}));
    ASSERT_EQ(run.result.records.size(), 7u);
    EXPECT_EQ(run.result.ratings, 7);
    for (size_t i = 0; i < run.result.records.size(); ++i) {
        EXPECT_EQ(run.result.records[i].sngCatalogueValues, std::vector<float>(8, -999.0f));
        // The sample catalogue: VKA capacity factor 1.00 for R134a, pressure-drop factor
        // CorrDP 1.0 x CommCorrDP 1.05.
        EXPECT_FLOAT_EQ(run.ratedInputs[i][84], 1.0f);
        EXPECT_FLOAT_EQ(run.ratedInputs[i][85], 1.05f);
        EXPECT_EQ(run.ratedInputs[i][25], 1.0f);
        EXPECT_EQ(run.result.dataLines[i], 0u);
    }
}

TEST(CondenserCatalogueRun, PressureDropNotGivenIsNotFitted) {
    const automation::Object module = CondenserModule();
    for (double dp : {-999.0, 0.0}) {
        const CatalogueInput file =
            CondenserFile(CondenserHeader(), {CondenserLine("VKA356-2", Values(280, 35, dp))});
        CondenserRun run(CondenserInputs(file), module);
        ASSERT_EQ(run.result.records.size(), 1u) << dp;
        const frame::tResultRecord& r = run.result.records[0];
        EXPECT_EQ(r.sngResults[196], 1.0f) << dp;
        EXPECT_NE(r.sngResults[195], 1.0f) << dp;  // the capacity was fitted
        EXPECT_LE(std::fabs(r.sngResults[68]), 0.1f) << dp;
        EXPECT_EQ(r.sngCatalogueValues[3], kNotGiven) << dp;
        // Column 53 (the pressure-drop deviation) is left open.
        const std::vector<std::string> f = Fields(CondenserResultLine(r, static_cast<float>(dp)));
        EXPECT_EQ(f[52], dp == 0 ? "-999.00" : f[52]) << dp;
    }
}

TEST(CondenserCatalogueRun, UnsetSubcoolingDutyCountsAsNone) {
    // Subcooling not treated: the rating leaves the subcooling-zone slots unset.
    const automation::Object module = CondenserModule();
    const CatalogueInput file = CondenserFile(CondenserHeader("VKA", "2P", "CU", 1, 0),
                                              {CondenserLine("VKA356-2", Values(280, 35, 0.4))});
    CondenserRun run(CondenserInputs(file), module);
    ASSERT_EQ(run.result.records.size(), 1u);
    const frame::tResultRecord& r = run.result.records[0];
    EXPECT_LE(r.sngResults[11], -1e34f);
    EXPECT_GT(r.sngResults[195], 0.3f);
    EXPECT_LT(r.sngResults[195], 3.0f);
    EXPECT_LE(std::fabs(r.sngResults[68]), 0.1f);
}

// ---------------------------------------------------------------------------------------------
// Versions and limits per model.

TEST(CondenserCatalogueRun, VersionAndLargeShellsPerModel) {
    // R410A at the design temperature of 55 C needs about 34 bar: the high-pressure version (46 bar
    // absolute in the sample limits), except on the shells above 458 mm (31 bar).  R134a needs the
    // standard version (31 bar absolute).
    const automation::Object module = CondenserModule();
    const CatalogueInput file =
        CondenserFile(CondenserHeader(), {CondenserLine("1", Values(280, 35, 0.4, 1005)),
                                          CondenserLine("VKA323-2", Values(280, 35, 0.4, 1005)),
                                          CondenserLine("VKA458-3", Values(280, 35, 0.4, 81))});
    CondenserRun run(CondenserInputs(file, false), module);
    ASSERT_TRUE(run.result.completed) << run.result.message;
    ASSERT_EQ(run.ratedLimits.size(), 9u);
    const float hp = 4600000, standard = 3100000, large = 3100000;
    const std::vector<float> expected = {hp, hp, hp, hp, large, large, large, hp, standard};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(run.ratedLimits[i][condenser::check::kDesignPressure], expected[i])
            << run.models[i] << " " << i;
}

// ---------------------------------------------------------------------------------------------
// Fluid codes.

// A code with decimals is the nearest integer, halves to even, in both modes: 80.6 rates as R134a
// (81), not R507 (80); 80.5 as R507.  The secondary fluid likewise (1.4 is water, 1).
TEST(CondenserCatalogueRun, FluidCodesAreTheNearestInteger) {
    const automation::Object module = CondenserModule();
    for (bool find : {true, false}) {
        auto rated = [&](double refrigerant, const char* brine) {
            const std::string line =
                WithField(CondenserLine("VKA356-2", Values(280, 35, 0.4, refrigerant)), 13, brine);
            CondenserRun run(CondenserInputs(CondenserFile(CondenserHeader(), {line}), find), module);
            EXPECT_TRUE(run.result.completed) << run.result.message;
            return run.result.records.empty() ? std::vector<float>() : run.result.records[0].sngResults;
        };
        const std::vector<float> r134a = rated(81, "1"), r507 = rated(80, "1");
        ASSERT_FALSE(r134a.empty());
        ASSERT_NE(r134a, r507) << find;
        EXPECT_EQ(rated(80.6, "1"), r134a) << find;
        EXPECT_EQ(rated(81.4, "1.4"), r134a) << find;
        EXPECT_EQ(rated(80.5, "1"), r507) << find;
    }
}

// ---------------------------------------------------------------------------------------------
// Early ends.

TEST(CondenserCatalogueRun, EarlyEndsNameTheLine) {
    const automation::Object module = CondenserModule();
    const struct {
        const char* name;
        std::string line;
        const char* says;
        const char* routine;
    } cases[] = {
        {"no model", CondenserLine("VKA999", Values(280, 35, 0.4)), "Line 11: no model of the series VKA",
         "cmdCalculate"},
        {"unknown refrigerant", CondenserLine("VKA323-2", Values(280, 35, 0.4, 424242)),
         "Line 11 (VKA323-2):", "GetTdew"},
        // A code is a 32-bit integer: 2^31 is beyond it, -2^31 the lowest (no fluid has it).
        {"refrigerant 1e30", CondenserLine("VKA323-2", Values(280, 35, 0.4, 1e30)),
         "Line 11:\r\nError 6\r\nOverflow", "cmdCalculate"},
        {"refrigerant -3e9", CondenserLine("VKA323-2", Values(280, 35, 0.4, -3e9)),
         "Line 11:\r\nError 6\r\nOverflow", "cmdCalculate"},
        {"refrigerant 2^31", CondenserLine("VKA323-2", Values(280, 35, 0.4, 2147483648.0)),
         "Line 11:\r\nError 6\r\nOverflow", "cmdCalculate"},
        {"refrigerant -2^31", CondenserLine("VKA323-2", Values(280, 35, 0.4, -2147483648.0)),
         "Line 11 (VKA323-2):", "GetTdew"},
        {"secondary fluid 1e30", WithField(CondenserLine("VKA323-2", Values(280, 35, 0.4)), 13, "1e30"),
         "Line 11:\r\nError 6\r\nOverflow", "cmdCalculate"},
        {"secondary fluid -3e9", WithField(CondenserLine("1", Values(280, 35, 0.4)), 13, "-3e9"),
         "Line 11:\r\nError 6\r\nOverflow", "cmdCalculate"},
    };
    for (const auto& c : cases) {
        CondenserRun run(CondenserInputs(CondenserFile(
                             CondenserHeader(), {CondenserLine("VKA323-2", Values(280, 35, 0.4)), c.line})),
                         module);
        EXPECT_FALSE(run.result.completed) << c.name;
        // Nothing of the failing line is rated: the first line's model alone.
        EXPECT_EQ(run.result.records.size(), 1u) << c.name;
        EXPECT_EQ(run.result.message.rfind(c.says, 0), 0u) << c.name << ": " << run.result.message;
        EXPECT_EQ(run.result.routine, c.routine) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// A stand-in module: what the real one cannot be made to do.

class StandIn {
  public:
    // The rating: capacity = ratio x the required one (slot 11), whatever the factors; pressure drop
    // 50 kPa x the pressure-drop factor; tube velocity 2 m/s x the flow ratio.
    static inline float ratio = 0.5f;
    static inline float meanOffset = 0;      // mean condensing temperature - dew temperature
    static inline bool stalledMean = false;  // the mean runs away from the target
    static inline float target = 40.5f;
    static inline std::vector<size_t> incomingStatus;  // length of sErrMsg at each rating

    void SetFluid_CAS(int32_t, float, int16_t&, int32_t& lngErr, std::string&) { lngErr = 0; }
    void CalculateMeanCondensingTemperature(float& t, float&, float& mean, float& bubble, int32_t& lngErr,
                                            std::string&) {
        lngErr = 0;
        mean = stalledMean ? t + 1 - 2 * (t - target) : t + meanOffset;
        bubble = 2 * mean - t;
    }
    double BalanceBrineSide(int16_t& iCase, float&, float&, int32_t, float ti, float tu, float mv, float q,
                            int16_t&, int32_t& lngErr, std::string&) {
        lngErr = 0;
        constexpr double rhoCp = 4.18e6;
        if (iCase == 3) return q / (std::fabs(tu - ti) * rhoCp);
        if (iCase == 2) return ti + q / (mv * rhoCp);
        return mv * std::fabs(tu - ti) * rhoCp;
    }
    // A secondary fluid held at every temperature, without a freezing point.
    void CalculateBrineProperties(float, std::vector<float>& res, int32_t& lngErr, std::string&) {
        res = {1000, 4180, 0.6f, 0.001f, -300};
        lngErr = 0;
    }
    void CalculateTPref(float, float, float, float& value, int32_t& lngErr, std::string&) {
        value = 1500000;
        lngErr = 0;
    }
    void MakeRatingNEW(std::vector<float>& in, std::vector<float>& cv, std::vector<float>& out,
                       int32_t& lngErr, std::string& sErrMsg) {
        (void)cv;
        incomingStatus.push_back(sErrMsg.size());
        out.assign(202, kUnset);
        out[1] = in[1];
        out[11] = 1000;
        out[67] = ratio * in[11];
        out[68] = (out[67] - in[11]) * 100 / in[11];
        out[40] = 50000 * in[85];
        out[94] = 2.0f * in[14] / 0.01f;
        out[154] = in[37];
        out[156] = in[39];
        out[157] = in[40];
        out[195] = in[84];
        out[196] = in[85];
        lngErr = 0;
        // As the module does: its warnings join the list it was given.
        sErrMsg = sErrMsg + sErrMsg + "W0037_0.4_0.5_16/";
    }

    static const automation::DispatchTable<StandIn>& dispatchTable() {
        static const auto t =
            automation::DispatchTable<StandIn>()
                .method("SetFluid_CAS", &StandIn::SetFluid_CAS)
                .method("CalculateMeanCondensingTemperature", &StandIn::CalculateMeanCondensingTemperature)
                .method("BalanceBrineSide", &StandIn::BalanceBrineSide)
                .method("CalculateBrineProperties", &StandIn::CalculateBrineProperties)
                .method("CalculateTPref", &StandIn::CalculateTPref)
                .method("MakeRatingNEW", &StandIn::MakeRatingNEW);
        return t;
    }
    static const automation::ClassDescription& description() {
        static const automation::ClassDescription d{"cStandIn", "", true, "", "", {}};
        return d;
    }
};

automation::Object NewStandIn(float ratio, float meanOffset = 0, bool stalledMean = false) {
    StandIn::ratio = ratio;
    StandIn::meanOffset = meanOffset;
    StandIn::stalledMean = stalledMean;
    StandIn::incomingStatus.clear();
    return automation::Object::adopt(new automation::DispatchObject<StandIn>());
}

TEST(CondenserCatalogueStandIn, PassCaps) {
    const CatalogueInput file = CondenserFile(
        CondenserHeader(), {CondenserLine("VKA323-2", Values(280, 35, 0.4, 81, 40, -999, -999, 48))});
    // Find: the capacity never meets the catalogue whatever the factor: the first rating, 22 passes
    // and the final rating.
    CondenserRun find(CondenserInputs(file), NewStandIn(0.5f));
    ASSERT_EQ(find.result.records.size(), 1u) << find.result.message;
    EXPECT_EQ(find.ratingsOf(0), 1 + kFitPasses + 1);
    // Every rating starts from an empty warning list; the record keeps the last rating's.
    EXPECT_EQ(StandIn::incomingStatus, std::vector<size_t>(1 + kFitPasses + 1, 0));
    EXPECT_EQ(find.result.records[0].sWarnings.size(), 1u);
    // Match input temp.: the capacity never meets: the first rating and 22 passes.
    CondCatalogueInputs include = CondenserInputs(file, false);
    include.matchInputTemp = true;
    CondenserRun match(include, NewStandIn(0.8f));
    EXPECT_EQ(match.ratingsOf(0), 1 + kMatchPasses);
    // Rating: one.
    CondenserRun rating(CondenserInputs(file, false), NewStandIn(0.5f));
    EXPECT_EQ(rating.ratingsOf(0), 1);
}

// The dew search ends after 101 passes: that model fails, the run goes on.
TEST(CondenserCatalogueStandIn, DewSearchThatDoesNotSettle) {
    const CatalogueInput file = CondenserFile(
        CondenserHeader(), {CondenserLine("VKA323-2", Values(280, 35, 0.4, 81, 0, 40.5, -999, 48)),
                            CondenserLine("VKA356-2", Values(280, 35, 0.4, 81, 40, -999, -999, 48))});
    CondenserRun run(CondenserInputs(file, false), NewStandIn(1.0f, 0, true));
    ASSERT_TRUE(run.result.completed) << run.result.message;
    ASSERT_EQ(run.result.records.size(), 2u);
    EXPECT_EQ(run.result.records[0].iStatus, 2);
    EXPECT_NE(run.result.records[0].sWarnings.front().find("was not found in 101 passes"), std::string::npos)
        << run.result.records[0].sWarnings.front();
    EXPECT_EQ(run.ratingsOf(0), 0);
    EXPECT_EQ(run.ratingsOf(1), 1);
    // A mean that settles: the dew temperature is the mean less the offset, to 0.01 K.
    const CatalogueInput settles = CondenserFile(
        CondenserHeader(), {CondenserLine("VKA323-2", Values(280, 35, 0.4, 81, 0, 40, -999, 48))});
    CondenserRun good(CondenserInputs(settles, false), NewStandIn(1.0f, -3.5f));
    ASSERT_EQ(good.ratedInputs.size(), 1u);
    EXPECT_NEAR(good.ratedInputs[0][20], 43.5f, 0.01f);
}

// "Match input temp.": the capacity moves by the whole difference (twice it for a margin of 1 %
// or more) and the flow with it; a velocity above the limit scales both back below it.
TEST(CondenserCatalogueStandIn, MatchSteps) {
    const struct {
        const char* name;
        float ratio;
        float expectedCapacity;  // of the second rating, for 100 kW asked
    } cases[] = {
        {"margin below 1 %", 0.995f, 99500},
        {"margin of 1 % or more", 0.9f, 80000},
        {"margin above: twice the excess", 1.2f, 140000},
    };
    for (const auto& c : cases) {
        const CatalogueInput file = CondenserFile(
            CondenserHeader(), {CondenserLine("VKA323-2", Values(100, 35, 0.4, 81, 40, -999, -999, 3.6))});
        CondCatalogueInputs in = CondenserInputs(file, false);
        in.matchInputTemp = true;
        CondenserRun run(in, NewStandIn(c.ratio));
        ASSERT_GE(run.ratedInputs.size(), 2u) << c.name;
        const float q0 = run.ratedInputs[0][11];
        const float flow0 = run.ratedInputs[0][14];
        EXPECT_FLOAT_EQ(q0, 100000) << c.name;
        float q = run.ratedInputs[1][11];
        float flow = run.ratedInputs[1][14];
        // The velocity limit (check value 4, 3 m/s for the sample tube) against 2 m/s x the ratio.
        const float v = q / q0 * 2.0f * flow0 / 0.01f;
        float expected = c.expectedCapacity;
        float expectedFlow = c.expectedCapacity / q0 * flow0;
        const float vmax = run.ratedLimits[0][4];
        if (v > vmax) {
            expected *= 0.9999f * vmax / v;
            expectedFlow *= 0.9999f * vmax / v;
        }
        EXPECT_NEAR(q, expected, 0.5f) << c.name;
        EXPECT_NEAR(flow, expectedFlow, 1e-6f * expectedFlow) << c.name;
    }
}

TEST(CondenserCatalogueStandIn, VelocityLimitScalesTheStep) {
    // 360 m3/h gives the stand-in 20 m/s: far above the limit after the step.
    const CatalogueInput file = CondenserFile(
        CondenserHeader(), {CondenserLine("VKA323-2", Values(100, -999, 0.4, 81, 40, -999, -999, 360))});
    CondCatalogueInputs in = CondenserInputs(file, false);
    in.matchInputTemp = true;
    CondenserRun run(in, NewStandIn(1.2f));
    ASSERT_GE(run.ratedInputs.size(), 2u);
    const float q0 = run.ratedInputs[0][11], flow0 = run.ratedInputs[0][14];
    const float vmax = run.ratedLimits[0][4];
    const float stepped = 140000;
    const float v = stepped / q0 * 2.0f * flow0 / 0.01f;
    ASSERT_GT(v, vmax);
    EXPECT_NEAR(run.ratedInputs[1][11], stepped * 0.9999f * vmax / v, 0.5f);
    const float flow = stepped / q0 * flow0 * 0.9999f * vmax / v;
    EXPECT_NEAR(run.ratedInputs[1][14], flow, 1e-5f * flow);
}

TEST(CondenserCatalogueStandIn, ZeroDivisorOfTheFitFailsTheModel) {
    // A rated capacity equal to the subcooling duty (1 kW of the stand-in): the condensing zone
    // gives nothing to scale.
    const CatalogueInput file = CondenserFile(
        CondenserHeader(), {CondenserLine("VKA323-2", Values(2, 35, 0.4, 81, 40, -999, -999, 48)),
                            CondenserLine("VKA356-2", Values(280, 35, 0.4, 81, 40, -999, -999, 48))});
    CondenserRun run(CondenserInputs(file), NewStandIn(0.5f));
    ASSERT_TRUE(run.result.completed) << run.result.message;
    ASSERT_EQ(run.result.records.size(), 2u);
    EXPECT_EQ(run.result.records[0].iStatus, 2);
    EXPECT_EQ(run.result.records[0].sWarnings.front().rfind("Error 11\r\nLine 10, MakeCalculation: ", 0), 0u)
        << run.result.records[0].sWarnings.front();
    EXPECT_EQ(run.result.records[1].sModel, "VKA356-2");
}

}  // namespace
}  // namespace catalogue
