/*
 * Turns a nozzle's Reynolds number and area ratio into a pressure drop. The entry and exit
 * routines share one helper, which asks the coefficient routine passed in for its value and
 * combines it with the change in velocity head. The coefficient functions choose between a
 * turbulent formula and a table lookup, limiting their arguments before the lookup.
 */
#include "calc/nozzle_losses.h"

#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/status.h"

namespace calc {

namespace {

// K is written only once the coefficient routine has succeeded, so after its failure the caller's
// K is unchanged.
double NozzleLoss(const char* procedure, double Re, double velocity, double rho, double sigma, double& K,
                  int32_t& lngErr, std::string& sErrMsg, LossCoefficient coefficient, bool entry) {
    double result = kUnset;
    Guarded(procedure, lngErr, sErrMsg, [&] {
        const double k = coefficient(Re, sigma, lngErr, sErrMsg);
        if (lngErr > 0) return;
        // Entry at sigma 0.5 with k = 0.25 gives 0.25 + 0.25 - 1 = -0.5, a pressure recovery.
        K = entry ? sigma * sigma + k - 1.0 : 1.0 - sigma * sigma + k;
        result = basic::Checked(K * rho * velocity * velocity / 2.0);
    });
    return result;
}

}  // namespace

double Get_DPnozzle_IN(double Re, double velocity, double rho, double sigma, double& K, int32_t& lngErr,
                       std::string& sErrMsg, LossCoefficient expansion) {
    return NozzleLoss("Get_DPnozzle_IN", Re, velocity, rho, sigma, K, lngErr, sErrMsg, expansion, true);
}

double Get_DPnozzle_OUT(double Re, double velocity, double rho, double sigma, double& K, int32_t& lngErr,
                        std::string& sErrMsg, LossCoefficient contraction) {
    return NozzleLoss("Get_DPnozzle_OUT", Re, velocity, rho, sigma, K, lngErr, sErrMsg, contraction, false);
}

double InterpolateVariant(double x, double x1, double y1, double x2, double y2) {
    if (basic::Round(x1 - x2, 3) == 0) return y1;
    const double slope = (y1 - y2) / (x1 - x2);
    const double intercept = y1 - x1 * slope;
    return basic::Checked(intercept + x * slope);
}

double Get_KEpolynomial(double sigma) {
    const double s2 = sigma * sigma;
    const double kc = 1.888 * s2 * s2 - 2.868 * s2 * sigma + 0.812 * s2 - 0.412 * sigma + 0.58;
    // At sigma 1 the terms cancel, so the floor removes rounding residue.
    return basic::Checked(kc < 0.0001 ? 0.0 : kc);
}

double ExpansionCoefficient(double Re, double sigma, std::string& sErrMsg, LimitedRatioText shown) {
    if (Re >= 4000) return basic::Checked((1.0 - sigma) * (1.0 - sigma));
    if (Re < 20) Re = 20;
    // Raised without a warning, unlike the upper limit.
    if (sigma < 0.1) sigma = 0.1;
    if (sigma > 0.6) {
        // The warning is built before sigma is overwritten, so it shows the received value.
        sErrMsg = AddWarning(sErrMsg, "W0028", shown(sigma), 0.6, 18);
        sigma = 0.6;
    }
    return ExpansionTableValue(Re, sigma);
}

double ContractionCoefficient(double Re, double sigma, std::string& sErrMsg, LimitedRatioText shown) {
    if (Re >= 2000) return sigma == 1.0 ? 0.0 : Get_KEpolynomial(sigma);
    if (Re < 10) Re = 10;
    if (sigma > 0.95) {
        sErrMsg = AddWarning(sErrMsg, "W0029", shown(sigma), 0.95, 18);
        sigma = 0.95;
    }
    return ContractionTableValue(Re, sigma);
}

double ExpansionTableValue(double Re, double sigma) {
    namespace t = expansion_table;
    int16_t column = 0, nearest = 0, lower = 0, upper = 0;
    FindTableInterval(sigma, t::kSigma, column, lower, upper);
    // Reuses lower and upper, so it must follow the sigma lookup, of which only the column is
    // kept.
    FindTableInterval(Re, t::kRe, nearest, lower, upper);
    return InterpolateVariant(Re, basic::At(t::kRe, lower), t::kK.at(lower).at(column),
                              basic::At(t::kRe, upper), t::kK.at(upper).at(column));
}

double ContractionTableValue(double Re, double sigma) {
    namespace t = contraction_table;
    int16_t row = 0, nearest = 0, lower = 0, upper = 0;
    FindTableInterval(sigma, t::kSigma, row, lower, upper);
    // Meets the table at Re 100: for sigma 0, 134.7 * 100^-0.9036 is about 2.1, the row's first
    // entry.
    if (Re <= 100) return t::kC.at(row) * basic::Pow(Re, t::kN.at(row)) - 0.1;
    FindTableInterval(Re, t::kRe, nearest, lower, upper);
    const auto& k = t::kK.at(row);
    const double kc =
        InterpolateVariant(Re, basic::At(t::kRe, lower), k.at(lower), basic::At(t::kRe, upper), k.at(upper)) -
        0.1;
    // The last row ends at 0.1, which the subtraction brings to about 0.
    return kc < 0.0001 ? 0.0 : kc;
}

}  // namespace calc
