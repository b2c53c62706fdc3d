#include "wall_viscosity.h"

#include <cmath>
#include <optional>

#include "basic/checked.h"
#include "calc/table_end.h"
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
    if (!ViscosityAt(held)) return GP(kViscosity, tMu, kNotGiven, 0, kShell) / 1000;
    // The end of the tables on the wall's side (the hot end as the library gives it, the cold one
    // found by asking), and the wall taken where halving the interval from the bulk temperature
    // comes within a millikelvin of it.
    const bool hotter = refused > held;
    const float end = hotter ? basic::ToSingle(ShellFluidTableEnd())
                             : calc::LastAnswered(basic::ToSingle(held), basic::ToSingle(refused),
                                                  [](float T) { return ViscosityAt(T).has_value(); });
    while (std::fabs(refused - held) > kEndTolerance) {
        const double mid = (held + refused) / 2;
        const float asked = basic::ToSingle(mid);
        ((hotter ? asked <= end : asked >= end) ? held : refused) = mid;
    }
    return GP(kViscosity, held, kNotGiven, 0, kShell) / 1000;
}

}  // namespace meridel
