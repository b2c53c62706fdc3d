#include "nozzle_coefficients.h"

#include "basic/format.h"
#include "calc/status.h"

namespace meridel {

namespace {

// A limited area ratio is written with two decimals.
calc::WarningValue TwoDecimals(double sigma) {
    return calc::Fixed2(sigma);
}

}  // namespace

double Get_KE(double Re, double sigma, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("Get_KE", lngErr, sErrMsg,
                  [&] { result = calc::ExpansionCoefficient(Re, sigma, sErrMsg, &TwoDecimals); });
    return result;
}

double Get_KEout(double Re, double sigma, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("Get_KEout", lngErr, sErrMsg,
                  [&] { result = calc::ContractionCoefficient(Re, sigma, sErrMsg, &TwoDecimals); });
    return result;
}

}  // namespace meridel
