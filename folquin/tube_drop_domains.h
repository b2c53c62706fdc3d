// The domains of the tube-side pressure drop's inputs by name (CalculateDPTUBE's 20 inputs, their
// positions counted from 0), judged in order before the drop computes or asks the fluid library.  The
// tube and pass counts, the base diameter, the tube length and the nozzle diameters not above 0 are
// refused before, as an impossible geometry (Invalid procedure call).  The first slot outside its
// domain blocks with calc::kOutsideDomain naming it, its value as given and its range; a tube layout
// or a friction method the model does not know blocks with the model's own code.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "calc/held_range.h"

namespace folquin {

// The positions of CalculateDPTUBE's inputs.
namespace tube_drop {
inline constexpr int16_t kFlow = 0, kTubes = 1, kPasses = 2, kTemperature = 3, kLayout = 4, kMethod = 5,
                         kBase = 6, kStarts = 7, kRibHeight = 8, kHelix = 9, kLength = 10,
                         kBoreOverPitch = 11, kNozzleIn = 12, kNozzleOut = 13, kDensity = 14, kViscosity = 15,
                         kEnhancement = 16, kNozzleAreaRatio = 17, kBend = 18, kCorrection = 19;
}  // namespace tube_drop

// In order: a volume flow above 0; at least one tube, and from one pass to as many as there are
// tubes; a tube layout 1 to 4 (W5024) and a friction method 0 to 3 (W5002); a base diameter above 0;
// rib starts not below 0, a rib height from 0 to below the base radius and a helix angle from 0 to
// below 90 degrees, and where the helically ribbed correlation reads them (method 1), which takes
// them as bases of powers and the rib height over the bore to a logarithm, at least one start and a
// rib height and a helix angle above 0; a tube length above 0; the bore over the pitch from 0 to below
// 1; nozzle diameters above 0; a density given (at least -5E34) and the viscosity with it above 0; a
// friction enhancement above 0, a nozzle area ratio from 0 to 1, a bend coefficient and a correction
// factor not below 0.  The flow, the diameters, the density and the viscosity, which the flow's
// arithmetic squares and divides by, are at least the smallest Single above 0 as well: a smaller one
// rounds the flow's mass flux or Reynolds number to 0.  Then, where the density is not given, the
// one question of the library: a temperature a Single holds, a fluid selected on the tube side and a
// temperature at which the library holds its liquid, named as the fluid's property method names it.
// True when it blocked or failed.
bool BlockTubeDropOutsideDomains(std::span<const double> in, int32_t& lngErr, std::string& sErrMsg);

// Whether every input lies within its domain by what comparisons alone show (the layout and the method
// exactly a code, a temperature a Single holds where the library is asked): the judge's verdict for
// every input this passes, without its table and without asking the library; false leaves the verdict
// to BlockTubeDropOutsideDomains.  Inlined: a window asks the drop at every point of a curve.
[[gnu::always_inline]] inline bool TubeDropWithinDomains(std::span<const double> in) {
    namespace s = tube_drop;
    constexpr double kTiny = std::numeric_limits<float>::denorm_min(),
                     kBig = std::numeric_limits<float>::max();
    const auto positive = [](double x) { return x >= kTiny && x <= kBig; };
    const auto code = [](double x, double first, double last) {
        for (double c = first; c <= last; ++c)
            if (x == c) return true;
        return false;
    };
    const double method = in[s::kMethod], base = in[s::kBase];
    // The ribbed correlation (method 1) takes its starts, rib height and helix angle above 0.
    const bool ribbed = method == 1;
    const auto nonNegative = [](double x) { return x >= 0 && x <= kBig; };
    const bool densityGiven = in[s::kDensity] >= calc::kNotGivenBelow;
    return positive(in[s::kFlow]) && in[s::kTubes] >= 1 && in[s::kTubes] <= kBig && in[s::kPasses] >= 1 &&
           in[s::kPasses] <= in[s::kTubes] && code(in[s::kLayout], 1, 4) && code(method, 0, 3) &&
           positive(base) && in[s::kStarts] >= (ribbed ? 1 : 0) && in[s::kStarts] <= kBig &&
           (ribbed ? in[s::kRibHeight] > 0 : in[s::kRibHeight] >= 0) && in[s::kRibHeight] < base / 2 &&
           (ribbed ? in[s::kHelix] > 0 : in[s::kHelix] >= 0) && in[s::kHelix] < 90 && in[s::kLength] > 0 &&
           in[s::kLength] <= kBig && in[s::kBoreOverPitch] >= 0 && in[s::kBoreOverPitch] < 1 &&
           positive(in[s::kNozzleIn]) && positive(in[s::kNozzleOut]) &&
           (densityGiven ? positive(in[s::kDensity]) && positive(in[s::kViscosity])
                         : std::fabs(in[s::kTemperature]) <= kBig) &&
           in[s::kEnhancement] > 0 && in[s::kEnhancement] <= kBig && in[s::kNozzleAreaRatio] >= 0 &&
           in[s::kNozzleAreaRatio] <= 1 && nonNegative(in[s::kBend]) && nonNegative(in[s::kCorrection]);
}

// Where the library refused the fluid the drop asked at the temperature (its density not given): the
// temperature named as the fluid's property method names it, or no fluid selected on the tube side
// (W5595), in place of the library's failure.  Any other status, or a temperature held, stays.
[[gnu::cold]] void BlockRefusedTemperature(std::span<const double> in, int32_t& lngErr, std::string& sErrMsg);

}  // namespace folquin
