// Bundle geometry helpers and the search of a value in an ascending table.
//
// Tube layout codes: 1 = 30 degrees, 2 = 90, 3 = 45, 4 = 60.  Layout codes and pass counts
// travel as 64-bit floats and count as a code when their difference from it rounds to 0 at
// three decimals.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "basic/checked.h"

namespace calc {

// True when value, rounded to three decimals, is the code.
bool IsCode(double value, double code);

// A layout other than the codes 1 to 4 blocks with W5024, the layout written to a tenth.  True when
// it blocked.
bool BlockUnknownLayout(double layout, int32_t& lngErr, std::string& sErrMsg);

// The area of the pitch cell per tube relative to the pitch squared: P^2 x 0.907 for the
// triangular layouts (1 and 4), P^2 x 0.785 for the square ones (2 and 3), 0 for any other.
double GetPitchArea(double pitch, double layout);

// The heat-exchanging surface of a bundle: effective tube length (dblLT less the length dblDL
// inside the tube sheets) times tube count times surface per metre of tube.  Takes any tube
// record with those two fields.
template <class TubeGeometry>
double CalculateExchangeArea(double tubeCount, const TubeGeometry& tube, double surfacePerMetre) {
    return basic::Checked((tube.dblLT - tube.dblDL) * tubeCount * surfacePerMetre);
}

// Blocking code of a tube geometry that leaves no effective tube length: the length inside the
// tube sheets is as long as the tube or longer.
inline constexpr const char* kNoEffectiveTubeLength = "W5510";

// Blocks with kNoEffectiveTubeLength when the tube length less the dead length is not positive:
// the dead length and the tube length as 32-bit numbers, kind 14 (a length).  True when blocked.
bool CheckEffectiveTubeLength(double tubeLength, double deadLength, int32_t& lngErr, std::string& sErrMsg);

// Refuses the arguments of a public single-correlation method that describe no possible
// geometry, before anything is computed or written: every value given must be above 0 (a length,
// a diameter, a count of tubes or passes).  Raises Invalid procedure call or argument, which the
// method's error handler reports under its own name.
void RequirePositiveGeometry(std::initializer_list<double> values);

// The same for a tube and the length of it inside the tube sheets: the tube length above 0 and
// the dead length at least 0 and below the tube length.
void RequireEffectiveTubeLength(double tubeLength, double deadLength);

// The mean overall coefficient duty / (area x mean temperature difference); a zero area or
// difference is reported through the status pair under "CalculateKmean" with the result 0.
double CalculateKmean(double duty, double area, double dtm, int32_t& lngErr, std::string& sErrMsg);

// Brackets x in the ascending table t: lower and upper become the indices of the entries either
// side of x, or both the index of an entry equal to x within four decimals; nearest is the
// nearer of the two, the upper one on a tie.  A value outside the table raises Subscript out
// of range; callers keep the value inside.
void FindTableInterval(double x, const std::vector<double>& t, int16_t& nearest, int16_t& lower,
                       int16_t& upper);

}  // namespace calc
