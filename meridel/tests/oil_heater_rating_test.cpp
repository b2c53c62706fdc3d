// The two oil-heater ratings by name: Dowtherm Q heated on the shell side by condensing steam or by
// Therminol 66 in the tubes.  The effectiveness rating's duty against both balances worked out
// from the reference tables, the surface rating at the temperatures and duty it found, the
// blocking inputs, the reuse of a user-defined tube fluid, and the internal results file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "limit_item_support.h"
#include "oil_heater_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace evap_test;
using namespace oil_test;
using meridel::test::BrineTable;

// The effectiveness rating finds the outlet temperatures and the duty: the oil takes up what the
// steam gives off in condensing, or what the Therminol gives off in cooling, each worked out from
// the tables.  The surface rating at those temperatures and that duty finds the surface the model
// has.
TEST(OilHeater, EffectivenessBalancesBothSidesAndTheSurfaceRatingAgrees) {
    for (const int32_t tubeFluid : {kSteam, kTherminol66}) {
        SCOPED_TRACE(tubeFluid);
        const OilDuty d{tubeFluid};
        OilWindow w;
        w.Select(tubeFluid);
        const auto sngIN = OilInputs(d);
        w.Rate("MakeOilHeaterRating_NTU", sngIN, OilCheckValues());
        ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
        const auto o = w.sngOUT;
        const double Q = o[oout::kRequiredArea];
        const double Tso = o[oout::kNTUShellOutletT], Tto = o[oout::kNTUTubeOutletT];
        EXPECT_GT(Q, 0.2 * d.duty);
        EXPECT_NEAR(o[oout::kMargin], (Q - d.duty) * 100 / d.duty, 1e-3);

        const BrineTable oil("DowQ", 0.0);
        const double Tsm = (d.Tsi + Tso) / 2;
        EXPECT_NEAR(sngIN[oin::kOilFlow] * oil.at(Tsm, "rho") * oil.at(Tsm, "cp") * (Tso - d.Tsi), Q,
                    0.01 * Q);
        if (tubeFluid == kSteam) {
            EXPECT_EQ(Tto, d.Tsat);
            EXPECT_NEAR(o[oout::kTubeMassFlow] * LatentHeat(d.Tsat), Q, 0.01 * Q);
            EXPECT_EQ(o[oout::kTubeFlow], sngIN[oin::kTubeFlow]);
            EXPECT_EQ(o[oout::kNTUCr], 0.0f);
        } else {
            const BrineTable therminol("T66", 0.0);
            const double Ttm = (d.Tti + Tto) / 2;
            EXPECT_NEAR(
                sngIN[oin::kTubeFlow] * therminol.at(Ttm, "rho") * therminol.at(Ttm, "cp") * (d.Tti - Tto), Q,
                0.01 * Q);
        }
        EXPECT_EQ(w.sErrMsg.find("W058"), std::string::npos) << w.sErrMsg;

        // The duty is the effectiveness of the model's UA for one shell pass around an even number
        // of tube passes, times the largest duty the smaller capacity rate can take.
        const double Cmin = o[oout::kNTUCmin], C = o[oout::kNTUCr], ntu = o[oout::kNTU];
        EXPECT_NEAR(ntu, o[oout::kU] * o[oout::kArea] / Cmin, 1e-4 * ntu);
        const double S = std::sqrt(1 + C * C), e = std::exp(-ntu * S);
        const double eps = 2 / (1 + C + S * (1 + e) / (1 - e));
        EXPECT_NEAR(o[oout::kNTUEffectiveness], eps, 1e-4);
        const double Tti = tubeFluid == kSteam ? d.Tsat : d.Tti;
        EXPECT_NEAR(Q, eps * (Tti - d.Tsi) * Cmin, 1e-3 * Q);

        auto check = sngIN;
        check.resize(meridel::slots::oilh_bounds::kIn + 1);
        check[oin::kDuty] = static_cast<float>(Q);
        check[oin::kOilOutletT] = static_cast<float>(Tso);
        check[oin::kTubeOutletT] = static_cast<float>(Tto);
        if (tubeFluid == kSteam) check[oin::kTubeFlow] = o[oout::kTubeMassFlow];
        w.Rate("MakeOilHeaterRating", check, OilCheckValues());
        ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
        EXPECT_NEAR(w.sngOUT[oout::kMargin], 0.0, 5.0);

        // The slots of the other tube fluid stay unset.
        const auto& s = w.sngOUT;
        if (tubeFluid == kSteam) {
            EXPECT_EQ(s[oout::kTubeInletT], d.Tsat);
            for (int i : {15, 75, 76, 77, 78, 79, 91}) EXPECT_EQ(s[i], kUnset) << i;
            EXPECT_NEAR(s[oout::kSteamVelocity], s[oout::kTubeMassFlux] / s[89],
                        1e-4 * s[oout::kSteamVelocity]);
        } else {
            for (int i : {45, 46, 47, 86, 90, 96, 208}) EXPECT_EQ(s[i], kUnset) << i;
            EXPECT_NEAR(s[oout::kTubeMassFlow], check[oin::kTubeFlow] * s[oout::kTubeRho],
                        1e-5 * s[oout::kTubeMassFlow]);
        }
        EXPECT_EQ(s[oout::kTubeDpFactor], 1.0f);
        for (int i = 0; i <= 220; ++i) EXPECT_TRUE(std::isfinite(s[i])) << i;
    }
}

// The single-phase tube side against the hand calculation of its bends: half a reversal per pass
// at 0.75 velocity heads, and with four passes the return bends' own coefficient on top; the total
// is the sum of its parts times the multiplier of sngIN(101).
TEST(OilHeater, SinglePhaseBendsAndTotal) {
    for (const float passes : {2.0f, 4.0f, 6.0f}) {
        SCOPED_TRACE(passes);
        Model m = OilModel();
        m.refPasses = passes;
        auto sngIN = OilInputs(OilDuty{kTherminol66}, meridel::slots::oilh_bounds::kIn, m);
        sngIN[oin::kTubeDpFactor] = 2;
        OilWindow w;
        w.Select(kTherminol66);
        w.Rate("MakeOilHeaterRating", sngIN, OilCheckValues());
        ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
        const auto& o = w.sngOUT;
        const double G = o[oout::kTubeMassFlux], rho = o[oout::kTubeRho];
        const double head = G * G / (2 * rho);
        const double bends = 0.75 * passes / 2 * head + (passes == 4 ? 1.5 * head : 0.0);
        EXPECT_NEAR(o[39], bends, 1e-5 * bends);
        const double parts = o[39] + o[40] + o[41] + o[42] + o[48] + o[49];
        EXPECT_NEAR(o[oout::kTubeDpTotal], 2 * parts, 1e-5 * std::fabs(parts));
        // The mass velocity of one pass's tubes carries the mass flow.
        const double area = m.tubeCount / passes * 3.1415926 / 4 * m.dIn * m.dIn;
        EXPECT_NEAR(G, o[oout::kTubeMassFlow] / area, 1e-5 * G);
    }
}

// Tolerances of 0 never settle: 21 passes, and the last one missed its tolerances.
TEST(OilHeater, EffectivenessPassesRunOut) {
    auto sngIN = OilInputs(OilDuty{kTherminol66});
    sngIN[oin::kShellOutletTolerance] = 0;
    sngIN[oin::kTubeOutletTolerance] = 0;
    OilWindow w;
    w.Select(kTherminol66);
    w.Rate("MakeOilHeaterRating_NTU", sngIN, OilCheckValues());
    EXPECT_EQ(w.lngErr, 0) << w.sErrMsg;
    EXPECT_NE(w.sErrMsg.find("W0580_-1E+35_-1E+35_18/"), std::string::npos) << w.sErrMsg;
    EXPECT_NE(w.sErrMsg.find("W0581_-1E+35_-1E+35_18/"), std::string::npos) << w.sErrMsg;
}

// Blocking inputs of the oil heaters and the item each gives: the fouling limits read as
// percentages, two shell passes around four tube passes without an effectiveness relation.
struct Blocking {
    const char* name;
    const char* method;
    const char* item;  // the whole list, or its start when it ends with "_"
    void (*change)(std::vector<float>& sngIN, std::vector<float>& cv);
};

const Blocking kBlocking[] = {
    {"ThreeShellPasses", "MakeOilHeaterRating", "W5526_-1E+35_-1E+35_18/",
     [](std::vector<float>& s, std::vector<float>&) { s[oin::kBrinePasses] = 3; }},
    {"TubesBeyondTheShell", "MakeOilHeaterRating_NTU", "W5013_",
     [](std::vector<float>& s, std::vector<float>&) { s[oin::kTubeCount] = 2000; }},
    {"FoulingAboveItsLimit", "MakeOilHeaterRating", "W5518_25.0_20.0_25/",
     [](std::vector<float>& s, std::vector<float>&) { s[oin::kOilFouling] = 25; }},
    {"NegativeFouling", "MakeOilHeaterRating_NTU", "W5517_-1.0_0.0_25/",
     [](std::vector<float>& s, std::vector<float>&) { s[oin::kOilFouling] = -1; }},
    {"OilFlowAboveItsLimit", "MakeOilHeaterRating", "W5550_",
     [](std::vector<float>&, std::vector<float>& c) { c[hcv::kWaterFlowMax] = 0.001f; }},
    {"TwoShellPassesFourTubePasses", "MakeOilHeaterRating_NTU", "W5803_3_-1E+35_18/",
     [](std::vector<float>& s, std::vector<float>&) { s[oin::kBrinePasses] = 2; }},
    {"NoEffectiveTubeLength", "MakeOilHeaterRating", "W5510_2_2_14/",
     [](std::vector<float>& s, std::vector<float>&) { s[oin::kTubeDeadLength] = 2; }},
};

class OilHeaterBlocking : public ::testing::TestWithParam<Blocking> {};

TEST_P(OilHeaterBlocking, FirstItemEndsTheRating) {
    const Blocking b = GetParam();
    auto sngIN = OilInputs(OilDuty{kTherminol66});
    auto c = OilCheckValues();
    b.change(sngIN, c);
    OilWindow w;
    w.Select(kTherminol66);
    w.Rate(b.method, sngIN, c);
    EXPECT_EQ(w.lngErr, 500000) << w.sErrMsg;
    const std::string item = b.item;
    if (item.back() == '_')
        EXPECT_EQ(w.sErrMsg.rfind(item, 0), 0u) << w.sErrMsg;
    else
        EXPECT_EQ(w.sErrMsg, item);
    EXPECT_EQ(w.sngOUT[131], kUnset);
}

INSTANTIATE_TEST_SUITE_P(Inputs, OilHeaterBlocking, ::testing::ValuesIn(kBlocking),
                         [](const auto& info) { return std::string(info.param.name); });

// A fouling below the minimum warns in percent and rates on without an allowance.
TEST(OilHeater, FoulingBelowItsMinimumWarnsInPercent) {
    auto sngIN = OilInputs(OilDuty{kTherminol66}, meridel::slots::oilh_bounds::kIn);
    sngIN[oin::kOilFouling] = 1;
    auto c = OilCheckValues();
    c[hcv::kFoulingMin] = 5;
    OilWindow w;
    w.Select(kTherminol66);
    w.Rate("MakeOilHeaterRating", sngIN, c);
    EXPECT_EQ(w.lngErr, 0) << w.sErrMsg;
    EXPECT_NE(w.sErrMsg.find("W0017_1.0_5.0_25/"), std::string::npos) << w.sErrMsg;
}

// The fouling is judged as the items write it, in percent with one decimal against the limits 0
// and 20: 20.04 and a value a few float steps above 20 are written 20.0 and rate, 20.06 is written
// 20.1 and blocks; -0.04 is written 0.0, at the lowest fouling, and rates, -0.06 is written -0.1
// and blocks.
TEST(OilHeater, FoulingJudgedAsWrittenInPercent) {
    struct Case {
        float fouling;
        int32_t lngErr;
        std::string list;  // its fouling items
    };
    const Case cases[] = {
        {meridel::test::FloatSteps(20, 3, 21), 0, ""}, {20.04f, 0, ""},
        {20.06f, 500000, "W5518_20.1_20.0_25/"},       {-0.04f, 0, ""},
        {-0.06f, 500000, "W5517_-0.1_0.0_25/"},
    };
    OilWindow w;
    w.Select(kTherminol66);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fouling);
        auto sngIN = OilInputs(OilDuty{kTherminol66}, meridel::slots::oilh_bounds::kIn);
        sngIN[oin::kOilFouling] = c.fouling;
        w.Rate("MakeOilHeaterRating", sngIN, OilCheckValues());
        EXPECT_EQ(w.lngErr, c.lngErr) << w.sErrMsg;
        using meridel::test::ItemOf;
        const std::string foulingItems =
            ItemOf(w.sErrMsg, "W5517") + ItemOf(w.sErrMsg, "W0017") + ItemOf(w.sErrMsg, "W5518");
        EXPECT_EQ(foulingItems, c.list) << w.sErrMsg;
    }
}

// The effectiveness rating needs its tolerances beyond the evaporator's inputs: without them it
// fails before it presets a result.
TEST(OilHeater, EffectivenessWithoutItsTolerancesFailsFirst) {
    OilWindow w;
    w.Select(kTherminol66);
    w.Rate("MakeOilHeaterRating_NTU", OilInputs(OilDuty{kTherminol66}, meridel::slots::oilh_bounds::kIn),
           OilCheckValues());
    EXPECT_EQ(w.lngErr, 9) << w.sErrMsg;
    for (float v : w.sngOUT) EXPECT_EQ(v, 0.0f);
}

// A user-defined tube fluid is reused only with the same five values; other values are taken
// although the switch asks for reuse.
TEST(OilHeater, UserTubeFluidReusedOnlyWithItsOwnValues) {
    const OilDuty d{kUserFluid};
    auto sngIN = OilInputs(d, meridel::slots::oilh_bounds::kIn);
    sngIN[oin::kTubeFlow] = 0.007f;
    const float first[] = {2200, 0.11f, 900, 0.0012f, -20};
    const float second[] = {2400, 0.13f, 850, 0.0009f, -30};
    auto with = [&](const float(&v)[5], float reuse) {
        auto s = sngIN;
        for (int i = 0; i < 5; ++i) s[oin::kUserTubeCp + i] = v[i];
        s[oin::kReuseProperties] = reuse;
        return s;
    };
    OilWindow w;
    w.Select(kTherminol66);
    w.Rate("MakeOilHeaterRating", with(second, 0), OilCheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    const auto computed = w.sngOUT;
    EXPECT_EQ(computed[oout::kTubeRho], 850.0f);
    w.Rate("MakeOilHeaterRating", with(first, 0), OilCheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    w.Rate("MakeOilHeaterRating", with(second, 1), OilCheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    for (int i = 0; i <= 220; ++i) {
        if (i == 136) continue;  // the echo of the reuse switch
        EXPECT_EQ(w.sngOUT[i], computed[i]) << i;
    }
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A number as a print statement writes it: a blank before a number that is not negative, seven
// significant digits, exponent form from 1E+07 and below 1E-04, a trailing blank.
std::string Printed(float x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(x));
    return (x < 0 ? "" : " ") + std::string(text) + " ";
}

// The surface rating leaves its slots in oilh_dati.csv beside the module: one line per slot of
// sngOUT with the index, the input ("999" beyond sngIN) and the result.  With the smallest arrays
// the rating takes (sngIN to 101 for a library fluid, sngOUT to 208).
TEST(OilHeaterDump, EverySlotOfTheResultWithItsInput) {
    const fs::path dump = ModuleCopy::Folder() / "oilh_dati.csv";
    auto sngIN = OilInputs(OilDuty{kTherminol66}, meridel::slots::evap_bounds::kIn);
    sngIN[0] = 25.5f;
    OilWindow w;
    w.Select(kTherminol66);
    w.Rate("MakeOilHeaterRating", sngIN, OilCheckValues(), 208);
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;

    std::string expected;
    for (int i = 0; i <= 208; ++i)
        expected += " " + std::to_string(i) + " ," + (i <= 101 ? Printed(w.sngIN[i]) : std::string("999")) +
                    "," + Printed(w.sngOUT[i]) + "\r\n";
    const std::string text = ReadFile(dump);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.rfind(" 0 , 25.5 ,-1E+35 \r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n 102 ,999,-1E+35 \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n 46 , 0.015875 ,-1E+35 \r\n"), std::string::npos);  // the tube pitch, with its 0
    // Written through a temporary file that does not stay behind.
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(ModuleCopy::Folder()))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files,
              (std::set<std::string>{"libfluxen.so", "libmeridel.so", "libquantor.so", "oilh_dati.csv"}));
}

// A folder where the file cannot be written (a folder of that name stands in its way): the
// rating ends as it would, every result written, with the warning.
TEST(OilHeaterDump, UnwritableFileWarnsAndKeepsEveryResult) {
    const fs::path dump = ModuleCopy::Folder() / "oilh_dati.csv";
    const auto sngIN = OilInputs(OilDuty{kSteam}, meridel::slots::oilh_bounds::kIn);
    OilWindow w;
    w.Select(kSteam);
    w.Rate("MakeOilHeaterRating", sngIN, OilCheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    const auto written = w.sngOUT;
    const std::string list = w.sErrMsg;

    std::error_code ignored;
    fs::remove(dump, ignored);
    fs::create_directory(dump);
    w.Rate("MakeOilHeaterRating", sngIN, OilCheckValues());
    fs::remove_all(dump, ignored);
    EXPECT_EQ(w.lngErr, 0) << w.sErrMsg;
    EXPECT_EQ(w.sErrMsg, list + "W0560_-1E+35_-1E+35_18/");
    EXPECT_EQ(w.sngOUT, written);
}

}  // namespace
