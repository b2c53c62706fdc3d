// The two oil-heater ratings by name: Dowtherm Q heated on the shell side by condensing steam or by
// Therminol 66 in the tubes.  The effectiveness rating's duty against both balances worked out
// from the reference tables, the surface rating at the temperatures and duty it found, the
// blocking inputs, the reuse of a user-defined tube fluid, and the internal results file.
//
// The surface rating writes its file into the folder of the module file, so these tests rate with
// a copy of the module in a folder of their own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "evap_fixture.h"
#include "meridel/hp_rating_slots.h"

namespace {

namespace fs = std::filesystem;
using namespace evap_test;
namespace oin = meridel::slots::oilh_in;
namespace oout = meridel::slots::oilh_out;
namespace hcv = meridel::slots::hp_cv;
using meridel::test::BrineTable;

constexpr int32_t kSteam = 46, kTherminol66 = 30, kDowthermQ = 31, kUserFluid = 9999;

// A copy of the module with its math and fluid libraries in a folder of this test process,
// removed when the process ends.
class ModuleCopy {
  public:
    static const fs::path& Folder() {
        static const ModuleCopy copy;
        return copy.folder_;
    }

  private:
    ModuleCopy() {
        std::random_device rd;
        folder_ = fs::temp_directory_path() /
                  ("oil_heater_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        fs::create_directories(folder_);
        for (const char* file : {"libmeridel.so", "libquantor.so", "libfluxen.so"})
            fs::copy_file(std::string(PROGRAM_DIR) + file, folder_ / file);
    }
    ~ModuleCopy() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path folder_;
};

// The module object of a caller rating oil heaters; the arrays are sized by the caller.
struct OilWindow {
    OilWindow() {
        o = automation::CreateObjectFromDll((ModuleCopy::Folder() / "libmeridel.so").string(),
                                            "cSTEvapInside");
        o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
        if (lngErr != 0) throw std::runtime_error(sErrMsg);
    }
    void Select(int32_t tubeFluid, int32_t oil = kDowthermQ) {
        int16_t tube = 2, shell = 1;
        o.call("SetFluid_CAS", tubeFluid, kUnset, tube, lngErr, sErrMsg);
        o.call("SetFluid_CAS", oil, kUnset, shell, lngErr, sErrMsg);
    }
    void Rate(const char* method, std::vector<float> inputs, std::vector<float> checks, int outBound = 220) {
        sngIN = std::move(inputs);
        sngCheckValue = std::move(checks);
        sngOUT.assign(outBound + 1, 0.0f);
        sErrMsg.clear();
        o.call(method, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
    }

    automation::Object o;
    std::vector<float> sngIN, sngCheckValue, sngOUT;
    int32_t lngErr = -1;
    std::string sErrMsg;
};

// One oil heater duty: Dowtherm Q from 40 to 80 C, steam condensing at 150 C or Therminol 66
// cooled from 200 to 170 C, in the evaporator model of the fixture.
struct OilDuty {
    int32_t tubeFluid;
    float duty = 380000, Tsi = 40, Tso = 80, Tsat = 150, Tti = 200, Tto = 170;
};

double OilFlow(const OilDuty& d) {
    const BrineTable t("DowQ", 0.0);
    const double Tm = (d.Tsi + d.Tso) / 2;
    return d.duty / (t.at(Tm, "rho") * t.at(Tm, "cp") * (d.Tso - d.Tsi));
}
double TherminolFlow(const OilDuty& d) {
    const BrineTable t("T66", 0.0);
    const double Tm = (d.Tti + d.Tto) / 2;
    return d.duty / (t.at(Tm, "rho") * t.at(Tm, "cp") * (d.Tti - d.Tto));
}
double LatentHeat(double T) {
    const auto& steam = fluid_tables::R718();
    return steam.sat.at("T", T, "h_vap") - steam.sat.at("T", T, "h_liq");
}

// The evaporator model of the fixture with tube-side connections for the heating fluid: 80 mm
// in, 54 mm out.
Model OilModel() {
    Model m;
    m.refIn = 0.08f;
    m.refOut = 0.054f;
    return m;
}

// sngIN 0 to `bound` as a caller fills it: the model's geometry, the oil heater's thermal inputs,
// switches and factors; the tolerances of the effectiveness rating (0.01 K) when the array
// reaches them.
std::vector<float> OilInputs(const OilDuty& d, int bound = meridel::slots::oilh_bounds::kInNTU,
                             const Model& m = OilModel()) {
    const Duty geometry{&fluid_tables::R134a(), 1, kUnset, "Water", 100000, 12, 7, 2};
    std::vector<float> s = Inputs(m, geometry);
    s.resize(bound + 1, kUnset);
    s[oin::kOilCode] = kDowthermQ;
    s[oin::kTubeFluidCode] = static_cast<float>(d.tubeFluid);
    s[oin::kEcho16] = 7;
    s[oin::kDuty] = d.duty;
    s[oin::kOilInletT] = d.Tsi;
    s[oin::kOilOutletT] = d.Tso;
    s[oin::kOilFlow] = static_cast<float>(OilFlow(d));
    s[oin::kOilFouling] = 5;  // %
    s[oin::kTubeInletP] = 500000;
    s[oin::kSteamT] = d.Tsat;
    s[oin::kTubeInletT] = d.Tti;
    s[oin::kTubeOutletT] = d.Tto;
    s[oin::kTubeFlow] =
        static_cast<float>(d.tubeFluid == kSteam ? d.duty / LatentHeat(d.Tsat) : TherminolFlow(d));
    s[oin::kTubeEvapHtcMethod] = 0;
    s[oin::kTubeTwoPhaseDpMethod] = 0;
    s[oin::kTubeVapourHtcMethod] = 0;
    s[oin::kTubeDpFactor] = 1;
    if (bound >= oin::kTubeOutletTolerance) {
        s[oin::kShellOutletTolerance] = 0.01f;
        s[oin::kTubeOutletTolerance] = 0.01f;
    }
    return s;
}
// Oil-heater check values: fouling as a percentage allowance from 0 to 20 %.
std::vector<float> OilCheckValues() {
    std::vector<float> c(26, 0.0f);
    c[hcv::kFoulingMin] = 0;
    c[hcv::kFoulingMax] = 20;
    c[hcv::kQualityIntervals] = 10;
    c[hcv::kWaterFlowMax] = 0.05f;
    return c;
}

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
