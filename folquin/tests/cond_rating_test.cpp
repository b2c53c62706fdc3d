// The condenser ratings by name, as the condenser window calls them: realistic models with water
// 30 -> 35 C, the duties of both sides closed with the reference tables, the slots written and
// left unset, the blocking inputs with their first code, and where the older rating differs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "brine_table.h"
#include "cond_model.h"
#include "fluid_tables.h"
#include "module_by_name.h"
#include "refrigerant_states.h"

namespace {

using namespace fluid_tables;
using cond_test::kUnset;
using meridel::test::BrineTable;
namespace in = cond_test::in;
namespace cv = cond_test::cv;
namespace out = folquin::tCondRatingSlots::out;

constexpr int16_t kRefSide = 1, kBrineSide = 2;

class CondRating : public module_test::ModuleByName {
  protected:
    CondRating() : ModuleByName("libfolquin.so", "cSTCondOutside") {}

    // The water flow that carries the capacity from Ti to To, with the table's properties at the
    // mean temperature, as the window's balance gives it.
    static float WaterFlow(const cond_test::Duty& d) {
        const BrineTable water("Water", 0);
        const double mean = (d.Ti + d.To) / 2;
        return static_cast<float>(d.capacity /
                                  (water.at(mean, "rho") * water.at(mean, "cp") * (d.To - d.Ti)));
    }

    void Rate(const char* method, const cond_test::Model& m, cond_test::Duty d) {
        Select(d.refrigerant, kRefSide);
        Select(1, kBrineSide);
        if (d.flow == 0) d.flow = WaterFlow(d);
        x = cond_test::Inputs(m, d);
        Rate(method);
    }
    void Rate(const char* method) {
        sngOUT.assign(out::kSurfaceMargin + 1, 0.0f);
        lngErr = -1;
        o.call(method, x, c, sngOUT, lngErr, sErrMsg);
    }

    std::vector<float> x, c = cond_test::CheckValues(), sngOUT;
};

const Refrigerant& Fluid(int code) {
    return code == 81 ? R134a() : R407C();
}

struct Case {
    const char* name;
    int refrigerant;
    float capacity, tubes;
    bool find, subcoolingZone;
    bool coCurrent = false;  // one tube pass, the brine meeting the subcooled liquid last
};

class Realistic : public CondRating, public ::testing::WithParamInterface<Case> {};

// Slots a call that reaches its end leaves unset, by the mode of the rating.
std::set<int> UnsetSlots(bool find, bool subcoolingZone) {
    std::set<int> unset{0, 2, 10, 21, 41, 42, 58, 59, 76, 87, 107, 108, 124, 125, 191, 197, 200};
    if (!subcoolingZone)
        for (int s = 11; s <= 20; ++s) unset.insert({s, s + 66});
    if (!find) {
        for (int s = 77; s <= 140; ++s)
            if (s != 88 && s != 94) unset.insert(s);
    }
    return unset;
}

TEST_P(Realistic, BalancesCloseWithTheTables) {
    const Case& k = GetParam();
    cond_test::Duty d;
    d.refrigerant = k.refrigerant;
    d.capacity = k.capacity;
    d.find = k.find;
    d.subcoolingZone = k.subcoolingZone;
    Select(d.refrigerant, kRefSide);
    Select(1, kBrineSide);
    d.flow = WaterFlow(d);
    x = cond_test::Inputs(cond_test::ModelOf(k.tubes, k.coCurrent ? 1.0f : 2.0f), d);
    if (k.coCurrent) x[in::kFlowDirection] = 0;
    Rate("MakeRatingNEW");
    ASSERT_EQ(lngErr, 0) << sErrMsg;

    const std::set<int> unset = UnsetSlots(k.find, k.subcoolingZone);
    for (int s = 0; s <= out::kSurfaceMargin; ++s) {
        ASSERT_TRUE(std::isfinite(sngOUT[s])) << s;
        EXPECT_EQ(sngOUT[s] == kUnset, unset.count(s) == 1) << "slot " << s << " = " << sngOUT[s];
    }

    // Water side: V rho cp (out 22 - in 12), the properties at the mean temperature.
    const double Q = sngOUT[out::kCalculatedCapacity];
    const BrineTable water("Water", 0);
    const double Tw = sngOUT[out::kBrineOutletT], mean = (d.Ti + Tw) / 2;
    EXPECT_NEAR(x[in::kBrineFlow] * water.at(mean, "rho") * water.at(mean, "cp") * (Tw - d.Ti), Q, 0.01 * Q);
    // The water's properties reported at the mean temperatures of both states.
    for (int shift : k.find ? std::vector<int>{0, out::kFinalShift} : std::vector<int>{0}) {
        const double T = sngOUT[shift + out::kBrineMeanT];
        EXPECT_NEAR(sngOUT[shift + out::kBrineRho], water.at(T, "rho"), 1e-3 * water.at(T, "rho"));
        EXPECT_NEAR(sngOUT[shift + out::kBrineCp], water.at(T, "cp"), 1e-3 * water.at(T, "cp"));
        EXPECT_NEAR(sngOUT[shift + out::kBrineMu], water.at(T, "mu") / 1000, 3e-3 * water.at(T, "mu") / 1000);
    }

    // Refrigerant side: the mass flow times the enthalpy drop from the superheated inlet to the
    // subcooled outlet (saturated liquid at the outlet temperature).
    const Refrigerant& f = Fluid(k.refrigerant);
    const double hIn = Vapour(f, sngOUT[out::kRefInletP], sngOUT[out::kRefInletT], "h");
    const double hOut = f.sat.at("T", sngOUT[out::kRefOutletT], "h_liq");
    EXPECT_NEAR(sngOUT[out::kMassFlow] * (hIn - hOut), Q, 0.01 * Q);
    EXPECT_NEAR(sngOUT[out::kRefInletP], f.pDew(d.Tdew), 1e-3 * f.pDew(d.Tdew));

    EXPECT_GE(sngOUT[out::kU], 500);
    EXPECT_LE(sngOUT[out::kU], 3000);
    if (k.find) {
        EXPECT_LE(std::fabs(sngOUT[out::Final(out::kCapacityDeviation)]), c[cv::kCapacityTolerance]);
        const double Qf = sngOUT[out::Final(out::kCalculatedCapacity)];
        EXPECT_NEAR(Qf, d.capacity, 0.005 * d.capacity);
        // Without recomputed properties the search moves the temperatures by the glide and keeps
        // the pressure and enthalpies of the given dew temperature.
        EXPECT_EQ(sngOUT[out::Final(out::kRefInletP)], sngOUT[out::kRefInletP]);
        EXPECT_NEAR(sngOUT[out::kFinalTdew] - sngOUT[out::Final(out::kTbub)], d.Tdew - sngOUT[out::kTbub],
                    1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Condensers, Realistic,
    ::testing::Values(
        Case{"R134a_300kW_search", 81, 300000, 100, true, true},
        Case{"R134a_300kW_one_pass", 81, 300000, 100, false, true},
        Case{"R134a_300kW_no_subcooling_zone", 81, 300000, 100, true, false},
        Case{"R134a_500kW_search", 81, 500000, 300, true, true},
        Case{"R134a_100kW_one_pass", 81, 100000, 60, false, false},
        Case{"R407C_300kW_search", 1004, 300000, 100, true, true},
        Case{"R407C_200kW_one_pass", 1004, 200000, 100, false, true},
        Case{"R407C_150kW_no_subcooling_zone", 1004, 150000, 60, true, false},
        Case{"R134a_150kW_co_current_search", 81, 150000, 40, true, true, true},
        Case{"R134a_100kW_co_current_one_pass", 81, 100000, 30, false, true, true},
        // without a subcooling zone the co-current brine leaves at the bubble end
        Case{"R134a_200kW_co_current_no_subcooling_zone_one_pass", 81, 200000, 40, false, false, true},
        Case{"R134a_300kW_co_current_no_subcooling_zone_search", 81, 300000, 40, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A change of the standard inputs or check values.
using Change = std::function<void(std::vector<float>& x, std::vector<float>& c)>;

// A change and the code that must stop the rating.
struct Blocking {
    const char* code;
    Change change;
};

TEST_F(CondRating, BlockingInputsStopWithTheirFirstCode) {
    // The model's design pressure 0.9 MPa, and another change.
    const auto atLowDesignPressure = [](Change then) -> Change {
        return [then](auto& x, auto& c) {
            c[cv::kDesignPressure] = 0.9e6f;
            then(x, c);
        };
    };
    // The dew temperature allowed up to 65 C, and typed at tDew.
    const auto dewAt = [](float tDew) -> Change {
        return [tDew](auto& x, auto& c) {
            c[cv::kTdewMax] = 65;
            x[in::kTdew] = tDew;
        };
    };
    const Blocking cases[] = {
        {"W5013", [](auto& x, auto&) { x[in::kShellDiameter] = 0.2f; }},  // 100 tubes do not fit
        {"W5024", [](auto& x, auto&) { x[in::kTubeLayout] = 5; }},
        {"W5510", [](auto& x, auto&) { x[in::kDeadLength] = x[in::kTubeLength]; }},  // no effective length
        {"W5015", [](auto& x, auto&) { x[in::kTdew] = 15; }},  // below the lowest dew temperature
        // W0070 of the unusual subcooling lets the checks go on to the water that is not warmed
        {"W5008",
         [](auto& x, auto&) {
             x[in::kSubcooling] = 2;
             x[in::kBrineOutletT] = 29;
         }},
        {"W5018", [](auto& x, auto&) { x[in::kBrineFouling] = 0.001f; }},
        // R134a condenses at 0.9 MPa at 35.53 C (899350.521 Pa at 35.5 C and 911849.179 Pa at 36 C
        // in the fluid tables), below the dew temperature 40: the model's own design pressure blocks
        {"W5030", [](auto&, auto& c) { c[cv::kDesignPressure] = 0.9e6f; }},
        // the checks of the entered conditions come first: the subcooling above 0.2 x (Tbub - Ti),
        // the dew temperature above the check value's highest, the fouling factor above the maximum
        {"W5022", atLowDesignPressure([](auto&, auto& c) { c[cv::kSubcoolingFactor] = 0.2f; })},
        {"W5016", atLowDesignPressure([](auto&, auto& c) { c[cv::kTdewMax] = 39; })},
        {"W5018", atLowDesignPressure([](auto& x, auto&) { x[in::kBrineFouling] = 0.001f; })},
        // A dew temperature above the highest allowed blocks before the library is asked for a state:
        // R134a's vapour table ends at the top isobar 3856312.56 Pa, whose dew temperature is 98.53 C,
        // and its saturation table at 100 C; above the critical temperature 101.06 C the refrigerant
        // record's own W5830 comes first.
        {"W5016", dewAt(99.5f)},
        {"W5016", dewAt(100.5f)},
        {"W5830", dewAt(101.5f)},
        {"W5549", [](auto&, auto& c) { c[cv::kBrineFlowMax] = 0.01f; }},
        {"W5019",
         [](auto& x, auto& c) {
             c[cv::kBrineFlowMax] = 1;
             x[in::kBrineFlow] *= 2.2f;
         }},
        {"W5007", [](auto& x, auto&) { x[in::kFlagALFAE] = 3; }},
        // one tube in the listed rows for a subcooling that floods about two
        {"W5014",
         [](auto& x, auto&) {
             x[in::kFirstRow] = 1;
             for (int s = in::kFirstRow + 1; s <= in::kLastRow; ++s) x[s] = kUnset;
         }},
        // no outlet residual can be below a tolerance that rounds to 0: 41 passes, not converged
        {"W5034", [](auto&, auto& c) { c[cv::kOutletTTolerance] = 0.0004f; }},
        // a dew temperature 0.6 K above the outlet that a large model cannot keep in its first pass
        {"W5025",
         [](auto& x, auto&) {
             x[in::kTdew] = 35.6f;
             x[in::kTubeLength] = 6;
         }},
        // the search lowers the bubble point until the subcooling exceeds 0.37 of the approach
        {"W0039", [](auto&, auto& c) { c[cv::kSubcoolingFactor] = 0.37f; }},
        // a tolerance of 0 is never met: 41 passes far from it
        {"W5036", [](auto&, auto& c) { c[cv::kCapacityTolerance] = 0; }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        c = cond_test::CheckValues();
        Rate("MakeRatingNEW", cond_test::ModelOf(100), {});
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        k.change(x, c);
        sErrMsg = "W0575_7.50_8.00_16/";
        Rate("MakeRatingNEW");
        EXPECT_EQ(lngErr, 500000) << sErrMsg;
        if (std::string(k.code) == "W0039") {
            // the capacity check warns, and the search ends blocked right after it
            const std::size_t w = sErrMsg.find("W0039_3.00_");
            ASSERT_NE(w, std::string::npos) << sErrMsg;
            EXPECT_EQ(sErrMsg.substr(sErrMsg.find('/', w) + 1), "W5036_-1E+35_-1E+35_18/") << sErrMsg;
        } else {
            EXPECT_EQ(sErrMsg.substr(0, 6), std::string(k.code) + "_") << sErrMsg;
            EXPECT_EQ(sErrMsg.find('/'), sErrMsg.size() - 1) << "one item: " << sErrMsg;
        }
        for (float v : sngOUT) ASSERT_TRUE(std::isfinite(v));
        EXPECT_EQ(sngOUT[out::kSurfaceMargin], kUnset);
    }
}

}  // namespace

namespace {

TEST_F(CondRating, ShortArraysAreReportedNotOverrun) {
    Rate("MakeRatingNEW", cond_test::ModelOf(100), {});
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    x.resize(100);  // the tubes per pass and the correction factors missing
    Rate("MakeRatingNEW");
    EXPECT_EQ(lngErr, 9);
    EXPECT_EQ(sErrMsg, "Subscript out of range\r\nMakeRatingNEW");
}

TEST_F(CondRating, WarningsDoNotBlock) {
    cond_test::Duty d;
    d.find = false;
    d.subcooling = 6;                // W0070
    c[cv::kVelocityMinWarn] = 1.8f;  // W0037 at 1.75 m/s
    auto m = cond_test::ModelOf(100);
    Select(d.refrigerant, kRefSide);
    Select(1, kBrineSide);
    d.flow = WaterFlow(d);
    x = cond_test::Inputs(m, d);
    // W0804: 5 m/s in the water nozzles, above 1.2 times the tubes' limit (which replaces a
    // nozzle limit below it); the maximum flow is given.
    x[in::kBrineNozzleIn] = x[in::kBrineNozzleOut] = 0.06f;
    c[cv::kBrineFlowMax] = 1;
    x[in::kRefNozzleIn] = 0.03f;  // W0595 above 35 m/s
    sErrMsg = "W0575_7.50_8.00_16/";
    Rate("MakeRatingNEW");
    EXPECT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_EQ(sErrMsg.rfind("W0575_7.50_8.00_16/W0070_6_", 0), 0u) << sErrMsg;
    for (const char* code : {"W0037_", "W0804_", "W0595_"})
        EXPECT_NE(sErrMsg.find(code), std::string::npos) << code;
    // One pass: the list set aside before the pass follows the pass's items once more.
    const std::size_t first = sErrMsg.find("W0070_"), again = sErrMsg.find("W0575_", 1);
    EXPECT_LT(first, again);
    EXPECT_NE(sErrMsg.find("W0070_", again), std::string::npos) << sErrMsg;
}

// Where the older rating differs from the current one, on the same inputs.
class OlderRating : public CondRating {
  protected:
    struct Pair {
        int32_t errNew, errOld;
        std::string listNew, listOld;
        std::vector<float> outNew, outOld;
    };
    Pair Both(const cond_test::Model& m, const cond_test::Duty& d,
              void (*change)(std::vector<float>& x, std::vector<float>& c) = nullptr) {
        Pair p;
        for (const char* method : {"MakeRatingNEW", "MakeRating"}) {
            Select(d.refrigerant, kRefSide);
            Select(1, kBrineSide);
            cond_test::Duty duty = d;
            duty.flow = WaterFlow(d);
            x = cond_test::Inputs(m, duty);
            c = cond_test::CheckValues();
            if (change) change(x, c);
            sErrMsg = "W0575_7.50_8.00_16/";
            Rate(method);
            const bool current = std::string(method) == "MakeRatingNEW";
            (current ? p.errNew : p.errOld) = lngErr;
            (current ? p.listNew : p.listOld) = sErrMsg;
            (current ? p.outNew : p.outOld) = sngOUT;
        }
        return p;
    }
    static bool Has(const std::string& list, const char* code) {
        return list.find(code) != std::string::npos;
    }
};

TEST_F(OlderRating, HighPressureWarningOnlyFor1005) {
    cond_test::Duty d;
    d.find = false;
    for (int code : {1005, 5143}) {
        SCOPED_TRACE(code);
        d.refrigerant = code;
        const Pair p = Both(cond_test::ModelOf(100), d);
        ASSERT_EQ(p.errNew, 0) << p.listNew;
        ASSERT_EQ(p.errOld, 0) << p.listOld;
        EXPECT_TRUE(Has(p.listNew, "W0045_"));
        EXPECT_EQ(Has(p.listOld, "W0045_"), code == 1005);
        // Without the search the older rating has no second tube-side drop and no velocity.
        EXPECT_NE(p.outNew[out::kVelocityCheck], kUnset);
        EXPECT_EQ(p.outOld[out::kVelocityCheck], kUnset);
    }
}

// A dew temperature of 40 C above the 35.53 C at which R134a condenses at a design pressure of
// 0.9 MPa: the current rating names the model's own limit, the older one keeps the one limit.
TEST_F(OlderRating, DewAboveTheModelsDesignPressure) {
    const Pair p = Both(cond_test::ModelOf(100), {},
                        [](std::vector<float>&, std::vector<float>& c) { c[cv::kDesignPressure] = 0.9e6f; });
    EXPECT_EQ(p.errNew, 500000);
    EXPECT_EQ(p.listNew, "W5030_40_35.53_1/");
    EXPECT_EQ(p.errOld, 500000);
    EXPECT_EQ(p.listOld, "W5016_40_35.53_1/");
}

TEST_F(OlderRating, FewerChecksAndResults) {
    const Pair p = Both(cond_test::ModelOf(100), {});
    ASSERT_EQ(p.errNew, 0) << p.listNew;
    ASSERT_EQ(p.errOld, 0) << p.listOld;
    for (int s : {out::kMaxBrineFlow, out::kFlowAtMinVelocity, out::kSurfaceMargin}) {
        EXPECT_NE(p.outNew[s], kUnset) << s;
        EXPECT_EQ(p.outOld[s], kUnset) << s;
    }
    // The final tube velocity: the current rating's velocity check, the older one's second drop.
    EXPECT_EQ(p.outNew[out::kVelocityCheck], p.outNew[out::kTubeVelocity]);
    EXPECT_EQ(p.outOld[out::kVelocityCheck], p.outOld[out::kTubeVelocity]);
    // Uneven passes and series factors leave the older rating unchanged.
    const Pair q = Both(cond_test::ModelOf(100), {}, [](auto& x, auto&) {
        x[in::kSeriesFactorA] = 1.2f;
        x[in::kTubesPerPass] = 40;
        x[in::kTubesPerPass + 1] = 60;
    });
    EXPECT_EQ(q.outOld, p.outOld);
    EXPECT_GT(q.outNew[out::kU], p.outNew[out::kU] * 1.05);
}

TEST_F(OlderRating, EarlyEndsOfTheSearchFinishWithoutTheFinalState) {
    // Out of passes far from the capacity: the current rating blocks at once, the older one
    // appends the code, finishes the tube side and the echoes, and still reports the block.
    const Pair p = Both(cond_test::ModelOf(100), {}, [](auto&, auto& c) { c[cv::kCapacityTolerance] = 0; });
    EXPECT_EQ(p.errNew, 500000);
    EXPECT_EQ(p.listNew, "W5036_-1E+35_-1E+35_18/");
    EXPECT_EQ(p.errOld, 500000);
    EXPECT_EQ(p.listOld.rfind("W0575_7.50_8.00_16/", 0), 0u) << p.listOld;
    EXPECT_TRUE(p.listOld.ends_with("W5036_-1E+35_-1E+35_18/")) << p.listOld;
    for (int s : {out::kTubeDp, out::kBrineCp, 141, 190, 196}) EXPECT_NE(p.outOld[s], kUnset) << s;
    for (int s = 77; s <= 140; ++s)
        if (s != out::kRequiredBrineOutletT) {
            EXPECT_EQ(p.outOld[s], kUnset) << s;
        }

    // The subcooling check in the search: the current rating blocks after W0039, the older one
    // stops the search with the warning only.
    const Pair q =
        Both(cond_test::ModelOf(100), {}, [](auto&, auto& c) { c[cv::kSubcoolingFactor] = 0.37f; });
    EXPECT_EQ(q.errNew, 500000);
    EXPECT_TRUE(q.listNew.ends_with("W5036_-1E+35_-1E+35_18/"));
    EXPECT_EQ(q.errOld, 0) << q.listOld;
    EXPECT_TRUE(Has(q.listOld, "W0039_"));
    EXPECT_FALSE(Has(q.listOld, "W5036_"));
    for (int s : {28, 40, 71, 75, 141, 190, 192, 196}) EXPECT_NE(q.outOld[s], kUnset) << s;
    for (int s = 77; s <= 140; ++s)
        if (s != out::kRequiredBrineOutletT) {
            EXPECT_EQ(q.outOld[s], kUnset) << s;
        }
}

TEST_F(OlderRating, WarningListOnlyGrows) {
    // A vapour nozzle too small: above 35 m/s in every pass.  The current rating returns the
    // search's last pass (W0601 at the dew temperature found), the older one every pass's items.
    const Pair p = Both(cond_test::ModelOf(100), {}, [](auto& x, auto&) { x[in::kRefNozzleIn] = 0.03f; });
    ASSERT_EQ(p.errNew, 0) << p.listNew;
    ASSERT_EQ(p.errOld, 0) << p.listOld;
    EXPECT_FALSE(Has(p.listNew, "W0595_"));
    EXPECT_TRUE(Has(p.listNew, "W0601_"));
    EXPECT_TRUE(Has(p.listOld, "W0595_"));
    EXPECT_TRUE(Has(p.listOld, "W0601_"));
}

}  // namespace

namespace {

TEST_F(CondRating, PropertyRecordReusedOnlyForTheSameState) {
    const auto model = cond_test::ModelOf(100);
    cond_test::Duty d;
    d.find = false;
    Rate("MakeRatingNEW", model, d);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    const std::vector<float> computed = sngOUT;

    // The next model reuses the record: the same results.
    x[in::kPropertyReuse] = 1;
    Rate("MakeRatingNEW");
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_EQ(sngOUT[out::kRefInletP], computed[out::kRefInletP]);
    EXPECT_EQ(sngOUT[out::kCalculatedCapacity], computed[out::kCalculatedCapacity]);

    // Asked to reuse a record of another dew temperature or another refrigerant, the rating
    // computes its own.
    struct Case {
        const Refrigerant* fluid;
        float Tdew;
    };
    for (const Case& k : {Case{&R134a(), 42}, Case{&R407C(), 42}}) {
        SCOPED_TRACE(k.fluid->name);
        d.refrigerant = k.fluid->code;
        d.Tdew = k.Tdew;
        Select(d.refrigerant, kRefSide);
        x = cond_test::Inputs(model, d);
        x[in::kBrineFlow] = computed[out::kBrineFlow];
        x[in::kPropertyReuse] = 1;
        Rate("MakeRatingNEW");
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_NEAR(sngOUT[out::kRefInletP], k.fluid->pDew(42), 1e-3 * k.fluid->pDew(42));
    }

    // Recomputed in every pass of the search: the final pressure is the dew pressure found.
    d = {};
    Select(d.refrigerant, kRefSide);
    Rate("MakeRatingNEW", model, d);
    x[in::kPropertyReuse] = -1;
    Rate("MakeRatingNEW");
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    const double found = sngOUT[out::kFinalTdew];
    EXPECT_LT(found, 39);
    EXPECT_NEAR(sngOUT[out::Final(out::kRefInletP)], R134a().pDew(found), 2e-3 * R134a().pDew(found));
}

}  // namespace

namespace {

// A search whose every pass computes its own refrigerant record (as when the refrigerant's
// properties are recalculated) raises the dew temperature of a small model with 1.2 MW of R134a
// and water from 60 to 65 C into the band the checks allow (the highest dew temperature at the
// 4 MPa design pressure, 100.3 C) but the tables do not hold: R134a's liquid and vapour tables end
// at 3,856,313 Pa (0.95 of the critical pressure), its saturation pressure at 98.53 C
// (fluxen/data/refrigerants), below the critical temperature 101.06 C.  The model blocks with
// W5027 and the estimate it reached.
TEST_F(CondRating, SearchBeyondTheRefrigerantTablesBlocksWithItsEstimate) {
    c[cv::kTdewMax] = 150;
    c[cv::kInletTMax] = 250;
    c[cv::kDesignPressure] = 4e6f;
    c[cv::kVelocityMaxWarn] = 20;
    c[cv::kVelocityMaxBlock] = 30;
    c[cv::kNozzleVelocityWarn] = 40;
    c[cv::kNozzleVelocityMax] = 50;
    cond_test::Duty d;
    d.capacity = 1.2e6f;
    d.Ti = 60;
    d.To = 65;
    d.Tdew = 80;
    Select(d.refrigerant, kRefSide);
    Select(1, kBrineSide);
    d.flow = WaterFlow(d);
    x = cond_test::Inputs(cond_test::ModelOf(40), d);
    x[in::kPropertyReuse] = -1;
    Rate("MakeRatingNEW");
    EXPECT_EQ(lngErr, 500000);
    ASSERT_EQ(sErrMsg.rfind("W5027_", 0), 0u) << sErrMsg;
    const size_t a = sErrMsg.find('_'), b = sErrMsg.find('_', a + 1);
    const double reached = std::stod(sErrMsg.substr(a + 1, b - a - 1));
    EXPECT_GT(reached, 98.53);
    EXPECT_LT(reached, 101.06);
    EXPECT_EQ(sErrMsg.substr(b), "_-1E+35_1/");
}

}  // namespace
