// The in-tube condenser ratings by name, as the evaporator window calls them in its heat-pump
// mode: duties checked against the water and refrigerant balances worked out from the reference
// tables, the result slots the window reads, the search, parallel flow, the zone cases and the
// blocking inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "basic/number_text.h"
#include "basic/run_error.h"
#include "fluxen/fluxen.h"
#include "hp_fixture.h"
#include "rated_cases.h"

namespace {

// The shell-side cross velocity of a heat-pump rating's shell-side block.
constexpr int kFinalCrossVelocity = 27;

using namespace hp_test;
using fluid_tables::R134a;
using fluid_tables::R410A;

// Both refrigerants, water 40 -> 45 C, fixed and find mode, with a dry zone (the dew temperature
// within 2 K of the water leaving) and without (further above it, or the vapour barely
// superheated).
const HpDuty kDuties[] = {
    {&R410A(), 40000, 40, 45, 46, 50, 3, 1, true},  {&R410A(), 50000, 40, 45, 46, 50, 3, 0, true},
    {&R134a(), 45000, 40, 45, 46, 45, 3, 1, true},  {&R134a(), 45000, 40, 45, 46, 45, 3, 0, true},
    {&R410A(), 90000, 40, 45, 49, 30, 3, 1, false}, {&R134a(), 60000, 40, 45, 49, 25, 3, 0, false},
};

// Slots the evaporator window reads from the heat-pump rating in the find mode.
const int kWindowSlots[] = {7,   62,  63,  97,  111, 118, 119, 120, 123, 124, 129, 130, 138,
                            144, 145, 146, 147, 156, 159, 171, 194, 209, 213, 216, 218};

class HpRating : public ::testing::TestWithParam<HpDuty> {};

TEST_P(HpRating, BalancesMeetTheCapacity) {
    const HpDuty d = GetParam();
    EvapWindow w;
    SelectHp(w, *d.refrigerant);
    w.Rate("MakeCondRatingNEW", HpInputs(Model{}, d), HpCheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    const auto& o = w.sngOUT;
    const bool find = d.find != 0;
    auto slot = [&](int first) { return find ? hout::Final(first) : first; };

    const double Q = o[slot(hout::kCalculatedQ)];
    const double water = WaterDuty(w.sngIN[hin::kWaterFlow], d.Tin, o[slot(hout::kWaterOutletT)]);
    EXPECT_NEAR(water, Q, 0.01 * Q);
    const double ref = RefrigerantDuty(
        *d.refrigerant, o[slot(hout::kRefMassFlow)], o[slot(hout::kTdew)], d.superheat,
        o[hout::Final(hout::kTbubOutlet)] > kUnset ? o[hout::Final(hout::kTbubOutlet)] : o[hout::kTbubOutlet],
        d.subcooling);
    EXPECT_NEAR(ref, Q, 0.01 * Q);
    // Dry zone and condensing zone share the duty.
    EXPECT_NEAR(o[slot(hout::kDesupQ)] + o[slot(hout::kCondQ)], Q, 1e-3 * Q);
    if (!d.dryZone) {
        EXPECT_EQ(o[slot(hout::kDesupLength)], 0.0f);
    } else {
        EXPECT_GT(o[slot(hout::kDesupLength)], 0.0f);
    }

    if (find) {
        EXPECT_LE(std::fabs(o[hout::Final(hout::kDeviation)]), w.sngCheckValue[hcv::kCapacityTolerance]);
        for (int s : kWindowSlots) EXPECT_NE(o[s], kUnset) << "slot " << s;
    } else {
        for (int s = 73; s <= 130; ++s) {
            if (s == hout::Final(hout::kWaterOutletT)) continue;
            EXPECT_EQ(o[s], kUnset) << "slot " << s;
        }
        for (int s : {209, 211, 213}) EXPECT_EQ(o[s], kUnset) << "slot " << s;
        EXPECT_EQ(o[hout::Final(hout::kWaterOutletT)], d.Tout);
    }
    for (int s : {0, 9, 11, 133, 203, 204, 205, 206, 207, 212, 215, 217, 219, 220})
        EXPECT_EQ(o[s], kUnset) << "slot " << s;
    for (int s = 0; s <= bounds::kOut; ++s) EXPECT_TRUE(std::isfinite(o[s])) << "slot " << s;
}

INSTANTIATE_TEST_SUITE_P(Duties, HpRating, ::testing::ValuesIn(kDuties),
                         [](const auto& info) { return info.param.name(); });

}  // namespace

namespace {

// Counter-current R134a duty of the tests below.
const HpDuty kBase{&R134a(), 45000, 40, 45, 46, 45, 3, 0, true};

using rated_cases::Rated;

Rated Rate(const char* method, std::vector<float> sngIN, std::vector<float> cv,
           const fluid_tables::Refrigerant& r = R134a()) {
    EvapWindow w;
    SelectHp(w, r);
    w.Rate(method, std::move(sngIN), std::move(cv));
    return {w.lngErr, w.sErrMsg, w.sngOUT};
}

// Single-pass parallel flow, liquid leaving far subcooled: the search would need a dew
// temperature below the water outlet plus the subcooling.
std::vector<float> ParallelSearch() {
    Model m;
    m.refPasses = 1;
    HpDuty d = kBase;
    d.find = 1;
    d.subcooling = 12;
    std::vector<float> s = HpInputs(m, d);
    s[hin::kFlowDirection] = 0;
    return s;
}
// A single pass carries the vapour slowly.
std::vector<float> SlowVapourCheckValues() {
    auto c = HpCheckValues();
    c[hcv::kVapourVelocityMin] = 0.05f;
    return c;
}

TEST(HpRatingSearch, ParallelFlowBelowTheSubcooledOutletBlocks) {
    const Rated r = Rate("MakeCondRatingNEW", ParallelSearch(), SlowVapourCheckValues());
    EXPECT_EQ(r.lngErr, 500000);
    ASSERT_EQ(r.sErrMsg.rfind("W0543_", 0), 0u) << r.sErrMsg;
    EXPECT_NE(r.sErrMsg.find("/W5614_-1E+35_-1E+35_18/"), std::string::npos) << r.sErrMsg;
    EXPECT_EQ(r.sErrMsg.find("W0543", 1), std::string::npos) << r.sErrMsg;
    EXPECT_EQ(r.out[131], kUnset);
}

TEST(HpRatingSearch, EarlierRatingEndsTheSearchAndFinishesLikeTheFixedMode) {
    const Rated r = Rate("MakeCondRating", ParallelSearch(), SlowVapourCheckValues());
    EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
    EXPECT_NE(r.sErrMsg.find("W0543_"), std::string::npos) << r.sErrMsg;
    EXPECT_EQ(r.sErrMsg.find("W5554"), std::string::npos) << r.sErrMsg;
    for (int s = 27; s <= 38; ++s) EXPECT_NE(r.out[s], kUnset) << s;
    for (int s = 131; s <= 202; ++s) {
        if (s == 133) continue;
        EXPECT_NE(r.out[s], kUnset) << s;
    }
    for (int s = 73; s <= 130; ++s) {
        if (s == hout::Final(hout::kWaterOutletT)) continue;
        EXPECT_EQ(r.out[s], kUnset) << s;
    }
    for (int s : {209, 211}) EXPECT_EQ(r.out[s], kUnset) << s;
}

// A capacity tolerance of 0 is never met: after cycle 11 the deviation exceeds twice the tolerance.
// The heat-pump rating ends there with W5554 alone; the earlier rating adds W5554 to its warnings,
// finishes the first pressure drop and the echo as in the fixed mode, and still reports the block.
TEST(HpRatingSearch, SearchMissingTwiceItsToleranceBlocks) {
    const HpDuty d{&R134a(), 45000, 40, 45, 46, 45, 3, 1, true};
    auto cv = HpCheckValues();
    cv[hcv::kCapacityTolerance] = 0;
    const auto sngIN = HpInputs(Model{}, d);

    const Rated now = Rate("MakeCondRatingNEW", sngIN, cv);
    EXPECT_EQ(now.lngErr, 500000);
    EXPECT_EQ(now.sErrMsg, "W5554_-1E+35_-1E+35_18/");
    EXPECT_NE(now.out[hout::kCalculatedQ], kUnset);
    for (int s : {27, 38, 131, 202}) EXPECT_EQ(now.out[s], kUnset) << s;

    const Rated old = Rate("MakeCondRating", sngIN, cv);
    EXPECT_EQ(old.lngErr, 500000);
    const auto w0544 = old.sErrMsg.find("W0544_-1E+35_-1E+35_18/");
    const auto w5554 = old.sErrMsg.find("W5554_-1E+35_-1E+35_18/");
    ASSERT_NE(w0544, std::string::npos) << old.sErrMsg;
    EXPECT_NE(w5554, std::string::npos) << old.sErrMsg;
    EXPECT_GT(w5554, w0544) << old.sErrMsg;
    for (int s = 27; s <= 38; ++s) EXPECT_NE(old.out[s], kUnset) << s;
    for (int s : {131, 202}) EXPECT_NE(old.out[s], kUnset) << s;
    for (int s = 73; s <= 130; ++s) {
        if (s == hout::Final(hout::kWaterOutletT)) continue;
        EXPECT_EQ(old.out[s], kUnset) << s;
    }
    // The first block is the rating at the entered dew temperature, as in the heat-pump rating.
    EXPECT_EQ(old.out[hout::kCalculatedQ], now.out[hout::kCalculatedQ]);
    for (float v : old.out) EXPECT_TRUE(std::isfinite(v));
}

TEST(HpRatingEarlier, FixedModeLeavesTheFourNewSlotsAndWarnsNoHighPressure) {
    HpDuty d = kBase;
    d.refrigerant = &R410A();
    d.capacity = 50000;
    d.superheat = 50;
    const auto sngIN = HpInputs(Model{}, d);
    const Rated now = Rate("MakeCondRatingNEW", sngIN, HpCheckValues(), R410A());
    const Rated old = Rate("MakeCondRating", sngIN, HpCheckValues(), R410A());
    ASSERT_EQ(now.lngErr, 0) << now.sErrMsg;
    ASSERT_EQ(old.lngErr, 0) << old.sErrMsg;
    EXPECT_NE(now.sErrMsg.find("W0045"), std::string::npos);
    EXPECT_EQ(old.sErrMsg.find("W0045"), std::string::npos);
    for (int s : {213, 214, 216, 218}) EXPECT_EQ(old.out[s], kUnset) << s;
    for (int s : {214, 216, 218}) EXPECT_NE(now.out[s], kUnset) << s;
    // The same engine: every other slot agrees.
    for (int s = 0; s <= bounds::kOut; ++s) {
        if (s == 213 || s == 214 || s == 216 || s == 218) continue;
        EXPECT_EQ(old.out[s], now.out[s]) << s;
    }
}

// A bundle of fewer, longer passes: the condensing pressure drop moves the outlet pressure by more
// than the 0.5 % the outlet-pressure loop accepts in one pass; the dew temperature lies more than
// 2 K above the water leaving, so there is no dry zone.
TEST(HpRatingZones, OutletPressureLoopWithoutDryZoneForEachVapourMethod) {
    Model m;
    m.refPasses = 6;
    m.tubeCount = 96;
    m.tubeLength = 3.0f;
    for (float method : {0.0f, 1.0f, 2.0f}) {
        HpDuty d = kBase;
        d.Tdew = 49;
        d.capacity = 55000;
        auto sngIN = HpInputs(m, d);
        sngIN[hin::kTubeVapourHtcMethod] = method;
        const Rated r = Rate("MakeCondRatingNEW", sngIN, HpCheckValues());
        ASSERT_EQ(r.lngErr, 0) << method << " " << r.sErrMsg;
        const auto& o = r.out;
        EXPECT_EQ(o[hout::kDesupLength], 0.0f);
        // The condensing pressure drop is worth a second pass of the outlet-pressure loop.
        EXPECT_GT(o[hout::kCondDp], 0.005 * o[hout::kPdew]) << method;
        const double Q = o[hout::kCalculatedQ];
        EXPECT_NEAR(WaterDuty(sngIN[hin::kWaterFlow], d.Tin, o[hout::kWaterOutletT]), Q, 0.01 * Q);
        EXPECT_NEAR(RefrigerantDuty(R134a(), o[hout::kRefMassFlow], d.Tdew, d.superheat, o[hout::kTbubOutlet],
                                    d.subcooling),
                    Q, 0.01 * Q);
    }
}

}  // namespace

namespace {

// Blocking inputs of the heat-pump rating and the code each gives first.
struct Blocking {
    const char* name;
    const char* code;
    void (*change)(Model&, HpDuty&, std::vector<float>& cv);
    void (*inputs)(std::vector<float>& sngIN);
};

const Blocking kBlocking[] = {
    {"ThreeShellPasses", "W5526", [](Model& m, HpDuty&, std::vector<float>&) { m.brinePasses = 3; }, nullptr},
    {"TubesBeyondTheShell", "W5013", [](Model& m, HpDuty&, std::vector<float>&) { m.tubeCount = 2000; },
     nullptr},
    {"VapourTooSlow", "W5534",
     [](Model&, HpDuty&, std::vector<float>& c) { c[hcv::kVapourVelocityMin] = 50; }, nullptr},
    {"VapourTooFast", "W5535",
     [](Model&, HpDuty&, std::vector<float>& c) { c[hcv::kVapourVelocityMax] = 0.1f; }, nullptr},
    {"WaterFlowAboveItsLimit", "W5550",
     [](Model&, HpDuty&, std::vector<float>& c) { c[hcv::kWaterFlowMax] = 0.001f; }, nullptr},
    {"OutletNeverSettles", "W5555",
     [](Model&, HpDuty&, std::vector<float>& c) { c[hcv::kOutletTTolerance] = 0; }, nullptr},
    // The water would reach the dew temperature by the latent heat alone.
    {"WaterReachesTheDewPoint", "W5531",
     [](Model&, HpDuty& d, std::vector<float>& c) {
         d.Tdew = 48;
         d.Tout = 52;
         d.capacity = 70000;
         c[hcv::kApproachMax] = -5;
     },
     nullptr},
    // Parallel flow, water entering above the dew temperature: the dry zone's end runs into it.
    {"DryZoneEndAtTheDewPoint", "W5551",
     [](Model& m, HpDuty& d, std::vector<float>& c) {
         m.refPasses = 1;
         d.Tin = 48.5f;
         d.Tout = 50;
         d.Tdew = 48;
         c[hcv::kApproachMax] = -5;
         c[hcv::kVapourVelocityMin] = 0.01f;
     },
     [](std::vector<float>& s) { s[hin::kFlowDirection] = 0; }},
    // Short tubes in many passes and a very hot vapour: the dry zone outgrows one tube.
    {"DryZoneLongerThanATube", "W5530",
     [](Model& m, HpDuty& d, std::vector<float>& c) {
         m.refPasses = 8;
         m.tubeLength = 0.4f;
         d.capacity = 9000;
         d.superheat = 90;
         c[hcv::kInletTMax] = 200;
         c[hcv::kVapourVelocityMin] = 0.01f;
     },
     nullptr},
    // Two tubes a pass in eight passes of 6 m, none of them in a baffle window: the pressure drop
    // of the vapour flow that the required heat flow needs reaches the dew pressure, so no
    // refrigerant state leaves the tubes.
    {"TubesCannotCarryTheFlow", "W5543",
     [](Model& m, HpDuty& d, std::vector<float>& c) {
         m.refPasses = 8;
         m.tubeCount = 16;
         m.tubesInWindow = 0;
         m.tubeLength = 6;
         d.capacity = 250000;
         d.superheat = 5;
         c[hcv::kVapourVelocityMax] = 1000;
     },
     nullptr},
};

class HpBlocking : public ::testing::TestWithParam<Blocking> {};

TEST_P(HpBlocking, FirstCodeEndsTheRating) {
    const Blocking b = GetParam();
    Model m;
    HpDuty d = kBase;
    auto c = HpCheckValues();
    b.change(m, d, c);
    auto sngIN = HpInputs(m, d);
    if (b.inputs) b.inputs(sngIN);
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        const Rated r = Rate(method, sngIN, c);
        EXPECT_EQ(r.lngErr, 500000) << method << " " << r.sErrMsg;
        EXPECT_EQ(r.sErrMsg.rfind(b.code, 0), 0u) << method << " " << r.sErrMsg;
        EXPECT_EQ(r.out[131], kUnset);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, HpBlocking, ::testing::ValuesIn(kBlocking),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Results compared apart from the echo of the reuse switch itself.
void ExpectSameResults(std::vector<float> a, std::vector<float> b) {
    const int echo = out::kEchoSwitchesFirst + (in::kReuseProperties - in::kSearchTdew);
    a.at(echo) = b.at(echo) = 0;
    EXPECT_EQ(a, b);
}

// A rating told to reuse the module's property record takes it only when the record was computed
// for the same refrigerant and state; otherwise it computes it, as with the switch at 0.
TEST(PropertyReuse, ReuseOnlyTheRecordOfTheSameInputs) {
    HpDuty d410 = kBase;
    d410.refrigerant = &R410A();
    d410.capacity = 50000;
    d410.superheat = 50;
    auto in410 = HpInputs(Model{}, d410);
    auto in134 = HpInputs(Model{}, kBase);
    EvapWindow w;
    SelectHp(w, R410A());
    w.Rate("MakeCondRatingNEW", in410, HpCheckValues());
    const std::vector<float> computed = w.sngOUT;
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;

    // Same refrigerant and state: reused, same results.
    in410[hin::kReuseProperties] = 1;
    w.Rate("MakeCondRatingNEW", in410, HpCheckValues());
    ExpectSameResults(w.sngOUT, computed);

    // The R134a record is computed although the switch asks for reuse.
    SelectHp(w, R134a());
    in134[hin::kReuseProperties] = 1;
    w.Rate("MakeCondRatingNEW", in134, HpCheckValues());
    const std::vector<float> reused = w.sngOUT;
    in134[hin::kReuseProperties] = 0;
    w.Rate("MakeCondRatingNEW", in134, HpCheckValues());
    ExpectSameResults(reused, w.sngOUT);
    EXPECT_EQ(w.lngErr, 0) << w.sErrMsg;
}

TEST(PropertyReuse, FirstRatingOfAThreadComputesTheRecord) {
    auto sngIN = HpInputs(Model{}, kBase);
    const Rated computed = Rate("MakeCondRatingNEW", sngIN, HpCheckValues());
    sngIN[hin::kReuseProperties] = 1;
    Rated fresh;
    std::thread([&] { fresh = Rate("MakeCondRatingNEW", sngIN, HpCheckValues()); }).join();
    EXPECT_EQ(fresh.lngErr, 0) << fresh.sErrMsg;
    ExpectSameResults(fresh.out, computed.out);
}

// The evaporator ratings keep the same rule: a condenser's record is never taken for an
// evaporator.
TEST(PropertyReuse, EvaporatorAfterACondenserComputesItsRecord) {
    const Duty e{&R134a(), 1, kUnset, "Water", 80000, 12, 7, 2, 5, 40, 5, 1};
    EvapWindow w;
    w.Select(e);
    auto sngIN = Inputs(Model{}, e);
    w.Rate("MakeEvapRatingNEW", sngIN, CheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    const std::vector<float> computed = w.sngOUT;
    w.Rate("MakeCondRatingNEW", HpInputs(Model{}, kBase), HpCheckValues());
    w.Select(e);
    sngIN[in::kReuseProperties] = 1;
    w.Rate("MakeEvapRatingNEW", sngIN, CheckValues());
    ExpectSameResults(w.sngOUT, computed);
}

// Carbon dioxide: the maximum operating pressure of the condensing record (1 bar) lies below its
// triple point (5.2 bar); the record leaves that dew temperature unset and the rating goes on.
TEST(CarbonDioxide, CondensingRecordAndHeatPumpRating) {
    const auto& co2 = fluid_tables::R744();
    EvapWindow w;
    SelectHp(w, co2);
    std::vector<float> res;
    float Tdew = 20, subc = 3, suph = 40, pmax = 100000, dps = 0, dpc = 0, poly = 0;
    int32_t code = co2.code;
    w.o.call("CalculateCondensingFluidProperties", Tdew, subc, suph, pmax, dps, dpc, poly, code, res,
             w.lngErr, w.sErrMsg);
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    EXPECT_EQ(res[6], kUnset);                                            // dew temperature at 1 bar
    EXPECT_NEAR(res[14], co2.sat.at("T", 20, "h_vap"), 0.002 * res[14]);  // saturated vapour enthalpy

    const HpDuty d{&co2, 30000, 10, 15, 17, 40, 3, 1, false};
    auto sngIN = HpInputs(Model{}, d);
    w.Rate("MakeCondRatingNEW", sngIN, SlowVapourCheckValues());
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    const auto& o = w.sngOUT;
    const double Q = o[hout::Final(hout::kCalculatedQ)];
    EXPECT_NEAR(WaterDuty(sngIN[hin::kWaterFlow], d.Tin, o[hout::Final(hout::kWaterOutletT)]), Q, 0.01 * Q);
    EXPECT_LE(std::fabs(o[hout::Final(hout::kDeviation)]), 0.3f);
}

}  // namespace

namespace {

// The water-outlet iteration of the first cycle stays between the water inlet and the refrigerant.

// R513A condensing at 39.5 C with 53.9 K of superheat, 131 tubes of 3.33 m in 6 passes, water
// 26.8 C at 2.76 l/s, the dew temperature given: the model transfers about three times the 50.8 kW
// asked for.  The interpolation of the water outlet once proposed 25.24 C, below the water inlet,
// and the negative heat flow ended in a run-time error.  Both ratings now find the outlet where
// the exchanger and the water agree: the water's V rho cp (t2 - t1) from the water tables and the
// refrigerant's m (h_in - h_out) from the R513A tables meet the heat flow within 1 %, the outlet
// lies between the water inlet and the entering vapour, and the deviation is that heat flow against
// the one asked for.  At the fixture's own flow the dry zone's end, found to its balance, puts
// that outlet 0.05 K above the dew temperature the dry zone's drop leaves, which the condensing
// zone's mean difference does not take (W5503); 2 % more water brings it below and rates.
TEST(HpRatingOutlet, InterpolationBelowTheWaterInletRates) {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-outlet-below-inlet.json");
    std::vector<float> in = c["sngIN"].floats();
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        const Rated r = rated_cases::RateCase(method, c);
        EXPECT_EQ(r.lngErr, 500000) << method;
        EXPECT_EQ(r.sErrMsg, "W5503_-0.05_-1E+35_0/") << method;
    }
    in[hin::kWaterFlow] = static_cast<float>(double{in[hin::kWaterFlow]} * 1.02);
    const fluid_tables::Refrigerant r513a(5132, "R513A");
    std::vector<Rated> rated;
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        const Rated r = rated_cases::RateCase(method, c, in);
        ASSERT_EQ(r.lngErr, 0) << method << " " << r.sErrMsg;
        const auto& o = r.out;
        // The item restates the shell-side cross velocity of the final block as its Single holds it.
        EXPECT_EQ(r.sErrMsg, "W0037_" + basic::SingleTextReadBack(o[kFinalCrossVelocity]) + "_0.40_16/")
            << method;
        const double Q = o[hout::kCalculatedQ], Two = o[hout::kWaterOutletT];
        EXPECT_GT(Two, in[hin::kWaterInletT]) << method;
        EXPECT_LT(Two, in[hin::kTdewCond] + in[hin::kInletSuperheat]) << method;
        EXPECT_NEAR(WaterDuty(in[hin::kWaterFlow], in[hin::kWaterInletT], Two), Q, 0.01 * Q) << method;
        EXPECT_NEAR(RefrigerantDuty(r513a, o[hout::kRefMassFlow], in[hin::kTdewCond],
                                    in[hin::kInletSuperheat], o[hout::kTbubOutlet], in[hin::kCondSubcooling]),
                    Q, 0.01 * Q)
            << method;
        EXPECT_NEAR(o[hout::kDeviation], (Q - in[hin::kCapacity]) * 100 / in[hin::kCapacity], 1e-3) << method;
        for (int s : {27, 38, 131, 202}) EXPECT_NE(o[s], kUnset) << method << " " << s;
        for (float v : o) EXPECT_TRUE(std::isfinite(v)) << method;
        rated.push_back(r);
    }
    // The fixed mode rates the same in both.
    EXPECT_EQ(rated[0].out[hout::kCalculatedQ], rated[1].out[hout::kCalculatedQ]);
}

// A large model asked for a small duty: the counter-current search lowers the dew temperature until
// its guess is the water outlet, 8 C, and the water-outlet end has no temperature difference left.
// Both ratings block the model with both temperatures instead of dividing by zero.
TEST(HpRatingSearch, GuessAtTheWaterOutletBlocks) {
    const auto c =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-search-meets-water-outlet.json");
    ASSERT_EQ(c["sngIN"].floats()[hin::kWaterOutletT], 8.0f);
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        const Rated r = rated_cases::RateCase(method, c);
        EXPECT_EQ(r.lngErr, 500000) << method;
        EXPECT_EQ(r.sErrMsg, "W5587_8.00_8_1/") << method;
    }
}

// A condensing zone whose water span the ratios count as none (P below 0.0001, two shells in
// series): the correction factor is 1, the plain mean, as in the evaporating zones; the factor's
// formula would divide 0 by 0 and end the series run with a run-time error.
TEST(HpRatingZones, AWaterSpanCountedAsNoneTakesThePlainMean) {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-water-span-vanishes.json");
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        const Rated r = rated_cases::RateCase(method, c);
        EXPECT_TRUE(r.lngErr == 0 || r.lngErr == 500000) << method << ": " << r.lngErr << " " << r.sErrMsg;
        for (float v : r.out) EXPECT_FALSE(std::isnan(v)) << method;
    }
}

// The same model with its potassium acetate 9.4 % entering at -5 C, below its freezing point of
// -4.22 C (between -4.007 C at 9 % and -4.549 C at 10 %, fluxen/data/brines/MKA.csv): the library
// refuses the fluid at the entered inlet, and the model blocks with W5569 and the freezing point,
// not as a fluid heated beyond its tables.
TEST(HpRatingOutlet, InletBelowTheFreezingPointBlocksWithIt) {
    const auto c =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-search-meets-water-outlet.json");
    std::vector<float> s = c["sngIN"].floats();
    s[hin::kWaterInletT] = -5;
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        const Rated r = rated_cases::RateCase(method, c, s);
        EXPECT_EQ(r.lngErr, 500000) << method;
        ASSERT_EQ(r.sErrMsg.rfind("W5569_-5_", 0), 0u) << method << " " << r.sErrMsg;
        EXPECT_NEAR(std::stod(r.sErrMsg.substr(9)), -4.22, 0.011) << r.sErrMsg;
        EXPECT_EQ(r.sErrMsg.substr(r.sErrMsg.size() - 3), "_1/") << r.sErrMsg;
    }
}

// Heat-pump condenser models that rated before the outlet iteration was kept inside its bracket
// (random models and duties of both ratings, several refrigerants, counter-current and parallel
// flow, fixed and find mode) give the warning list and every output slot they gave then, bit for
// bit: the table holds what the ratings answered before that change.
TEST(HpRatingOutlet, ModelsThatRatedBeforeKeepTheirResults) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-rated-models.json");
    root["cases"].ForEachMember([](const std::string& name, const json_cases::Value& c) {
        rated_cases::ExpectAsRecorded(name, rated_cases::RateCase(c["method"].text.c_str(), c), c);
    });
}

}  // namespace

namespace {

// The real fluid library, except that it refuses the saturation pressure of the refrigerant at
// any dew temperature but the one entered (the later cycles of the search) with the failure
// `number` of the library.
class RefusingLibrary : public fluxen::PhysPropCalculator {
  public:
    RefusingLibrary(std::shared_ptr<fluxen::PhysPropCalculator> real, int32_t number, float enteredDew)
        : real_(std::move(real)), number_(number), enteredDew_(enteredDew) {}
    double GetPhysProp(int32_t property, float T, float P, float X, int16_t iSide,
                       std::string& sMsg) override {
        if (property == 0 && iSide == 2 && T != enteredDew_) {
            ++refusals;
            basic::raise(number_, "refused");
        }
        return real_->GetPhysProp(property, T, P, X, iSide, sMsg);
    }
    void Get2phData(double T, double P, double X, int16_t iSide, const std::vector<int32_t>& codes,
                    std::vector<double>& values) override {
        real_->Get2phData(T, P, X, iSide, codes, values);
    }
    int refusals = 0;

  private:
    std::shared_ptr<fluxen::PhysPropCalculator> real_;
    int32_t number_;
    float enteredDew_;
};

// The library the next module object binds: the real one behind a RefusingLibrary.
int32_t gRefusedNumber = 0;
float gEnteredDew = 0;
std::shared_ptr<RefusingLibrary> gRefusing;
fluxen::LibraryObjects RefusingFactory() {
    fluxen::SetFactoryForTesting(nullptr);
    const fluxen::LibraryObjects real = fluxen::CreateLibraryObjects();
    fluxen::SetFactoryForTesting(&RefusingFactory);
    gRefusing = std::make_shared<RefusingLibrary>(real.calculator, gRefusedNumber, gEnteredDew);
    return {gRefusing, real.setting};
}

// Each of the library's four failures, met in a later cycle of the dew-temperature search, blocks
// the model with W5586 and the dew temperature it reached, so that a series run goes on to the
// next model; none reaches the window as the library's error.
TEST(HpRatingSearch, EveryFluidLibraryFailureOfTheSearchBlocks) {
    const HpDuty d = kDuties[0];
    ASSERT_NE(d.find, 0);
    const struct {
        int32_t number, status;
    } failures[] = {{fluxen::errc::DataNotReadable, 1000},
                    {fluxen::errc::DataNotOpenable, 1010},
                    {fluxen::errc::InvalidProperty, 1020},
                    {fluxen::errc::FluidNotSet, 1030}};
    for (const auto& f : failures) {
        SCOPED_TRACE(f.status);
        gRefusedNumber = f.number;
        gEnteredDew = d.Tdew;
        fluxen::SetFactoryForTesting(&RefusingFactory);
        std::thread([&] {
            EvapWindow w;
            SelectHp(w, *d.refrigerant);
            w.Rate("MakeCondRatingNEW", HpInputs(Model{}, d), HpCheckValues());
            EXPECT_GT(gRefusing->refusals, 0);
            EXPECT_EQ(w.lngErr, 500000) << w.sErrMsg;
            EXPECT_EQ(w.sErrMsg.substr(0, 6), "W5586_") << w.sErrMsg;
            EXPECT_EQ(w.sErrMsg.find('/'), w.sErrMsg.size() - 1) << "one item: " << w.sErrMsg;
        }).join();
        fluxen::SetFactoryForTesting(nullptr);
        gRefusing.reset();
    }
}

}  // namespace

namespace {

// SELBAR-E 60 as the evaporator window hands it over (hp-cond-outlet-liquid-below-tables.json),
// with the refrigerant, the property source, the dew temperature and the duty of each case.
std::vector<float> SelbarE60(const json_cases::Value& c, int32_t code, float polynomial, float Tdew,
                             float capacity) {
    std::vector<float> s = c["sngIN"].floats();
    s[hin::kRefrigerantCode] = static_cast<float>(code);
    s[hin::kPolynomialSwitch] = polynomial;
    s[hin::kTdewCond] = Tdew;
    s[hin::kCapacity] = capacity;
    return s;
}

// A duty whose condensing pressure drop takes the refrigerant to the low end of its tables.
struct OutletBeyondTables {
    const char* name;
    const char* refrigerant;  // the name of its tables
    int32_t code;
    float polynomial, Tdew, capacity;
};

// R1233zd(E) at 154.25 kW: the first pressure pass leaves 765.8 Pa at the outlet, whose bubble
// point, -67.28 C, less the 3 K of subcooling lies below the tables' lowest temperature, -70 C:
// the second pass asked the library for that liquid (R1233zd(E) is not one of the built-in
// routines' fluids, so their option changes nothing).  At 154.5 kW the outlet pressure lies below
// the tables' lowest one, 603.45 Pa.  R1234ze(E) with the built-in routines: at 575.25 kW HLIQ_T
// was refused the liquid, at 576.25 kW TBUB_P the outlet pressure; the library alone refused that
// liquid too.  R134a with the built-in routines at 795.5 kW: HLIQ_T.
const OutletBeyondTables kOutletBeyondTables[] = {
    {"R1233zdE_154250W", "R1233zd(E)", 5127, 0, 20, 154250},
    {"R1233zdE_154250W_BuiltInOption", "R1233zd(E)", 5127, 1, 20, 154250},
    {"R1233zdE_154500W", "R1233zd(E)", 5127, 0, 20, 154500},
    {"R1233zdE_Dew30_219500W", "R1233zd(E)", 5127, 0, 30, 219500},
    {"R1234zeE_575250W", "R1234ze(E)", 5130, 0, 20, 575250},
    {"R1234zeE_575250W_BuiltIn_LiquidRefused", "R1234ze(E)", 5130, 1, 20, 575250},
    {"R1234zeE_576250W_BuiltIn_BubblePointRefused", "R1234ze(E)", 5130, 1, 20, 576250},
    {"R134a_795500W_BuiltIn", "R134a", 81, 1, 20, 795500},
};

class HpOutletBeyondTables : public ::testing::TestWithParam<OutletBeyondTables> {};

// The tubes cannot carry that refrigerant flow: both ratings block with W5543 alone, so that a
// series run goes on to the next model, instead of ending with the library's refusal.
TEST_P(HpOutletBeyondTables, BlocksAsAFlowTheTubesCannotCarry) {
    const OutletBeyondTables t = GetParam();
    const auto c =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-outlet-liquid-below-tables.json");
    const fluid_tables::Refrigerant r(t.code, t.refrigerant);
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        const Rated rated = Rate(method, SelbarE60(c, t.code, t.polynomial, t.Tdew, t.capacity),
                                 c["sngCheckValue"].floats(), r);
        EXPECT_EQ(rated.lngErr, 500000) << method << " " << rated.sErrMsg;
        EXPECT_EQ(rated.sErrMsg, "W5543_-1E+35_-1E+35_18/") << method;
        EXPECT_EQ(rated.out[131], kUnset) << method;
        for (float v : rated.out) EXPECT_FALSE(std::isnan(v)) << method;
    }
}

INSTANTIATE_TEST_SUITE_P(Duties, HpOutletBeyondTables, ::testing::ValuesIn(kOutletBeyondTables),
                         [](const auto& info) { return std::string(info.param.name); });

// The same model at duties that rated before the outlet was judged against the tables (the outlet
// pressure settling in a few passes; the library and the built-in routines) gives the warning list
// and every output slot it gave then, bit for bit.  At 28 kW the passes alternate about a jump of
// the two-phase drop and halve their bracket to where its two sides meet (no W0556): recorded so.  The fixed
// mode's heat flow is also the water's V rho cp (t2 - t1) from the water tables and the
// refrigerant's m (h_in - h_out) from the R1233zd(E) tables, within 1 %.
TEST(HpOutletBeyondTables, DutiesThatRatedBeforeKeepTheirResults) {
    const auto root =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-outlet-near-tables-rated.json");
    root["cases"].ForEachMember([](const std::string& name, const json_cases::Value& c) {
        rated_cases::ExpectAsRecorded(name, rated_cases::RateCase(c["method"].text.c_str(), c), c);
    });
    const json_cases::Value& fixed = root["cases"]["R1233zdE-119kW"];
    const auto in = fixed["sngIN"].floats();
    ASSERT_EQ(in[hin::kFindTdew], 0.0f);
    const Rated r = rated_cases::RateCase("MakeCondRatingNEW", fixed);
    ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
    const fluid_tables::Refrigerant r1233zd(5127, "R1233zd(E)");
    const double Q = r.out[hout::kCalculatedQ];
    EXPECT_NEAR(WaterDuty(in[hin::kWaterFlow], in[hin::kWaterInletT], r.out[hout::kWaterOutletT]), Q,
                0.01 * Q);
    EXPECT_NEAR(RefrigerantDuty(r1233zd, r.out[hout::kRefMassFlow], in[hin::kTdewCond],
                                in[hin::kInletSuperheat], r.out[hout::kTbubOutlet], in[hin::kCondSubcooling]),
                Q, 0.01 * Q);
}

}  // namespace

namespace {

// YS 219-_ in one refrigerant pass, R1233zd(E) at 25.6 C dew with its vapour entering at 27.8 C: at
// the flows below, the pressure drop of the pass left a dew temperature after the dry zone above the
// vapour's inlet, and both methods asked the library for vapour below its dew point (1020).  The
// vapour then enters below its dew point: a pass of the water's iteration blocks as the rating's
// own check of a refrigerant that is not superheated vapour (W5600, the inlet and that dew
// restated), and no flow ends in a library failure.
TEST(HpDryZone, AVapourInletBelowTheDewTheDropLeavesBlocksAsNotSuperheated) {
    const auto c =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-one-pass-dew-above-inlet.json");
    const std::vector<float> sent = c["sngIN"].floats();
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        SCOPED_TRACE(method);
        for (int percent : {64, 66, 74, 102}) {
            SCOPED_TRACE(percent);
            const Rated r = rated_cases::RateCase(method, c, AtWaterFlowPercent(sent, percent));
            ASSERT_EQ(r.lngErr, 500000) << r.sErrMsg;
            ASSERT_EQ(r.sErrMsg.rfind("W5600_27.8_", 0), 0u) << r.sErrMsg;
            EXPECT_GT(std::stod(r.sErrMsg.substr(11)), 27.8) << r.sErrMsg;
        }
        for (int percent = 60; percent <= 116; percent += 2) {
            const Rated r = rated_cases::RateCase(method, c, AtWaterFlowPercent(sent, percent));
            EXPECT_TRUE(r.lngErr == 0 || r.lngErr == 500000)
                << percent << " " << r.lngErr << " " << r.sErrMsg;
        }
    }
}

}  // namespace
