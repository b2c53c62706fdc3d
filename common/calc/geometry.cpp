#include "calc/geometry.h"

#include <cmath>

#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/status.h"

namespace calc {

bool IsCode(double value, double code) {
    return basic::Round(value - code, 3) == 0;
}

bool BlockUnknownLayout(double layout, int32_t& lngErr, std::string& sErrMsg) {
    if (IsCode(layout, 1) || IsCode(layout, 2) || IsCode(layout, 3) || IsCode(layout, 4)) return false;
    Block(lngErr, sErrMsg, "W5024", Fixed(layout, 1), kUnset, kind::kNumber);
    return true;
}

double GetPitchArea(double pitch, double layout) {
    if (IsCode(layout, 1) || IsCode(layout, 4)) return basic::Checked(pitch * pitch * 0.907);
    if (IsCode(layout, 2) || IsCode(layout, 3)) return basic::Checked(pitch * pitch * 0.785);
    return 0.0;
}

bool CheckEffectiveTubeLength(double tubeLength, double deadLength, int32_t& lngErr, std::string& sErrMsg) {
    if (tubeLength - deadLength > 0) return false;
    using calc::kind::kLength;
    Block(lngErr, sErrMsg, kNoEffectiveTubeLength, static_cast<float>(deadLength),
          static_cast<float>(tubeLength), kLength);
    return true;
}

void RequirePositiveGeometry(std::initializer_list<double> values) {
    for (double v : values)
        if (!(v > 0)) basic::raise(basic::err::InvalidCall);
}

void RequireEffectiveTubeLength(double tubeLength, double deadLength) {
    RequirePositiveGeometry({tubeLength});
    if (!(deadLength >= 0 && deadLength < tubeLength)) basic::raise(basic::err::InvalidCall);
}

double CalculateKmean(double duty, double area, double dtm, int32_t& lngErr, std::string& sErrMsg) {
    double k = 0.0;
    Guarded("CalculateKmean", lngErr, sErrMsg, [&] { k = basic::Div(duty, area * dtm); });
    return k;
}

void FindTableInterval(double x, const std::vector<double>& t, int16_t& nearest, int16_t& lower,
                       int16_t& upper) {
    for (std::size_t i = 0;; ++i) {
        const double ti = basic::At(t, i);
        if (basic::Round(ti - x, 4) == 0) {
            lower = upper = static_cast<int16_t>(i);
            break;
        }
        // The next entry is read even when this one is not below x: past the last entry that is
        // the subscript failure of a value outside the table.
        const double next = basic::At(t, i + 1);
        if (ti < x && next > x) {
            lower = static_cast<int16_t>(i);
            upper = static_cast<int16_t>(i + 1);
            break;
        }
    }
    nearest = std::fabs(t[lower] - x) < std::fabs(t[upper] - x) ? lower : upper;
}

}  // namespace calc
