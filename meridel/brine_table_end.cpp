#include "brine_table_end.h"

#include "property_query.h"

namespace meridel {

namespace {

constexpr int32_t kDensity = 2;
constexpr int16_t kShell = 1;

}  // namespace

bool ShellFluidAnswers(double T) {
    return GPIfGiven(kDensity, T, kNotGiven, 0, kShell).has_value();
}

}  // namespace meridel
