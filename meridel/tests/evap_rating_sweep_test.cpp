// The DX evaporator rating over a sweep of dew temperatures, for models whose capacity estimate
// falls away to nothing at the highest of them: above a dew temperature the rating finds no state
// that carries a capacity and blocks; below it every point rates, the capacity rising as the dew
// temperature falls; and the dew-temperature search reaches the required capacity from any
// starting point of the sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "evap_collapse_cases.h"
#include "evap_fixture.h"

namespace evap_test {
void PrintTo(const CollapseCase& c, std::ostream* os) {
    *os << c.name;
}
}  // namespace evap_test

namespace {

using namespace evap_test;

constexpr float kStep = 0.25f;
constexpr int kPoints = 20;  // from 0.5 K above the dew temperature of the case to 4.25 K below

struct Point {
    float Tdew;
    int32_t lngErr;
    std::string list;
    float capacity;
};

class Sweep : public ::testing::TestWithParam<CollapseCase> {
  protected:
    void SetUp() override {
        const CollapseCase& c = GetParam();
        int16_t tube = 2, shell = 1;
        w.o.call("SetFluid_CAS", c.refrigerant, kUnset, tube, w.lngErr, w.sErrMsg);
        ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
        float concentration = c.concentration;
        w.o.call("SetFluid_CAS", c.brine, concentration, shell, w.lngErr, w.sErrMsg);
        ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
    }
    Point Rate(float Tdew, float search) {
        std::vector<float> sngIN = GetParam().sngIN;
        sngIN[in::kTdew] = Tdew;
        sngIN[in::kSearchTdew] = search;
        w.Rate("MakeEvapRatingNEW", sngIN, GetParam().sngCheckValue);
        const int slot = search > 0 ? out::Converged(out::kCalculatedQ) : out::kCalculatedQ;
        return {Tdew, w.lngErr, w.sErrMsg, w.sngOUT[slot]};
    }
    float Start() const { return GetParam().sngIN[in::kTdew] + 0.5f; }

    EvapWindow w;
};

TEST_P(Sweep, BlocksOnlyAboveTheDewTemperaturesThatRate) {
    std::vector<Point> points;
    for (int i = 0; i < kPoints; ++i) points.push_back(Rate(Start() - kStep * i, 0));
    int firstRated = -1;
    for (int i = 0; i < kPoints; ++i) {
        const Point& p = points[i];
        SCOPED_TRACE(p.Tdew);
        if (p.lngErr == 0) {
            if (firstRated < 0) firstRated = i;
            continue;
        }
        // A blocking point lies above every point that rates, and it blocks on the capacity that
        // vanished: the vapour velocity of the settled state, the end-state velocity check, or an
        // outlet iteration that finds no state its balance carries (it crept towards the
        // secondary fluid's inlet, where the duty goes to nothing, and no outlet of the range
        // balances, or the halving closed where the residual jumps).
        EXPECT_EQ(p.lngErr, 500000);
        EXPECT_EQ(firstRated, -1) << "blocks below a dew temperature that rates: " << p.list;
        EXPECT_TRUE(p.list.rfind("W5574_", 0) == 0 || p.list.find("W5545_") != std::string::npos ||
                    p.list == "W5537_-1E+35_-1E+35_18/" || p.list == "W5616_-1E+35_-1E+35_18/")
            << p.list;
    }
    // The lower end of the sweep rates.
    ASSERT_GE(firstRated, 0);
    EXPECT_LE(firstRated, kPoints - 5);
    for (int i = firstRated + 1; i < kPoints; ++i) {
        SCOPED_TRACE(points[i].Tdew);
        EXPECT_GT(points[i].capacity, points[i - 1].capacity);
    }
}

TEST_P(Sweep, SearchReachesTheRequiredCapacityFromEveryStart) {
    const float required = GetParam().sngIN[in::kCapacity];
    const float tolerance = GetParam().sngCheckValue[cv::kCapacityTolerance];
    for (int i = 0; i < kPoints; i += 3) {
        const Point p = Rate(Start() - kStep * i, 1);
        SCOPED_TRACE(p.Tdew);
        ASSERT_EQ(p.lngErr, 0) << p.list;
        EXPECT_LE(std::fabs(p.capacity - required) * 100 / required, tolerance);
        // The dew temperature found lies below the secondary fluid by a difference that carries
        // the capacity: below the outlet, above the lowest permitted dew temperature.
        const float found = w.sngOUT[out::Converged(out::kTdew)];
        EXPECT_LT(found, GetParam().sngIN[in::kBrineOutletT]);
        EXPECT_GT(found, GetParam().sngCheckValue[cv::kTdewMin]);
        // The first block holds the given dew temperature.
        EXPECT_EQ(w.sngOUT[out::kTdew], p.Tdew);
    }
}

INSTANTIATE_TEST_SUITE_P(Collapse, Sweep, ::testing::ValuesIn(CollapseCases()),
                         [](const ::testing::TestParamInfo<CollapseCase>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

}  // namespace
