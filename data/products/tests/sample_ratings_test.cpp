// Every model of the sample catalogue rated through the real calculation modules at the
// windows' usual conditions: evaporator water 12 -> 7 C, heat-pump water 40 -> 45 C, condenser
// water 30 -> 35 C.  A rating that has not come to its module yet (the module file is missing
// or the method answers "not available", 445) is listed as skipped with that reason, so that
// the test takes it up as soon as it is there.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "automation/create_object.h"
#include "basic/run_error.h"
#include "evap_fixture.h"
#include "evaporator/model_inputs_e.h"
#include "products.h"

namespace {

using namespace evap_test;

// Models whose rating at these conditions is expected to block, with the code it gives.
const std::map<std::string, std::string> kExpectedBlocks = {};

// The input array of one model: the window's thermal inputs for the duty, then the record.
std::vector<float> ModelInputs(const frame::RecordSet& model, const Duty& duty, bool heatPump,
                               frame::DbError& err) {
    std::vector<float> s = Inputs(Model{}, duty);
    // The slots the evaporator window's input assembly fills from the model record.
    for (const auto& [slot, field] : evaporator::GeometrySlots())
        s[slot] = static_cast<float>(model.number(field, err));
    s[35] = 0;
    s[in::kShellHtcMethod] = static_cast<float>(model.number("FlagALFAE", err));
    s[in::kShellDpMethod] = static_cast<float>(model.number("FlagDPE", err));
    s[in::kTubeEvapHtcMethod] =
        static_cast<float>(model.number(heatPump ? "FlagALFAIcon" : "FlagALFAIvap", err));
    s[in::kTubeTwoPhaseDpMethod] =
        static_cast<float>(model.number(heatPump ? "FlagDPIcon" : "FlagDPIvap", err));
    s[in::kTubeVapourHtcMethod] = static_cast<float>(model.number("FlagALFAIgas", err));
    s[in::kTubeVapourDpMethod] = static_cast<float>(model.number("FlagDPIgas", err));
    s[in::kKTurn] = 3.0f;
    s[in::kKBend] = 1.5f;
    s[in::kCapacityFactor] = 1.0f;
    s[in::kBrineDpFactor] = 1.0f;
    return s;
}

// Capacity of a model at the usual duty: about 100 kW for 160 tubes of 1.95 m effective length.
float NominalCapacity(const frame::RecordSet& model, frame::DbError& err) {
    const double tubeMetres = model.number("NT", err) * (model.number("LT", err) - model.number("DL", err));
    return static_cast<float>(100000.0 * tubeMetres / (160 * 1.95));
}

TEST(SampleRatings, EveryEvaporatorModelRatesThroughTheModule) {
    EvapWindow w;
    int rated = 0;
    for (int version : {0, 1}) {
        frame::DbError err;
        frame::RecordSet series = products_test::RunQuery(version, "E_GetSeries", {});
        for (; !series.eof(); series.moveNext()) {
            const QString name = series.text("Series", err);
            frame::RecordSet models = products_test::RunQuery(version, "E_CollectModelData",
                                                              {{"[Model?]", "%"},
                                                               {"[NC?]", "%%"},
                                                               {"[Series?]", name},
                                                               {"[TubeMaterial?]", "CU"},
                                                               {"[HP?]", 0}});
            ASSERT_GT(models.recordCount(), 0) << name.toStdString();
            for (; !models.eof(); models.moveNext()) {
                const std::string model = models.text("Model", err).toStdString();
                Duty duty{&fluid_tables::R407C(), 1, kUnset, "Water", 0, 12, 7, 2, 5, 40, 5, 1};
                duty.capacity = NominalCapacity(models, err);
                w.Select(duty);
                std::vector<float> checks = CheckValues();
                checks[cv::kBrineFlowMax] = static_cast<float>(models.number("WMAX", err) / 3600);
                w.Rate("MakeEvapRatingNEW", ModelInputs(models, duty, false, err), checks);
                ASSERT_FALSE(err.failed()) << err.description.toStdString();
                const auto expected = kExpectedBlocks.find(model);
                if (expected == kExpectedBlocks.end()) {
                    EXPECT_EQ(w.lngErr, 0) << model << ": " << w.sErrMsg;
                } else {
                    EXPECT_EQ(w.lngErr, 500000) << model;
                    EXPECT_NE(w.sErrMsg.find(expected->second), std::string::npos)
                        << model << ": " << w.sErrMsg;
                }
                ++rated;
            }
        }
    }
    EXPECT_EQ(rated, 2 * 31 - 2 * 1);  // the heat-pump-only model is not offered here
}

// Calls a rating by name; a method that answers "not available" (445) fails the test with the
// reason: the module must bring every method its sample series are rated with.
#define RATE_OR_FAIL(object, method, ...)                                               \
    try {                                                                               \
        (object).call(method, __VA_ARGS__);                                             \
    } catch (const basic::RunError& e) {                                                \
        if (e.number() != basic::err::NotAvailable) throw;                              \
        GTEST_FAIL() << method << " answers " << e.number() << " \"" << e.description() \
                     << "\": its sample series are rated when it comes";                \
    }

// One condenser model rated by name with the inputs the condenser window assembles from the
// record (geometry, constants, tubes per row and per pass) and its check values (velocity range
// of the tube or the program's default, design pressure of the series or 28 bar).
void RateCondenser(automation::Object& o, const frame::RecordSet& m, frame::DbError& err) {
    const std::string model = m.text("Model", err).toStdString();
    std::vector<float> s(111, kUnset), c(26, 0.0f), out(202, 0.0f);
    auto f = [&](const char* field) { return static_cast<float>(m.number(field, err)); };
    // Velocity range and design limits as the window looks them up.
    frame::RecordSet range = products_test::RunQuery(0, "C_GetVelocityRange",
                                                     {{"[ID_TUBE?]", m.number("ID_TUBE", err)},
                                                      {"[CFG?]", m.text("CFG", err)},
                                                      {"[TubeMaterial?]", m.text("TubeMaterial", err)}});
    float v[4] = {0.5f, 1.2f, 2.0f, 2.5f};
    if (range.recordCount() > 0) {
        const char* names[4] = {"Vmin1", "Vmin2", "Vmax1", "Vmax2"};
        for (int i = 0; i < 4; ++i) v[i] = static_cast<float>(range.number(names[i], err));
    }
    frame::RecordSet limits =
        products_test::RunQuery(0, "C_GetMaxPressure", {{"[SERIES?]", m.text("Series", err)}});
    const float design = limits.recordCount() > 0
                             ? static_cast<float>(100000.0 * (1 + limits.number("DESIGNPRESSURE", err)))
                             : 2800000.0f;
    // Water at the middle of the velocity range through the tubes of one pass.
    const double passes = m.number("NPASSES", err), tubes = m.number("NTUBES", err),
                 di = m.number("DIbase", err);
    const double flow = (v[1] + v[2]) / 2 * tubes / passes * 3.1415926 / 4 * di * di;
    const double capacity = flow * 994.0 * 4178.0 * 5.0;  // water at 32.5 C, 5 K rise

    s[1] = 1;
    s[8] = 81;
    s[11] = static_cast<float>(capacity);
    s[12] = 30;
    s[13] = 35;
    s[14] = static_cast<float>(flow);
    s[15] = 0.000044f;
    s[20] = 40;
    s[21] = 25;
    s[22] = 4;
    s[23] = 0;
    s[25] = 1;
    s[26] = 1;
    s[27] = 0;
    s[28] = f("FlagDPI");
    s[29] = f("FlagDPE");
    s[30] = f("FlagALFAI");
    s[31] = f("FlagALFAE");
    s[32] = f("FlagBell");
    s[33] = 1;
    s[34] = 1;
    const std::pair<int, const char*> geometry[] = {
        {35, "NPRef"},          {36, "NPASSES"}, {37, "NTUBES"},       {38, "NTALIGNED"},
        {39, "LTUBE"},          {40, "DLTUBE"},  {42, "RefNozzleCfg"}, {44, "BaffleNumber"},
        {45, "CONDUCTIVITY"},   {47, "refin"},   {48, "refout"},       {49, "BRINEIN"},
        {50, "BRINEOUT"},       {51, "sRatio"},  {52, "TubePitch"},    {53, "TubeDisposition"},
        {55, "SextM"},          {56, "DEbase"},  {57, "DEtip"},        {58, "FinHE"},
        {59, "FinThE"},         {60, "Theta"},   {61, "FinPitch"},     {62, "Gamma"},
        {63, "ExtSurfaceFlag"}, {70, "SintM"},   {71, "DIbase"},       {72, "DItip"},
        {73, "NSTART"},         {74, "FinHI"},   {75, "Alfa"},         {76, "IntSurfaceFlag"},
        {82, "FFenh"},          {91, "HL1"}};
    for (const auto& [slot, field] : geometry) s[slot] = f(field);
    s[41] = f("DEXT") - 2 * f("Thickness");
    s[43] = m.isNull("FAreaBaffleM", err) ? f("FAreaBaffle") : f("FAreaBaffleM");
    s[46] = std::round((s[42] - 2) * 100) == 0 ? 2 * f("DistanceROP") : f("DistanceRIP") + f("DistanceROP");
    s[81] = 11000;
    s[83] = 1.5f;
    s[84] = 1;
    s[85] = 1;
    s[86] = 0;
    s[101] = 1;
    s[102] = 1;
    const QStringList rows = m.text("NTLINE", err).split('/', Qt::SkipEmptyParts);
    for (int j = 0; j < rows.size() && j < 6; ++j) s[92 + j] = rows[j].toFloat();
    if (!m.isNull("NTTxP", err)) {
        const QStringList perPass = m.text("NTTxP", err).split('/', Qt::SkipEmptyParts);
        for (int j = 0; j < perPass.size() && j < 4; ++j) s[105 + j] = perPass[j].toFloat();
    }

    c[0] = 2300;  // lowest tube Reynolds number
    for (int i = 0; i < 4; ++i) c[1 + i] = v[i];
    c[5] = 0.000044f;
    c[6] = 0.00035f;
    c[7] = 20;
    c[8] = 60;
    c[9] = design;
    c[10] = 120;
    c[11] = 0.8f;
    c[12] = 0.5f;
    c[13] = 0.05f;
    c[14] = 0.05f;
    c[15] = 1;
    c[18] = f("WMAX") / 3600;
    c[19] = 65;
    ASSERT_FALSE(err.failed()) << model << ": " << err.description.toStdString();

    int32_t lngErr = 0;
    std::string sErrMsg;
    int16_t refrigerantSide = 1, waterSide = 2;
    int32_t water = 1, refrigerant = 81;
    o.call("SetFluid_CAS", refrigerant, kUnset, refrigerantSide, lngErr, sErrMsg);
    o.call("SetFluid_CAS", water, kUnset, waterSide, lngErr, sErrMsg);
    RATE_OR_FAIL(o, "MakeRatingNEW", s, c, out, lngErr, sErrMsg);
    // A model large for the duty (many passes, long tubes) heats the water to within 0.5 K of the
    // refrigerant, at the given dew temperature (W5025) or at the one the search finds (W5011):
    // the rating refuses it, which is a result, not a failure.
    const bool tooLargeForTheDuty =
        lngErr == 500000 && (sErrMsg.rfind("W5025_", 0) == 0 || sErrMsg.rfind("W5011_", 0) == 0);
    EXPECT_TRUE(lngErr == 0 || tooLargeForTheDuty)
        << model << " " << m.text("CFG", err).toStdString() << " "
        << m.text("TubeMaterial", err).toStdString() << ": " << sErrMsg;
}

// Heat-pump condensers (the evaporator models offered for the heat pump): water 40 -> 45 C,
// vapour 25 K above the dew temperature, 3 K subcooling, the dew temperature searched.
TEST(SampleRatings, EveryHeatPumpModelRatesThroughTheModule) {
    EvapWindow w;
    int rated = 0;
    frame::DbError err;
    for (const char* series : {"GLAVION", "YR", "YS", "SELBAR2", "SELBAR3", "SELBAR-E"}) {
        frame::RecordSet models = products_test::RunQuery(0, "E_CollectModelData",
                                                          {{"[Model?]", "%"},
                                                           {"[NC?]", "%%"},
                                                           {"[Series?]", series},
                                                           {"[TubeMaterial?]", "CU"},
                                                           {"[HP?]", 1}});
        for (; !models.eof(); models.moveNext()) {
            const std::string model = models.text("Model", err).toStdString();
            const float capacity = NominalCapacity(models, err);
            Duty duty{&fluid_tables::R407C(), 1, kUnset, "Water", capacity, 40, 45, 50};
            int16_t tube = 2, shell = 1;
            int32_t water = 1;
            w.o.call("SetFluid_CAS", duty.refrigerant->code, kUnset, tube, w.lngErr, w.sErrMsg);
            w.o.call("SetFluid_CAS", water, kUnset, shell, w.lngErr, w.sErrMsg);
            std::vector<float> s = ModelInputs(models, duty, true, err);
            s[in::kBrineFlow] = -BrineFlow(duty);  // warmed, not cooled: the flow of a 5 K rise
            s[in::kSuperheat] = 25;                // inlet vapour above the dew temperature
            s[in::kSubcooling] = 3;
            s[in::kLiquidTbub] = kUnset;
            s[in::kInletQuality] = kUnset;
            s[in::kSearchTdew] = 1;
            s[in::kTubeVapourHtcMethod] = 0;
            s[in::kPropertyCase] = 1;
            std::vector<float> c(bounds::kCheckValue + 1, 0.0f);
            c[0] = 0.000044f;  // fouling: reference
            c[1] = 0.00035f;   //          maximum
            c[2] = 0.3f;       // capacity tolerance, %
            c[3] = 0.01f;      // water outlet tolerance, K
            c[4] = 0.01f;      // film tolerance, K
            c[5] = 10;         // quality intervals
            c[6] = 0.3f;       // vapour velocity: minimum
            c[7] = 40;         //                  maximum
            c[9] = static_cast<float>(models.number("WMAX", err) / 3600);
            c[10] = 5;     // dew temperature: lowest
            c[11] = 65;    //                  highest
            c[12] = 0.5f;  // approach
            c[13] = 130;   // highest inlet temperature
            w.sngOUT.assign(bounds::kOut + 1, 0.0f);
            w.sErrMsg.clear();
            RATE_OR_FAIL(w.o, "MakeCondRatingNEW", s, c, w.sngOUT, w.lngErr, w.sErrMsg);
            ASSERT_FALSE(err.failed()) << err.description.toStdString();
            EXPECT_EQ(w.lngErr, 0) << model << ": " << w.sErrMsg;
            ++rated;
        }
    }
    EXPECT_GT(rated, 20);
}

// Condensers of every series, configuration and tube material: water 30 -> 35 C at the middle
// of the tube velocity range, R134a (LUMAR's refrigerant, approved in every series) entering
// 25 K superheated, 4 K subcooling, the dew temperature searched for the capacity the water
// takes up.
TEST(SampleRatings, EveryCondenserModelRatesThroughTheModule) {
    const std::string module = std::string(PROGRAM_DIR) + "libfolquin.so";
    automation::Object o;
    try {
        o = automation::CreateObjectFromDll(module, "cSTCondOutside");
    } catch (const basic::RunError& e) {
        GTEST_FAIL() << "the outside-tube module is not there (" << e.number() << " " << e.description()
                     << "): the condenser sample is rated when it comes";
    }
    int32_t lngErr = 0;
    std::string sErrMsg;
    {
        std::vector<float> s(111, kUnset), c(26, 0.0f), out(202, 0.0f);
        RATE_OR_FAIL(o, "MakeRatingNEW", s, c, out, lngErr, sErrMsg);
    }
    o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    frame::DbError err;
    int rated = 0;
    for (const char* cfg : {"1P", "2P", "4P"}) {
        frame::RecordSet materials =
            products_test::RunQuery(0, "C_GetComboTubeMaterials", {{"[CFG?]", cfg}, {"[BrineCode?]", -1}});
        for (; !materials.eof(); materials.moveNext()) {
            const QString material = materials.text("TubeMaterial", err);
            frame::RecordSet series = products_test::RunQuery(
                0, "C_GetSeries", {{"[CFG?]", cfg}, {"[BrineCode?]", -1}, {"[TubeMaterial?]", material}});
            for (; !series.eof(); series.moveNext()) {
                frame::RecordSet models = products_test::RunQuery(0, "C_CollectModelData",
                                                                  {{"[Model?]", "%"},
                                                                   {"[Series?]", series.text("SERIES", err)},
                                                                   {"[CFG?]", cfg},
                                                                   {"[TubeMaterial?]", material}});
                for (; !models.eof(); models.moveNext()) {
                    RateCondenser(o, models, err);
                    if (HasFatalFailure() || IsSkipped()) return;
                    ++rated;
                }
            }
        }
    }
    EXPECT_GT(rated, 50);
}

}  // namespace
