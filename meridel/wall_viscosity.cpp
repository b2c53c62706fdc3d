#include "wall_viscosity.h"

#include <cmath>
#include <optional>

#include "property_query.h"

namespace meridel {

namespace {

constexpr int32_t kViscosity = 8;
constexpr int16_t kShell = 1;
// How far above the freezing point a colder wall is taken.
constexpr double kAboveFreezing = 0.2;
// The end of the tables is located to within this, K.
constexpr double kEndTolerance = 0.001;

std::optional<double> ViscosityAt(double T) {
    return GPIfGiven(kViscosity, T, kNotGiven, 0, kShell);
}

}  // namespace

double WallViscosity(double tWall, double tBulk, const tRefPhysProps& fluid) {
    const double tMu = tWall < fluid.dblTFreeze ? fluid.dblTFreeze + kAboveFreezing : tWall;
    if (const std::optional<double> mu = ViscosityAt(tMu)) return *mu / 1000;
    // The tables hold the bulk temperature and not the wall's: halve the interval between them
    // down to the last temperature they hold.
    double held = tBulk, refused = tMu;
    std::optional<double> mu = ViscosityAt(held);
    if (!mu) return GP(kViscosity, tMu, kNotGiven, 0, kShell) / 1000;
    while (std::fabs(refused - held) > kEndTolerance) {
        const double mid = (held + refused) / 2;
        if (const std::optional<double> m = ViscosityAt(mid)) {
            held = mid;
            mu = m;
        } else {
            refused = mid;
        }
    }
    return *mu / 1000;
}

}  // namespace meridel
