/*
 * Computes the correction factors of the QA and QB series from fitted fourth-degree polynomials.
 * GetCorrectionQAQB is the entry: it picks the one-pass or the multi-pass curve by configuration
 * and adds the inlet temperature factor. Inputs outside a curve's range are held at its limit or
 * answered with 1. CalculateKValue stands apart and derives a coefficient from a heat flow, an
 * area and two temperatures.
 */
#include "condenser/correction_polynomials.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/rounding.h"

namespace condenser {

namespace {
// The factors compare with their constants on the difference rounded to 4 decimals.
int Compare(double x, double c) {
    // Absorbs the noise of floats widened to double: 3.00004 against 3 differs by 0.00004, which
    // rounds to 0 and counts as equal.
    const double d = basic::Round(x - c, 4);
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

double Polynomial4(double x, double a4, double a3, double a2, double a1, double a0) {
    return a4 * x * x * x * x + a3 * x * x * x + a2 * x * x + a1 * x + a0;
}
}  // namespace

double GetSinglePassFactor(double s) {
    // Subcooling 3 is the reference point and must give exactly 1; the polynomial alone would give
    // about 1.0056 there.
    if (Compare(s, 3) == 0) return 1;
    if (Compare(s, 7.51) > 0) s = 7.51;
    if (Compare(s, 1.8) < 0) s = 1.8;
    return Polynomial4(s, 0.001781811, -0.0281304, 0.1374596, -0.3238212, 1.355151);
}

double GetMultiPassFactor(double s, double d) {
    if (Compare(s, 3) == 0) return 1;
    // The curve holds for a temperature rise of 5, and its effect has faded out at 3 and at 7.
    if (std::fabs(basic::Round(d - 5, 4)) >= 2) return 1;
    if (Compare(s, 6) > 0) s = 6;
    if (Compare(s, 1) < 0) s = 1;
    const double p = Polynomial4(s, -0.00087465, 0.010361, -0.027653, -0.026361, 1.1152);
    const int side = Compare(d, 5);
    if (side == 0) return p;
    // Straight line through (5, P) and the end point, where the factor is back to 1.
    const double end = side > 0 ? 7 : 3;
    // A rise of 6 uses the end point 7: (6 - 7) * (p - 1) / (5 - 7) is half of p - 1, so half the
    // correction remains. A rise of 4 gives the same half through the end point 3.
    return 1 + (d - end) * (p - 1) / (5 - end);
}

double GetTemperatureFactor(double t) {
    if (Compare(t, 30) >= 0) return 1;
    if (Compare(t, 10) < 0) t = 10;
    return Polynomial4(t, 1.6783E-08, -1.0055E-05, 0.00063531, -0.0056725, 0.8562);
}

float GetPassFactor(const std::string& configuration, float subcooling, float temperatureRise) {
    if (configuration == "1" || configuration == "1 pass" || configuration == "1 PASS" ||
        configuration == "1P")
        return static_cast<float>(GetSinglePassFactor(subcooling));
    return static_cast<float>(GetMultiPassFactor(subcooling, temperatureRise));
}

void GetCorrectionQAQB(const std::string& series, const std::string& configuration, float subcooling,
                       float inletTemperature, float outletTemperature, float& passFactor,
                       float& temperatureFactor) {
    // Set before the series test, so both outputs are defined for the series that return early.
    passFactor = 1;
    temperatureFactor = 1;
    const float rise = outletTemperature - inletTemperature;
    if (series != "QA" && series != "QB") return;
    passFactor = GetPassFactor(configuration, subcooling, rise);
    temperatureFactor = static_cast<float>(GetTemperatureFactor(inletTemperature));
}

float CalculateKValue(float q, float area, float t1, float t2) {
    if (q < 0) return -999;
    return basic::Div(q, (t1 - t2) * area);
}

}  // namespace condenser
