#include "ref_props.h"

#include <cmath>
#include <optional>

#include "basic/checked.h"
#include "basic/format.h"
#include "calc/condensing_limits.h"
#include "calc/gas_at_dew.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "calc/table_end.h"
#include "checks.h"
#include "folquin/desup_rating_slots.h"
#include "input_domains.h"
#include "property_query.h"

namespace folquin {

namespace {

constexpr int16_t S = kRefrigerantSide;

// The fluid constants at the inlet pressure.
void FluidConstants(tPhysProps& r) {
    r.Prop19 = GP(prop::Glide, kNotGiven, r.Pin, kNotGiven, S);
    r.Tfreeze = GP(prop::FreezingPoint, kNotGiven, r.Pin, kNotGiven, S);
    r.Prop16 = GP(prop::MolarMass, kNotGiven, r.Pin, kNotGiven, S);
    r.Tlimit = GP(prop::Tlimit, kNotGiven, r.Pin, kNotGiven, S);
    r.Plimit = GP(prop::Plimit, kNotGiven, r.Pin, kNotGiven, S);
}

// Density, viscosity, specific heat and conductivity of the vapour at (T, P).
void Vapour(double T, double P, double& rho, double& mu, double& cp, double& k) {
    rho = GP(prop::RhoVap, T, P, 1, S);
    mu = Viscosity(prop::MuVap, T, P, 1, S);
    cp = GP(prop::CpVap, T, P, 1, S);
    k = GP(prop::KVap, T, P, 1, S);
}

// The enthalpy of the vapour entering at Tin under the pressure P, whose dew temperature is
// Tdew.  The vapour table ends at a hottest temperature on each isobar: a hotter inlet blocks
// (calc::BlockInletBeyondVapourTable) instead of the library's refusal.  False when it blocked.
bool EnteringVapour(double Tin, double Tdew, double P, double& hIn, int32_t& lngErr, std::string& sErrMsg) {
    const std::optional<double> h = GPIfGiven(prop::HVap, Tin, P, 1, S);
    if (h) {
        hIn = *h;
        return true;
    }
    calc::BlockInletBeyondVapourTable(
        Tin, Tdew, [P](float T) { return GPIfGiven(prop::HVap, T, P, 1, S).has_value(); }, lngErr, sErrMsg);
    return false;
}

// The saturated vapour enthalpy is the floor of an inlet enthalpy: below it the inlet is taken
// as 1.2 times the saturated vapour's.
void KeepInletAboveSaturation(tPhysProps& r) {
    if (r.hIn < r.hVapSat) r.hIn = 1.2 * r.hVapSat;
}

// A pressure P of the slot `slot` that the refrigerant's saturation table does not hold (its dew
// temperature, and with `bubbleToo` its bubble temperature, which a blend's glide asks and whose
// table starts at a higher pressure): one below the table's lowest blocks with the slot's item, its
// range from that lowest pressure (found by asking the library, only once it has refused P) up to
// `upper`.  Any other refusal is the library's.
[[gnu::noinline, gnu::cold]] void BlockBelowSaturationTable(double P, int16_t slot, double upper,
                                                            int32_t& lngErr, std::string& sErrMsg,
                                                            bool bubbleToo = false) {
    const auto held = [bubbleToo](float p) {
        return GPIfGiven(prop::SatTemperature, kNotGiven, p, 1, S).has_value() &&
               (!bubbleToo || GPIfGiven(prop::SatTemperature, kNotGiven, p, 0, S).has_value());
    };
    const auto top = static_cast<float>(GP(prop::Plimit, kNotGiven, kNotGiven, kNotGiven, S));
    if (!(P < top) || !held(top) || held(static_cast<float>(P))) basic::raise(fluxen::errc::InvalidProperty);
    const calc::SlotDomain domain{slot,
                                  calc::LastAnswered(top, static_cast<float>(P), held),
                                  upper,
                                  calc::End::Closed,
                                  calc::End::Closed,
                                  calc::kind::kPressure};
    calc::BlockOutsideDomain(domain, static_cast<float>(P), lngErr, sErrMsg);
}

// The dew temperature at the pressure P of the slot `slot` (BlockBelowSaturationTable): false
// when it blocked.  A pressure the table holds costs the library's answer only.
[[gnu::always_inline]] inline bool DewAt(double P, int16_t slot, double upper, double& T, int32_t& lngErr,
                                         std::string& sErrMsg) {
    try {
        T = GP(prop::SatTemperature, kNotGiven, P, 1, S);
        return true;
    } catch (const basic::RunError& e) {
        if (e.number() != fluxen::errc::InvalidProperty) throw;
    }
    BlockBelowSaturationTable(P, slot, upper, lngErr, sErrMsg);
    return false;
}

}  // namespace

void CalculateCondRPP(double Tdew, double subcooling, double superheat, double Pmax, tPhysProps& r,
                      int32_t& lngErr, std::string& sErrMsg,
                      const std::function<bool(const tPhysProps&)>& beforeStates) {
    // The limit is tested before any saturation state is asked for: beyond it the library has
    // none, and the caller is told the reason instead of a library failure; so also where the two
    // are written alike.
    r.Tdew = Tdew;
    r.Tlimit = GP(prop::Tlimit, kNotGiven, kNotGiven, kNotGiven, S);
    if (calc::BlockAtCriticalTemperature(r.Tdew, r.Tlimit, lngErr, sErrMsg)) return;
    if (!DewAt(Pmax, kDesignPressureDomain.slot, kDesignPressureDomain.upper, r.TdewPmax, lngErr, sErrMsg))
        return;
    if (r.TdewPmax > r.Tlimit) r.TdewPmax = r.Tlimit;
    if (beforeStates && !beforeStates(r)) return;
    r.Pin = GP(prop::SatPressure, Tdew, kNotGiven, 1, S);
    FluidConstants(r);
    r.Pout = r.Pin;
    r.Pcopy = r.Pin;
    const double Tin = r.Tdew + superheat;
    if (!EnteringVapour(Tin, Tdew, r.Pin, r.hIn, lngErr, sErrMsg)) return;
    r.Tbub = GP(prop::SatTemperature, kNotGiven, r.Pin, 0, S);
    const double Tout = r.Tbub - subcooling;
    r.hOut = GP(prop::HLiq, Tout, r.Pin, 0, S);
    r.hVapSat = GP(prop::HVap, kNotGiven, r.Pin, 1, S);
    r.hLiqSat = GP(prop::HLiq, kNotGiven, r.Pin, 0, S);
    r.AuxValue = GP(prop::LatentHeat, r.Tbub, kNotGiven, kNotGiven, S);
    KeepInletAboveSaturation(r);
    Vapour(Tin, r.Pin, r.RhoIn, r.MuIn, r.CpIn, r.KIn);
    Vapour(kNotGiven, r.Pin, r.RhoVapSat, r.MuVapSat, r.CpVapSat, r.KVapSat);
    r.RhoLiqSat = GP(prop::RhoLiq, kNotGiven, r.Pin, 0, S);
    r.MuLiqSat = Viscosity(prop::MuLiq, kNotGiven, r.Pin, 0, S);
    r.KLiqSat = GP(prop::KLiq, kNotGiven, r.Pin, 0, S);
    r.CpLiqSat = GP(prop::CpLiq, kNotGiven, r.Pin, 0, S);
    r.Prop11 = GP(prop::SurfaceTension, kNotGiven, r.Pin, 0, S);
    r.RhoLiqOut = GP(prop::RhoLiq, Tout, r.Pin, 0, S);
    r.MuLiqOut = Viscosity(prop::MuLiq, Tout, r.Pin, 0, S);
    r.KLiqOut = GP(prop::KLiq, Tout, r.Pin, 0, S);
    r.CpLiqOut = GP(prop::CpLiq, Tout, r.Pin, 0, S);
}

void CalculateDesupRPP(double Tin, double Tout, double Pin, double Pout, double Pmax, tPhysProps& r,
                       int32_t& lngErr, std::string& sErrMsg) {
    if (!DewAt(Pmax, kDesignPressureDomain.slot, kDesignPressureDomain.upper, r.TdewPmax, lngErr, sErrMsg))
        return;
    // The inlet pressure's range ends at the design pressure (W5606 above it).
    if (!DewAt(Pin, tDesupRatingSlots::in::kRefInletP, Pmax, r.Tdew, lngErr, sErrMsg)) return;
    if (calc::BlockGasOutletAtDew(Tout, r.Tdew, lngErr, sErrMsg)) return;
    if (calc::BlockGasInletAtDew(Tin, r.Tdew, lngErr, sErrMsg)) return;
    r.Pin = Pin;
    try {
        FluidConstants(r);
    } catch (const basic::RunError& e) {
        if (e.number() != fluxen::errc::InvalidProperty) throw;
        BlockBelowSaturationTable(Pin, tDesupRatingSlots::in::kRefInletP, Pmax, lngErr, sErrMsg, true);
        return;
    }
    r.Pout = Pout;
    if (!EnteringVapour(Tin, r.Tdew, r.Pin, r.hIn, lngErr, sErrMsg)) return;
    r.hOut = GP(prop::HVap, Tout, r.Pout, 1, S);
    r.hVapSat = GP(prop::HVap, kNotGiven, r.Pin, 1, S);
    r.AuxValue = r.hIn - r.hOut;
    KeepInletAboveSaturation(r);
    Vapour(Tin, r.Pin, r.RhoIn, r.MuIn, r.CpIn, r.KIn);
    Vapour(Tout, r.Pout, r.RhoVapSat, r.MuVapSat, r.CpVapSat, r.KVapSat);
}

double CalculateTfromHandP(double P, double h1, double h2, double T1, double T2, int16_t iSide,
                           int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("CalculateTfromHandP", lngErr, sErrMsg, [&] {
        constexpr int kEvaluations = 21;
        const auto h = [&](double T) { return GP(prop::HVap, T, P, 1, iSide); };
        const auto ranOut = [&] {
            sErrMsg = calc::AddWarning(sErrMsg, "W0041", calc::kUnset, calc::kUnset, 18);
        };
        double target, TA, hA, TB, hB;
        if (static_cast<float>(T2) < -5e34f) {
            // The outlet is sought: between the inlet and the saturated vapour.
            target = h2;
            TA = T1;
            hA = h1;
            TB = GP(prop::SatTemperature, kNotGiven, P, 1, iSide);
            hB = GP(prop::HVap, kNotGiven, P, 1, iSide);
        } else {
            // The inlet is sought: above the outlet, bracketed by steps upwards.  A step beyond
            // the end of the gas table stops at that end, the hottest gas the library holds: it
            // brackets every target up to its enthalpy, and a target above lies beyond the table,
            // which the library's refusal reports as a state it does not hold.
            target = h1;
            TB = T2;
            hB = h2;
            TA = T2 + 50.0;
            double held = T2;
            for (int n = 1;; ++n) {
                const std::optional<double> answered = GPIfGiven(prop::HVap, TA, P, 1, iSide);
                if (!answered) {
                    TA = calc::LastAnswered(static_cast<float>(held), static_cast<float>(TA), [&](float T) {
                        return GPIfGiven(prop::HVap, T, P, 1, iSide).has_value();
                    });
                    hA = h(TA);
                    if (TA > TB && hA >= target) break;
                    basic::raise(fluxen::errc::InvalidProperty);
                }
                hA = *answered;
                if (n == kEvaluations) {
                    ranOut();
                    break;
                }
                if (hA > target) break;
                held = TA;
                TA += 25.0;
            }
        }
        for (int n = 1;; ++n) {
            const double slope = basic::Div(TA - TB, hA - hB);
            const double T = basic::Checked(TA + (target - hA) * slope);
            const double hT = h(T);
            result = T;
            if (basic::Div(std::fabs(hT - target), std::fabs(target)) < 0.001) return;
            if (n == kEvaluations) {
                ranOut();
                return;
            }
            if (hT >= target) {
                TA = T;
                hA = hT;
            } else {
                TB = T;
                hB = hT;
            }
        }
    });
    return lngErr > 0 ? 0.0 : result;
}

}  // namespace folquin
