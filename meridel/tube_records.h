// Working records of the tube-side correlations: one tube surface (finned or rippled), the
// calculation switches of a rating, the reference-diameter selector and the constants every
// tube-side correlation shares.  A rating fills the records from its input array before it
// iterates and passes them by reference; the correlations keep no state.
//
// Units are SI throughout: mass flux kg/(m2 s), heat flux W/m2, lengths m, viscosities Pa s.
#pragma once

#include <cstdint>

namespace meridel {

// The correlations were fitted with these values; keep them, not the full-precision ones.
inline constexpr double kPi = 3.1415926;
inline constexpr double kG = 9.81;

// Geometry of one tube surface.  The inner instance feeds the tube-side correlations, an
// outer instance of the same type the shell-side ones.
struct tTubeSurface {
    double dblDBase = 0.0;         // diameter at the fin base (inner surface: the larger one)
    double dblDTip = 0.0;          // diameter at the fin tip: the reference inner diameter d
    double dblFinHeight = 0.0;     // fin height h
    double dblFinThickness = 0.0;  // fin thickness
    double dblStarts = 0.0;        // number of fins (grooves) of the enhanced-tube correlations
    double dblFinCount = 0.0;      // fin count
    double dblFinPitch = 0.0;      // fin pitch
    double dblHelixAngle = 0.0;    // helix angle, degrees
    double dblApexAngle = 0.0;     // fin angle, entered into sine and cosine as stored (radians)
};

// Calculation switches of one rating.  Method switches are compared after rounding to three
// decimals (IsSwitch).
struct tCalcOptions {
    double dblUTube = 0.0;           // U-tube bundle flag
    double dblCounterCurrent = 0.0;  // flow-direction switch
    double dblLayoutAngle = 0.0;     // tube layout angle (shell side)
    double dblExtSurfaceFlag = 0.0;  // 0 plain outer surface, otherwise finned
    double dblIntSurfaceFlag = 0.0;  // 0 smooth bore, otherwise internally enhanced
    double dblFlagALFAE = 0.0;       // shell-side coefficient method
    double dblFlagDPE = 0.0;         // shell-side pressure-drop method
    double dblFlagALFAIgas = 0.0;    // tube-side single-phase coefficient: 0 Dittus-Boelter,
                                     // 1 Gnielinski smooth, 2 Gnielinski enhanced
    double dblFlagALFAI = 0.0;       // tube-side two-phase coefficient method
    double dblFlagDPI = 0.0;         // tube-side two-phase pressure-drop method
    double dblFlagDPIgas = 0.0;      // tube-side single-phase pressure-drop method
    int16_t iFlowArrangement = 0;    // flow-arrangement code -1 to 3
};

// True when the switch, rounded to three decimals, equals the code.
bool IsSwitch(double s, double code);

// The reference diameter of a correlation: a when the switch s rounds to 0 (smooth bore);
// otherwise method 0 gives a, 1 gives b, 2 the equivalent diameter a + (b - a) 2/3 of an
// enhanced tube, any other method 0.
double GetMeanValue(int16_t method, double s, double a, double b);

// The quality and friction-step loops count with a 16-bit counter up to n: anything but a whole
// number from 1 to 32767 would never meet the end and is refused at once (invalid call).
void RequireWholeStepCount(double n);

// One of n equal quality steps from x1 to x2 with an oil share w_oil in the liquid; 0 when the two
// qualities are equal (a local value at one quality), whatever n holds.
double QualityStep(double x1, double x2, double n, double w_oil);

// Arc cosine (radians) from the math library; a failure is raised to the caller's handler.
double ACos(double x);

// Decimal logarithm from the math library.  A failure (an argument of zero or less) is raised to
// the caller's handler with the library's number and text.
double Log10(double x);

}  // namespace meridel
