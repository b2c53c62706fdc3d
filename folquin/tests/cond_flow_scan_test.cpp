// Condenser models rated by name over a range of their water flow.  At some flows between flows
// that rate, the brine-outlet passes of the first dew-temperature pass ended without settling
// (W5034): their first pass, sized at the required capacity that the flow does not carry, gave a
// residual that belongs to no state of that flow, and the bracket kept returning to it.  They are
// made again from that pass made again at the capacity its balance carries.  Every flow of each
// range rates, the first pass's capacity rises with the flow, and the water carries it from its
// inlet to the outlet written, by the water table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brine_table.h"
#include "cond_model.h"
#include "json_cases.h"
#include "module_by_name.h"

namespace {

namespace in = cond_test::in;
namespace out = folquin::tCondRatingSlots::out;

// The balance against the table at the water's mean: the outlet tolerance (0.01 K) over the
// smallest span of these cases (some 4 K), the properties the rating takes at one end, and the
// table's interpolation.
constexpr double kWaterShare = 0.006;

class CondFlowScan : public module_test::ModuleByName {
  protected:
    CondFlowScan() : ModuleByName("libfolquin.so", "cSTCondOutside") {}
};

struct Case {
    const char* name;
    int from, to;  // % of the case's own flow, in steps of 10
};

// The ranges hold the flows that ended unsettled and their rated neighbours; below them some
// models block for a cause of their own (the tube velocity below its minimum, W5023).
const Case kCases[] = {
    {"qa273-20-r448a", 60, 180}, {"qa323-20-r448a", 70, 180},  {"qa356-25-r448a", 80, 180},
    {"qb219-20-r449a", 60, 180}, {"qb273-20-r449a", 100, 180},
};

TEST_F(CondFlowScan, EveryFlowBetweenRatedOnesRatesWithItsBalance) {
    const auto root = json_cases::ReadFile(std::string(FOLQUIN_FIXTURES) + "cond-flow-scans.json");
    const meridel::test::BrineTable water("Water", 0);
    for (const Case& k : kCases) {
        const json_cases::Value& c = root["cases"][k.name];
        double previous = 0;
        for (int percent = k.from; percent <= k.to; percent += 10) {
            SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(percent) + " %");
            for (const auto& f : c["fluids"].items)
                Select(static_cast<int32_t>(f.items[1].number()), static_cast<int16_t>(f.items[0].number()),
                       static_cast<float>(f.items[2].number()));
            std::vector<float> x = c["sngIN"].floats(), cv = c["sngCheckValue"].floats();
            x[in::kBrineFlow] = static_cast<float>(double{x[in::kBrineFlow]} * percent / 100);
            std::vector<float> sngOUT(out::kSurfaceMargin + 1, 0.0f);
            lngErr = -1;
            sErrMsg.clear();
            o.call(c["method"].text.c_str(), x, cv, sngOUT, lngErr, sErrMsg);
            ASSERT_EQ(lngErr, 0) << sErrMsg;
            EXPECT_EQ(sErrMsg.find("W5034"), std::string::npos) << sErrMsg;
            // The first pass: Q = V * rho * cp * (Tout - Tin), rho and cp at the mean from the table.
            const double Tin = x[in::kBrineInletT];
            const double Tout = sngOUT[out::kBrineOutletT];
            const double Q = sngOUT[out::kCalculatedCapacity];
            const double Tm = (Tin + Tout) / 2;
            EXPECT_NEAR(x[in::kBrineFlow] * water.at(Tm, "rho") * water.at(Tm, "cp") * (Tout - Tin), Q,
                        kWaterShare * Q);
            EXPECT_GT(Q, previous);
            previous = Q;
        }
    }
}

}  // namespace
