// DX evaporators whose superheating zone leaves the evaporation nothing to work with, with the
// arrays the evaporator window sends; both DX ratings block by a code, never with the library's
// invalid-property failure or a run-time error of the evaporation coefficients:
// - R1233zd(E) evaporating at a dew of -14.89 C (about 25 kPa) with its liquid entering at
//   134.78 C: the flow for 3.5 kW is large and its pressure drops leave the superheating zone's
//   inlet at some 300 Pa, below the lowest pressure of R1233zd(E)'s saturation table (603 Pa):
//   W5589, which names the superheating zone's inlet (W5591 names the start of the evaporation);
// - R1233zd(E) at a dew of 5.5 C with its liquid entering at 160 C (an inlet quality of about
//   0.97): in a try the superheating zone's duty reaches the try's capacity, which leaves the
//   evaporation a negative heat flux: W5593, with the zone's duty not below the capacity.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "brine_table.h"
#include "calc/status.h"
#include "evap_fixture.h"
#include "fluid_tables.h"
#include "meridel/evap_rating_slots.h"
#include "rated_cases.h"

namespace {

struct Case {
    const char* file;
    const char* code;
};

TEST(EvapSuperheatingZone, LeavingTheEvaporationNothingBlocksByACode) {
    const Case cases[] = {{"dx-superheat-inlet-below-tables.json", "W5589"},
                          {"dx-superheat-takes-whole-capacity.json", "W5593"}};
    for (const Case& k : cases) {
        const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + k.file);
        for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
            SCOPED_TRACE(std::string(k.file) + " " + method);
            const rated_cases::Rated r = rated_cases::RateCase(method, c);
            EXPECT_EQ(r.lngErr, calc::kBlocking) << r.sErrMsg;
            ASSERT_EQ(r.sErrMsg.substr(0, 6), std::string(k.code) + "_") << r.sErrMsg;
            EXPECT_EQ(r.sErrMsg.find("FLUXEN"), std::string::npos) << r.sErrMsg;
            if (std::string(k.code) == "W5593") {
                // "W5593_<zone duty>_<capacity>_41/": the duty not below the capacity, in W.
                const size_t a = r.sErrMsg.find('_', 6), b = r.sErrMsg.find('_', a + 1);
                const double duty = std::atof(r.sErrMsg.substr(6, a - 6).c_str());
                const double capacity = std::atof(r.sErrMsg.substr(a + 1, b - a - 1).c_str());
                EXPECT_GE(duty, capacity);
                EXPECT_GT(capacity, 0);
                EXPECT_EQ(r.sErrMsg.substr(b), "_41/");
            }
        }
    }
}

// The liquid entering the valve with more heat than the saturated vapour at the dew pressure: the
// fixture of W5593 with its subcooling cut from 9.9 to 5 K, the liquid at 160 - 5 = 155 C.  Its
// quality on the tables is above 1 (the liquid at 155 C under the bubble pressure of 160 C, 3.2538
// MPa, holds 411.65 kJ/kg; at the dew of 5.5 C the saturated liquid 206.28, the vapour 406.57: 1.025;
// 1.035 with the saturated liquid of 155 C): both DX ratings block with W5588, which names the dew
// temperature and the liquid entering the valve, never with W5581's liquid below its bubble point;
// with the fixture's 9.9 K (its quality about 0.97) the fixture's own W5593 blocks.
TEST(EvapSuperheatingZone, LiquidHotterThanTheVapourBlocksWithW5588) {
    namespace in = meridel::slots::evap_in;
    const auto c =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-superheat-takes-whole-capacity.json");
    const std::vector<float> fixture = c["sngIN"].floats();
    // The liquid at 155 C lies on the liquid table's grid.
    const fluid_tables::Refrigerant r1233zd(5127, "R1233zd(E)");
    EXPECT_GT(fluid_tables::InletQuality(r1233zd, fixture[in::kTdew], fixture[in::kLiquidTbub], 5), 1);
    struct Row {
        float subcooling;
        const char* blocked;  // the start of the blocking list
    };
    for (const Row row : {Row{5, "W5588_5.5_155_1/"}, Row{9.9f, "W5593_"}}) {
        std::vector<float> sngIN = fixture;
        sngIN[in::kSubcooling] = row.subcooling;
        for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
            SCOPED_TRACE(std::string(method) + " subcooling " + std::to_string(row.subcooling));
            const rated_cases::Rated r = rated_cases::RateCase(method, c, sngIN);
            EXPECT_EQ(r.lngErr, calc::kBlocking) << r.sErrMsg;
            EXPECT_TRUE(r.sErrMsg.starts_with(row.blocked)) << r.sErrMsg;
            EXPECT_EQ(r.sErrMsg.find("W5581"), std::string::npos) << r.sErrMsg;
        }
    }
}

// A superheat of 0.1 K, the smallest that gives the zone a duty: at 1.40 to 1.50 times the fixture's
// flow its duty is a few watts, and its length came out below a millimetre.  The vapour coefficients
// read the zone's length in their entrance term, (d / L)^(2/3), which grew without bound as the length
// went to 0 and swung the evaporating zone's coefficient between passes: the outlet iteration blocked
// W5537 at 1.42 to 1.48 times the flow.  The zone is now at least the token length a zone without
// superheat takes, 1 mm: every flow rates, at a capacity the methanol carries, rising with the flow
// by the 0.75 % a step its neighbours rose by before.
TEST(EvapSuperheatingZone, AZoneShorterThanTheTokenLengthTakesIt) {
    namespace in = meridel::slots::evap_in;
    namespace out = meridel::slots::evap_out;
    const auto file =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-superheat-shorter-than-token.json");
    const json_cases::Value& c = file["cases"]["f1.00"];
    const std::vector<float> fixture = c["sngIN"].floats();
    constexpr double kInlet = 18.5;
    for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
        double previous = 0;
        for (int percent = 140; percent <= 150; percent += 2) {
            SCOPED_TRACE(std::string(method) + " " + std::to_string(percent) + " %");
            std::vector<float> sngIN = fixture;
            const float flow = static_cast<float>(double{fixture[in::kBrineFlow]} * percent / 100);
            sngIN[in::kBrineFlow] = flow;
            const rated_cases::Rated r = rated_cases::RateCase(method, c, sngIN);
            ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
            EXPECT_EQ(r.sErrMsg.find("W55"), std::string::npos) << r.sErrMsg;
            EXPECT_GE(r.out[out::kSuphLength], 0.001f);
            // Q = V rho cp (18.5 - Tbo), rho and cp of methanol 42.8 % at the mean: within 1 % (the
            // outlet settles within 0.01 K on a span of some 5 K, the tables' interpolation).
            const double Q = r.out[out::kCalculatedQ], Tbo = r.out[out::kBrineOutletT];
            const double Tm = (kInlet + Tbo) / 2;
            EXPECT_NEAR(flow * meridel::test::PropertyBetween("MMA", 0.428, Tm, "rho") *
                            meridel::test::PropertyBetween("MMA", 0.428, Tm, "cp") * (kInlet - Tbo),
                        Q, 0.01 * Q);
            if (previous > 0) {
                EXPECT_GT(Q, previous);
                EXPECT_LT(Q, previous * 1.015);
            }
            previous = Q;
        }
    }
}

}  // namespace
