// The desuperheater ratings by name through the module file: both sides of the effectiveness
// rating balanced against the reference tables, the rating at the mean temperature difference at
// the state the first one found, the blocking codes in the order a user meets them, and exactly
// the result slots each rating writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "calc/status.h"
#include "desup_fixture.h"
#include "gas_inlet_at_dew_cases.h"
#include "gas_outlet_at_dew_cases.h"
#include "module_by_name.h"

namespace {

using namespace desup_test;

class DesupRating : public module_test::ModuleByName {
  protected:
    DesupRating() : ModuleByName("libfolquin.so", "cSTCondOutside") {}

    void Rate(const char* method, std::vector<float> in, const Point& pt) {
        Select(pt.refCode, 1);
        if (pt.brineCode != kUserFluid) Select(pt.brineCode, 2, pt.concentration);
        cv = CheckValues();
        out.assign(bounds::kOut + 1, 0.0f);
        sErrMsg.clear();
        o.call(method, in, cv, out, lngErr, sErrMsg);
    }

    std::vector<float> cv, out;
};

}  // namespace

namespace {

// A user-defined secondary fluid close to water at 30 C.
constexpr float kUserCp = 4180, kUserLambda = 0.61f, kUserRho = 995, kUserMu = 0.0008f, kUserTFreeze = -1;

// The effectiveness of the arrangement the rating has to pick: one shell pass with two or more
// tube passes, else pure counter-current or co-current flow by the flow-direction flag.
double Effectiveness(int arrangement, bool counterCurrent, double C, double NTU) {
    if (arrangement == 1) {
        const double S = std::sqrt(C * C + 1), e = std::exp(-S * NTU);
        return 2 / ((1 + e) / (1 - e) * S + C + 1);
    }
    if (counterCurrent) {
        const double e = std::exp(-(1 - C) * NTU);
        return (1 - e) / (1 - C * e);
    }
    return (1 - std::exp(-(1 + C) * NTU)) / (1 + C);
}

struct BalanceCase {
    Point point;
    Model model;
    int arrangement;
    bool counterCurrentEffectiveness;
    // Two shell and two tube passes with the co-current flag: the effectiveness is that of
    // co-current flow while the mean temperature difference pairs the ends counter-current, so the
    // two ratings differ by design there.
    bool ratingsAgree = true;
};

std::vector<BalanceCase> BalanceCases() {
    Point r407c{"R407C_glycol_cocurrent", 1004, "R407C", 1.3e6, 30000, 85, 55, 25, 30, 14, "MEG", 30};
    Point user = kR134a;
    user.name = "R134a_user_fluid_two_shell_passes";
    user.brineCode = kUserFluid;
    Model onePass;
    onePass.tubePasses = 1;
    onePass.flowDirection = 0;
    Model twoShellPasses;
    twoShellPasses.refPasses = 2;
    twoShellPasses.flowDirection = 0;
    return {{kR134a, Model{}, 1, true}, {r407c, onePass, 0, false}, {user, twoShellPasses, 2, false, false}};
}

std::vector<float> CaseInputs(const BalanceCase& c, const GasIsobar& gas) {
    auto in = Inputs(c.model, c.point, gas);
    if (c.point.brineCode == kUserFluid) {
        in[I::kUserCp] = kUserCp;
        in[I::kUserLambda] = kUserLambda;
        in[I::kUserRho] = kUserRho;
        in[I::kUserMu] = kUserMu;
        in[I::kUserTFreeze] = kUserTFreeze;
    }
    return in;
}

void ExpectFinite(const std::vector<float>& out) {
    for (std::size_t k = 0; k < out.size(); ++k) EXPECT_TRUE(std::isfinite(out[k])) << "slot " << k;
}

// Both sides of the effectiveness rating carry the capacity it reports: the secondary fluid
// V rho cp dT at its mean temperature, the gas m (h(Tin) - h(Tout)) on the inlet isobar, each from
// the reference tables (the rating's gas specific heat, the mean of its values at both ends, lies
// about 0.5 % above the tables' mean over these ranges); the effectiveness is that of the
// exchanger's arrangement; and the rating at the mean temperature difference, at the outlet
// temperatures and capacity found, needs the model's surface within 3 %.
TEST_F(DesupRating, EffectivenessRatingBalancesBothSidesAndTheSurfaceRatingAgrees) {
    for (const auto& c : BalanceCases()) {
        SCOPED_TRACE(c.point.name);
        const GasIsobar gas(c.point.refrigerant, c.point.p);
        auto in = CaseInputs(c, gas);
        Rate("MakeRatingDesuperheater_NTU", in, c.point);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(sErrMsg.find("W058"), std::string::npos) << sErrMsg;
        ExpectFinite(out);

        const double Q = out[O::kResult], TbIn = in[I::kBrineInletT], TbOut = out[O::kCalcBrineOutletT];
        const double TgOut = out[O::kCalcRefOutletT];
        double rho = kUserRho, cp = kUserCp;
        if (c.point.brineCode != kUserFluid) {
            const meridel::test::BrineTable brine(
                c.point.brine, c.point.concentration < 0 ? 0.0 : c.point.concentration / 100.0);
            rho = brine.at((TbIn + TbOut) / 2, "rho");
            cp = brine.at((TbIn + TbOut) / 2, "cp");
        }
        const double brineSide = in[I::kBrineFlow] * rho * cp * (TbOut - TbIn);
        const double gasSide = in[I::kRefMassFlow] * (gas.h(c.point.TgIn) - gas.h(TgOut));
        EXPECT_NEAR(brineSide, Q, 0.01 * Q);
        EXPECT_NEAR(gasSide, Q, 0.01 * Q);
        EXPECT_NEAR(Q, c.point.capacity, 0.15 * c.point.capacity);  // a model sized for the duty
        EXPECT_EQ(out[O::kFlowArrangement], c.arrangement);
        EXPECT_NEAR(out[O::kEffectiveness],
                    Effectiveness(c.arrangement, c.counterCurrentEffectiveness, out[O::kCapacityRateRatio],
                                  out[O::kNTU]),
                    1e-5);
        if (c.point.brineCode == kUserFluid) {
            EXPECT_EQ(out[O::kBrineCp], kUserCp);
            EXPECT_EQ(out[O::kBrineRho], kUserRho);
            EXPECT_EQ(out[O::kBrineMu], kUserMu);
            EXPECT_EQ(out[O::kBrineTFreeze], kUserTFreeze);
        }

        if (!c.ratingsAgree) continue;
        in[I::kCapacity] = out[O::kResult];
        in[I::kBrineOutletT] = out[O::kCalcBrineOutletT];
        in[I::kRefOutletT] = out[O::kCalcRefOutletT];
        Rate("MakeRatingDesuperheater", in, c.point);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        ExpectFinite(out);
        EXPECT_LE(std::fabs(out[O::kMargin]), 3.0);
    }
}

// Slots from..to.
std::set<int> Range(int from, int to) {
    std::set<int> r;
    for (int k = from; k <= to; ++k) r.insert(k);
    return r;
}

std::set<int> Union(std::initializer_list<std::set<int>> parts) {
    std::set<int> r;
    for (const auto& p : parts) r.insert(p.begin(), p.end());
    return r;
}

// Exactly the slots each rating writes; every other one keeps the unset marker, also those the
// other rating writes.  The concentration is passed on bit for bit, given or not.
TEST_F(DesupRating, EachRatingWritesExactlyItsSlots) {
    const auto both = Union({Range(1, 12),
                             Range(22, 40),
                             {44, 47},
                             Range(50, 57),
                             Range(60, 62),
                             {67, 68},
                             Range(71, 75),
                             Range(77, 86),
                             {143},
                             Range(145, 149),
                             Range(151, 190),
                             Range(193, 197)});
    const auto ntu = Union({both, Range(100, 106), {110, 111, 199, 200}});
    const auto lmtd = Union({both, {144}});
    const auto r407c = BalanceCases()[1];
    for (const auto& [method, written] :
         {std::pair{"MakeRatingDesuperheater_NTU", ntu}, std::pair{"MakeRatingDesuperheater", lmtd}}) {
        for (const Point& pt : {kR134a, r407c.point}) {
            SCOPED_TRACE(std::string(method) + " " + pt.name);
            const GasIsobar gas(pt.refrigerant, pt.p);
            const auto in = Inputs(Model{}, pt, gas);
            Rate(method, in, pt);
            ASSERT_EQ(lngErr, 0) << sErrMsg;
            for (int k = 0; k <= bounds::kOut; ++k) {
                if (k == O::kBrineConcentration) continue;
                EXPECT_EQ(out[k] != kUnset, written.count(k) == 1) << "slot " << k;
            }
            EXPECT_EQ(std::memcmp(&out[O::kBrineConcentration], &in[I::kBrineConcentration], sizeof(float)),
                      0);
            EXPECT_EQ(out[O::kZero163], 0.0f);
            EXPECT_EQ(out[O::kZero179], 0.0f);
        }
    }
}

// The first blocking code a user meets, for both ratings where the rating reaches the check: the
// gas connections limited to 35 m/s, the outlet before the inlet; the shell-side pressure-drop
// method; an arrangement of two shell passes with four tube passes, which has no effectiveness
// relation (the rating at the mean temperature difference rates it); tubes no longer than the
// length inside the tube sheets.
TEST_F(DesupRating, BlockingCodesInTheirOrder) {
    struct Case {
        const char* what;
        Model model;
        const char* ntuCode;
        const char* lmtdCode;  // nullptr: rates
    };
    Model bothNozzles, inletNozzle, method, arrangement3, noLength;
    bothNozzles.refInletNozzle = bothNozzles.refOutletNozzle = 0.02f;
    inletNozzle.refInletNozzle = 0.02f;
    method.shellDpMethod = 2;
    arrangement3.refPasses = 2;
    arrangement3.tubePasses = 4;
    arrangement3.tubes = 24;
    noLength.length = 0.06f;
    const Case cases[] = {
        {"both gas connections too narrow", bothNozzles, "W5608", "W5608"},
        {"gas inlet connection too narrow", inletNozzle, "W5609", "W5609"},
        {"shell-side pressure-drop method 2", method, "W5101", "W5101"},
        {"two shell passes, four tube passes", arrangement3, "W5803", nullptr},
        {"no effective tube length", noLength, "W5510", "W5510"},
    };
    const GasIsobar gas(kR134a.refrigerant, kR134a.p);
    for (const auto& c : cases) {
        for (const char* method : {"MakeRatingDesuperheater_NTU", "MakeRatingDesuperheater"}) {
            SCOPED_TRACE(std::string(c.what) + " " + method);
            const char* code = std::string(method).ends_with("NTU") ? c.ntuCode : c.lmtdCode;
            Rate(method, Inputs(c.model, kR134a, gas), kR134a);
            ExpectFinite(out);
            if (code == nullptr) {
                EXPECT_EQ(lngErr, 0) << sErrMsg;
                continue;
            }
            EXPECT_EQ(lngErr, 500000);
            EXPECT_EQ(sErrMsg.substr(0, 6), std::string(code) + "_") << sErrMsg;
            EXPECT_EQ(sErrMsg.find('/'), sErrMsg.size() - 1) << "one item: " << sErrMsg;
            EXPECT_EQ(out[O::kResult], kUnset);
        }
    }
}

// A gas outlet at or below the dew temperature (gas_outlet_at_dew_cases.h) blocks both ratings with
// W5607, never with the library's 1020; 6 mK above the dew the gas record is made and the rating
// goes on.  Four tube passes, R134a into water.
TEST_F(DesupRating, GasOutletAtOrBelowTheDewBlocksWithW5607) {
    Model fourPasses;
    fourPasses.tubePasses = 4;
    const GasIsobar gas(kR134a.refrigerant, kR134a.p);
    std::vector<float> in = Inputs(fourPasses, kR134a, gas);
    in[I::kRefInletT] = gas_outlet_test::kTin;
    in[I::kCapacity] = gas_outlet_test::kCapacity;
    in[I::kBrineInletT] = gas_outlet_test::kWaterIn;
    in[I::kBrineOutletT] = gas_outlet_test::kWaterOut;
    for (const char* method : {"MakeRatingDesuperheater_NTU", "MakeRatingDesuperheater"}) {
        for (const auto& c : gas_outlet_test::kCases) {
            SCOPED_TRACE(std::string(c.what) + " " + method);
            in[I::kRefInletP] = c.P;
            in[I::kRefOutletT] = c.Tout;
            Rate(method, in, kR134a);
            EXPECT_EQ(lngErr, 500000) << sErrMsg;
            EXPECT_TRUE(sErrMsg.starts_with(c.item)) << sErrMsg;
            EXPECT_EQ(sErrMsg.find('/'), sErrMsg.size() - 1) << "one item: " << sErrMsg;
            const double limit = gas_outlet_test::ShownLimit(sErrMsg);
            EXPECT_GE(limit, c.dewLow);
            EXPECT_LE(limit, c.dewHigh);
            ExpectFinite(out);
        }
        SCOPED_TRACE(std::string("6 mK above the dew ") + method);
        in[I::kRefInletP] = 1.234e6f;
        in[I::kRefOutletT] = 47.41f;
        Rate(method, in, kR134a);
        EXPECT_FALSE(calc::IsFluidLibraryFailure(lngErr)) << sErrMsg;
        EXPECT_EQ(sErrMsg.find("W5607"), std::string::npos) << sErrMsg;
    }
}

// A gas inlet at or below the dew temperature, the outlet above it (gas_inlet_at_dew_cases.h),
// blocks both ratings with W5600 (the refrigerant entering is not superheated vapour), which
// restates the inlet and the dew temperature; never W5021, whose maximum the inlet does not pass,
// nor the library's 1020.  The fixture's gas of 40.11 C lies below the dew temperature of its
// isobar, 1.01995761 MPa, which the saturation table puts at 40.123 C (between its rows of 40 C,
// 1.01659302 MPa, and 40.5 C, 1.03029375 MPa).
TEST_F(DesupRating, GasInletAtOrBelowTheDewBlocksWithW5600) {
    Model fourPasses;
    fourPasses.tubePasses = 4;
    const GasIsobar gas(kR134a.refrigerant, kR134a.p);
    const double tableDew = 40 + 0.5 * (1019957.61 - 1016593.02) / (1030293.75 - 1016593.02);
    for (const char* method : {"MakeRatingDesuperheater_NTU", "MakeRatingDesuperheater"}) {
        SCOPED_TRACE(method);
        std::vector<float> in = Inputs(fourPasses, kR134a, gas);
        in[I::kRefInletT] = 40.11f;
        Rate(method, in, kR134a);
        EXPECT_EQ(lngErr, 500000);
        ASSERT_TRUE(sErrMsg.starts_with("W5600_40.11_")) << sErrMsg;
        EXPECT_TRUE(sErrMsg.ends_with("_1/")) << sErrMsg;
        EXPECT_NEAR(gas_outlet_test::ShownLimit(sErrMsg), tableDew, 0.005) << sErrMsg;
        in[I::kRefOutletT] = gas_inlet_test::kTout;
        in[I::kCapacity] = gas_inlet_test::kCapacity;
        in[I::kBrineInletT] = gas_inlet_test::kWaterIn;
        in[I::kBrineOutletT] = gas_inlet_test::kWaterOut;
        for (const auto& c : gas_inlet_test::kCases) {
            SCOPED_TRACE(c.what);
            in[I::kRefInletP] = c.P;
            in[I::kRefInletT] = c.Tin;
            Rate(method, in, kR134a);
            EXPECT_EQ(lngErr, 500000);
            EXPECT_EQ(sErrMsg, c.item);
            ExpectFinite(out);
        }
    }
}

// Arrays shorter than the layout end the rating through its error handler with Subscript out of
// range, and what was written is a number.
TEST_F(DesupRating, ShortArraysEndInError9) {
    const GasIsobar gas(kR134a.refrigerant, kR134a.p);
    for (const char* method : {"MakeRatingDesuperheater_NTU", "MakeRatingDesuperheater"}) {
        for (const auto& [inSize, cvSize, outSize] :
             {std::tuple{86, 26, 201}, std::tuple{111, 14, 201}, std::tuple{111, 26, 150}}) {
            SCOPED_TRACE(std::string(method) + " " + std::to_string(inSize) + "/" + std::to_string(cvSize) +
                         "/" + std::to_string(outSize));
            auto in = Inputs(Model{}, kR134a, gas);
            in.resize(inSize);
            Select(kR134a.refCode, 1);
            Select(kR134a.brineCode, 2);
            auto cv = CheckValues();
            cv.resize(cvSize);
            std::vector<float> out(outSize, 0.0f);
            sErrMsg = "W0037_1_2_16/";
            o.call(method, in, cv, out, lngErr, sErrMsg);
            EXPECT_EQ(lngErr, 9);
            EXPECT_EQ(sErrMsg, std::string("Subscript out of range\r\n") + method);
            ExpectFinite(out);
        }
    }
}

// Outlet tolerances of zero are never met: the 26th outer pass ends the iteration, which is said,
// and so is that its outlet temperatures still moved; the results are those of the last pass.
TEST_F(DesupRating, OuterPassesRunningOutAreReported) {
    const GasIsobar gas(kR134a.refrigerant, kR134a.p);
    auto in = Inputs(Model{}, kR134a, gas);
    in[I::kRefOutletTTolerance] = 0;
    in[I::kBrineOutletTTolerance] = 0;
    Rate("MakeRatingDesuperheater_NTU", in, kR134a);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_NE(sErrMsg.find("W0580_-1E+35_-1E+35_18/W0581_-1E+35_-1E+35_18/"), std::string::npos) << sErrMsg;
    ExpectFinite(out);
    EXPECT_NEAR(out[O::kResult], 30000, 0.15 * 30000);
}

// The rating at the mean temperature difference reuses the module's refrigerant record only when
// it was computed for the same gas state: a point at another inlet temperature after one with the
// reuse switch set gets its own properties.
TEST_F(DesupRating, ReusedRefrigerantRecordIsThatOfTheSameState) {
    const GasIsobar gas(kR134a.refrigerant, kR134a.p);
    Point hotter = kR134a;
    hotter.TgIn = 95;
    auto first = Inputs(Model{}, kR134a, gas), second = Inputs(Model{}, hotter, gas);
    Rate("MakeRatingDesuperheater", second, hotter);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    const auto alone = out;
    EXPECT_NEAR(out[O::kRefInletH], gas.h(95), 0.001 * gas.h(95));

    Rate("MakeRatingDesuperheater", first, kR134a);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    second[I::kReuseProperties] = 1;
    for (int k = 0; k < 2; ++k) {  // after the other state, then after its own
        SCOPED_TRACE(k);
        Rate("MakeRatingDesuperheater", second, hotter);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(out[O::kRefInletH], alone[O::kRefInletH]);
        EXPECT_EQ(out[O::kResult], alone[O::kResult]);
        EXPECT_EQ(out[O::kReuseProperties], 1.0f);
    }
}

}  // namespace

// R407C's saturation table holds the dew from 14,200.95 Pa (-70 C) but the bubble, which the gas
// record's glide asks, only from 23,508.60 Pa (the bubble pressure at -70 C): a gas entering below
// it blocks with the inlet pressure's range from there, never with the library's failure.
TEST_F(DesupRating, GasInletBelowTheBubbleTableBlocksWithItsRange) {
    const Point lowest{"R407C_water", 1004, "R407C", 14200.9512, 3150, 112.8, 68, 26.3, 28.1};
    const GasIsobar gas(kR134a.refrigerant, kR134a.p);
    std::vector<float> in = Inputs(Model{}, lowest, gas);
    struct Case {
        float P;
        const char* start;  // nullptr: the record is made
    };
    const Case cases[] = {
        {23508.61f, nullptr}, {23508.5f, "W5594_23508.5_23508.58"}, {14200.9512f, "W5594_14200.95_23508.58"}};
    for (const char* method : {"MakeRatingDesuperheater_NTU", "MakeRatingDesuperheater"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(method) + " " + std::to_string(c.P));
            in[I::kRefInletP] = c.P;
            Rate(method, in, lowest);
            EXPECT_FALSE(calc::IsFluidLibraryFailure(lngErr)) << sErrMsg;
            if (c.start == nullptr) continue;
            EXPECT_EQ(lngErr, 500000) << sErrMsg;
            EXPECT_TRUE(sErrMsg.starts_with(c.start)) << sErrMsg;
        }
    }
}
