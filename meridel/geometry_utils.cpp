#include "geometry_utils.h"

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/status.h"

namespace meridel {

namespace {

using calc::IsCode;

constexpr double kPi = 3.1415926;
// Kind of a warning item holding a plain number or code.
constexpr int32_t kPlainNumber = calc::kind::kNumber;

}  // namespace

void Get_VHpitch(double layout, double pitch, double& pitchAcross, double& pitchAlong, int32_t& lngErr,
                 std::string& sErrMsg) {
    calc::Guarded("Get_VHpitch", lngErr, sErrMsg, [&] {
        double across = 0.0, along = 0.0;
        if (IsCode(layout, 1)) {
            across = pitch, along = 0.866 * pitch;
        } else if (IsCode(layout, 2)) {
            across = pitch, along = pitch;
        } else if (IsCode(layout, 3)) {
            across = 1.414 * pitch, along = 0.707 * pitch;
        } else if (IsCode(layout, 4)) {
            across = 1.732 * pitch, along = 0.5 * pitch;
        } else {
            return calc::Block(lngErr, sErrMsg, "W5524", calc::Fixed(layout, 1), calc::kUnset, kPlainNumber);
        }
        pitchAcross = basic::Checked(across);
        pitchAlong = basic::Checked(along);
    });
}

double Get_LTPeff(double layout, double pitch, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("Get_LTPeff", lngErr, sErrMsg, [&] {
        if (IsCode(layout, 1) || IsCode(layout, 2))
            result = pitch;
        else if (IsCode(layout, 3))
            result = basic::Div(pitch, basic::Sqrt(2.0));
        else if (IsCode(layout, 4))
            result = basic::Checked(0.866 * pitch);
        else
            calc::BlockUnknownLayout(layout, lngErr, sErrMsg);
    });
    return result;
}

bool IsCounterCurrent(int16_t arrangement, double counterCurrentSwitch) {
    if (arrangement != 0 && arrangement != 2) return true;
    return basic::Round(counterCurrentSwitch, 3) != 0;
}

double GetTubeVelocity(double flow, double tubeCount, double passCount, double firstDiameter,
                       double secondDiameter, double& meanDiameter) {
    meanDiameter = (firstDiameter + secondDiameter) / 2;
    const double tubesPerPass = basic::Div(tubeCount, passCount);
    return basic::Div(basic::Div(flow, tubesPerPass), meanDiameter * meanDiameter * kPi / 4);
}

}  // namespace meridel
