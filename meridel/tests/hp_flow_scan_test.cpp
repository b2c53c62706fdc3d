// Heat-pump condenser models rated by name over a range of their secondary fluid's flow.  At some
// flows between flows that rate, the water's outlet iteration ended without settling (W5555): after
// its first pass was made again it still kept interpolating towards a bracket whose residual no
// longer belonged to its passes, or it closed on an outlet at which the model's capacity jumps (the
// dry zone's own iteration settles on one side or the other of its tolerance).  Every flow of each
// range rates, the capacity rises with the flow, and the secondary fluid carries the capacity from
// its inlet to the outlet written, by the fluid's table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "brine_table.h"
#include "hp_fixture.h"
#include "rated_cases.h"

namespace {

using namespace hp_test;

// The balance against the table at the fluid's mean: half the outlet tolerance (0.01 K) over the
// smallest span of these cases (some 0.9 K) and the table's interpolation.
constexpr double kFluidShare = 0.006;

struct Case {
    const char* name;
    const char* table;     // the secondary fluid's table
    double concentration;  // mass fraction as the table lists it
    int from, to;          // % of the case's own flow, in steps of 10
};

// The ranges hold the flows that ended unsettled and their rated neighbours; outside them the
// models' capacity falls where the dry zone changes its state, or a flow blocks for a cause of its
// own (a dry zone as long as the tubes, W5530).
const Case kCases[] = {
    {"ys273-r513a-sea-water", "MITSW", 0.035, 70, 100}, {"selbar3-320-r449a-cacl2", "MCA", 0.218, 60, 180},
    {"selbar3-420-r449a-cacl2", "MCA", 0.218, 60, 180}, {"selbar2-200-water", "Water", 0, 80, 130},
    {"glavion130-r513a-meg", "MEG", 0, 60, 180},        {"glavion90-ethanol", "MEA", 0.318, 70, 180},
};

// A property at T of a concentration between two that the table lists a hundredth apart: linear
// between them.
double Property(const Case& k, double T, const char* y) {
    const double below = std::floor(k.concentration * 100 + 1e-9) / 100;
    const double share = (k.concentration - below) * 100;
    const double a = meridel::test::BrineTable(k.table, below).at(T, y);
    if (share < 1e-9) return a;
    const double b = meridel::test::BrineTable(k.table, below + 0.01).at(T, y);
    return a + (b - a) * share;
}

TEST(HpRatingFlowScan, EveryFlowBetweenRatedOnesRatesWithItsBalance) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-flow-scans.json");
    for (const Case& k : kCases) {
        const json_cases::Value& c = root["cases"][k.name];
        double previous = 0;
        for (int percent = k.from; percent <= k.to; percent += 10) {
            SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(percent) + " %");
            std::vector<float> sngIN = c["sngIN"].floats();
            sngIN[hin::kWaterFlow] = static_cast<float>(double{sngIN[hin::kWaterFlow]} * percent / 100);
            const rated_cases::Rated r = rated_cases::RateCase(c["method"].text.c_str(), c, sngIN);
            ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
            EXPECT_EQ(r.sErrMsg.find("W55"), std::string::npos) << r.sErrMsg;
            // Q = V * rho * cp * (Tout - Tin), rho and cp at the mean from the fluid's table.
            const double Tin = sngIN[hin::kWaterInletT];
            const double Tout = r.out[hout::kWaterOutletT];
            const double Q = r.out[hout::kCalculatedQ];
            const double Tm = (Tin + Tout) / 2;
            EXPECT_NEAR(
                sngIN[hin::kWaterFlow] * Property(k, Tm, "rho") * Property(k, Tm, "cp") * (Tout - Tin), Q,
                kFluidShare * Q);
            EXPECT_GT(Q, previous);
            previous = Q;
        }
    }
}

}  // namespace
