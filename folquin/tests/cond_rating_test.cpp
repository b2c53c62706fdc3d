// The condenser ratings by name, as the condenser window calls them: realistic models with water
// 30 -> 35 C, the duties of both sides closed with the reference tables, the slots written and
// left unset, the blocking inputs with their first code, and where the older rating differs.
#include <gtest/gtest.h>

#include <cmath>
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
    Rate("MakeRatingNEW", cond_test::ModelOf(k.tubes), d);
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
    ::testing::Values(Case{"R134a_300kW_search", 81, 300000, 100, true, true},
                      Case{"R134a_300kW_one_pass", 81, 300000, 100, false, true},
                      Case{"R134a_300kW_no_subcooling_zone", 81, 300000, 100, true, false},
                      Case{"R134a_500kW_search", 81, 500000, 300, true, true},
                      Case{"R134a_100kW_one_pass", 81, 100000, 60, false, false},
                      Case{"R407C_300kW_search", 1004, 300000, 100, true, true},
                      Case{"R407C_200kW_one_pass", 1004, 200000, 100, false, true},
                      Case{"R407C_150kW_no_subcooling_zone", 1004, 150000, 60, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
