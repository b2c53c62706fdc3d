// The direct-expansion evaporator ratings as the evaporator window calls them: the module created
// by name, the fluids selected, the window's property calls, sngIN filled for a model, the rating
// called by name.  Duties are checked against energy balances worked out here from the reference
// tables (secondary fluid V rho cp dT, refrigerant m dh), not against the module's own numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "basic/run_error.h"
#include "evap_fixture.h"
#include "limit_item_support.h"

namespace {

using namespace evap_test;
using fluid_tables::R134a;
using fluid_tables::R407C;

// The evaporator series' duties: water 12 -> 7 C and ethylene glycol, both refrigerants, 5 K
// superheat, liquid at 40 C subcooled by 5 K, dew-temperature search on.
const Duty kDuties[] = {
    {&R407C(), 1, kUnset, "Water", 100000, 12, 7, 2, 5, 40, 5, 1},
    {&R134a(), 1, kUnset, "Water", 80000, 12, 7, 2, 5, 40, 5, 1},
    {&R407C(), 14, 35, "MEG", 70000, -2, -6, -13, 5, 40, 5, 1},
    {&R134a(), 14, 25, "MEG", 60000, 4, 0, -10, 5, 40, 5, 1},
};

// Slots a rating that ran its search to the end writes.
std::set<int> WrittenSlots(bool current) {
    std::set<int> s;
    for (int i = 1; i <= 202; ++i) s.insert(i);
    for (int i : {133}) s.erase(i);
    for (int i : {204, 205, 206, 207, 208, 209, 210, 211}) s.insert(i);
    if (current)
        for (int i : {213, 214, 216, 218}) s.insert(i);
    return s;
}

// Duty of the secondary fluid cooled from Tin to Tout: V rho cp dT at the mean temperature.
double BrineDuty(const Duty& d, float flow, double Tout) {
    const double c = d.concentration == kUnset ? 0.0 : d.concentration / 100.0;
    const meridel::test::BrineTable t(d.brineTable, c);
    const double Tm = (d.Tin + Tout) / 2;
    return flow * t.at(Tm, "rho") * t.at(Tm, "cp") * (d.Tin - Tout);
}

// Duty of the refrigerant: liquid at Tc - subcooling and the condenser's bubble pressure in,
// vapour superheated by the given superheat at the dew pressure out.
double RefrigerantDuty(const Duty& d, double massFlow, double Tdew, double pDew) {
    const auto& f = *d.refrigerant;
    const double hIn = f.hLiquid(d.Tc - d.subcooling, f.pBubble(d.Tc));
    const double hOut = VapourEnthalpy(f, pDew, Tdew + d.superheat);
    return massFlow * (hOut - hIn);
}

class EvapRatingDuty : public ::testing::TestWithParam<Duty> {};

TEST_P(EvapRatingDuty, SearchReachesTheCapacityWithBalancedDuties) {
    const Duty d = GetParam();
    EvapWindow w;
    w.Select(d);
    w.Rate("MakeEvapRatingNEW", Inputs(Model{}, d), CheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    EXPECT_EQ(w.sErrMsg.find("W5"), std::string::npos) << w.sErrMsg;

    const auto& o = w.sngOUT;
    const std::set<int> written = WrittenSlots(true);
    for (int i = 0; i <= bounds::kOut; ++i) {
        EXPECT_TRUE(std::isfinite(o[i])) << "slot " << i;
        // Concentration and oil viscosity are copies of inputs the window may leave unset.
        if (i == out::kBrineConcentration || i == out::kOilViscosity) continue;
        if (written.count(i)) {
            EXPECT_NE(o[i], kUnset) << "slot " << i << " not written";
        } else {
            EXPECT_EQ(o[i], kUnset) << "slot " << i << " written";
        }
    }
    EXPECT_EQ(o[out::kBrineConcentration], w.sngIN[in::kBrineConcentration]);
    EXPECT_EQ(o[out::kOilViscosity], w.sngIN[in::kOilViscosity]);
    EXPECT_EQ(o[out::kOilConcentration], 0.0f);  // oil not given

    // The inlet quality the rating used is the one the window shows, and the tables' value.
    EXPECT_NEAR(o[out::kInletQuality], w.windowQuality, 1e-4);
    EXPECT_NEAR(o[out::kInletQuality], fluid_tables::InletQuality(*d.refrigerant, d.Tdew, d.Tc, d.subcooling),
                3e-4);
    // Internal exchange area of the model.
    const Model m;
    EXPECT_NEAR(o[out::kArea], (m.tubeLength - m.deadLength) * m.tubeCount * kPi * m.dIn, 1e-4);

    // Pass 1 (the given dew temperature) and the found dew temperature: both sides carry the
    // calculated capacity, and the margin follows the duty ratio.  The mass flow belongs to the
    // capacity estimate of the last try, which the outlet iteration of pass 1 leaves up to about
    // 1.5 % off the calculated capacity; the search ends on its tolerance of 1 %.
    const float flow = w.sngIN[in::kBrineFlow];
    struct Block {
        int Q, Tout, massFlow, Tdew, pDew, margin, lmtd, kMean, areaSh, areaEv;
        double massFlowTolerance;
    };
    const Block pass1{62, 22, 71, 61, 210, 63, 64, 65, 17, 57, 0.015};
    const Block found{121, 81, 129, 120, 211, 122, 123, 124, 76, 116, 0.01};
    for (const Block& b : {pass1, found}) {
        SCOPED_TRACE("capacity slot " + std::to_string(b.Q));
        const double Q = o[b.Q];
        EXPECT_NEAR(BrineDuty(d, flow, o[b.Tout]) / Q, 1.0, 0.01);
        EXPECT_NEAR(RefrigerantDuty(d, o[b.massFlow], o[b.Tdew], o[b.pDew]) / Q, 1.0, b.massFlowTolerance);
        EXPECT_NEAR(o[b.pDew], d.refrigerant->pDew(o[b.Tdew]), 0.002 * o[b.pDew]);
        EXPECT_NEAR(o[b.margin], (Q / d.capacity - 1) * 100, 1e-3);
        const double kMean = Q / ((o[b.areaSh] + o[b.areaEv]) * o[b.lmtd]);
        EXPECT_NEAR(o[b.kMean], kMean, 1e-4 * kMean);
        EXPECT_GT(o[b.kMean], 500);
        EXPECT_LT(o[b.kMean], 5000);
    }
    // The superheating zone carries the mass flow from saturated vapour at its inlet pressure,
    // the outlet pressure raised by the zone's own drop, to the superheated outlet.
    {
        const auto& f = *d.refrigerant;
        const double pOut = o[out::kPdew], pIn = pOut + o[out::kSuphDp];
        const double hOut = VapourEnthalpy(f, pOut, o[out::kTdew] + d.superheat);
        const double duty = o[out::kRefMassFlow] * (hOut - f.sat.at("p_dew", pIn, "h_vap"));
        EXPECT_NEAR(o[out::kSuphQ] / duty, 1.0, 0.03);
        EXPECT_NEAR(o[out::kEvapEndT], f.TDew(pIn), 0.02);
    }
    // The search met the capacity tolerance.
    EXPECT_LE(std::fabs(o[out::Converged(out::kDeviation)]), CheckValues()[cv::kCapacityTolerance]);
    // Zone lengths add up to the refrigerant path.
    EXPECT_NEAR(o[out::kEvapArea] + o[out::kSuphArea],
                o[out::kArea] * m.tubeLength / (m.tubeLength - m.deadLength), 1e-3);
    // Vapour velocity in the tubes: mass flux over the saturated-vapour density of the tables.
    const double rhoDew = d.refrigerant->sat.at("T", o[out::Converged(out::kTdew)], "rho_vap");
    EXPECT_NEAR(o[out::Converged(out::kRefVapourVelocity)], o[out::Converged(out::kRefMassFlux)] / rhoDew,
                0.01 * o[out::Converged(out::kRefVapourVelocity)]);
}

INSTANTIATE_TEST_SUITE_P(Series, EvapRatingDuty, ::testing::ValuesIn(kDuties),
                         [](const auto& info) { return "Duty" + std::to_string(info.index); });

// One change of the inputs or check values of a duty.
using Change = void (*)(std::vector<float>& sngIN, std::vector<float>& cv);

// Rates the first duty by name with one change, in a window whose fluids are selected for it.
void RateFirstDutyChanged(EvapWindow& w, const char* method, Change change) {
    auto s = Inputs(Model{}, kDuties[0]);
    auto c = CheckValues();
    change(s, c);
    w.Rate(method, s, c);
}

// A change of the inputs or check values of the first duty and the first blocking code it gives.
struct Blocking {
    const char* what;
    Change change;
    const char* code;
};

const Blocking kBlocking[] = {
    {"three shell passes", [](auto& s, auto&) { s[in::kBrinePasses] = 3; }, "W5526"},
    {"dew temperature below the series", [](auto&, auto& c) { c[cv::kTdewMin] = 3; }, "W5560"},
    {"negative superheat", [](auto& s, auto&) { s[in::kSuperheat] = -1; }, "W5010"},
    {"brine not cooled", [](auto& s, auto&) { s[in::kBrineOutletT] = 12; }, "W5563"},
    {"approach too small", [](auto&, auto& c) { c[cv::kApproachMin] = 6; }, "W5566"},
    {"superheat beyond the outlet difference", [](auto& s, auto&) { s[in::kSuperheat] = 8.5f; }, "W5565"},
    {"mean temperature too low", [](auto&, auto& c) { c[cv::kMeanTMin] = 5; }, "W5576"},
    {"brine flow above the maximum", [](auto&, auto& c) { c[cv::kBrineFlowMax] = 0.004f; }, "W5550"},
    {"unknown tube layout", [](auto& s, auto&) { s[in::kTubeLayout] = 7; }, "W5524"},
    {"shell too small for the tubes", [](auto& s, auto&) { s[in::kTubeCount] = 400; }, "W5013"},
    {"fouling above the maximum", [](auto& s, auto&) { s[in::kShellFouling] = 0.0005f; }, "W5518"},
    {"design vapour velocity too low", [](auto&, auto& c) { c[cv::kRefVelocityMin] = 12; }, "W5534"},
    {"design vapour velocity too high", [](auto&, auto& c) { c[cv::kRefVelocityMax] = 4; }, "W5535"},
    {"unknown shell-side method", [](auto& s, auto&) { s[in::kShellHtcMethod] = 2; }, "W5500"},
    {"superheating zone longer than a tube",
     [](auto& s, auto&) {
         s[in::kSuperheat] = 7.9f;
         s[in::kTubeLength] = 0.8f;
         s[in::kNBaffle] = 3;
     },
     "W5509"},
    {"found dew temperature above the series", [](auto&, auto& c) { c[cv::kTdewMax] = 2.2f; }, "W5584"},
    {"pass limit of the search", [](auto&, auto& c) { c[cv::kCapacityTolerance] = 1e-7f; }, "W5545"},
};

TEST(EvapRating, BlockingInputsGiveTheirCode) {
    EvapWindow w;
    w.Select(kDuties[0]);
    for (const auto& b : kBlocking) {
        SCOPED_TRACE(b.what);
        RateFirstDutyChanged(w, "MakeEvapRatingNEW", b.change);
        EXPECT_EQ(w.lngErr, 500000) << w.sErrMsg;
        EXPECT_NE(w.sErrMsg.find(std::string(b.code) + "_"), std::string::npos) << w.sErrMsg;
        EXPECT_EQ(w.sErrMsg.find("W5"), w.sErrMsg.find(b.code)) << w.sErrMsg;
        // A blocking result leaves the echo unwritten and never a non-finite number.
        EXPECT_EQ(w.sngOUT[out::kEchoCapacityFactor], kUnset);
        for (float v : w.sngOUT) EXPECT_TRUE(std::isfinite(v));
    }
}

// Limit items judged as they write their values.  A fouling a few float steps above the maximum
// 0.00035 is written 3.5E-04 like it: at the maximum, and the first duty rates; 0.000351 is
// written 3.51E-04 and blocks.  A superheat that reaches the difference Ti - Tdew = 12 - 2 = 10 K at
// the vapour outlet (counter-current; a superheat factor of 1.5 lets W5565 pass) leaves no
// difference there: that limit is refused, equal as well as a few float steps beyond, where the
// item writes the two with the decimals that tell them apart (10 + 3 x 2^-20 = 10.0000029 with six).
TEST(EvapRating, LimitItemsJudgedAsWritten) {
    using meridel::test::FloatSteps;
    struct Case {
        const char* what;
        Change change;
        int32_t lngErr;
        const char* code;
        std::string item;  // the item of the code, empty for none
    };
    const Case cases[] = {
        {"fouling a few steps above the maximum",
         [](auto& s, auto&) { s[in::kShellFouling] = FloatSteps(0.00035f, 3, 1.0f); }, 0, "W5518", ""},
        {"fouling 3.51E-04", [](auto& s, auto&) { s[in::kShellFouling] = 0.000351f; }, 500000, "W5518",
         "W5518_3.51E-04_3.5E-04_22/"},
        {"superheat equal to the outlet-end difference",
         [](auto& s, auto& c) {
             c[cv::kSuperheatFactor] = 1.5f;
             s[in::kSuperheat] = 10;
         },
         500000, "W5580", "W5580_10_10_0/"},
        {"superheat a few steps beyond the outlet-end difference",
         [](auto& s, auto& c) {
             c[cv::kSuperheatFactor] = 1.5f;
             s[in::kSuperheat] = FloatSteps(10, 3, 11);
         },
         500000, "W5580", "W5580_10.000003_10_0/"},
    };
    EvapWindow w;
    w.Select(kDuties[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RateFirstDutyChanged(w, "MakeEvapRatingNEW", c.change);
        EXPECT_EQ(w.lngErr, c.lngErr) << w.sErrMsg;
        EXPECT_EQ(meridel::test::ItemOf(w.sErrMsg, c.code), c.item) << w.sErrMsg;
    }
}

// Tubes of 12.7 mm in baffle holes of 10.2 mm (the hole the evaporator window writes for
// carbon-steel tubes) have a negative tube-to-baffle clearance: the model blocks with W5544, the
// hole and the tube diameter, with either shell-side pressure-drop method.  A hole as wide as the
// tube leaves no clearance and rates.
TEST(EvapRating, BaffleHoleNarrowerThanTheTubeBlocks) {
    struct Case {
        const char* what;
        float hole, method;
        int32_t lngErr;
        std::string sErrMsg;
    };
    const Case cases[] = {
        {"Bell-Delaware, carbon-steel hole", 0.0102f, 0, 500000, "W5544_0.0102_0.0127_11/"},
        {"Wills-Johnston pressure drop, carbon-steel hole", 0.0102f, 1, 500000, "W5544_0.0102_0.0127_11/"},
        {"Bell-Delaware, 0.01 mm narrow", 0.01269f, 0, 500000, "W5544_0.01269_0.0127_11/"},
        {"Bell-Delaware, as wide as the tube", 0.0127f, 0, 0, ""},
    };
    const Duty d = kDuties[0];
    EvapWindow w;
    w.Select(d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        m.dHole = c.hole;
        m.shellDpMethod = c.method;
        w.Rate("MakeEvapRatingNEW", Inputs(m, d), CheckValues());
        EXPECT_EQ(w.lngErr, c.lngErr) << w.sErrMsg;
        // the blocking list; a rating keeps its warnings
        EXPECT_EQ(w.lngErr == 500000 ? w.sErrMsg : "", c.sErrMsg);
        for (float v : w.sngOUT) EXPECT_TRUE(std::isfinite(v));
    }
}

// Variants of the first duty that rate without blocking, each with what sets it apart.
struct Variant {
    const char* what;
    void (*change)(std::vector<float>& sngIN);
    void (*check)(const EvapWindow& w, const EvapWindow& base);
};

// The secondary fluid at the boundary of the superheating zone, from the zone's duty and the
// brine tables: the fluid entering has given up that duty (counter-current), or the fluid leaving
// has (co-current).
void ExpectBoundaryTemperature(const EvapWindow& w, bool counterCurrent) {
    const auto& o = w.sngOUT;
    const meridel::test::BrineTable water("Water", 0);
    const double T = counterCurrent ? o[out::kBrineInletT] : o[out::kBrineOutletT];
    const double drop = o[out::kSuphQ] / (w.sngIN[in::kBrineFlow] * water.at(T, "rho") * water.at(T, "cp"));
    EXPECT_NEAR(o[out::kBoundaryBrineT], counterCurrent ? T - drop : T + drop, 0.01);
}

const Variant kVariants[] = {
    {"counter-current", [](auto&) {}, [](const auto& w, const auto&) { ExpectBoundaryTemperature(w, true); }},
    {"co-current, two shell and two tube passes",
     [](auto& s) {
         s[in::kRefPasses] = 2;
         s[in::kBrinePasses] = 2;
         s[in::kFlowDirection] = 0;
         s[in::kSuperheat] = 3;
         s[in::kTubeCount] = 80;
         s[in::kTubeLength] = 4;
         s[in::kNBaffle] = 19;
     },
     [](const auto& w, const auto&) {
         ExpectBoundaryTemperature(w, false);
         EXPECT_GT(w.sngOUT[out::kBoundaryBrineT], w.sngOUT[out::kBrineOutletT]);
     }},
    {"no superheat", [](auto& s) { s[in::kSuperheat] = 0; },
     [](const auto& w, const auto&) {
         const auto& o = w.sngOUT;
         const Model m;
         EXPECT_EQ(o[out::kSuphQ], 0.0f);
         EXPECT_FLOAT_EQ(o[out::kSuphLength], 0.001f);
         EXPECT_NEAR(o[out::kEvapArea],
                     m.tubeCount / m.refPasses * kPi * m.dIn * (m.tubeLength * m.refPasses - 0.001f), 1e-3);
     }},
    {"one middle pass, no search", [](auto& s) { s[in::kSearchTdew] = -1; },
     [](const auto& w, const auto&) {
         EXPECT_EQ(w.sngOUT[out::kBrineOutletT], 7.0f);
         EXPECT_EQ(w.sngOUT[out::Converged(out::kCalculatedQ)], kUnset);
         EXPECT_EQ(w.sngOUT[out::kShellDpTotal + out::kShellDpSecondShift], kUnset);
     }},
    {"Wills-Johnston pressure drop", [](auto& s) { s[in::kShellDpMethod] = 1; },
     [](const auto& w, const auto& base) {
         // The Bell-Delaware cross-flow velocity stays in its own slot.
         EXPECT_FLOAT_EQ(w.sngOUT[out::kBDCrossVelocity], base.sngOUT[out::kCrossVelocity]);
         EXPECT_NE(w.sngOUT[out::kCrossVelocity], base.sngOUT[out::kCrossVelocity]);
         EXPECT_NE(w.sngOUT[out::kShellDpTotal], base.sngOUT[out::kShellDpTotal]);
     }},
    {"user-defined secondary fluid",
     [](auto& s) {
         s[in::kBrineCode] = 9999;
         const float props[] = {4190, 0.58f, 999.7f, 0.0013f, -0.5f};
         for (int i = 0; i < 5; ++i) s[in::kUserCp + i] = props[i];
     },
     [](const auto& w, const auto&) {
         for (int i = 0; i < 5; ++i) EXPECT_EQ(w.sngOUT[out::kBrineCp + i], w.sngIN[in::kUserCp + i]);
     }},
    {"oil in the refrigerant",
     [](auto& s) {
         s[in::kOilConcentration] = 2;
         s[in::kOilViscosity] = 0.05f;
     },
     [](const auto& w, const auto& base) {
         EXPECT_EQ(w.sngOUT[out::kOilConcentration], 2.0f);
         // The viscous oil film lowers the evaporation coefficient.
         EXPECT_LT(w.sngOUT[out::kEvapAlfaI], base.sngOUT[out::kEvapAlfaI]);
     }},
};

TEST(EvapRating, Variants) {
    const Duty d = kDuties[0];
    EvapWindow base, w;
    base.Select(d);
    base.Rate("MakeEvapRatingNEW", Inputs(Model{}, d), CheckValues());
    ASSERT_EQ(base.lngErr, 0) << base.sErrMsg;
    for (const auto& v : kVariants) {
        SCOPED_TRACE(v.what);
        w.Select(d);
        auto s = Inputs(Model{}, d);
        v.change(s);
        w.Rate("MakeEvapRatingNEW", s, CheckValues());
        ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
        v.check(w, base);
        // Pass 1 iterated its outlet: the secondary fluid carries the calculated capacity.
        if (w.sngIN[in::kSearchTdew] >= 0 && w.sngIN[in::kBrineCode] == 1) {
            const double brine = BrineDuty(d, w.sngIN[in::kBrineFlow], w.sngOUT[out::kBrineOutletT]);
            EXPECT_NEAR(brine / w.sngOUT[out::kCalculatedQ], 1.0, 0.01);
        }
        for (float x : w.sngOUT) EXPECT_TRUE(std::isfinite(x));
    }
}

TEST(EvapRating, SuperheatLimitOfTheSearchBlocks) {
    // 5 K fit into 0.51 x (12 - 2) at the given dew temperature, not at the higher one found.
    const Duty d = kDuties[0];
    EvapWindow w;
    w.Select(d);
    auto c = CheckValues();
    c[cv::kSuperheatFactor] = 0.51f;
    w.Rate("MakeEvapRatingNEW", Inputs(Model{}, d), c);
    EXPECT_EQ(w.lngErr, 500000);
    EXPECT_EQ(w.sErrMsg.rfind("W0539_5_", 0), 0u) << w.sErrMsg;
    EXPECT_NE(w.sErrMsg.find("_0/W5545_-1E+35_-1E+35_18/"), std::string::npos) << w.sErrMsg;
    EXPECT_NE(w.sngOUT[out::kCalculatedQ], kUnset);
}

TEST(EvapRating, WarningsDoNotBlock) {
    // A 60 degree layout with the Bell-Delaware methods is rated as 30 degrees, both times noted;
    // a vapour velocity below 8 m/s is noted; the shell-side pressure drop is below the range.
    const Duty d = kDuties[0];
    EvapWindow w;
    w.Select(d);
    auto s = Inputs(Model{}, d);
    s[in::kTubeLayout] = 4;
    w.Rate("MakeEvapRatingNEW", s, CheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    for (const char* code : {"W0540_", "W0541_", "W0575_", "W0802_"})
        EXPECT_NE(w.sErrMsg.find(code), std::string::npos) << code << " in " << w.sErrMsg;
    EXPECT_NE(w.sngOUT[out::Converged(out::kCalculatedQ)], kUnset);
}

TEST(EvapRating, GivenInletQualityOfZero) {
    // Saturated liquid at the valve: the evaporation start settles instead of dividing by zero.
    const Duty d = kDuties[0];
    EvapWindow w;
    w.Select(d);
    auto s = Inputs(Model{}, d);
    s[in::kInletQuality] = 0;
    s[in::kSearchTdew] = 0;
    w.Rate("MakeEvapRatingNEW", s, CheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    EXPECT_EQ(w.sngOUT[out::kInletQuality], 0.0f);
    // The pressure drops raise the inlet pressure above the dew pressure: the liquid enters
    // below its saturation there, taken as quality 0.01.
    EXPECT_FLOAT_EQ(w.sngOUT[out::kEvapStartQuality], 0.01f);
    EXPECT_EQ(w.sErrMsg.find("W0510"), std::string::npos) << w.sErrMsg;
}

TEST(EvapRating, ReusedPropertyRecordGivesTheSameRating) {
    const Duty d = kDuties[1];
    EvapWindow w;
    w.Select(d);
    auto s = Inputs(Model{}, d);
    w.Rate("MakeEvapRatingNEW", s, CheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    const auto first = w.sngOUT;
    s[in::kReuseProperties] = 1;
    w.Rate("MakeEvapRatingNEW", s, CheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    for (int i = 0; i <= bounds::kOut; ++i)
        if (i != out::kEchoSwitchesFirst + 2) {
            EXPECT_EQ(w.sngOUT[i], first[i]) << "slot " << i;
        }
    EXPECT_EQ(w.sngOUT[out::kEchoSwitchesFirst + 2], 1.0f);
}

TEST(EvapRating, FailuresOfItsOwnArithmeticReachTheCaller) {
    const Duty d = kDuties[0];
    EvapWindow w;
    w.Select(d);
    struct Case {
        const char* what;
        int slot;
        float value;
        int32_t number;
    };
    for (const Case c : {Case{"no outer surface", in::kSextM, 0.0f, basic::err::DivisionByZero},
                         Case{"array too short", -1, 0.0f, basic::err::Subscript}}) {
        SCOPED_TRACE(c.what);
        auto s = Inputs(Model{}, d);
        if (c.slot >= 0) {
            s[c.slot] = c.value;
        } else {
            s.resize(50);
        }
        try {
            w.Rate("MakeEvapRatingNEW", s, CheckValues());
            ADD_FAILURE() << "no error, lngErr " << w.lngErr;
        } catch (const basic::RunError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_FALSE(e.description().empty());
        }
        for (float v : w.sngOUT) EXPECT_TRUE(std::isfinite(v));
    }
}

// The earlier rating: outcomes and the blocks they leave written.
struct Outcome {
    const char* what;
    Change change;
    int32_t lngErr;
    const char* codes;  // expected in the list
    bool pass1, converged, firstShell, echo;
};

const Outcome kOutcomes[] = {
    {"search off", [](auto& s, auto&) { s[in::kSearchTdew] = 0; }, 0, "", true, false, true, true},
    {"search converged", [](auto&, auto&) {}, 0, "", true, true, true, true},
    {"superheat limit", [](auto&, auto& c) { c[cv::kSuperheatFactor] = 0.51f; }, 0, "W0539", true, false,
     true, true},
    {"pass limit", [](auto&, auto& c) { c[cv::kCapacityTolerance] = 1e-7f; }, 500000, "W5545", true, false,
     false, false},
};

TEST(EvapRatingEarlier, Outcomes) {
    EvapWindow w;
    w.Select(kDuties[0]);
    for (const auto& oc : kOutcomes) {
        SCOPED_TRACE(oc.what);
        RateFirstDutyChanged(w, "MakeEvapRating", oc.change);
        EXPECT_EQ(w.lngErr, oc.lngErr) << w.sErrMsg;
        if (*oc.codes) {
            EXPECT_NE(w.sErrMsg.find(oc.codes), std::string::npos) << w.sErrMsg;
        }
        const auto& o = w.sngOUT;
        EXPECT_EQ(o[out::kCalculatedQ] != kUnset, oc.pass1);
        EXPECT_EQ(o[out::Converged(out::kCalculatedQ)] != kUnset, oc.converged);
        EXPECT_EQ(o[out::kShellDpTotal] != kUnset, oc.firstShell);
        EXPECT_EQ(o[out::kShellDpTotal + out::kShellDpSecondShift] != kUnset, oc.converged);
        EXPECT_EQ(o[out::kEchoCapacityFactor] != kUnset, oc.echo);
        // Slots of the current rating only.
        for (int i : {213, 214, 216, 218}) EXPECT_EQ(o[i], kUnset) << "slot " << i;
        for (float v : o) EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(EvapRatingEarlier, SameEngineAsTheCurrentRating) {
    // Without the search, one refrigerant passes > 1 and no multiplier the two ratings agree on
    // every slot both write.
    const Duty d = kDuties[1];
    EvapWindow w;
    w.Select(d);
    auto s = Inputs(Model{}, d);
    s[in::kSearchTdew] = 0;
    w.Rate("MakeEvapRatingNEW", s, CheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    const auto current = w.sngOUT;
    w.Rate("MakeEvapRating", s, CheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    for (int i = 0; i <= bounds::kOut; ++i)
        if (i != 213 && i != 214 && i != 216 && i != 218) {
            EXPECT_EQ(w.sngOUT[i], current[i]) << "slot " << i;
        }

    // The multiplier of the evaporation coefficient acts only in the current rating.
    s[in::kReferenceRefrigerantFactor] = 2;
    w.Rate("MakeEvapRating", s, CheckValues());
    EXPECT_EQ(w.sngOUT[out::kEvapAlfaI], current[out::kEvapAlfaI]);
    w.Rate("MakeEvapRatingNEW", s, CheckValues());
    EXPECT_GT(w.sngOUT[out::kEvapAlfaI], 1.5f * current[out::kEvapAlfaI]);
}

}  // namespace

// The rated vapour velocity against a lowest velocity of the series that is not a whole
// hundredth: W0577 judges the velocity as its item writes it (the Single's own digits) against
// the limit written with two decimals, so a limit a few thousandths above the velocity warns as
// soon as its two decimals lie above the velocity, whether or not the difference of the two
// reaches a hundredth; a limit whose two decimals read no higher than the velocity passes.
TEST(EvapRating, LowestVelocityJudgedAsTheItemWritesIt) {
    EvapWindow w;
    w.Select(kDuties[0]);
    w.Rate("MakeEvapRatingNEW", Inputs(Model{}, kDuties[0]), CheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    ASSERT_EQ(meridel::test::ItemOf(w.sErrMsg, "W0577"), "") << w.sErrMsg;
    const float v = w.sngOUT[out::Converged(out::kRefVapourVelocity)];
    ASSERT_GT(v, 1);
    const struct {
        float above;  // the limit's distance above the velocity, m/s
        bool warns;
    } cases[] = {{0.0011f, false}, {0.003f, true}, {0.0049f, true}, {0.0051f, true}};
    for (const auto& c : cases) {
        const float limit = v + c.above;
        char written[16];
        std::snprintf(written, sizeof written, "%.2f", static_cast<double>(limit));
        SCOPED_TRACE("velocity " + std::to_string(v) + ", limit " + std::to_string(limit) + " written " +
                     written);
        // The case is what it says: the two decimals of the limit above the velocity or not.
        ASSERT_EQ(std::stod(written) > v, c.warns);
        auto checks = CheckValues();
        checks[cv::kRefVelocityMin] = limit;
        w.Rate("MakeEvapRatingNEW", Inputs(Model{}, kDuties[0]), checks);
        ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
        // The rating itself does not move with the limit.
        EXPECT_EQ(w.sngOUT[out::Converged(out::kRefVapourVelocity)], v);
        const std::string item = meridel::test::ItemOf(w.sErrMsg, "W0577");
        if (!c.warns) {
            EXPECT_EQ(item, "") << w.sErrMsg;
            continue;
        }
        ASSERT_NE(item, "") << w.sErrMsg;
        EXPECT_EQ(static_cast<float>(meridel::test::ItemNumber(item, 1)), v) << item;
        EXPECT_EQ(item.substr(item.find('_', 6) + 1), std::string(written) + "_16/") << item;
    }
}
