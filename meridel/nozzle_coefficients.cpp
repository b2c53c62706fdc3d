#include "nozzle_coefficients.h"

#include "basic/checked.h"
#include "basic/format.h"
#include "calc/geometry.h"
#include "calc/status.h"

namespace meridel {

double Get_KE(double Re, double sigma, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("Get_KE", lngErr, sErrMsg, [&] {
        if (Re >= 4000) {
            result = (1.0 - sigma) * (1.0 - sigma);
            return;
        }
        if (Re < 20) Re = 20;
        if (sigma < 0.1) sigma = 0.1;
        if (sigma > 0.6) {
            sErrMsg = calc::AddWarning(sErrMsg, "W0028", basic::Format(sigma, "0.00"), 0.6, 18);
            sigma = 0.6;
        }
        result = calc::ExpansionTableValue(Re, sigma);
    });
    return result;
}

double Get_KEout(double Re, double sigma, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("Get_KEout", lngErr, sErrMsg, [&] {
        if (Re >= 2000) {
            result = sigma == 1.0 ? 0.0 : calc::Get_KEpolynomial(sigma);
            return;
        }
        if (Re < 10) Re = 10;
        if (sigma > 0.95) {
            sErrMsg = calc::AddWarning(sErrMsg, "W0029", basic::Format(sigma, "0.00"), 0.95, 18);
            sigma = 0.95;
        }
        result = calc::ContractionTableValue(Re, sigma);
    });
    return result;
}

}  // namespace meridel
