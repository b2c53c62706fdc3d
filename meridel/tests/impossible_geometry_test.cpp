// The single-correlation methods by name refuse a geometry that cannot exist before anything is
// computed: a length, diameter, tube or pass count that is not above 0, or a dead length not
// below the tube length, ends the call with Invalid procedure call or argument (5) under the
// method's name, every output as it was.  Values that may be 0 (an unused base diameter, a flag)
// stay allowed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell_by_name.h"
#include "tube_test_support.h"

namespace {

// A call of a method with an input array: the array that rates, and one slot changed.
struct Case {
    const char* method;
    std::vector<double> in;
    std::size_t outSlots;
    int slot;
    double value;
    const char* name;
};

void ExpectRefused(automation::Object& calc, const Case& c) {
    const tube_test::Call ok = tube_test::CallByName(calc, c.method, c.in, c.outSlots);
    EXPECT_EQ(ok.lngErr, 0) << c.method << " as given: " << ok.sErrMsg;
    std::vector<double> in = c.in;
    in[c.slot] = c.value;
    const tube_test::Call r = tube_test::CallByName(calc, c.method, in, c.outSlots, "W0032_1_2_18/");
    EXPECT_EQ(r.lngErr, 5) << c.method << ", " << c.name;
    EXPECT_EQ(r.sErrMsg, "Invalid procedure call or argument\r\n" + std::string(c.method))
        << c.method << ", " << c.name;
    for (double v : r.out) EXPECT_EQ(v, -7.0) << c.method << ", " << c.name;
}

TEST(ImpossibleGeometry, TubeSideMethodsRefuseIt) {
    // R134a at 0 C: a two-phase drop over 3 m of a smooth 8.5 mm tube, a vapour drop, the vapour
    // coefficient and the dry-out qualities of that tube.
    const std::vector<double> twoPhase = {0, 1, 0, 3, 200, 0, 5, 40, 5, 0.2, 1.0, 0, 0, 5, 0.0085, 0, 0, 1};
    const std::vector<double> vapour = {0, 0, 0, 3, 0.0085, 0.0085, 0, 5, 40, 5, 0.2, 0, 0, 20, 81};
    std::vector<double> enhancedVapour = vapour;
    enhancedVapour[2] = 1;
    enhancedVapour[5] = 0.0095;
    const std::vector<double> suph = {0, 0, 300, 0, 0.0095, 0.0085, 0, 0};
    const std::vector<double> dryout = {0, 0, 200, 8000, 0, 0.0095, 0.0085};
    std::vector<double> enhancedDryout = dryout;
    enhancedDryout[4] = 1;
    const Case cases[] = {
        {"CalculateDPTUBE2ph", twoPhase, 3, 3, -3, "tube length -3 m"},
        {"CalculateDPTUBE2ph", twoPhase, 3, 3, 0, "tube length 0"},
        {"CalculateDPTUBE2ph", twoPhase, 3, 14, 0, "tip diameter 0"},
        {"CalculateDPTUBEsuph", vapour, 3, 3, -3, "tube length -3 m"},
        {"CalculateDPTUBEsuph", vapour, 3, 3, 0, "tube length 0"},
        {"CalculateDPTUBEsuph", vapour, 3, 4, -0.0085, "diameter -8.5 mm"},
        {"CalculateDPTUBEsuph", enhancedVapour, 3, 5, 0, "enhanced tube, base diameter 0"},
        {"CalculateALFAIsuph", suph, 1, 4, 0, "base diameter 0"},
        {"CalculateALFAIsuph", suph, 1, 5, -0.0085, "diameter -8.5 mm"},
        {"CalculateDryoutQuality", dryout, 6, 6, 0, "tip diameter 0"},
        {"CalculateDryoutQuality", enhancedDryout, 6, 5, -0.0095, "enhanced tube, base diameter -9.5 mm"},
    };
    for (const Case& c : cases)
        tube_test::WithModule(tube_test::kR134a_0, [&](automation::Object& calc) { ExpectRefused(calc, c); });

    // A smooth tube's unused base diameter stays allowed.
    std::vector<double> smooth = vapour;
    smooth[5] = 0;
    std::vector<double> smoothDryout = dryout;
    smoothDryout[5] = 0;
    tube_test::WithModule(tube_test::kR134a_0, [&](automation::Object& calc) {
        EXPECT_EQ(tube_test::CallByName(calc, "CalculateDPTUBEsuph", smooth, 3).lngErr, 0);
        EXPECT_EQ(tube_test::CallByName(calc, "CalculateDryoutQuality", smoothDryout, 6).lngErr, 0);
    });
}

TEST(ImpossibleGeometry, TwoPhaseCoefficientsRefuseIt) {
    // Slots 12 and 13: base and tip diameter (the base diameter also gives the tube length); slot
    // 18: the inner surface per metre.
    for (const char* method : {"CalculateALFAIvap", "CalculateALFAIcon"}) {
        for (const auto& change : {std::pair{12, 0.0}, std::pair{12, -0.0085}, std::pair{13, 0.0},
                                   std::pair{18, 0.0}, std::pair{18, -0.0267}}) {
            const int slot = change.first;
            const double value = change.second;
            tube_test::WithModule(tube_test::kR134a_0, [&](automation::Object& calc) {
                std::vector<double> in(25, 0.0);
                in[0] = 81;
                in[12] = in[13] = 0.0085;
                in[18] = 0.0267;
                in[slot] = value;
                const tube_test::Call r = tube_test::CallByName(calc, method, in, 1);
                EXPECT_EQ(r.lngErr, 5) << method << " slot " << slot;
                EXPECT_EQ(r.out[0], -7.0) << method << " slot " << slot;
            });
        }
    }
}

// Shell passes, tube diameters, shell and bundle diameters, pitch, tube count, baffle and hole
// diameters, the baffle spacings and (for the pressure drop) the nozzle diameters.
TEST(ImpossibleGeometry, ShellSideMethodsRefuseIt) {
    using namespace shell_test;
    const Duty water{0.02, &kWater, 12.5, 10.5, 1, 1};
    const std::vector<double> alfae = AlfaeInput(Plain(1), water, 0);
    const std::vector<double> dpshell = DpshellInput(Plain(1), water, 0, Factors{});
    const Case cases[] = {
        {"CalculateALFAE", alfae, 7, 8, 0, "no shell pass"},
        {"CalculateALFAE", alfae, 7, 12, -0.019, "base diameter -19 mm"},
        {"CalculateALFAE", alfae, 7, 16, 0, "shell diameter 0"},
        {"CalculateALFAE", alfae, 7, 17, 0, "pitch 0"},
        {"CalculateALFAE", alfae, 7, 20, -120, "-120 tubes"},
        {"CalculateALFAE", alfae, 7, 23, 0, "baffle diameter 0"},
        {"CalculateALFAE", alfae, 7, 29, -0.2, "central baffle spacing -0.2 m"},
        {"CalculateDPSHELL", dpshell, 26, 6, -1, "-1 shell pass"},
        {"CalculateDPSHELL", dpshell, 26, 11, 0, "base diameter 0"},
        {"CalculateDPSHELL", dpshell, 26, 19, 0, "no tubes"},
        {"CalculateDPSHELL", dpshell, 26, 28, 0, "central baffle spacing 0"},
        {"CalculateDPSHELL", dpshell, 26, 33, 0, "inlet nozzle 0"},
    };
    for (const Case& c : cases)
        WithModule([&](automation::Object& calc, TableFluid& library) {
            library.fluid = water.fluid;
            ExpectRefused(calc, c);
        });
}

// The overall coefficient of a bundle: 1 kW over 5 K on 100 tubes of 3 m (50 mm in the tube
// sheets) with 0.03 m2/m.
TEST(ImpossibleGeometry, OverallCoefficientRefusesIt) {
    struct Geometry {
        double surface, length, dead, tubes;
        const char* name;
    };
    const Geometry cases[] = {
        {0.03, -3, 0.05, 100, "tube length -3 m"},
        {0.03, 3, 3.5, 100, "dead length longer than the tube"},
        {0.03, 3, 3, 100, "dead length as long as the tube"},
        {0.03, 3, -0.05, 100, "negative dead length"},
        {0, 3, 0.05, 100, "no surface"},
        {0.03, 3, 0.05, -100, "-100 tubes"},
    };
    automation::Object calc = automation::CreateObjectFromDll(PROGRAM_DIR "libmeridel.so", "cSTEvapInside");
    double Q = 1000, dtml = 5, S = 0.03, L = 3, DL = 0.05, N = 100;
    int32_t lngErr = -1;
    std::string sErrMsg;
    EXPECT_NEAR(calc.call("CalculateOHTC", Q, dtml, S, L, DL, N, lngErr, sErrMsg).toDouble(),
                1000 / (2.95 * 0.03 * 100 * 5), 1e-9);
    EXPECT_EQ(lngErr, 0);
    for (const Geometry& g : cases) {
        S = g.surface, L = g.length, DL = g.dead, N = g.tubes;
        const double k = calc.call("CalculateOHTC", Q, dtml, S, L, DL, N, lngErr, sErrMsg).toDouble();
        EXPECT_EQ(lngErr, 5) << g.name;
        EXPECT_EQ(k, 0) << g.name;
        EXPECT_EQ(sErrMsg, "Invalid procedure call or argument\r\nCalculateOHTC") << g.name;
    }
}

}  // namespace
