// Shell-side heat-transfer coefficient by the Bell-Delaware method: the ideal Colburn factor
// against the published tube-bank table, the corrections, and CalculateALFAE called by name
// against the calculation worked by hand in the fixture.
#include <gtest/gtest.h>

#include "alfae.h"
#include "call_by_name.h"
#include "shell_by_name.h"

namespace {

using meridel::test::CallByName;
using namespace shell_test;

const std::string kEarlier = "W0032_1_2_18/";

TEST(Get_Ji, FollowsThePublishedTable) {
    const double P = 0.025;
    for (int layout : {1, 2, 3}) {
        for (double dEq : {0.019, 0.0173}) {
            for (double Re :
                 {5.0, 10.0, 55.0, 100.0, 640.0, 999.0, 1000.0, 4200.0, 9999.9, 10000.0, 85000.0}) {
                for (bool finned : {false, true}) {
                    int32_t lngErr = 3;
                    std::string sErrMsg = kEarlier;
                    const double ji = meridel::Get_Ji(P, dEq, Re, finned, layout, lngErr, sErrMsg);
                    EXPECT_NEAR(ji, IdealColburn(layout, P, dEq, Re, finned), 1e-14)
                        << layout << " " << Re << " " << finned;
                    EXPECT_EQ(lngErr, 0);
                    EXPECT_EQ(sErrMsg, kEarlier);
                }
            }
        }
    }
}

TEST(Get_Ji, PitchFactorOnlyInTheTurbulentRange) {
    int32_t lngErr = 0;
    std::string sErrMsg;
    // Just below 10000 the pitch factor is 1: the plain a1 Re^a2.
    EXPECT_DOUBLE_EQ(meridel::Get_Ji(0.025, 0.019, 9999.9, false, 1, lngErr, sErrMsg),
                     0.321 * std::pow(9999.9, -0.388));
    // From 10000 on (1.33 / (P/D))^(a3 / (1 + 0.14 Re^a4)).
    const double a = 1.45 / (1 + 0.14 * std::pow(10000, 0.519));
    EXPECT_DOUBLE_EQ(meridel::Get_Ji(0.025, 0.019, 10000, false, 1, lngErr, sErrMsg),
                     0.321 * std::pow(1.33 * 0.019 / 0.025, a) * std::pow(10000, -0.388));
    // A finned tube at Re 999 carries the laminar factor, at 1000 not.
    const double c = -5.83886E-7 * 999 * 999 + 0.0010171 * 999 + 0.566608;
    EXPECT_DOUBLE_EQ(meridel::Get_Ji(0.025, 0.019, 999, true, 1, lngErr, sErrMsg),
                     c * 0.593 * std::pow(999, -0.477));
    EXPECT_DOUBLE_EQ(meridel::Get_Ji(0.025, 0.019, 1000, true, 1, lngErr, sErrMsg),
                     0.321 * std::pow(1000, -0.388));
}

TEST(Get_Ji, NoFitForOtherLayouts) {
    for (double layout : {4.0, 0.0, 2.0006}) {
        int32_t lngErr = 0;
        std::string sErrMsg = kEarlier;
        EXPECT_EQ(meridel::Get_Ji(0.025, 0.019, 5000, false, layout, lngErr, sErrMsg), 0);
        EXPECT_EQ(lngErr, 9);
        EXPECT_EQ(sErrMsg, "Subscript out of range\r\nGet_Ji");
    }
}

TEST(Corrections, EdgesAndWarnings) {
    int32_t lngErr = 0;
    std::string sErrMsg;
    // Baffle cut: Jc whatever the cut, W0500 outside 15 to 45 per cent.
    EXPECT_DOUBLE_EQ(meridel::Get_JC(0.76, 20, lngErr, sErrMsg), 0.55 + 0.72 * 0.76);
    EXPECT_DOUBLE_EQ(meridel::Get_JC(0.76, 45, lngErr, sErrMsg), 0.55 + 0.72 * 0.76);
    EXPECT_EQ(sErrMsg, "");
    meridel::Get_JC(0.9, 12.345, lngErr, sErrMsg);
    meridel::Get_JC(0.9, 50, lngErr, sErrMsg);
    EXPECT_EQ(sErrMsg, "W0500_12.35_-1E+35_18/");  // once

    // Leakage: all by the shell gap (rs = 1) gives 1 - (1 - 0.44 - ...) ...
    sErrMsg.clear();
    EXPECT_DOUBLE_EQ(meridel::Get_JL(0.002, 0.0, 0.02, lngErr, sErrMsg), std::exp(-2.2 * 0.1));
    EXPECT_DOUBLE_EQ(meridel::Get_JL(0.001, 0.003, 0.02, lngErr, sErrMsg),
                     0.44 * 0.75 + (1 - 0.44 * 0.75) * std::exp(-2.2 * 0.2));
    EXPECT_EQ(sErrMsg, "");
    const double jlLow = 0.44 * 0.5 + (1 - 0.44 * 0.5) * std::exp(-2.2 * 1.0);
    EXPECT_DOUBLE_EQ(meridel::Get_JL(0.01, 0.01, 0.02, lngErr, sErrMsg), jlLow);
    meridel::Get_JL(0.02, 0.02, 0.02, lngErr, sErrMsg);
    EXPECT_EQ(sErrMsg, "W0501_" + Fixed2(jlLow) + "_0.6_18/");

    // Bypass: rss of exactly 0.5 gives 1, which can still be below the bound for a wide bypass.
    sErrMsg.clear();
    EXPECT_EQ(meridel::Get_JB(0.01, 0.02, 500, 2, 4, lngErr, sErrMsg), 1.0);
    EXPECT_EQ(sErrMsg, "");
    EXPECT_EQ(meridel::Get_JB(0.04, 0.02, 500, 2, 4, lngErr, sErrMsg), 1.0);  // Fsbp 2: bound 2.2573
    EXPECT_EQ(sErrMsg, "W0502_1.00_2.26_18/");
    sErrMsg.clear();
    const double fsbp = 0.25, rss = 0.1;
    EXPECT_DOUBLE_EQ(meridel::Get_JB(0.005, 0.02, 101, 1, 10, lngErr, sErrMsg),
                     std::exp(-1.25 * fsbp * (1 - std::pow(2 * rss, 0.333))));
    EXPECT_DOUBLE_EQ(meridel::Get_JB(0.005, 0.02, 100, 1, 10, lngErr, sErrMsg),
                     std::exp(-1.35 * fsbp * (1 - std::pow(2 * rss, 0.333))));

    // Laminar flow: Jrr up to Re 20, a blend up to 100, 1 above; held at 0.4.
    sErrMsg.clear();
    const double jrr = 1.51 / std::pow((10 + 2) * (8 + 1), 0.18);
    EXPECT_DOUBLE_EQ(meridel::Get_JR(10, 2, 8, 20, lngErr, sErrMsg), jrr);
    EXPECT_DOUBLE_EQ(meridel::Get_JR(10, 2, 8, 60, lngErr, sErrMsg), jrr + (20.0 - 60) / 80 * (jrr - 1));
    EXPECT_DOUBLE_EQ(meridel::Get_JR(10, 2, 8, 100, lngErr, sErrMsg), 1.0);
    EXPECT_EQ(meridel::Get_JR(10, 2, 8, 101, lngErr, sErrMsg), 1.0);
    EXPECT_EQ(sErrMsg, "");
    EXPECT_EQ(meridel::Get_JR(60, 20, 40, 10, lngErr, sErrMsg), 0.4);
    EXPECT_EQ(meridel::Get_JR(80, 20, 40, 10, lngErr, sErrMsg), 0.4);
    const double jrLow = 1.51 / std::pow(80.0 * 41, 0.18);
    EXPECT_EQ(sErrMsg, "W0503_" + Fixed2(jrLow) + "_0.4_18/");
    // Judged as the item writes the factor: 1.51 / (40 x 41)^0.18 = 0.3984 is written 0.40, at the
    // floor 0.4, and held there without an item; 1.51 / (45 x 40)^0.18 = 0.3918 (0.39) is told.
    sErrMsg.clear();
    const double jrAtFloor = 1.51 / std::pow(40.0 * 41, 0.18);
    ASSERT_GT(jrAtFloor, 0.395);
    ASSERT_LT(jrAtFloor, 0.4);
    EXPECT_EQ(meridel::Get_JR(30, 10, 40, 10, lngErr, sErrMsg), 0.4);
    EXPECT_EQ(sErrMsg, "");
    EXPECT_EQ(meridel::Get_JR(35, 10, 39, 10, lngErr, sErrMsg), 0.4);
    EXPECT_EQ(sErrMsg, "W0503_0.39_0.4_18/");

    // End spacings: 1 for equal spacings, exponent 0.6 from Re 100 on, 0.33 below.
    EXPECT_DOUBLE_EQ(meridel::Get_JS(8, 0.25, 0.25, 0.25, 500, lngErr, sErrMsg), 1.0);
    EXPECT_DOUBLE_EQ(meridel::Get_JS(8, 0.25, 0.3, 0.35, 100, lngErr, sErrMsg),
                     (7 + std::pow(1.2, 0.4) + std::pow(1.4, 0.4)) / (7 + 1.2 + 1.4));
    EXPECT_DOUBLE_EQ(meridel::Get_JS(8, 0.25, 0.3, 0.35, 99, lngErr, sErrMsg),
                     (7 + std::pow(1.2, 0.67) + std::pow(1.4, 0.67)) / (7 + 1.2 + 1.4));
    EXPECT_EQ(lngErr, 0);
}

// Operating points of the by-name cases.
struct Case {
    const char* what;
    Bundle bundle;
    Duty duty;
};

const Case kCases[] = {
    {"plain, water, 30 degrees, turbulent", Plain(1), {0.02, &kWater, 12.5, 10.5, 1, 1}},
    {"plain, water, two passes", Plain(2), {0.012, &kWater, 12.5, 10.5, 2, 2}},
    {"low-finned, glycol, 45 degrees", LowFinned(3), {0.02, &kGlycol, -2.07577786, -5.07577786, 1, 1}},
    {"low-finned, glycol, laminar", LowFinned(1), {0.0012, &kGlycol, -2.07577786, -5.07577786, 2, 1}},
    {"plain, glycol, 90 degrees, creeping flow",
     Plain(2),
     {0.0003, &kGlycol, -0.0757778608, -5.07577786, 1, 1}},
    {"plain, glycol, wall below the freezing point", Plain(1), {0.01, &kGlycol, -2.07577786, -20, 1, 1}},
    {"plain, water, wall below the freezing point", Plain(3), {0.02, &kWater, 10.5, -1, 1, 1}},
};

TEST(CalculateALFAE, ByNameEqualsTheHandCalculation) {
    WithModule([](automation::Object& o, TableFluid& library) {
        for (const auto& c : kCases) {
            library.fluid = c.duty.fluid;
            const CoefficientBD expected = HandCoefficientBD(c.bundle, int(c.bundle.layout), c.duty);
            std::vector<double> in = AlfaeInput(c.bundle, c.duty, 0);
            const auto [out, lngErr, sErrMsg] = CallByName(o, "CalculateALFAE", in, 7, kEarlier, -1.0);
            ASSERT_EQ(lngErr, 0) << c.what << ": " << sErrMsg;
            EXPECT_EQ(sErrMsg, kEarlier + expected.warnings) << c.what;
            ExpectSlot(out, 0, expected.alfa, c.what);
            ExpectSlot(out, 1, expected.ji, c.what);
            ExpectSlot(out, 2, expected.jb, c.what);
            ExpectSlot(out, 3, expected.jc, c.what);
            ExpectSlot(out, 4, expected.jl, c.what);
            ExpectSlot(out, 5, expected.jr, c.what);
            ExpectSlot(out, 6, expected.js, c.what);
            for (int slot = 2; slot <= 6; ++slot) {
                EXPECT_GT(out[slot], 0) << c.what << " " << slot;
                EXPECT_LE(out[slot], 1.2) << c.what << " " << slot;
            }
        }
    });
}

TEST(CalculateALFAE, UserFluidAsksTheLibraryNothing) {
    WithModule([](automation::Object& o, TableFluid& library) {
        // Code 9999 with the water state of 12.5 degrees typed in: the wall viscosity is the bulk one.
        Bundle b = Plain(1);
        Duty water{0.02, &kWater, 12.5, 10.5, 1, 1};
        std::vector<double> in = AlfaeInput(b, water, 0);
        const State& s = kWater.at(12.5);
        in[1] = s.rho;
        in[2] = s.cp;
        in[3] = s.k;
        in[4] = s.mu / 1000;
        in[33] = 9999;
        const auto [out, lngErr, sErrMsg] = CallByName(o, "CalculateALFAE", in, 7, "", 0.0);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_TRUE(library.queries.empty());
        water.selector = 0;  // mu / mu wall = 1
        ExpectSlot(out, 0, HandCoefficientBD(b, 1, water).alfa, "user fluid");
    });
}

TEST(CalculateALFAE, SixtyDegreeLayoutIsRatedAsThirty) {
    // A layout of 60 degrees has no Bell-Delaware fit: the method rates it as 30 degrees, with
    // W0540, instead of failing on the coefficient table.
    WithModule([](automation::Object& o, TableFluid&) {
        Bundle b = Plain(4);
        const Duty d{0.02, &kWater, 12.5, 10.5, 1, 1};
        std::vector<double> in = AlfaeInput(b, d, 0);
        const auto [out, lngErr, sErrMsg] = CallByName(o, "CalculateALFAE", in, 7, "", 0.0);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        b.layout = 1;
        const CoefficientBD expected = HandCoefficientBD(b, 1, d);
        EXPECT_EQ(sErrMsg, "W0540_-1E+35_-1E+35_18/" + expected.warnings);
        ExpectSlot(out, 0, expected.alfa, "60 degrees");
        ExpectSlot(out, 1, expected.ji, "60 degrees");
    });
}

TEST(CalculateALFAE, Failures) {
    WithModule([](automation::Object& o, TableFluid& library) {
        struct Failure {
            const char* what;
            double method, layout, dOtl;
            int32_t lngErr;
            std::string sErrMsg;
        };
        const Failure failures[] = {
            {"Wills-Johnston has no coefficient", 1, 1, 0.43, 500000, "W5501_1.0_-1E+35_18/"},
            {"no method", 0.5, 1, 0.43, 500000, "W5500_0.5_-1E+35_18/"},
            {"no layout", 0, 5, 0.43, 500000, "W5524_5.0_-1E+35_18/"},
            // The cut line's window height from where it meets the tube field's centre circle,
            // (Db - (Dotl - Dtip)) / 2 = (0.445 - 0.181) / 2, to half the baffle.
            {"cut outside the bundle", 0, 1, 0.2, 500000, "W5594_0.09_0.132_11_0.2225_25_at least_below/"},
        };
        for (const auto& f : failures) {
            Bundle b = Plain(f.layout);
            b.dotl = f.dOtl;
            std::vector<double> in = AlfaeInput(b, {0.02, &kWater, 12.5, 10.5, 1, 1}, f.method);
            const auto [out, lngErr, sErrMsg] = CallByName(o, "CalculateALFAE", in, 7, kEarlier, -2.0);
            EXPECT_EQ(lngErr, f.lngErr) << f.what;
            EXPECT_EQ(sErrMsg, f.sErrMsg) << f.what;
            EXPECT_EQ(out[0], -2.0) << f.what;
        }
        // A fluid-library failure while the range of the bulk temperature it refused is sought ends
        // the call under the input judge's name (the fixture's library knows no table ends).
        library.fluid = &kGlycol;
        std::vector<double> in = AlfaeInput(Plain(1), {0.02, &kWater, 12.5, 10.5, 1, 1}, 0);
        std::vector<double> out(7);
        int32_t lngErr = 0;
        std::string sErrMsg;
        o.call("CalculateALFAE", in, out, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 1020);
        EXPECT_EQ(sErrMsg, "[FLUXEN.DLL] You try to get an invalid property!\r\nCheckInputDomains");
        // A short input array is an out-of-range subscript.
        in.resize(30);
        o.call("CalculateALFAE", in, out, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 9);
        EXPECT_EQ(sErrMsg, "Subscript out of range\r\nCalculateALFAE");
    });
}

// Bundles whose corrections leave the coefficient below 0, a shell side without heat transfer: 20
// tubes with 18 in a baffle window (the baffle-cut factor Jc below 0), and a baffle count of 0 with
// inlet and outlet spacings of 0.07 m beside a central one of 0.25 m (the end-spacing factor Js
// below 0).  The method blocks naming the coefficient, the hand calculation's value, and writes
// none.  With 8 tubes in a window, or the fixture's end spacings, the same bundles transfer.
TEST(CalculateALFAE, CoefficientNotAbove0Blocks) {
    struct Case {
        const char* what;
        Bundle below, above;
        double CoefficientBD::*factor;
    };
    Bundle windowFull = Plain(1);
    windowFull.nt = 20;
    windowFull.ntw = 18;
    Bundle fewerInTheWindow = windowFull;
    fewerInTheWindow.ntw = 8;
    Bundle noBaffle = Plain(1);
    noBaffle.nb = 0;
    Bundle shortEnds = noBaffle;
    shortEnds.l1 = shortEnds.l4 = 0.05;
    shortEnds.l2 = shortEnds.l5 = 0.02;
    const Case cases[] = {
        {"18 of 20 tubes in a window", windowFull, fewerInTheWindow, &CoefficientBD::jc},
        {"no baffle, short end spacings", shortEnds, noBaffle, &CoefficientBD::js},
    };
    WithModule([&](automation::Object& o, TableFluid&) {
        const Duty d{0.02, &kWater, 12.5, 10.5, 1, 1};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const CoefficientBD below = HandCoefficientBD(c.below, 1, d);
            ASSERT_LT(below.*c.factor, 0);
            ASSERT_LT(below.alfa, 0);
            const auto [out, lngErr, sErrMsg] =
                CallByName(o, "CalculateALFAE", AlfaeInput(c.below, d, 0), 7, kEarlier, -2.0);
            EXPECT_EQ(lngErr, 500000);
            EXPECT_EQ(sErrMsg, "W5611_" + Fixed2(below.alfa) + "_-1E+35_10/");
            EXPECT_EQ(out[0], -2.0);

            const CoefficientBD above = HandCoefficientBD(c.above, 1, d);
            const auto [rated, status, items] =
                CallByName(o, "CalculateALFAE", AlfaeInput(c.above, d, 0), 7, kEarlier, -2.0);
            ASSERT_EQ(status, 0) << items;
            ExpectSlot(rated, 0, above.alfa, c.what);
        }
    });
}

TEST(CalculateALFAE, LowFactorProductWarns) {
    // A short baffle cut, wide clearances and no sealing strips in laminar glycol flow: the
    // corrections multiply to less than 0.5, and each warning is appended once however often
    // the coefficient is asked.
    WithModule([](automation::Object& o, TableFluid& library) {
        library.fluid = &kGlycol;
        Bundle b = Plain(1);
        b.db = 0.435;      // 15 mm shell-to-baffle clearance
        b.hw = 0.0465;     // cut of 12 % of the shell
        b.dhole = 0.0215;  // loose tube holes
        b.dotl = 0.38;     // wide bundle bypass
        b.nss = 0;
        const Duty d{0.0003, &kGlycol, -2.07577786, -5.07577786, 1, 1};
        const CoefficientBD expected = HandCoefficientBD(b, 1, d);
        for (const char* code : {"W0500", "W0501", "W0502", "W0504"})
            ASSERT_NE(expected.warnings.find(code), std::string::npos) << code;
        std::vector<double> in = AlfaeInput(b, d, 0);
        std::vector<double> out(7);
        int32_t lngErr = 0;
        std::string sErrMsg;
        for (int call = 0; call < 2; ++call) o.call("CalculateALFAE", in, out, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(sErrMsg, expected.warnings);
        ExpectSlot(out, 0, expected.alfa, "low factors");
        ExpectSlot(out, 4, expected.jl, "low factors");
    });
}

}  // namespace
