#include "zone_tfactor.h"

#include <cmath>

#include "calc/lmtd_correction.h"

namespace meridel {

namespace {
// Below this size P counts as 0 (the rule of the temperature ratios).
constexpr double kNegligibleP = 0.0001;
}  // namespace

bool VanishingSpan(double T1, double T2, double T3) {
    const double span = T2 - T1, difference = T3 - T1;
    if (span == 0) return true;
    return difference != 0 && std::fabs(span / difference) < kNegligibleP;
}

double ZoneTFactor(int16_t type, double T1, double T2, double T3, double T4, int32_t& lngErr,
                   std::string& sErrMsg) {
    if (!VanishingSpan(T1, T2, T3)) return calc::Get_TFactor(type, T1, T2, T3, T4, lngErr, sErrMsg);
    lngErr = 0;
    return 1.0;
}

void CheckZoneTFactor(int16_t severity, int16_t type, double T1, double T2, double T3, double T4,
                      int32_t& lngErr, std::string& sErrMsg) {
    if (!VanishingSpan(T1, T2, T3)) {
        calc::CheckTFactor(severity, type, T1, T2, T3, T4, lngErr, sErrMsg);
        return;
    }
    lngErr = 0;
}

}  // namespace meridel
