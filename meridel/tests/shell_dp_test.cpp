// Shell-side pressure drop: the Bell-Delaware corrections and friction factor, and
// CalculateDPSHELL called by name for both methods against the calculation worked by hand in the
// fixture.
#include <gtest/gtest.h>

#include "call_by_name.h"
#include "dp_shell.h"
#include "shell_by_name.h"

namespace {

using meridel::test::CallByName;
using namespace shell_test;

// A list that already holds one item when the method is called. A call that succeeds has to keep
// it and append its own warnings after it; a blocking one replaces it, which is why the blocking
// expectations below do not contain it.
const std::string kEarlier = "W0032_1_2_18/";

// Compares the module's friction factor with the fixture's own copy of the table. The Reynolds
// numbers sit on both sides of the row bounds, 99 and 100 or 9999.9 and 10000, so a bound given to
// the wrong row shows up; 1000 is tested on the bound itself.
TEST(Get_FFi, FollowsThePublishedTable) {
    for (int layout : {1, 2, 3}) {
        for (double Re : {5.0, 10.0, 99.0, 100.0, 640.0, 1000.0, 9999.9, 10000.0, 85000.0}) {
            for (bool finned : {false, true}) {
                // Starts from a nonzero code, so the check for 0 below proves that a successful
                // call resets it.
                int32_t lngErr = 3;
                std::string sErrMsg;
                EXPECT_NEAR(meridel::Get_FFi(0.025, 0.0173, Re, finned, layout, lngErr, sErrMsg),
                            IdealFriction(layout, 0.025, 0.0173, Re, finned), 1e-13)
                    << layout << " " << Re << " " << finned;
                EXPECT_EQ(lngErr, 0);
            }
        }
    }
    // Layout 4 has no column in the friction table. The call returns 0 with error 9, and the
    // method's name is appended to the message after a line break.
    int32_t lngErr = 0;
    std::string sErrMsg;
    EXPECT_EQ(meridel::Get_FFi(0.025, 0.019, 5000, false, 4, lngErr, sErrMsg), 0);
    EXPECT_EQ(lngErr, 9);
    EXPECT_EQ(sErrMsg, "Subscript out of range\r\nGet_FFi");
}

TEST(Corrections, ReynoldsFactors) {
    struct Case {
        double Re, res, pass;
    };
    // The Reynolds numbers lie on the bounds of the piecewise formulas, where the two branches
    // differ slightly. At 400 the linear branch gives 2 - 0.00125 * 400 = 1.5 while the cubic
    // would give about 1.4735; at 4000 the cubic would give 0.9936, but the factor is already 1.
    const Case cases[] = {
        {0, 2, 3},
        {400, 1.5, 3 + 0.0004 * 400},
        {1000, -3.0524E-11 * 1e9 + 2.3601E-7 * 1e6 - 0.00062965 * 1000 + 1.6896, 3.4},
        {2000, -3.0524E-11 * 8e9 + 2.3601E-7 * 4e6 - 0.00062965 * 2000 + 1.6896, 3.8},
        {3999, -3.0524E-11 * std::pow(3999, 3) + 2.3601E-7 * 3999 * 3999 - 0.00062965 * 3999 + 1.6896,
         3.7958 + 2.0833E-6 * 3999},
        {4000, 1, 3.7958 + 2.0833E-6 * 4000},
        {50000, 1, 3.7958 + 2.0833E-6 * 50000},
        {50001, 1, 3.9},
    };
    for (const auto& c : cases) {
        int32_t lngErr = 0;
        std::string sErrMsg;
        EXPECT_NEAR(meridel::Get_Correction_REs(c.Re, lngErr, sErrMsg), c.res, 1e-12) << c.Re;
        EXPECT_NEAR(meridel::Get_CorrectionRePass(c.Re), c.pass, 1e-12) << c.Re;
    }
}

TEST(Corrections, EndZoneBypassLeakage) {
    int32_t lngErr = 0;
    std::string sErrMsg;
    // End zones: exponent 2 - 0.2 from Re 100 on, 2 - 1 below.
    EXPECT_DOUBLE_EQ(meridel::Get_RS(0.25, 0.3, 0.35, 100, lngErr, sErrMsg),
                     std::pow(0.25 / 0.35, 1.8) + std::pow(0.25 / 0.3, 1.8));
    // Below Re 100 the exponent 2 - 1 is 1, so the two spacing ratios are simply added.
    EXPECT_DOUBLE_EQ(meridel::Get_RS(0.25, 0.3, 0.35, 99, lngErr, sErrMsg), 0.25 / 0.35 + 0.25 / 0.3);
    // Bypass: 3.7 above Re 100, 4.5 up to it; no correction from rss 0.5 on.
    EXPECT_DOUBLE_EQ(meridel::Get_RB(0.005, 0.02, 101, 1, 10, lngErr, sErrMsg),
                     std::exp(-3.7 * 0.25 * (1 - std::pow(0.2, 0.333))));
    // The area ratio is 0.005 / 0.02 = 0.25 and rss is 1 / 10 = 0.1, which enters doubled as 0.2.
    // Re 100 itself still takes the factor 4.5.
    EXPECT_DOUBLE_EQ(meridel::Get_RB(0.005, 0.02, 100, 1, 10, lngErr, sErrMsg),
                     std::exp(-4.5 * 0.25 * (1 - std::pow(0.2, 0.333))));
    // Here rss is 5 / 10 = 0.5, exactly on the limit, so the result must be 1 without rounding.
    EXPECT_EQ(meridel::Get_RB(0.005, 0.02, 100, 5, 10, lngErr, sErrMsg), 1.0);
    // Leakage: rs 0.25, rlm 0.2.
    EXPECT_DOUBLE_EQ(meridel::Get_RL(0.001, 0.003, 0.02, lngErr, sErrMsg),
                     std::exp(-1.33 * 1.25 * std::pow(0.2, 0.8 - 0.15 * 1.25)));
    EXPECT_EQ(lngErr, 0);
}

// The warnings the velocity checks append for a cross-flow and two nozzle velocities.
std::string VelocityWarnings(double cross, const Nozzles& n) {
    // The order of the items matters because the tests compare the whole message: cross flow
    // first, then inlet, then outlet. The comparisons are strict, so a velocity exactly on a limit
    // adds nothing.
    std::string w;
    if (cross < 0.4) w += "W0037_" + Held(cross) + "_0.40_16/";
    if (cross > 1.6) w += "W0038_" + Held(cross) + "_1.60_16/";
    if (n.velIn > 1.85) w += "W0820_" + Held(n.velIn) + "_1.85_16/";
    if (n.velOut > 1.85) w += "W0821_" + Held(n.velOut) + "_1.85_16/";
    return w;
}

struct Case {
    const char* what;
    Bundle bundle;
    Duty duty;
    Factors factors;
};

// Takes the bundle by value and gives both nozzles one diameter. At 0.02 m3/s the default 0.1 m
// gives 2.55 m/s, above the 1.85 limit at both nozzles, while the fixture's own 0.15 and 0.125 m
// give 1.13 and 1.63 m/s and stay below it.
Bundle SmallNozzles(Bundle b, double d = 0.1) {
    b.dNozzleIn = d;
    b.dNozzleOut = d;
    return b;
}

// The laminar case needs its 0.04 m nozzles: at 0.0006 m3/s they keep the nozzle Reynolds number
// near 4280, whereas 0.15 m would give about 1140, outside the turbulent range HandNozzles covers.
// Its bundle Reynolds number is about 86. The case with the wall at -20 uses the state 0.2 K above
// the glycol's freezing point.
const Case kBellDelaware[] = {
    {"plain, water, 30 degrees", Plain(1), {0.02, &kWater, 12.5, 10.5, 1, 1}, {}},
    {"plain, water, 90 degrees, two passes",
     Plain(2),
     {0.012, &kWater, 12.5, 10.5, 2, 2},
     {1.1, 0.1, 3.0, 1.2}},
    {"low-finned, glycol, 45 degrees", LowFinned(3), {0.028, &kGlycol, -2.07577786, -5.07577786, 1, 1}, {}},
    {"low-finned, glycol, slow, small nozzles",
     SmallNozzles(LowFinned(1)),
     {0.02, &kGlycol, -0.0757778608, -2.07577786, 2, 1},
     {1.0, 0.2, 3.0, 1.0}},
    {"plain, glycol, two passes, wall below freezing",
     Plain(1),
     {0.009, &kGlycol, -2.07577786, -20, 1, 2},
     {1.0, 0.1, 2.5, 1.0}},
    // Below Re 100: no turbulent window term, the laminar bypass and end-zone exponents.
    {"plain, glycol, 90 degrees, laminar",
     SmallNozzles(Plain(2), 0.04),
     {0.0006, &kGlycol, -2.07577786, -5.07577786, 1, 1},
     {}},
    {"multiplier on the total 0", Plain(1), {0.02, &kWater, 12.5, 10.5, 1, 1}, {0.0, 0.1, 3.0, 1.0}},
};

TEST(CalculateDPSHELL, BellDelawareByNameEqualsTheHandCalculation) {
    WithModule([](automation::Object& o, TableFluid& library) {
        for (const auto& c : kBellDelaware) {
            library.fluid = c.duty.fluid;
            const Bundle& b = c.bundle;
            const PressureDropBD e =
                HandPressureDropBD(b, int(b.layout), c.duty, c.factors.frictionCF, c.factors.kTurn);
            const State& s = c.duty.fluid->at(c.duty.tBulk);
            const Nozzles n = HandNozzles(b, c.duty.volumeFlow * s.rho, s.rho, s.mu / 1000, c.factors.sigma);
            std::vector<double> in = DpshellInput(b, c.duty, 0, c.factors);
            // Method 0 selects Bell-Delaware. The 26 output slots start at -3.0, so a slot the
            // method does not write can be told from one it sets to 0.
            const auto [out, lngErr, sErrMsg] = CallByName(o, "CalculateDPSHELL", in, 26, kEarlier, -3.0);
            ASSERT_EQ(lngErr, 0) << c.what << ": " << sErrMsg;
            EXPECT_EQ(sErrMsg, kEarlier + VelocityWarnings(e.vel, n)) << c.what;
            // The multiplier on the total covers the nozzles and the pass turns as well as the
            // bundle, but the single parts reported in the later slots stay without it.
            const double total = (e.passTurn + e.bundle + n.dpIn + n.dpOut) * c.factors.totalCF;
            if (total == 0) {
                EXPECT_EQ(out[0], 0) << c.what;
            } else {
                ExpectSlot(out, 0, total, c.what);
            }
            EXPECT_EQ(out[1], c.factors.totalCF);
            // Listed in slot order from slot 2, hence the offset in the loop: dpIn is slot 2, the
            // bundle is slot 12 and the Reynolds correction is slot 20. With one pass the
            // pass-turn loss in slot 13 is exactly 0, which is why zeros are compared on their
            // own.
            const double expected[] = {n.dpIn, n.reIn, n.velIn, n.dpOut,  n.reOut,    n.velOut, e.dpbi,
                                       e.dpc,  e.dpw,  e.dpe,   e.bundle, e.passTurn, e.rb,     e.rl,
                                       e.rs,   e.fi,   e.Re,    e.vel,    e.corrREs};
            for (int slot = 2; slot <= 20; ++slot) {
                if (expected[slot - 2] == 0)
                    EXPECT_EQ(out[slot], 0) << c.what << ", slot " << slot;
                else
                    ExpectSlot(out, slot, expected[slot - 2], c.what);
            }
            EXPECT_EQ(out[21], -3.0) << c.what;  // beyond the method's slots
        }
    });
}

TEST(CalculateDPSHELL, WillsJohnstonByNameEqualsTheHandCalculation) {
    // At 0.004 m3/s the 60 degree case would reach only about Re 174 even if the whole stream
    // crossed the tubes, so it is sure to raise the warning for Re below 300.
    const Case cases[] = {
        {"water, 30 degrees", Plain(1), {0.02, &kWater, 12.5, 10.5, 1, 1}, {}},
        {"water, 90 degrees", Plain(2), {0.02, &kWater, 12.5, 10.5, 2, 1}, {1.1, 0.1, 3.0, 1.2}},
        {"glycol, 45 degrees", Plain(3), {0.02, &kGlycol, -2.07577786, -5.07577786, 1, 1}, {}},
        {"glycol, 60 degrees, slow", Plain(4), {0.004, &kGlycol, -2.07577786, -5.07577786, 2, 1}, {}},
    };
    WithModule([&](automation::Object& o, TableFluid& library) {
        for (const auto& c : cases) {
            library.fluid = c.duty.fluid;
            const Bundle& b = c.bundle;
            const PressureDropWJ e = HandPressureDropWJ(b, c.duty, c.factors.frictionCF);
            const State& s = c.duty.fluid->at(c.duty.tBulk);
            const double m = c.duty.volumeFlow * s.rho;
            const Nozzles n = HandNozzles(b, m, s.rho, s.mu / 1000, c.factors.sigma);
            // The cross-flow velocity checked is the one through the Bell-Delaware area Sm.
            const double crossVelocity = c.duty.volumeFlow / HandGeometryBD(b).sm;
            std::string warnings = VelocityWarnings(crossVelocity, n);
            // The Reynolds warning comes before the velocity warnings in the list, so it is put in
            // front.
            if (e.Re < 300) warnings = "W0550_" + basic::Format(e.Re, "0.0") + "_300_18/" + warnings;

            std::vector<double> in = DpshellInput(b, c.duty, 1, c.factors);
            const auto [out, lngErr, sErrMsg] = CallByName(o, "CalculateDPSHELL", in, 26, kEarlier, -3.0);
            ASSERT_EQ(lngErr, 0) << c.what << ": " << sErrMsg;
            EXPECT_EQ(sErrMsg, kEarlier + warnings) << c.what;
            // There is no pass-turn term as in the Bell-Delaware total, since this method refuses
            // two shell passes.
            ExpectSlot(out, 0, (e.bundle + n.dpIn + n.dpOut) * c.factors.totalCF, c.what);
            EXPECT_EQ(out[1], c.factors.totalCF);
            // Slots are paired with values because this method leaves a gap: 15 to 17 hold
            // Bell-Delaware results and keep the fill value here, while 23 to 25 are written as 0.
            const std::pair<int, double> slots[] = {
                {2, n.dpIn},           {3, n.reIn},    {4, n.velIn},    {5, n.dpOut},    {6, n.reOut},
                {7, n.velOut},         {8, e.dpEndIn}, {9, e.dpEndOut}, {10, e.dpSpace}, {11, e.dpWindow},
                {12, e.dpCrossBypass}, {13, e.ftLam},  {14, e.bundle},  {18, e.Re},      {19, e.vel},
                {20, e.corrREc},       {21, e.mMain},  {22, e.mCross},
            };
            for (const auto& [slot, value] : slots) ExpectSlot(out, slot, value, c.what);
            for (int slot : {15, 16, 17}) EXPECT_EQ(out[slot], -3.0) << c.what << ", slot " << slot;
            for (int slot : {23, 24, 25}) EXPECT_EQ(out[slot], 0.0) << c.what << ", slot " << slot;
        }
    });
}

TEST(CalculateDPSHELL, AsksTheFreezingPointFirst) {
    // Glycol freezing at -14.6 degrees with the wall at -5.1: the wall viscosity belongs to the
    // wall temperature, not to 0.2 degrees as it would with an unknown (zero) freezing point.  Only
    // the input's judge asks before it, whether the library holds the bulk temperature.
    WithModule([](automation::Object& o, TableFluid& library) {
        library.fluid = &kGlycol;
        const Duty d{0.02, &kGlycol, -2.07577786, -5.07577786, 1, 1};
        std::vector<double> in = DpshellInput(Plain(1), d, 0, {});
        const auto [out, lngErr, sErrMsg] = CallByName(o, "CalculateDPSHELL", in, 26, "", 0.0);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        // Must hold before the loop indexes the list; it also proves that no property is asked for
        // beyond these five.
        ASSERT_EQ(library.queries.size(), 5u);
        // Property 2 is the density, 20 the freezing point and 8 the viscosity. The first density
        // query is the judge's; the viscosity is asked at the bulk and then at the wall
        // temperature. The temperatures are Singles, as the library receives them.
        const std::pair<int32_t, float> expected[] = {
            {2, -2.07577786f}, {20, -2.07577786f}, {2, -2.07577786f}, {8, -2.07577786f}, {8, -5.07577786f}};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(library.queries[i].first, expected[i].first) << i;
            EXPECT_EQ(library.queries[i].second, expected[i].second) << i;
        }
    });
}

TEST(CalculateDPSHELL, UserFluid) {
    WithModule([](automation::Object& o, TableFluid& library) {
        // Code 9999 with the water state of 12.5 degrees typed in: no query, wall viscosity = bulk.
        Duty d{0.02, &kWater, 12.5, -30, 1, 1};
        std::vector<double> in = DpshellInput(Plain(1), d, 0, {});
        const State& s = kWater.at(12.5);
        // The typed-in viscosity is in Pa s, while the fixture's states list mPa s.
        in[1] = s.rho;
        in[2] = s.mu / 1000;
        in[38] = 9999;
        const auto [out, lngErr, sErrMsg] = CallByName(o, "CalculateDPSHELL", in, 26, "", 0.0);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_TRUE(library.queries.empty());
        // Selector 0 makes the viscosity correction 1, the same as equal wall and bulk
        // viscosities. HandViscosity still looks up a wall state: -30 lies below 0, so it takes
        // 0.2 degrees, which kWater holds.
        d.selector = 0;
        ExpectSlot(out, 12, HandPressureDropBD(Plain(1), 1, d, 1, 3).bundle, "user fluid");
    });
}

TEST(CalculateDPSHELL, Failures) {
    struct Failure {
        const char* what;
        Bundle bundle;
        double method, passes;
        int32_t lngErr;
        std::string sErrMsg;
    };
    // The rows with code 0 mark where blocking ends: 1.1 passes are accepted for Wills-Johnston
    // although 2 are not, and 60 degrees under Bell-Delaware only adds a warning.
    const Failure failures[] = {
        {"no method", Plain(1), 2, 1, 500000, "W5500_2.0_-1E+35_18/"},
        {"Wills-Johnston with two passes", Plain(1), 1, 2, 500000, "W5525_2_-1E+35_18/"},
        {"Wills-Johnston, 1.1 passes", Plain(1), 1, 1.1, 0, kEarlier},
        {"Wills-Johnston with finned tubes", LowFinned(1), 1, 1, 500000, "W5542_-1E+35_-1E+35_18/"},
        {"60 degrees, Bell-Delaware", Plain(4), 0, 1, 0, kEarlier + "W0541_-1E+35_-1E+35_18/"},
    };
    WithModule([&](automation::Object& o, TableFluid&) {
        for (const auto& f : failures) {
            std::vector<double> in =
                DpshellInput(f.bundle, {0.02, &kWater, 12.5, 10.5, 1, f.passes}, f.method, {});
            const auto [out, lngErr, sErrMsg] = CallByName(o, "CalculateDPSHELL", in, 26, kEarlier, -3.0);
            EXPECT_EQ(lngErr, f.lngErr) << f.what;
            EXPECT_EQ(sErrMsg, f.sErrMsg) << f.what;
            // Ties the outputs to the error code: the first slot keeps its fill value exactly when
            // the call blocks.
            EXPECT_EQ(out[0] == -3.0, f.lngErr != 0) << f.what;
        }
    });
}

TEST(CalculateDPSHELL, BlockingNozzleVelocityStopsBeforeTheOutlet) {
    WithModule([](automation::Object& o, TableFluid&) {
        Bundle b = Plain(1);
        b.dNozzleIn = 0.004;  // 1590 m/s
        std::vector<double> in = DpshellInput(b, {0.02, &kWater, 12.5, 10.5, 1, 1}, 0, {});
        const auto [out, lngErr, sErrMsg] = CallByName(o, "CalculateDPSHELL", in, 26, kEarlier, -3.0);
        EXPECT_EQ(lngErr, 500000);
        // The message begins with the blocking item, so the earlier list has been replaced here
        // too.
        EXPECT_EQ(sErrMsg.substr(0, 6), "W5820_");
        EXPECT_EQ(out[0], -3.0);
    });
}

}  // namespace
