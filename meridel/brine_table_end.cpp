#include "brine_table_end.h"

#include <cmath>

#include "property_query.h"

namespace meridel {

namespace {

constexpr int32_t kDensity = 2;
constexpr int16_t kShell = 1;
// The end is located to within this, K.
constexpr double kEndTolerance = 0.001;

}  // namespace

bool ShellFluidAnswers(double T) {
    return GPIfGiven(kDensity, T, kNotGiven, 0, kShell).has_value();
}

double BrineTableEnd(double held, double refused) {
    while (std::fabs(refused - held) > kEndTolerance) {
        const double mid = (held + refused) / 2;
        if (ShellFluidAnswers(mid))
            held = mid;
        else
            refused = mid;
    }
    return held;
}

}  // namespace meridel
