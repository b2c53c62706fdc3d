// Every model of the sample catalogue rated through the real calculation modules at the
// windows' usual conditions: evaporator water 12 -> 7 C, heat-pump water 40 -> 45 C, condenser
// water 30 -> 35 C.  A rating that has not come to its module yet (the module file is missing
// or the method answers "not available", 445) is listed as skipped with that reason, so that
// the test takes it up as soon as it is there.
#include <gtest/gtest.h>

#include <map>

#include "automation/create_object.h"
#include "basic/run_error.h"
#include "evap_fixture.h"
#include "products.h"

namespace {

using namespace evap_test;

// Input slots of the evaporator ratings filled from the model record, as the evaporator
// window's input assembly writes them.
const std::pair<int, const char*> kEvaporatorGeometry[] = {{37, "refin"},     {38, "refout"},
                                                           {39, "BRINEIN"},   {40, "BRINEOUT"},
                                                           {41, "sRatio"},    {43, "NPRef"},
                                                           {44, "NPBRINE"},   {45, "DINT"},
                                                           {46, "TubePitch"}, {48, "TubeDisposition"},
                                                           {49, "UTUBE"},     {50, "CONDUCTIVITY"},
                                                           {51, "LT"},        {52, "DL"},
                                                           {53, "DEend"},     {54, "SextM"},
                                                           {55, "DEbase"},    {56, "DEtip"},
                                                           {57, "FinHE"},     {58, "FinThE"},
                                                           {59, "ThetaE"},    {60, "NFinE"},
                                                           {61, "FinPitchE"}, {62, "AlfaE"},
                                                           {63, "NstartE"},   {64, "ExtSurfaceFlag"},
                                                           {65, "DIend"},     {66, "SintM"},
                                                           {67, "DIbase"},    {68, "DItip"},
                                                           {69, "FinHI"},     {70, "FinThI"},
                                                           {71, "ThetaI"},    {72, "NFinI"},
                                                           {73, "FinPitchI"}, {74, "AlfaI"},
                                                           {75, "NstartI"},   {76, "IntSurfaceFlag"},
                                                           {78, "DBAFFLE"},   {79, "DHOLE"},
                                                           {80, "HW"},        {81, "NBAFFLE"},
                                                           {82, "L1"},        {83, "L2"},
                                                           {84, "L3"},        {85, "L4"},
                                                           {86, "L5"},        {87, "LPASSLANE"},
                                                           {88, "THBAFFLE"},  {89, "DOTL"},
                                                           {90, "NT"},        {91, "NTW"},
                                                           {92, "NSS"},       {93, "NCREF"},
                                                           {94, "NPASSLANE"}, {95, "FFenhI"},
                                                           {96, "FFenhI"}};

// Models whose rating at these conditions is expected to block, with the code it gives.
const std::map<std::string, std::string> kExpectedBlocks = {};

// The input array of one model: the window's thermal inputs for the duty, then the record.
std::vector<float> ModelInputs(const frame::RecordSet& model, const Duty& duty, bool heatPump,
                               frame::DbError& err) {
    std::vector<float> s = Inputs(Model{}, duty);
    for (const auto& [slot, field] : kEvaporatorGeometry)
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

// Ratings of modules or methods still to come.
TEST(SampleRatings, HeatPumpCondensers) {
    EvapWindow w;
    std::vector<float> s(in::kCapacity + 90, kUnset), c(cv::kCorrectionChoice + 5, 0), out(221, 0);
    int32_t lngErr = 0;
    std::string sErrMsg;
    try {
        w.o.call("MakeCondRatingNEW", s, c, out, lngErr, sErrMsg);
    } catch (const basic::RunError& e) {
        if (e.number() == basic::err::NotAvailable)
            GTEST_SKIP() << "MakeCondRatingNEW answers 445 \"" << e.description()
                         << "\": rated when it comes";
        throw;
    }
    GTEST_FAIL() << "MakeCondRatingNEW is there: rate the heat-pump sample (water 40 -> 45 C) here";
}

TEST(SampleRatings, Condensers) {
    const std::string module = std::string(PROGRAM_DIR) + "libfolquin.so";
    try {
        automation::CreateObjectFromDll(module, "cSTCondOutside");
    } catch (const basic::RunError& e) {
        GTEST_SKIP() << "the outside-tube module is not there (" << e.number() << " " << e.description()
                     << "): the condenser sample (water 30 -> 35 C) is rated when it comes";
    }
    GTEST_FAIL() << "libfolquin.so is there: rate the condenser sample (water 30 -> 35 C) here";
}

}  // namespace
