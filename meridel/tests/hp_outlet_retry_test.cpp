// Heat-pump condenser models of the recorded table rated at other water flows (0.68 to 1.80 times
// their own).  At these flows the water's outlet iteration, started from a first pass sized at the
// required capacity that the flow does not carry, did not settle and the model blocked with W5555
// between flows that rate; it is made again from that pass made again at the capacity its balance
// carries, and rates.  Model m3, whose iteration settles at every flow from 1.48 to 1.80, rates
// there still.  The water carries the capacity rated from its inlet to the outlet written, by the
// water table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brine_table.h"
#include "hp_fixture.h"
#include "rated_cases.h"

namespace {

using namespace hp_test;

// The water's balance against the table at its mean: the outlet tolerance (0.01 K) twice over the
// smallest span of these cases (some 4 K) and the table's interpolation.
constexpr double kWaterShare = 0.006;

struct Case {
    const char* model;
    std::vector<int> percents;  // of the model's water flow
};

const Case kCases[] = {
    {"f2", {132, 156, 180}}, {"m9", {152, 170}},
    {"f4", {144, 164}},      {"f26", {142, 158}},
    {"m31", {78, 140}},      {"m21", {68, 70}},
    {"m25", {106}},          {"m29", {106}},
    {"m17", {142, 146}},     {"m3", {148, 150, 152, 160, 170, 180}},
};

TEST(HpRatingOutletRetry, ModelsRateAtFlowsWhereTheIterationDidNotSettle) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-rated-models.json");
    const meridel::test::BrineTable water("Water", 0);
    for (const Case& k : kCases) {
        for (const std::string& name : {std::string(k.model), std::string(k.model) + "-earlier"}) {
            const json_cases::Value& c = root["cases"][name];
            for (const int percent : k.percents) {
                SCOPED_TRACE(name + " at " + std::to_string(percent) + " %");
                std::vector<float> sngIN = c["sngIN"].floats();
                sngIN[hin::kWaterFlow] = static_cast<float>(double{sngIN[hin::kWaterFlow]} * percent / 100);
                const rated_cases::Rated r = rated_cases::RateCase(c["method"].text.c_str(), c, sngIN);
                ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
                EXPECT_EQ(r.sErrMsg.find("W55"), std::string::npos) << r.sErrMsg;
                // The first block, at the entered dew temperature, where the water's outlet is the
                // iteration's: Q = V * rho * cp * (Tout - Tin), rho and cp at the mean from the
                // water table.
                const double Tin = sngIN[hin::kWaterInletT];
                const double Tout = r.out[hout::kWaterOutletT];
                const double Q = r.out[hout::kCalculatedQ];
                const double Tm = (Tin + Tout) / 2;
                EXPECT_NEAR(sngIN[hin::kWaterFlow] * water.at(Tm, "rho") * water.at(Tm, "cp") * (Tout - Tin),
                            Q, kWaterShare * Q);
            }
        }
    }
}

}  // namespace
