// The in-tube desuperheater rating by name: the secondary-fluid balance against the water tables,
// the outlet limit above the dew temperature, the reuse of the property record and the inputs
// that cannot be rated; and the block of a tube without effective length, which every in-tube
// rating shares.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

#include "basic/number_text.h"
#include "gas_inlet_at_dew_cases.h"
#include "gas_outlet_at_dew_cases.h"
#include "hp_fixture.h"
#include "rated_cases.h"

namespace {

using namespace hp_test;
namespace din = meridel::slots::desup_in;
namespace dout = meridel::slots::desup_out;
using fluid_tables::R134a;

constexpr float kPin = kDesupInletP;

using Result = rated_cases::Rated;

Result Rate(const char* method, const std::vector<float>& sngIN) {
    EvapWindow w;
    SelectHp(w, R134a());
    w.Rate(method, sngIN, HpCheckValues());
    return {w.lngErr, w.sErrMsg, w.sngOUT};
}
Result RateDesup(const std::vector<float>& sngIN) {
    return Rate("MakeDesupRating", sngIN);
}

// The duty the exchanger transfers is what the water takes up, V rho cp (Tout - Tin) with the
// water tables at the mean temperature; counter-current and parallel flow (one refrigerant
// pass, so that the direction switch decides).
TEST(DesupRating, WaterBalanceMeetsTheDuty) {
    struct Case {
        const char* name;
        float refPasses, direction;
    };
    for (const Case c : {Case{"counter-current", 2, 1}, Case{"parallel", 1, 0}}) {
        Model m = DesupModel();
        m.refPasses = c.refPasses;
        auto sngIN = DesupInputs(50, m);
        sngIN[din::kFlowDirection] = c.direction;
        const Result r = RateDesup(sngIN);
        ASSERT_EQ(r.lngErr, 0) << c.name << " " << r.sErrMsg;
        const auto& o = r.out;
        const double Q = o[dout::kQ];
        EXPECT_GT(Q, 0) << c.name;
        EXPECT_NEAR(WaterDuty(sngIN[din::kBrineFlow], 30, o[dout::kWaterOutletT]), Q, 0.01 * Q) << c.name;
        EXPECT_NEAR(o[dout::kDeviation], (Q - 30000) * 100 / 30000, 1e-3) << c.name;
        // The dew temperature at the inlet pressure is the table's 40 C.
        EXPECT_NEAR(o[dout::kTdewInlet], 40.0, 0.05) << c.name;
        // No wall temperature is reported; the pressure drops and the echo are.
        EXPECT_EQ(o[26], kUnset) << c.name;
        for (int s : {27, 38, 131, 202}) EXPECT_NE(o[s], kUnset) << c.name << " " << s;
        for (int s : {14, 17, 21, 39, 43, 44, 46, 51, 57, 58}) EXPECT_EQ(o[s], 0.0f) << c.name << " " << s;
        for (int s : {0, 9, 11, 19, 45, 52, 55, 59, 60, 64, 130, 133, 203, 220})
            EXPECT_EQ(o[s], kUnset) << c.name << " " << s;
        for (int s = 0; s <= bounds::kOut; ++s) EXPECT_TRUE(std::isfinite(o[s])) << c.name << " " << s;
    }
}

// The shell-side pressure drop corrects the bundle friction by (mu / mu wall)^0.14, the wall at the
// last estimate of the iteration: the mean vapour temperature less F x LMTD x U / alpha i.  Water
// from the library against the same water given as a user-defined fluid of the properties at the
// mean water temperature (whose wall viscosity is its own): with the Wills-Johnston method the
// whole bundle term scales by that factor, taken here from the water tables.
TEST(DesupRating, ShellPressureDropSeesTheWallOfTheLastPass) {
    auto sngIN = DesupInputs();
    sngIN[din::kShellDpMethod] = 1;
    const Result library = RateDesup(sngIN);
    ASSERT_EQ(library.lngErr, 0) << library.sErrMsg;
    const auto& o = library.out;
    const meridel::test::BrineTable water("Water", 0.0);
    const double Tm = o[dout::kWaterMeanT];
    const double Twall = (90.0 + 50.0) / 2 - o[dout::kEffectiveDT] * o[dout::kU] / o[dout::kAlfaI];
    ASSERT_GT(Twall, Tm + 5);

    auto user = sngIN;
    user[din::kBrineCode] = 9999;
    user[din::kUserCp] = static_cast<float>(water.at(Tm, "cp"));
    user[din::kUserLambda] = static_cast<float>(water.at(Tm, "k"));
    user[din::kUserRho] = static_cast<float>(water.at(Tm, "rho"));
    user[din::kUserMu] = static_cast<float>(water.at(Tm, "mu") / 1000);
    user[din::kUserTFreeze] = 0;
    const Result given = RateDesup(user);
    ASSERT_EQ(given.lngErr, 0) << given.sErrMsg;

    const double factor = std::pow(water.at(Twall, "mu") / water.at(Tm, "mu"), 0.14);
    const double bundle = given.out[evap_test::out::kBundleDp];
    EXPECT_NEAR(o[evap_test::out::kBundleDp], bundle * factor, 2e-3 * bundle);
}

// The outlet may come as close as 5 K to the dew temperature at the inlet pressure, not closer:
// the nearest Single at or above 5 K passes, 4.99 K blocks.
// The W5540 item of an outlet `aboveDew` above the dew temperature: the distance restated with the
// module's digits, which its own dew temperature (the library's, not the Single the test reads)
// puts within a few millionths of the test's.
void ExpectAboveDewItem(const std::string& list, double aboveDew) {
    ASSERT_TRUE(list.starts_with("W5540_")) << list;
    ASSERT_TRUE(list.ends_with("_5.00_0/")) << list;
    EXPECT_NEAR(std::stod(list.substr(6, list.size() - 6 - 8)), aboveDew, 4e-6) << list;
}

TEST(DesupRating, OutletFiveKelvinAboveTheDewPoint) {
    EvapWindow w;
    SelectHp(w, R134a());
    float Tdew = 0, unset = kUnset, P = kPin, X = 1;
    w.o.call("CalculateTPref", unset, P, X, Tdew, w.lngErr, w.sErrMsg);
    ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    const Result ok = RateDesup(DesupInputs(std::nextafter(Tdew + 5.0f, 100.0f)));
    EXPECT_EQ(ok.lngErr, 0) << ok.sErrMsg;
    const Result blocked = RateDesup(DesupInputs(Tdew + 4.99f));
    EXPECT_EQ(blocked.lngErr, 500000);
    // The item restates the outlet's distance above the dew temperature as the module holds it.
    ExpectAboveDewItem(blocked.sErrMsg, double{Tdew + 4.99f} - double{Tdew});
    EXPECT_EQ(blocked.out[dout::kQ], kUnset);
}

// A gas outlet at or below the dew temperature (gas_outlet_at_dew_cases.h) blocks with W5607,
// never with the library's 1020; closer than 5 K above it, W5540 stays the block.
TEST(DesupRating, GasOutletAtOrBelowTheDewBlocksWithW5607) {
    auto sngIN = DesupInputs();
    sngIN[din::kRefInletT] = gas_outlet_test::kTin;
    sngIN[din::kCapacity] = gas_outlet_test::kCapacity;
    sngIN[din::kBrineInletT] = gas_outlet_test::kWaterIn;
    sngIN[din::kBrineOutletT] = gas_outlet_test::kWaterOut;
    for (const auto& c : gas_outlet_test::kCases) {
        SCOPED_TRACE(c.what);
        sngIN[din::kRefInletP] = c.P;
        sngIN[din::kRefOutletT] = c.Tout;
        const Result r = RateDesup(sngIN);
        EXPECT_EQ(r.lngErr, 500000) << r.sErrMsg;
        EXPECT_TRUE(r.sErrMsg.starts_with(c.item)) << r.sErrMsg;
        EXPECT_EQ(r.sErrMsg.find('/'), r.sErrMsg.size() - 1) << "one item: " << r.sErrMsg;
        const double limit = gas_outlet_test::ShownLimit(r.sErrMsg);
        EXPECT_GE(limit, c.dewLow);
        EXPECT_LE(limit, c.dewHigh);
        for (float v : r.out) EXPECT_TRUE(std::isfinite(v));
    }
    sngIN[din::kRefInletP] = 1.234e6f;
    sngIN[din::kRefOutletT] = 47.41f;
    const Result above = RateDesup(sngIN);
    EXPECT_EQ(above.lngErr, 500000);
    // 47.41 C against the dew temperature 47.40419 C of 12.34 bar.
    ExpectAboveDewItem(above.sErrMsg, double{47.41f} - double{47.40419f});
}

// A gas inlet at or below the dew temperature, the outlet above it, blocks with W5600 (the
// refrigerant entering is not superheated vapour), which restates the inlet and the dew
// temperature; never W5021, whose maximum the inlet does not pass, nor the library's 1020.  The
// fixture's pressure of 1.016593 MPa is the saturation table's row of 40 C.
TEST(DesupRating, GasInletAtOrBelowTheDewBlocksWithW5600) {
    struct Case {
        const char* what;
        float P, Tin;
        const char* item;
    };
    std::vector<Case> cases = {
        {"fixture, 10 mK below the dew", kPin, 39.99f, "W5600_39.99_40_1/"},
        {"fixture, 5 K below the dew", kPin, 35, "W5600_35_40_1/"},
        {"fixture, 0 C", kPin, 0, "W5600_0_40_1/"},
    };
    for (const auto& c : gas_inlet_test::kCases) cases.push_back({c.what, c.P, c.Tin, c.item});
    auto sngIN = DesupInputs();
    sngIN[din::kRefOutletT] = gas_inlet_test::kTout;
    sngIN[din::kCapacity] = gas_inlet_test::kCapacity;
    sngIN[din::kBrineInletT] = gas_inlet_test::kWaterIn;
    sngIN[din::kBrineOutletT] = gas_inlet_test::kWaterOut;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sngIN[din::kRefInletP] = c.P;
        sngIN[din::kRefInletT] = c.Tin;
        const Result r = RateDesup(sngIN);
        EXPECT_EQ(r.lngErr, 500000);
        EXPECT_EQ(r.sErrMsg, c.item);
        for (float v : r.out) EXPECT_TRUE(std::isfinite(v));
    }
}

// Warnings that leave the rating running: a tolerance of 0 runs all 51 passes; a fouling below
// the minimum, in the resistance's exponent form, and no allowance for it.
TEST(DesupRating, WarningsThatRateOn) {
    auto never = HpCheckValues();
    never[hcv::kOutletTTolerance] = 0;
    auto clean = DesupInputs();
    clean[din::kShellFouling] = 0.00001f;
    struct Case {
        const char* item;
        std::vector<float> sngIN, cv;
    };
    for (const Case& c : {Case{"W0545_-1E+35_-1E+35_18/", DesupInputs(), never},
                          Case{"W0017_1.0E-05_4.4E-05_22/", clean, HpCheckValues()}}) {
        EvapWindow w;
        SelectHp(w, R134a());
        w.Rate("MakeDesupRating", c.sngIN, c.cv);
        EXPECT_EQ(w.lngErr, 0) << w.sErrMsg;
        EXPECT_NE(w.sErrMsg.find(c.item), std::string::npos) << w.sErrMsg;
        EXPECT_NE(w.sngOUT[dout::kQ], kUnset);
    }
}

// Asked to reuse the module's record on a thread where no rating has filled it, the rating
// computes the record and rates as with the switch at 0.
TEST(DesupRating, ReuseOnAFreshThreadComputesTheRecord) {
    auto sngIN = DesupInputs();
    const Result computed = RateDesup(sngIN);
    ASSERT_EQ(computed.lngErr, 0) << computed.sErrMsg;
    sngIN[din::kReuseProperties] = 1;
    Result fresh;
    std::thread([&] { fresh = RateDesup(sngIN); }).join();
    EXPECT_EQ(fresh.lngErr, 0) << fresh.sErrMsg;
    EXPECT_EQ(fresh.out[dout::kQ], computed.out[dout::kQ]);
    EXPECT_EQ(fresh.out[dout::kWaterOutletT], computed.out[dout::kWaterOutletT]);
}

// No refrigerant connection divides the connection's mass flow by zero: the rating ends through
// the zone's error handler, never with a number that is not finite.  A required heat flow that
// is not above 0 needs no mass flow to carry it and is no base of a deviation: the rating blocks
// with W5602 (the heat flow, kind 41) before the iteration, whatever the vapour coefficient.
TEST(DesupRating, NoConnectionFailsAndNoDutyBlocks) {
    struct Case {
        const char* name;
        int slot;
        float value, vapourMethod;
        int32_t error;
        const char* text;
    };
    const Case cases[] = {
        {"no connection", din::kRefCircuits, 0, 0, 11, "Calculate_TotalDesuperheating"},
        {"no duty, Dittus-Boelter", din::kCapacity, 0, 0, 500000, "W5602_0_-1E+35_41/"},
        {"no duty, Gnielinski", din::kCapacity, 0, 1, 500000, "W5602_0_-1E+35_41/"},
        {"no duty, enhanced tube", din::kCapacity, 0, 2, 500000, "W5602_0_-1E+35_41/"},
        {"negative duty", din::kCapacity, -500, 0, 500000, "W5602_-500_-1E+35_41/"},
    };
    for (const Case& c : cases) {
        auto sngIN = DesupInputs();
        sngIN[c.slot] = c.value;
        sngIN[din::kTubeVapourHtcMethod] = c.vapourMethod;
        const Result r = RateDesup(sngIN);
        EXPECT_EQ(r.lngErr, c.error) << c.name << " " << r.sErrMsg;
        EXPECT_NE(r.sErrMsg.find(c.text), std::string::npos) << c.name << " " << r.sErrMsg;
        EXPECT_EQ(r.out[dout::kQ], kUnset) << c.name;
        EXPECT_EQ(r.out[131], kUnset) << c.name;
        for (float v : r.out) EXPECT_TRUE(std::isfinite(v)) << c.name;
    }
}

Result RateCase(const json_cases::Value& c) {
    return rated_cases::RateCase("MakeDesupRating", c);
}

const fluid_tables::Refrigerant& TablesOf(int32_t code) {
    static const fluid_tables::Refrigerant r290(52, "R290"), r134a(81, "R134a"), r410a(1005, "R410A"),
        r1234ze(5130, "R1234ze(E)");
    for (const auto* r : {&r290, &r134a, &r410a, &r1234ze})
        if (r->code == code) return *r;
    throw std::runtime_error("no tables for refrigerant " + std::to_string(code));
}

// Realistic models that once ended in a run-time error (the fluid library, an invalid call in a
// coefficient, a division by zero in a friction factor or the mean temperature difference) rate
// or block with a blocking code.  A rating meets the water's balance V rho cp (t2 - t1) from the
// water tables within 1 %, and the refrigerant's m (h_in - h_out) from the vapour tables, the mass
// flow from the outlet connection's mass velocity.  The outlet pressure is no result: the outlet
// enthalpy is taken at the inlet pressure less the losses reported (tube entry, friction, outlet
// connection), and the refrigerant's balance is checked where those move it by less than 1 % of the
// enthalpy difference, where the outlet state hardly depends on the losses.
TEST(DesupRating, FixtureCasesRateOrBlock) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "desup-rating-cases.json");
    root["cases"].ForEachMember([](const std::string& name, const json_cases::Value& c) {
        const Result r = RateCase(c);
        if (r.lngErr != 0) {
            EXPECT_EQ(r.lngErr, 500000) << name << " " << r.sErrMsg;
            EXPECT_EQ(r.sErrMsg.substr(0, 2), "W5") << name << " " << r.sErrMsg;
            return;
        }
        const auto in = c["sngIN"].floats();
        const auto& o = r.out;
        for (int s = 0; s <= bounds::kOut; ++s) EXPECT_TRUE(std::isfinite(o[s])) << name << " " << s;
        const double Q = o[dout::kQ];
        ASSERT_GT(Q, 0) << name;
        EXPECT_NEAR(WaterDuty(in[din::kBrineFlow], in[din::kBrineInletT], o[dout::kWaterOutletT]), Q,
                    0.01 * Q)
            << name;
        const auto& refrigerant = TablesOf(static_cast<int32_t>(c["fluids"].items[1].items[1].number()));
        const double D = in[din::kRefInletDiameter];
        const double m = o[dout::kOutletConnectionG] * in[din::kRefCircuits] * 3.14159265358979 * D * D / 4;
        const double Pin = in[din::kRefInletP], Pout = Pin - o[dout::kTubeEntryDp] -
                                                       o[dout::kTubeFrictionDp] -
                                                       o[dout::kOutletConnectionDp];
        const double hIn = VapourEnthalpy(refrigerant, Pin, in[din::kRefInletT]);
        const double hOut = VapourEnthalpy(refrigerant, Pout, in[din::kRefOutletT]);
        if (hOut - VapourEnthalpy(refrigerant, Pin, in[din::kRefOutletT]) < 0.01 * (hIn - hOut)) {
            EXPECT_NEAR(m * (hIn - hOut), Q, 0.01 * Q) << name;
        }
    });
}

// A model whose balance needs a refrigerant flow whose pressure drop reaches the inlet pressure
// cannot carry the heat flow: it blocks with W5543 instead of asking the fluid library for vapour
// at a pressure below 0.  So does one whose drop leaves an outlet pressure above 0 but below the
// lowest pressure of the refrigerant's property tables (R1234ze(E), 870 kPa in, 164 tubes of 8 mm
// bore), where the library has no vapour either.
TEST(DesupRating, TubesThatCannotCarryTheFlowBlock) {
    auto blocks = [](const std::string& name, const json_cases::Value& c) {
        const Result r = RateCase(c);
        EXPECT_EQ(r.lngErr, 500000) << name << " " << r.sErrMsg;
        EXPECT_EQ(r.sErrMsg, "W5543_-1E+35_-1E+35_18/") << name;
        EXPECT_EQ(r.out[dout::kQ], kUnset) << name;
    };
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "desup-heavy-duty.json");
    root["cases"].ForEachMember(blocks);
    blocks("outlet below the tables",
           json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "desup-outlet-below-tables.json"));
}

// Models that rated before the iteration was kept inside the range of the secondary-fluid outlet
// give the warning list and every output slot they gave then, bit for bit: the table holds what
// the rating answered before that change.
TEST(DesupRating, ModelsThatRatedBeforeKeepTheirResults) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "desup-rated-models.json");
    root["cases"].ForEachMember([](const std::string& name, const json_cases::Value& c) {
        rated_cases::ExpectAsRecorded(name, RateCase(c), c);
    });
}

// A dead length as long as the tube leaves no exchange area: the desuperheater and both heat-pump
// condenser ratings block with W5510 (dead length, tube length, kind 14).
TEST(InTubeRatings, NoEffectiveTubeLengthBlocks) {
    Model m = DesupModel();
    m.deadLength = m.tubeLength;
    const auto desup = DesupInputs(50, m);
    HpDuty d{&R134a(), 45000, 40, 45, 46, 45, 3, 0, true};
    const auto hp = HpInputs(m, d);
    for (const auto& [method, sngIN] :
         {std::pair{"MakeDesupRating", desup}, std::pair{"MakeCondRatingNEW", hp},
          std::pair{"MakeCondRating", hp}}) {
        const Result r = Rate(method, sngIN);
        EXPECT_EQ(r.lngErr, 500000) << method;
        EXPECT_EQ(r.sErrMsg, "W5510_1_1_14/") << method;
    }
}

}  // namespace
