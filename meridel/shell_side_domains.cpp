#include "shell_side_domains.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "basic/rounding.h"
#include "calc/fluid_selection.h"
#include "calc/geometry.h"
#include "calc/slot_domain.h"
#include "calc/status.h"
#include "declare.h"
#include "input_domains.h"
#include "tube_records.h"

namespace meridel {

namespace {

using calc::Above;
using calc::AtLeast;
using calc::End;
using calc::kNoUpperEnd;
using calc::SlotDomain;
namespace kind = calc::kind;

constexpr int16_t kShell = 1;
// The stream method (Wills-Johnston) of the pressure drop.
constexpr double kStreamMethod = 1;

// The value of a slot as given; a slot the array does not hold is not judged (NaN), and the method
// raises on it as it always has.
double ValueAt(std::span<const double> in, int16_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= in.size()) return std::numeric_limits<double>::quiet_NaN();
    return in[static_cast<size_t>(slot)];
}

// Judges the rows in order on the values as given (calc::BlockOutsideDomainsAsGiven).
bool Blocks(std::initializer_list<SlotDomain> rows, std::span<const double> in, int32_t& lngErr,
            std::string& sErrMsg) {
    return calc::BlockOutsideDomainsAsGiven({rows.begin(), rows.size()}, in, lngErr, sErrMsg);
}

// Blocks with a domain whose upper end the geometry found the value at or beyond (its derived area
// not above 0), however the end computed from that area rounds.
bool BlockAtOrBeyond(SlotDomain row, std::span<const double> in, int32_t& lngErr, std::string& sErrMsg) {
    const double value = ValueAt(in, row.slot);
    if (!std::isfinite(value)) return false;
    if (!calc::OutsideDomain(row, value)) row.upper = value, row.upperEnd = End::Open;
    calc::BlockOutsideDomainAsGiven(calc::ShownInward(row), value, lngErr, sErrMsg);
    return true;
}

// Whether the array is the pressure drop's: only it holds a baffle thickness.
bool PressureDrop(const ShellSideSlots& at) {
    return at.thickness >= 0;
}

bool StreamMethod(const ShellSideSlots& at, std::span<const double> in) {
    return PressureDrop(at) && calc::IsCode(ValueAt(in, at.method), kStreamMethod);
}

}  // namespace

bool BlockShellSideOutsideDomains(const ShellSideSlots& at, std::span<const double> in, int32_t& lngErr,
                                  std::string& sErrMsg) {
    const auto v = [&](int16_t slot) { return ValueAt(in, slot); };
    // The fluid and its flow; a user-defined fluid's own properties.
    if (Blocks({AtLeast(at.code, 1), Above(at.flow, 0, kind::kVolumeFlow)}, in, lngErr, sErrMsg)) return true;
    const bool userFluid = calc::IsCode(v(at.code), calc::kUserFluid);
    if (!userFluid &&
        calc::BlockWithoutFluids(gSet.get(), {{kShell, basic::CLng(v(at.code)), at.code}}, lngErr, sErrMsg))
        return true;
    if (userFluid &&
        Blocks({Above(at.density, 0, kind::kDensity), Above(at.specificHeat, 0, kind::kSpecificHeat),
                Above(at.conductivity, 0, kind::kConductivity), Above(at.viscosity, 0, kind::kViscosity)},
               in, lngErr, sErrMsg))
        return true;
    // Counts, the fin, the spacings at the ends and the pass lanes.  The pressure drop counts nb - 1
    // central baffle spaces, none below 0: at least one baffle.  The coefficient takes none as well
    // (its corrections then leave it above 0 or block it, W5611).
    if (Blocks({AtLeast(at.passes, 1), AtLeast(at.finThickness, 0, kind::kDiameter), AtLeast(at.finCount, 0),
                AtLeast(at.nt, 1), AtLeast(at.nss, 0), AtLeast(at.nb, PressureDrop(at) ? 1 : 0),
                AtLeast(at.l1, 0, kind::kLength), AtLeast(at.l2, 0, kind::kLength),
                AtLeast(at.l4, 0, kind::kLength), AtLeast(at.l5, 0, kind::kLength),
                AtLeast(at.lane, 0, kind::kDiameter)},
               in, lngErr, sErrMsg))
        return true;
    // The bundle's relations, each judged once the slots it refers to are.
    const double tip = v(at.tip), ds = v(at.ds), dotl = v(at.dotl), db = v(at.db);
    const bool stream = StreamMethod(at, in);
    // Without a shell-to-baffle gap a leakage correlation divides by the leakage areas: the stream
    // method by that gap, Bell-Delaware by the sum of both gaps (the tube-to-baffle one closed by a
    // hole as wide as the tube).
    const End baffleToShell = stream || v(at.hole) <= tip ? End::Open : End::Closed;
    // Fins side by side at most: together no thicker than the tube is long (the fin's material
    // spread over the tube widens it to the tip diameter at most).
    const double finThickness = v(at.finThickness), base = v(at.base);
    const double mostFins = tip > base && finThickness > 0 ? 1 / finThickness : kNoUpperEnd;
    if (Blocks({{at.base, 0, tip, End::Open, End::Closed, kind::kDiameter},
                {at.finCount, 0, mostFins, End::Closed, End::Closed, kind::kNumber},
                AtLeast(at.outerSurface, kPi * base),
                Above(at.pitch, tip, kind::kDiameter),
                {at.dotl, tip, ds, End::Open, End::Closed, kind::kDiameter},
                {at.db, dotl, ds, End::Closed, baffleToShell, kind::kDiameter}},
               in, lngErr, sErrMsg))
        return true;
    // The cut line lies within the centre circle of the outer tubes (the window angles are taken
    // there) and above the axis (the rows between the cuts are counted from it); the stream method
    // measures the window's chord from the shell, within the outer tube limit.
    double lowestWindow = (db - (dotl - tip)) / 2;
    if (stream) lowestWindow = std::max(lowestWindow, (ds - dotl) / 2);
    if (Blocks({{at.hw, lowestWindow, db / 2, End::Closed, End::Open, kind::kDiameter},
                {at.ntw, 0, v(at.nt), End::Closed, End::Closed, kind::kNumber},
                AtLeast(at.totalFactor, 0),
                {at.areaRatio, 0, 1, End::Open, End::Closed, kind::kNumber},
                AtLeast(at.turnLoss, 0),
                AtLeast(at.passLanes, 0),
                Above(at.frictionFactor, 0)},
               in, lngErr, sErrMsg))
        return true;
    // The stream method reads the baffle's thickness: above 0, and each baffle space, the central one
    // and the spacings at the ends (named by their second part), wider than it.
    const double thickness = v(at.thickness);
    return stream && Blocks({{at.thickness, 0, v(at.l3), End::Open, End::Open, kind::kDiameter},
                             Above(at.l2, thickness - v(at.l1), kind::kLength),
                             Above(at.l5, thickness - v(at.l4), kind::kLength)},
                            in, lngErr, sErrMsg);
}

namespace {

// The window tubes' cross-sections leave the window a flow area (`netArea` with them): their count
// below the window's gross area over one tube's section.
SlotDomain WindowTubesRow(const ShellSideSlots& at, double ntw, double netArea, double tubeDiameter) {
    const double tube = tubeDiameter * tubeDiameter * kPi / 4;
    return {at.ntw, 0, (netArea + ntw * tube) / tube, End::Closed, End::Open, kind::kNumber};
}

// The stream method's areas: a tube-to-baffle gap, the window's flow area and the cross-flow area
// of a baffle space each above 0.
bool BlockStreamAreasOutsideDomains(const ShellSideSlots& at, std::span<const double> in,
                                    const tShellGeometry& shell, int32_t& lngErr, std::string& sErrMsg) {
    const auto v = [&](int16_t slot) { return ValueAt(in, slot); };
    if (v(at.hole) <= shell.dblDEq)
        return BlockAtOrBeyond({at.hole, shell.dblDEq, kNoUpperEnd, End::Open, End::Closed, kind::kDiameter},
                               in, lngErr, sErrMsg);
    if (shell.dblWJWindowArea <= 0)
        return BlockAtOrBeyond(WindowTubesRow(at, v(at.ntw), shell.dblWJWindowArea, shell.dblDEq), in, lngErr,
                               sErrMsg);
    if (shell.dblWJCrossArea > 0) return false;
    // The pass lanes take no more than the cross-flow area of a baffle space: named by their count
    // where there are several, else by their width.
    const double lanes = v(at.passLanes), halfLane = v(at.lane), l3 = v(at.l3);
    const double bundle = shell.dblWJCrossArea + lanes * halfLane * l3;
    if (lanes > 1)
        return BlockAtOrBeyond(
            {at.passLanes, 0, bundle / (halfLane * l3), End::Closed, End::Open, kind::kNumber}, in, lngErr,
            sErrMsg);
    return BlockAtOrBeyond({at.lane, 0, bundle / (lanes * l3), End::Closed, End::Open, kind::kDiameter}, in,
                           lngErr, sErrMsg);
}

}  // namespace

bool BlockShellSideAreasOutsideDomains(const ShellSideSlots& at, std::span<const double> in,
                                       const tShellGeometry& shell, int32_t& lngErr, std::string& sErrMsg) {
    const auto v = [&](int16_t slot) { return ValueAt(in, slot); };
    // The pressure drop derives the Bell-Delaware areas whichever its method; the coefficient for
    // that method only.
    const bool bellDelaware = PressureDrop(at) || calc::IsCode(v(at.method), 0);
    if (bellDelaware && shell.dblSw <= 0)
        return BlockAtOrBeyond(WindowTubesRow(at, v(at.ntw), shell.dblSw, v(at.tip)), in, lngErr, sErrMsg);
    if (StreamMethod(at, in) && BlockStreamAreasOutsideDomains(at, in, shell, lngErr, sErrMsg)) return true;
    return !calc::IsCode(v(at.code), calc::kUserFluid) &&
           BlockShellFluidTemperatureNotHeld(static_cast<float>(v(at.bulkT)), at.bulkT, lngErr, sErrMsg);
}

}  // namespace meridel
