// Heat balances, temperature differences and the array export of cSTEvapInside.
#include "balances.h"

#include <array>
#include <cmath>
#include <limits>

#include "basic/checked.h"
#include "calc/brine_balance.h"
#include "calc/csv_export.h"
#include "calc/fluid_selection.h"
#include "calc/geometry.h"
#include "calc/log_mean.h"
#include "calc/slot_domain.h"
#include "calc/status.h"
#include "calc/temperature_inversion.h"
#include "declare.h"
#include "property_query.h"
#include "st_evap_inside.h"

using basic::Checked;
using basic::Div;
using basic::ToSingle;

namespace meridel {

namespace {

// Fluid code of the user-defined secondary fluid: density and specific heat come from the caller.
using calc::kUserFluid;
// The positions of CalculateOHTC's duty and log-mean difference among its arguments.
constexpr int16_t kOhtcDutyArg = 0, kOhtcMeanDifferenceArg = 1, kOhtcSurfaceArg = 2, kOhtcLengthArg = 3,
                  kOhtcTubesArg = 5;
// The lowest temperature the evaporator inversion proposes.
constexpr double kLowestOutletEstimate = -50.0;

// Density and specific heat of a library fluid at a temperature, liquid state (quality 0).
void LiquidProperties(float T, int16_t iSide, float& rho, float& cp) {
    rho = ToSingle(GP(2, T, kNotGiven, 0.0, iSide));
    cp = ToSingle(GP(6, T, kNotGiven, 0.0, iSide));
}

}  // namespace

double GetOutletTempExp(double A, double B, double Ti, double Tu, double TR, double TS, bool counterCurrent) {
    const double a = Div(A, B);
    double T;
    if (counterCurrent) {
        const double x = Div((Ti - Tu) - (TR - TS), a);
        if (std::fabs(x) < calc::kEqualEndsExponent) {
            T = Checked(Ti - a);
        } else {
            T = calc::ExpWeighted(x, TR + Tu - TS, Ti);
        }
    } else {
        const double x = Div((TR - TS) + (Ti - Tu), a);
        if (std::fabs(x) < calc::kEqualEndsExponent) {
            T = Checked(Tu - a);
        } else {
            T = calc::ExpWeighted(x, Tu, TR + Ti - TS);
        }
    }
    return T < kLowestOutletEstimate ? kLowestOutletEstimate : T;
}

}  // namespace meridel

using namespace meridel;

double cSTEvapInside::CalculateDTML(double& DT1, double& DT2, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("CalculateDTML", lngErr, sErrMsg, [&] {
        if (calc::OppositeSigns(DT1, DT2))
            return calc::Block(lngErr, sErrMsg, "W5577", calc::kUnset, calc::kUnset, 18);
        // Differences of one sign give the mean of their sizes; a zero one gives the limit 0.
        result = calc::LogMean(std::fabs(DT1), std::fabs(DT2));
    });
    return result;
}

double cSTEvapInside::CalculateOHTC(double& Qnom, double& dblDTML, double& SperMeter, double& TubL,
                                    double& TubDL, double& TubN, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("CalculateOHTC", lngErr, sErrMsg, [&] {
        calc::RequireEffectiveTubeLength(TubL, TubDL);
        calc::RequirePositiveGeometry({SperMeter, TubN});
        result = Div(Qnom, (TubL - TubDL) * SperMeter * TubN * dblDTML);
    });
    return result;
}

double cSTEvapInside::CalculateOHTCByName(double& Qnom, double& dblDTML, double& SperMeter, double& TubL,
                                          double& TubDL, double& TubN, int32_t& lngErr,
                                          std::string& sErrMsg) {
    // A duty of 0 or more over a log-mean difference above 0: a coefficient of 0 or more.
    static constexpr calc::SlotDomain kDomains[] = {
        {kOhtcDutyArg, 0, calc::kNoUpperEnd, calc::End::Closed, calc::End::Closed, calc::kind::kCapacity},
        {kOhtcMeanDifferenceArg, 0, calc::kNoUpperEnd, calc::End::Open, calc::End::Closed,
         calc::kind::kDifference}};
    if (calc::BlockOutsideDomainsAsGiven(kDomains, std::array{Qnom, dblDTML}, lngErr, sErrMsg)) return 0.0;
    // What it divides by, once above 0 (an impossible geometry stays Invalid procedure call): at
    // least the smallest Single above 0, so that their product stays above 0 and the coefficient
    // finite (a difference of 1E-310 K had overflowed).
    constexpr double kTiny = std::numeric_limits<float>::denorm_min();
    static constexpr calc::SlotDomain kDivisors[] = {
        {kOhtcMeanDifferenceArg, kTiny, calc::kNoUpperEnd, calc::End::Closed, calc::End::Closed,
         calc::kind::kDifference},
        {kOhtcSurfaceArg, kTiny, calc::kNoUpperEnd, calc::End::Closed, calc::End::Closed,
         calc::kind::kNumber},
        {kOhtcLengthArg, kTiny, calc::kNoUpperEnd, calc::End::Closed, calc::End::Closed, calc::kind::kLength},
        {kOhtcTubesArg, kTiny, calc::kNoUpperEnd, calc::End::Closed, calc::End::Closed, calc::kind::kNumber}};
    const bool geometry = SperMeter > 0 && TubN > 0 && TubL > TubDL;
    if (geometry && calc::BlockOutsideDomainsAsGiven(
                        kDivisors, std::array{0.0, dblDTML, SperMeter, TubL, 0.0, TubN}, lngErr, sErrMsg))
        return 0.0;
    return CalculateOHTC(Qnom, dblDTML, SperMeter, TubL, TubDL, TubN, lngErr, sErrMsg);
}

double meridel::BalanceBrineSide(int16_t iCase, float& sngRO, float& sngCP, int32_t lngCode, float sngTi,
                                 float sngTu, float sngMV, float sngQ, int16_t iSide, bool boEvap,
                                 float& reached, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    reached = std::numeric_limits<float>::quiet_NaN();
    calc::Guarded("BalanceBrineSide", lngErr, sErrMsg, [&] {
        // Positive when the secondary fluid is cooled (inlet warmer than outlet).
        const float s = boEvap ? 1.0f : -1.0f;
        const bool userFluid = lngCode == kUserFluid;
        // Temperature change of the secondary fluid for the duty at the current properties.
        auto change = [&] { return Div(s * sngQ, Checked(sngMV * sngRO * sngCP)); };

        if (iCase == 1 || iCase == 2) {
            // The other end's temperature follows from the known end; the properties are taken at
            // the mean of both, which moves with the result until it settles.
            const float known = iCase == 1 ? sngTu : sngTi;
            auto otherEnd = [&] { return Checked(iCase == 1 ? sngTu + change() : sngTi - change()); };
            if (userFluid) {
                result = otherEnd();
                return;
            }
            bool settled = false;
            const float end = calc::SettleBrineOtherEnd(
                known, [&](float T) { LiquidProperties(T, iSide, sngRO, sngCP); },
                [&] { return reached = static_cast<float>(otherEnd()); }, settled);
            if (!settled) sErrMsg = calc::AddWarning(sErrMsg, "W0032", calc::kUnset, calc::kUnset, 18);
            result = end;
        } else if (iCase == 3 || iCase == 4) {
            if (!userFluid) LiquidProperties((sngTi + sngTu) / 2, iSide, sngRO, sngCP);
            const float span = std::fabs(sngTi - sngTu);
            result =
                iCase == 3 ? Div(sngQ, Checked(span * sngRO * sngCP)) : Checked(span * sngMV * sngRO * sngCP);
        }
    });
    return result;
}

void cSTEvapInside::WriteArrayToCSV(Floats& sngOUT, std::string& sCSVfile, int32_t& lngErr,
                                    std::string& sErrMsg, std::string& sWhichData) {
    calc::WriteArrayToCSV(sngOUT, sCSVfile, lngErr, sErrMsg, sWhichData);
}
