#include "shell_geometry.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "declare.h"
#include "geometry_utils.h"
#include "tube_records.h"

namespace meridel {

namespace {

using basic::Checked;
using basic::Div;
using calc::IsCode;

constexpr double kTwoPi = 6.2831852;
constexpr double kFourPi = 12.5663704;

// Effective outer diameter for cross flow: the base diameter plus the fin material spread over
// the tube (a plain tube has no fin height and keeps its base diameter).
double EquivalentDiameter(const tTubeSurface& outer) {
    return Checked(outer.dblDBase + 2 * outer.dblFinHeight * outer.dblFinCount * outer.dblFinThickness);
}

// Area of the segment cut from a circle of diameter d by a chord at distance d/2 cos(phi) from
// the centre.
double Segment(double d, double phi) {
    return Checked(d * d / 4 * (phi - std::cos(phi) * std::sin(phi)));
}

// A baffle hole narrower than the tube leaves a negative tube-to-baffle clearance, which no leakage
// correlation takes: it blocks with W5544, however little narrower, with the hole and the tube
// diameter as the single-precision input array holds them (their plain texts, with the digits that
// tell them apart).  A hole as wide as the tube passes (no leakage).  True when it blocked.
bool HoleNarrowerThanTube(const tBaffleGeometry& baffle, double tubeDiameter, int32_t& lngErr,
                          std::string& sErrMsg) {
    return calc::BlockBeyond(baffle.dblDHole < tubeDiameter, lngErr, sErrMsg, "W5544",
                             basic::ToSingle(baffle.dblDHole), basic::ToSingle(tubeDiameter),
                             calc::kind::kDiameter, calc::AtLimit::Fails);
}

void BellDelaware(double layout, const tTubeGeometry& tube, tBaffleGeometry& baffle, tShellGeometry& shell,
                  const tShellPitch& pitch, int32_t& lngErr, std::string& sErrMsg) {
    const tTubeSurface& outer = tube.tOuter;
    if (HoleNarrowerThanTube(baffle, outer.dblDTip, lngErr, sErrMsg)) return;
    const double ds = pitch.dblDShell;
    const double dTip = outer.dblDTip;

    shell.dblDEq = EquivalentDiameter(outer);
    shell.dblDCTL = shell.dblDOTL - dTip;

    baffle.dblLc = (ds - baffle.dblDBaffle) / 2 + baffle.dblHW;
    baffle.dblBc = Div(baffle.dblLc, ds) * 100;
    baffle.dblLIn = baffle.dblL1 + baffle.dblL2;
    baffle.dblLOut = baffle.dblL4 + baffle.dblL5;

    // The cut line as a fraction of the shell radius from the axis.
    const double cut = 1 - 2 * baffle.dblBc / 100;
    shell.dblThetaDS = 2 * ACos(cut);
    shell.dblThetaCTL = 2 * ACos(cut * Div(ds, shell.dblDCTL));
    shell.dblThetaOTL = 2 * ACos(cut * Div(ds, shell.dblDOTL));

    shell.dblSwg = ds * ds * 0.125 * (shell.dblThetaDS - std::sin(shell.dblThetaDS));
    shell.dblSegCTL =
        shell.dblDCTL * shell.dblDCTL * 0.125 * (shell.dblThetaCTL - std::sin(shell.dblThetaCTL));

    shell.dblFw = Div(shell.dblNTW, shell.dblNT);
    shell.dblFc = 1 - 2 * shell.dblFw;

    shell.dblSwt = dTip * dTip * kPi / 4 * shell.dblNT * shell.dblFw;
    shell.dblSw = shell.dblSwg - shell.dblSwt;

    shell.dblNc = Div(cut * ds, pitch.dblPitchP);
    shell.dblNcw = shell.dblNTW == 0
                       ? 0.0
                       : Div((baffle.dblBc * ds / 100 - (ds - shell.dblDCTL) / 2) * 0.8, pitch.dblPitchP);

    shell.dblSb = (ds - shell.dblDOTL + baffle.dblHalfPassLane) * baffle.dblL3;

    shell.dblPtEff = Get_LTPeff(layout, pitch.dblPitch, lngErr, sErrMsg);
    if (lngErr > 0) return;
    shell.dblSm =
        (Div((pitch.dblPitch - shell.dblDEq) * shell.dblDCTL, shell.dblPtEff) + (ds - shell.dblDOTL)) *
        baffle.dblL3;

    shell.dblDeltaSB = ds - baffle.dblDBaffle;
    shell.dblSsb = ds * kPi * shell.dblDeltaSB * (kTwoPi - shell.dblThetaDS) / kFourPi;

    shell.dblDeltaTB = baffle.dblDHole - dTip;
    const double hole = shell.dblDeltaTB + dTip;
    shell.dblStb = Checked((hole * hole - dTip * dTip) * kPi / 4 * shell.dblNT * (1 - shell.dblFw));
}

void WillsJohnston(double layout, const tTubeGeometry& tube, tBaffleGeometry& baffle, tShellGeometry& shell,
                   const tShellPitch& pitch, int32_t& lngErr, std::string& sErrMsg) {
    const tTubeSurface& outer = tube.tOuter;
    if (basic::Round(outer.dblDTip - outer.dblDBase, 3) != 0) {
        // The stream method is fitted to plain tubes only.
        calc::Block(lngErr, sErrMsg, "W5542", calc::kUnset, calc::kUnset, 18);
        return;
    }
    if (HoleNarrowerThanTube(baffle, EquivalentDiameter(outer), lngErr, sErrMsg)) return;
    const double ds = pitch.dblDShell;
    const double dotl = shell.dblDOTL;
    const double l3 = baffle.dblL3;

    shell.dblDEq = EquivalentDiameter(outer);
    shell.dblDCTL = dotl - outer.dblDTip;
    const double dEq = shell.dblDEq;

    shell.dblWJClrSB = ds - baffle.dblDBaffle;
    shell.dblWJClrTB = baffle.dblDHole - dEq;
    shell.dblWJClrBundle = ds - dotl;
    shell.dblWJGapSB = shell.dblWJClrSB / 2;
    shell.dblWJGapTB = shell.dblWJClrTB / 2;
    shell.dblWJGapBundle = shell.dblWJClrBundle / 2;

    baffle.dblLIn = baffle.dblL1 + baffle.dblL2;
    baffle.dblLOut = baffle.dblL4 + baffle.dblL5;

    shell.dblWJChord = ds - 2 * baffle.dblHW;
    shell.dblWJDOTL = dotl;
    shell.dblWJMeanWidth = (dotl + shell.dblWJChord) / 2;

    // Bundle area between the two cut lines, spread over the chord width; the pass lanes carry
    // no cross flow.
    const double phi = ACos(Div(shell.dblWJChord, dotl));
    const double segment = Segment(dotl, phi);
    shell.dblWJCrossArea = Div((dotl * dotl * kPi / 4 - 2 * segment) * l3, shell.dblWJChord) -
                           shell.dblNPassLane * baffle.dblHalfPassLane * l3;

    shell.dblWJDv = Get_WJDv(pitch.dblPitch, dEq, layout, lngErr, sErrMsg);
    if (lngErr > 0) return;
    Get_WJpasses(layout, pitch.dblPitch, shell.dblWJPitchA, shell.dblWJPitchB, lngErr, sErrMsg);
    if (lngErr > 0) return;

    // Rounded to the nearest row; the small excess settles a half upward.
    shell.iWJRows = basic::CInt(Div(dotl - dEq, shell.dblWJPitchB) + 1.00000000001);

    shell.dblWJPassArea = Get_WJpassLength(layout, pitch, dEq, l3, pitch.dblPitch, shell.dblWJGapBundle,
                                           shell.iWJRows, lngErr, sErrMsg);
    if (lngErr > 0) return;

    const double halfLane = baffle.dblHalfPassLane;
    shell.dblWJBypassArea = (shell.dblNPassLane * halfLane + 2 * shell.dblWJGapBundle) * l3;
    // Without pass lanes only the two gaps at the shell wall wet the bypass stream.
    const double lanes = basic::Round(halfLane, 3) == 0 ? 0.0 : 1.0;
    shell.dblWJBypassDh = Div(2 * shell.dblWJBypassArea,
                              (l3 + halfLane) * shell.dblNPassLane * lanes + 2 * (shell.dblWJGapBundle + l3));

    const double phiW = ACos(Div(shell.dblWJChord, ds));
    shell.dblWJWindowArea = Segment(ds, phiW) - shell.dblNTW * kPi * dEq * dEq / 4;

    shell.dblWJLeakAreaSB = (ds - shell.dblWJGapSB) * kPi * shell.dblWJGapSB;
    shell.dblWJLeakAreaTB = Checked((shell.dblWJGapTB + dEq) * shell.dblNT * kPi * shell.dblWJGapTB);
}

}  // namespace

void Get_GeometricDataShellSide(double method, double layout, tTubeGeometry& tube, tBaffleGeometry& baffle,
                                tShellGeometry& shell, tShellPitch& pitch, int32_t& lngErr,
                                std::string& sErrMsg) {
    calc::Guarded("Get_GeometricDataShellSide", lngErr, sErrMsg, [&] {
        if (IsCode(method, 0))
            BellDelaware(layout, tube, baffle, shell, pitch, lngErr, sErrMsg);
        else if (IsCode(method, 1))
            WillsJohnston(layout, tube, baffle, shell, pitch, lngErr, sErrMsg);
        else
            calc::Block(lngErr, sErrMsg, "W5500", calc::Fixed(method, 1), calc::kUnset, 18);
    });
}

double Get_WJDv(double pitch, double dEq, double layout, int32_t& lngErr, std::string& sErrMsg) {
    double dv = 0.0;
    calc::Guarded("Get_WJDv", lngErr, sErrMsg, [&] {
        const double c = IsCode(layout, 1) || IsCode(layout, 4) ? 1.103 : 1.273;
        dv = Div(c * pitch * pitch - dEq * dEq, dEq);
    });
    return dv;
}

void Get_WJpasses(double layout, double pitch, double& pitchA, double& pitchB, int32_t& lngErr,
                  std::string& sErrMsg) {
    calc::Guarded("Get_WJpasses", lngErr, sErrMsg, [&] {
        if (IsCode(layout, 1)) {
            pitchA = 1.732 * pitch;
            pitchB = pitch;
        } else if (IsCode(layout, 2)) {
            pitchA = pitch;
            pitchB = pitch;
        } else if (IsCode(layout, 3)) {
            pitchA = 1.414 * pitch;
            pitchB = 1.414 * pitch;
        } else if (IsCode(layout, 4)) {
            pitchA = pitch;
            pitchB = 1.732 * pitch;
        } else {
            calc::BlockUnknownLayout(layout, lngErr, sErrMsg);
        }
    });
}

double Get_WJpassLength(double layout, const tShellPitch& shellPitch, double dEq, double l3, double pitch,
                        double gapBundle, int16_t rows, int32_t& lngErr, std::string& sErrMsg) {
    double area = 0.0;
    calc::Guarded("Get_WJpassLength", lngErr, sErrMsg, [&] {
        if (IsCode(layout, 1) || IsCode(layout, 2)) {
            area = l3 * (shellPitch.dblDShell - dEq * rows);
        } else {
            // The gaps between the rows, counted as a 16-bit integer.
            const int32_t gaps = 2 * int32_t{rows} - 2;
            if (gaps > INT16_MAX || gaps < INT16_MIN) basic::raise(basic::err::Overflow);
            area = ((pitch - dEq) * gaps + 2 * gapBundle) * l3;
        }
        area = Checked(area);
    });
    return area;
}

double Check_Geometry_Angle(double method, double layout, const std::string& code, int32_t& lngErr,
                            std::string& sErrMsg) {
    double result = layout;
    calc::Guarded("Check_Geometry_Angle", lngErr, sErrMsg, [&] {
        if (IsCode(method, 0) && IsCode(layout, 4)) {
            result = 1.0;
            sErrMsg = calc::AddWarning(sErrMsg, code, calc::kUnset, calc::kUnset, 18);
        }
    });
    return result;
}

}  // namespace meridel
