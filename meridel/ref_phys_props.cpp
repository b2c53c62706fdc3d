#include "ref_phys_props.h"

#include <optional>
#include <vector>

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/condensing_limits.h"
#include "calc/fluid_selection.h"
#include "calc/gas_at_dew.h"
#include "calc/inlet_quality.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "calc/table_end.h"
#include "declare.h"
#include "property_query.h"

namespace meridel {

namespace {

// What filled the module's record last.
struct tRefPropsOrigin {
    RefPropsFiller filler = RefPropsFiller::None;
    int32_t lngCode = 0;
    bool boFluidLib = false;
    std::vector<double> args;
};
thread_local tRefPropsOrigin gtOrigin;

// After a filler ran on a record: when it is the module's, note what filled it, or that nothing
// reliable did (a failure leaves it partly written).
void NoteFill(const tRefPhysProps& r, RefPropsFiller filler, int32_t lngErr,
              std::initializer_list<double> args) {
    if (&r != &gtRefPhysProps) return;
    if (lngErr > 0)
        gtOrigin = tRefPropsOrigin{};
    else
        NoteRefPhysPropsFill(filler, r.lngCode, args);
}

// Property codes of the library.
namespace prop {
constexpr int32_t SatPressure = 0, SatTemperature = 1;
constexpr int32_t RhoLiq = 2, RhoVap = 3, LambdaLiq = 4, LambdaVap = 5, CpLiq = 6, CpVap = 7;
constexpr int32_t MuLiq = 8, MuVap = 9, Sigma = 11, HLiq = 12, HVap = 13;
constexpr int32_t MolWeight = 16, Pcrit = 17, Tcrit = 18, Glide = 19, TFreeze = 20;
}  // namespace prop

// The library gives viscosities in mPa s; the record holds Pa s.
constexpr double kViscosityScale = 1000.0;

// Qualities of the saturated liquid and vapour.
constexpr double kLiquid = 0.0, kVapour = 1.0;

// Warning: the inlet quality at the inlet pressure came out below 0 and was taken as 0.
constexpr const char* kInletBelowBubble = "W0506";
using calc::kind::kNumber;

// The liquid enthalpy of the reference state is taken at 35 C, or 10 K below the critical
// temperature of a refrigerant whose critical point lies below 35 C.
double ReferenceTemperature(double dblTcrit) {
    constexpr double kTref = 35.0;
    return basic::Round(kTref - dblTcrit, 4) > 0 ? dblTcrit - 10.0 : kTref;
}

// The fluid constants asked at one state: freezing point, critical pressure and temperature,
// molar mass.
void FluidConstants(double T, double P, double X, int16_t iSide, tRefPhysProps& r) {
    r.dblTFreeze = GP(prop::TFreeze, T, P, X, iSide);
    r.dblPcrit = GP(prop::Pcrit, T, P, X, iSide);
    r.dblTcrit = GP(prop::Tcrit, T, P, X, iSide);
    r.dblMolWeight = GP(prop::MolWeight, T, P, X, iSide);
}

// Liquid properties at a state (quality 0).
struct Liquid {
    double rho, mu, lambda, cp, sigma;
};
Liquid LiquidAt(double T, double P, int16_t iSide) {
    Liquid l;
    l.rho = GP(prop::RhoLiq, T, P, kLiquid, iSide);
    l.mu = GP(prop::MuLiq, T, P, kLiquid, iSide) / kViscosityScale;
    l.lambda = GP(prop::LambdaLiq, T, P, kLiquid, iSide);
    l.cp = GP(prop::CpLiq, T, P, kLiquid, iSide);
    l.sigma = GP(prop::Sigma, T, P, kLiquid, iSide);
    return l;
}

// Vapour properties at a state (quality 1).
struct Vapour {
    double rho, mu, lambda, cp, h;
};
// The vapour's other properties at a state whose density the library gave.
Vapour VapourWith(double rho, double T, double P, int16_t iSide) {
    Vapour v;
    v.rho = rho;
    v.mu = GP(prop::MuVap, T, P, kVapour, iSide) / kViscosityScale;
    v.lambda = GP(prop::LambdaVap, T, P, kVapour, iSide);
    v.cp = GP(prop::CpVap, T, P, kVapour, iSide);
    v.h = GP(prop::HVap, T, P, kVapour, iSide);
    return v;
}
Vapour VapourAt(double T, double P, int16_t iSide) {
    return VapourWith(GP(prop::RhoVap, T, P, kVapour, iSide), T, P, iSide);
}

// A failure of a built-in saturation routine ends the calling routine; its status pair stands.
bool Failed(int32_t lngErr) {
    return lngErr != 0;
}

// The saturated-liquid or saturated-vapour enthalpy at the pressure P, from the library or the
// built-in routine.  False after a failure of the built-in routine, whose status pair stands.
bool SaturatedEnthalpy(double quality, double P, int16_t side, int32_t lngCode, double& h, int32_t& lngErr,
                       std::string& sErrMsg) {
    if (gboUseFluidLib) {
        h = GP(quality == kLiquid ? prop::HLiq : prop::HVap, kNotGiven, P, quality, side);
        return true;
    }
    h = quality == kLiquid ? HLIQ_P(lngCode, P, lngErr, sErrMsg, side)
                           : HVAP_P(lngCode, P, lngErr, sErrMsg, side);
    return !Failed(lngErr);
}

// The saturation states at the dew pressure P of the dew temperature Tdew: the bubble temperature,
// the saturated enthalpies and the latent heat between them, the saturated vapour's properties.
// The built-in routines ask the bubble temperature only when `bubbleBelowDew` (a blend's glide),
// and take the dew temperature otherwise.  False after a failure of a built-in routine, whose
// status pair stands.
bool SaturationStates(double P, double Tdew, bool bubbleBelowDew, int16_t side, tRefPhysProps& r,
                      int32_t& lngErr, std::string& sErrMsg) {
    if (gboUseFluidLib) {
        r.dblTBub = GP(prop::SatTemperature, kNotGiven, P, kLiquid, side);
    } else {
        r.dblTBub = bubbleBelowDew ? TBUB_P(r.lngCode, P, lngErr, sErrMsg, side) : Tdew;
        if (Failed(lngErr)) return false;
    }
    if (!SaturatedEnthalpy(kVapour, P, side, r.lngCode, r.dblHDew, lngErr, sErrMsg)) return false;
    if (!SaturatedEnthalpy(kLiquid, P, side, r.lngCode, r.dblHBub, lngErr, sErrMsg)) return false;
    r.dblDH = r.dblHDew - r.dblHBub;

    r.dblRhoDew = GP(prop::RhoVap, kNotGiven, P, kVapour, side);
    r.dblMuDew = GP(prop::MuVap, kNotGiven, P, kVapour, side) / kViscosityScale;
    r.dblCpDew = GP(prop::CpVap, kNotGiven, P, kVapour, side);
    r.dblLambdaDew = GP(prop::LambdaVap, kNotGiven, P, kVapour, side);
    return true;
}

// Where the properties of a liquid or a vapour state go in the record: density, viscosity,
// conductivity, specific heat, and the state's last property (a liquid's surface tension, a
// vapour's enthalpy).
using Field = double tRefPhysProps::*;
template <class State>
struct Fields {
    Field rho, mu, lambda, cp, last;
};
double Last(const Liquid& l) {
    return l.sigma;
}
double Last(const Vapour& v) {
    return v.h;
}
using R = tRefPhysProps;
constexpr Fields<Liquid> kBubble{&R::dblRhoBub, &R::dblMuBub, &R::dblLambdaBub, &R::dblCpBub,
                                 &R::dblSigmaBub};
constexpr Fields<Liquid> kBubbleOut{&R::dblRhoBubOut, &R::dblMuBubOut, &R::dblLambdaBubOut, &R::dblCpBubOut,
                                    &R::dblSigmaBubOut};
constexpr Fields<Liquid> kSubcooled{&R::dblRhoSubc, &R::dblMuSubc, &R::dblLambdaSubc, &R::dblCpSubc,
                                    &R::dblSigmaSubc};
constexpr Fields<Vapour> kVapourIn{&R::dblRhoVapIn, &R::dblMuVapIn, &R::dblLambdaVapIn, &R::dblCpVapIn,
                                   &R::dblHVapIn};
constexpr Fields<Vapour> kGas1{&R::dblRhoGas1, &R::dblMuGas1, &R::dblLambdaGas1, &R::dblCpGas1, &R::dblHGas1};
constexpr Fields<Vapour> kGas2{&R::dblRhoGas2, &R::dblMuGas2, &R::dblLambdaGas2, &R::dblCpGas2, &R::dblHGas2};

template <class State>
void Store(const State& s, const Fields<State>& f, tRefPhysProps& r) {
    r.*f.rho = s.rho;
    r.*f.mu = s.mu;
    r.*f.lambda = s.lambda;
    r.*f.cp = s.cp;
    r.*f.last = Last(s);
}
template <class State>
State Stored(const Fields<State>& f, const tRefPhysProps& r) {
    return {r.*f.rho, r.*f.mu, r.*f.lambda, r.*f.cp, r.*f.last};
}

// The dew temperature at a pressure, or the unset marker when the pressure lies outside the
// fluid's saturation range (the library answers such a state with an invalid-property failure;
// any other failure stands).  The maximum operating pressure of the condensing record lies below
// the triple point of some fluids (carbon dioxide) and only the property methods echo it.
double SaturationTemperatureIfInRange(double P, int16_t iSide) {
    return GPIfGiven(prop::SatTemperature, kNotGiven, P, kVapour, iSide).value_or(kNotGiven);
}

// The vapour entering at T under the pressure P, whose dew temperature is Tdew.  The vapour table
// ends at a hottest temperature on each isobar: a hotter inlet blocks
// (calc::BlockInletBeyondVapourTable) instead of the library's refusal, and nothing is returned.
// A held inlet is asked the questions of VapourAt, no more.
std::optional<Vapour> EnteringVapour(double T, double Tdew, double P, int16_t side, int32_t& lngErr,
                                     std::string& sErrMsg) {
    if (const std::optional<double> rho = GPIfGiven(prop::RhoVap, T, P, kVapour, side))
        return VapourWith(*rho, T, P, side);
    calc::BlockInletBeyondVapourTable(
        T, Tdew, [P, side](float t) { return GPIfGiven(prop::RhoVap, t, P, kVapour, side).has_value(); },
        lngErr, sErrMsg);
    return std::nullopt;
}

// Blocks a subcooling `subcooling` below the liquid temperature `Tliquid` that takes the liquid
// under the pressure `P` beyond the states the library holds: above the largest subcooling held
// (the liquid table's coldest temperature) with W5022, below the smallest (a liquid close to the
// critical point, beyond the saturation table on an isobar above the liquid table's) with W5009;
// the item writes the subcooling and that limit.  A liquid held neither at `Tliquid` nor at the
// dew temperature `Tdew` names no limit: the library's refusal is raised.  Only a refused state
// is judged.
void BlockSubcoolingBeyondTable(double Tliquid, double subcooling, double Tdew, double P, int16_t side,
                                int32_t& lngErr, std::string& sErrMsg) {
    const auto held = [&](float t) { return GPIfGiven(prop::HLiq, t, P, kLiquid, side).has_value(); };
    const float refused = basic::ToSingle(Tliquid - subcooling);
    const bool tooMuch = held(basic::ToSingle(Tliquid));
    if (!tooMuch && !held(basic::ToSingle(Tdew))) GP(prop::HLiq, Tliquid - subcooling, P, kLiquid, side);
    const float last = calc::LastAnswered(basic::ToSingle(tooMuch ? Tliquid : Tdew), refused, held);
    calc::BlockBeyond(true, lngErr, sErrMsg, tooMuch ? "W5022" : "W5009", calc::Fixed2(subcooling),
                      calc::Fixed2(Tliquid - last), calc::kind::kDifference, calc::AtLimit::Fails);
}

enum class Evaporator { DirectExpansion, Flooded };

// The evaporating record of a direct-expansion evaporator (refrigerant in the tubes, side 2)
// or a flooded one (refrigerant on the shell side, side 1).  Both report under one label; the
// note of the fill names the kind.
void EvaporatingRecord(Evaporator kind, double dblTdew, double dblDTsuph, double dblTCbub, double dblDTsubc,
                       double dblXi, double dblDPvap, double dblDPsuph, tRefPhysProps& r, int32_t& lngErr,
                       std::string& sErrMsg, int16_t iCase) {
    const bool flooded = kind == Evaporator::Flooded;
    const int16_t side = flooded ? 1 : 2;
    const bool full = iCase == 1;
    calc::Guarded("CalculateRPP", lngErr, sErrMsg, [&] {
        r.dblTdew = dblTdew;
        r.dblPdew = GP(prop::SatPressure, dblTdew, kNotGiven, kVapour, side);
        if (full) r.dblGlide = GP(prop::Glide, kNotGiven, r.dblPdew, kNotGiven, side);

        // Saturated liquid and vapour at the dew pressure.
        if (!SaturationStates(r.dblPdew, dblTdew, r.dblGlide > 0, side, r, lngErr, sErrMsg)) return;

        if (full) {
            // The critical temperature decides the reference state and whether the liquid line
            // condenses at all, so it is asked first: above it the library has no saturation
            // pressure to give, only the critical one, and the condensing test would pass.
            FluidConstants(dblTdew, kNotGiven, flooded ? kNotGiven : kLiquid, side, r);
            if (calc::BlockAtCriticalTemperature(dblTCbub, r.dblTcrit, lngErr, sErrMsg)) return;
            const double Pc = GP(prop::SatPressure, dblTCbub, kNotGiven, kLiquid, side);
            const double Tref = ReferenceTemperature(r.dblTcrit);
            const double Tcd = GP(prop::SatTemperature, kNotGiven, Pc, kVapour, side);
            if (calc::BlockAtCriticalTemperature(Tcd, r.dblTcrit, lngErr, sErrMsg)) return;

            const double Pref = GP(prop::SatPressure, Tref, kNotGiven, kLiquid, side);
            if (!SaturatedEnthalpy(kLiquid, Pref, side, r.lngCode, r.dblHLiqRef, lngErr, sErrMsg)) return;
            // The subcooled liquid entering the valve, which the library's liquid table may not
            // hold: a subcooling beyond the liquid held blocks instead of the library's refusal.
            const std::optional<double> hin = GPIfGiven(prop::HLiq, dblTCbub - dblDTsubc, Pc, kLiquid, side);
            if (!hin)
                return BlockSubcoolingBeyondTable(dblTCbub, dblDTsubc, dblTdew, Pc, side, lngErr, sErrMsg);
            r.dblHin = *hin;

            Store(LiquidAt(kNotGiven, r.dblPdew, side), kBubble, r);
        }

        // Inlet quality at the dew pressure: given, or from the enthalpy entering the valve.
        if (dblXi >= 0) {
            const double hL = GP(prop::HLiq, kNotGiven, r.dblPdew, dblXi, side);
            const double hV = GP(prop::HVap, kNotGiven, r.dblPdew, dblXi, side);
            r.dblHin = (1.0 - dblXi) * hL + dblXi * hV;
            r.dblXin = dblXi;
        } else {
            r.dblXin = basic::Div(r.dblHin - r.dblHBub, r.dblHDew - r.dblHBub);
            // Liquid that reaches the dew pressure below its bubble point has no inlet quality,
            // and the library no state at one: the record blocks before it asks.
            if (calc::BlockWithoutInletQuality(r.dblXin, dblTdew, dblTCbub - dblDTsubc, lngErr, sErrMsg))
                return;
        }
        r.dblTInlet = GP(prop::SatTemperature, kNotGiven, r.dblPdew, r.dblXin, side);

        // The inlet lies above the dew pressure by the two-phase pressure drop.
        if (dblDPvap > 0) {
            r.dblPin = r.dblPdew + dblDPvap;
            double hL = 0.0, hV = 0.0;
            if (!SaturatedEnthalpy(kLiquid, r.dblPin, side, r.lngCode, hL, lngErr, sErrMsg)) return;
            if (!SaturatedEnthalpy(kVapour, r.dblPin, side, r.lngCode, hV, lngErr, sErrMsg)) return;
            r.dblXinP = basic::Div(r.dblHin - hL, hV - hL);
            // Liquid that reaches the raised inlet pressure below its bubble point enters as
            // saturated liquid; the warning names the quality the balance gave.
            if (r.dblXinP < 0) {
                sErrMsg = calc::AddWarning(sErrMsg, kInletBelowBubble, calc::Fixed(r.dblXinP, 3),
                                           calc::kUnset, kNumber);
                r.dblXinP = kLiquid;
            }
            r.dblTin = GP(prop::SatTemperature, kNotGiven, r.dblPin, r.dblXinP, side);
        } else {
            r.dblPin = r.dblPdew;
            r.dblTin = r.dblTInlet;
            r.dblXinP = r.dblXin;
        }

        r.dblPOutlet = r.dblPdew - dblDPsuph;
        r.dblTOutlet = dblTdew + dblDTsuph;

        // Liquid and vapour of the two-phase inlet.
        if (full) {
            static const std::vector<int32_t> kCodes = {prop::RhoLiq, prop::MuLiq,     prop::LambdaLiq,
                                                        prop::CpLiq,  prop::Sigma,     prop::RhoVap,
                                                        prop::MuVap,  prop::LambdaVap, prop::CpVap};
            std::vector<double> v(kCodes.size(), 0.0);
            if (flooded) {
                for (std::size_t k = 0; k < kCodes.size(); ++k)
                    v[k] = GP(kCodes[k], kNotGiven, r.dblPin, r.dblXinP, side);
            } else {
                if (!gCalc) basic::raise(basic::err::ObjectRequired);
                gCalc->Get2phData(r.dblTin, r.dblPin, r.dblXinP, side, kCodes, v);
                if (v.size() != kCodes.size()) basic::raise(basic::err::Subscript);
                for (double& x : v) basic::Checked(x);
            }
            r.dblRhoLiqIn = v[0];
            r.dblMuLiqIn = v[1] / kViscosityScale;
            r.dblLambdaLiqIn = v[2];
            r.dblCpLiqIn = v[3];
            r.dblSigmaLiqIn = v[4];
            r.dblRhoVapIn = v[5];
            r.dblMuVapIn = v[6] / kViscosityScale;
            r.dblLambdaVapIn = v[7];
            r.dblCpVapIn = v[8];
        }

        // The superheated vapour at the outlet temperature, at the dew pressure and (with a
        // pressure drop of the superheated part) at the outlet pressure.
        if (!flooded) {
            const Vapour gas1 = VapourAt(r.dblTOutlet, r.dblPdew, side);
            Store(gas1, kGas1, r);
            if (full) Store(dblDPsuph > 0 ? VapourAt(r.dblTOutlet, r.dblPOutlet, side) : gas1, kGas2, r);
        }

        // A blend's glide at the dew pressure.
        if (r.dblGlide > 0) r.dblGlide = r.dblTdew - r.dblTBub;
    });
    NoteFill(r, flooded ? RefPropsFiller::Flooded : RefPropsFiller::Evaporating, lngErr,
             {dblTdew, dblDTsuph, dblTCbub, dblDTsubc, dblXi, dblDPvap, dblDPsuph, double(iCase)});
}

}  // namespace

bool SaturatedEnthalpiesHeld(double P, int16_t side, int32_t lngCode) {
    int32_t status = 0;
    std::string list;
    calc::Guarded("SaturatedEnthalpy", status, list, [&] {
        double h = 0;
        if (SaturatedEnthalpy(kLiquid, P, side, lngCode, h, status, list))
            SaturatedEnthalpy(kVapour, P, side, lngCode, h, status, list);
    });
    return status == 0;
}

bool RefPhysPropsFrom(RefPropsFiller filler, int32_t lngCode, std::initializer_list<double> args) {
    return filler != RefPropsFiller::None && gtOrigin.filler == filler && gtOrigin.lngCode == lngCode &&
           gtOrigin.boFluidLib == gboUseFluidLib && gtOrigin.args == std::vector<double>(args);
}

void NoteRefPhysPropsFill(RefPropsFiller filler, int32_t lngCode, std::initializer_list<double> args) {
    gtOrigin = tRefPropsOrigin{filler, lngCode, gboUseFluidLib, std::vector<double>(args)};
}

void CalculateRPP(double dblTdew, double dblDTsuph, double dblTCbub, double dblDTsubc, double dblXi,
                  double dblDPvap, double dblDPsuph, tRefPhysProps& tRef, int32_t& lngErr,
                  std::string& sErrMsg, int16_t iCase) {
    EvaporatingRecord(Evaporator::DirectExpansion, dblTdew, dblDTsuph, dblTCbub, dblDTsubc, dblXi, dblDPvap,
                      dblDPsuph, tRef, lngErr, sErrMsg, iCase);
}

void CalculateRPP_Flood(double dblTdew, double dblDTsuph, double dblTCbub, double dblDTsubc, double dblXi,
                        double dblDPvap, double dblDPsuph, tRefPhysProps& tRef, int32_t& lngErr,
                        std::string& sErrMsg, int16_t iCase) {
    EvaporatingRecord(Evaporator::Flooded, dblTdew, dblDTsuph, dblTCbub, dblDTsubc, dblXi, dblDPvap,
                      dblDPsuph, tRef, lngErr, sErrMsg, iCase);
}

double Get_Xi_Theo_EF(double dblTdew, double dblTc, double dblDTsubc, int32_t& lngErr, std::string& sErrMsg) {
    constexpr int16_t side = 1;
    double result = 0.0;
    calc::Guarded("Get_Xi_Theo_EF", lngErr, sErrMsg, [&] {
        const double P0 = GP(prop::SatPressure, dblTdew, kNotGiven, kVapour, side);
        const double hV = GP(prop::HVap, kNotGiven, P0, kVapour, side);
        const double hL = GP(prop::HLiq, kNotGiven, P0, kLiquid, side);
        const double Pc = GP(prop::SatPressure, dblTc, kNotGiven, kLiquid, side);
        const double hin = GP(prop::HLiq, dblTc - dblDTsubc, Pc, kLiquid, side);
        result = basic::Div(hin - hL, hV - hL);
    });
    return result;
}

void CalculateRPP_CO(double dblTdew, double dblDTsuph, double dblDTsubc, double dblPmax, double dblDPsuph,
                     double dblDPcon, tRefPhysProps& r, int32_t& lngErr, std::string& sErrMsg, int16_t iCase,
                     const std::function<bool()>& beforeStates) {
    constexpr int16_t side = 2;
    const bool full = iCase == 1;
    calc::Guarded("CalculateRPP_CO", lngErr, sErrMsg, [&] {
        r.dblTdew = dblTdew;
        if (full) {
            // Above the critical temperature the library has no saturation state to give: the
            // test comes before the first question about one.
            FluidConstants(dblTdew, kNotGiven, kNotGiven, side, r);
            if (calc::BlockAtCriticalTemperature(dblTdew, r.dblTcrit, lngErr, sErrMsg)) return;
            if (beforeStates && !beforeStates()) return;
        }
        r.dblPdewCond = GP(prop::SatPressure, dblTdew, kNotGiven, kVapour, side);
        if (!SaturationStates(r.dblPdewCond, dblTdew, true, side, r, lngErr, sErrMsg)) return;

        r.dblPOutlet = r.dblPdewCond - dblDPcon;
        r.dblTdewPmax = SaturationTemperatureIfInRange(dblPmax, side);

        if (full) {
            r.dblGlide = GP(prop::Glide, kNotGiven, r.dblPdewCond, kNotGiven, side);

            Store(LiquidAt(kNotGiven, r.dblPdewCond, side), kBubble, r);

            // Saturated liquid at the outlet pressure, below the dew pressure by the
            // condensing pressure drop.
            if (dblDPcon > 0) {
                r.dblTBubOut = GP(prop::SatTemperature, kNotGiven, r.dblPOutlet, kLiquid, side);
                Store(LiquidAt(kNotGiven, r.dblPOutlet, side), kBubbleOut, r);
                if (!SaturatedEnthalpy(kLiquid, r.dblPOutlet, side, r.lngCode, r.dblHBubOut, lngErr, sErrMsg))
                    return;
            } else {
                r.dblTBubOut = r.dblTBub;
                r.dblHBubOut = r.dblHBub;
                Store(Stored(kBubble, r), kBubbleOut, r);
            }

            // The subcooled liquid leaving.
            r.dblTSubc = r.dblTBubOut - dblDTsubc;
            if (gboUseFluidLib) {
                r.dblHSubc = GP(prop::HLiq, r.dblTSubc, r.dblPOutlet, kLiquid, side);
            } else {
                r.dblHSubc = HLIQ_T(r.lngCode, r.dblTSubc, lngErr, sErrMsg, side);
                if (Failed(lngErr)) return;
            }
            Store(LiquidAt(r.dblTSubc, r.dblPOutlet, side), kSubcooled, r);
        }

        // The superheated vapour entering, above the dew pressure by the pressure drop of the
        // superheated part.
        r.dblTInlet = dblTdew + dblDTsuph;
        r.dblPGasIn = r.dblPdewCond + dblDPsuph;
        if (full) {
            const std::optional<Vapour> entering =
                EnteringVapour(r.dblTInlet, dblTdew, r.dblPdewCond, side, lngErr, sErrMsg);
            if (!entering) return;
            Store(*entering, kVapourIn, r);
            Store(dblDPsuph > 0 ? VapourAt(r.dblTInlet, r.dblPGasIn, side) : *entering, kGas1, r);
        }

        // Water (steam in oil heaters): surface tension from a linear law of the temperature.
        constexpr int32_t kWater = 46;
        if (r.lngCode == kWater) {
            r.dblSigmaBub = 0.081 - 0.0002 * dblTdew;
            r.dblSigmaBubOut = r.dblSigmaBub;
        }
    });
    NoteFill(r, RefPropsFiller::Condensing, lngErr,
             {dblTdew, dblDTsuph, dblDTsubc, dblPmax, dblDPsuph, dblDPcon, double(iCase)});
}

void CalculateRPP_DESUP(double dblTGasIn, double dblTGasOut, double dblPGas, double dblDPgas,
                        tRefPhysProps& r, int32_t& lngErr, std::string& sErrMsg, int16_t iCase) {
    constexpr int16_t side = 2;
    calc::Guarded("CalculateRPP_DESUP", lngErr, sErrMsg, [&] {
        r.dblTInlet = dblTGasIn;
        r.dblTOutlet = dblTGasOut;
        r.dblPGasIn = dblPGas;
        r.dblPOutlet = dblPGas - dblDPgas;
        r.dblTdew = GP(prop::SatTemperature, kNotGiven, r.dblPGasIn, kVapour, side);
        // The library has no vapour state at or below the dew temperature.
        if (calc::BlockGasOutletAtDew(r.dblTOutlet, r.dblTdew, lngErr, sErrMsg)) return;
        if (calc::BlockGasInletAtDew(r.dblTInlet, r.dblTdew, lngErr, sErrMsg)) return;
        if (iCase == 1) {
            r.dblGlide = GP(prop::Glide, r.dblTdew, kNotGiven, kNotGiven, side);
            FluidConstants(r.dblTdew, kNotGiven, kNotGiven, side, r);
        }

        const std::optional<Vapour> entering =
            EnteringVapour(r.dblTInlet, r.dblTdew, r.dblPGasIn, side, lngErr, sErrMsg);
        if (!entering) return;
        Store(*entering, kGas1, r);
        Store(VapourAt(r.dblTOutlet, r.dblPOutlet, side), kGas2, r);

        r.dblDH = r.dblHGas1 - r.dblHGas2;
    });
    NoteFill(r, RefPropsFiller::Desuperheating, lngErr,
             {dblTGasIn, dblTGasOut, dblPGas, dblDPgas, double(iCase)});
}

void CalculateRPP_MONOPHASE(double dblT1, double dblT2, tRefPhysProps& r, int32_t& lngErr,
                            std::string& sErrMsg, int16_t iSide) {
    calc::Guarded("CalculateRPP_MONOPHASE", lngErr, sErrMsg, [&] {
        // The user-defined fluid: its properties come from the caller.
        using calc::kUserFluid;
        if (r.lngCode == kUserFluid) return;

        r.dblTInlet = dblT1;
        r.dblTOutlet = dblT2;
        const float Tm = basic::ToSingle((dblT1 + dblT2) / 2.0);
        r.dblTFreeze = GP(prop::TFreeze, Tm, kNotGiven, kLiquid, iSide);
        r.dblRhoVap = GP(prop::RhoVap, Tm, kNotGiven, kVapour, iSide);
        r.dblMuVap = GP(prop::MuVap, Tm, kNotGiven, kVapour, iSide) / kViscosityScale;
        r.dblLambdaVap = GP(prop::LambdaVap, Tm, kNotGiven, kVapour, iSide);
        r.dblCpVap = GP(prop::CpVap, Tm, kNotGiven, kVapour, iSide);
        r.dblRhoLiq = GP(prop::RhoLiq, Tm, kNotGiven, kLiquid, iSide);
        r.dblMuLiq = GP(prop::MuLiq, Tm, kNotGiven, kLiquid, iSide) / kViscosityScale;
        r.dblLambdaLiq = GP(prop::LambdaLiq, Tm, kNotGiven, kLiquid, iSide);
        r.dblCpLiq = GP(prop::CpLiq, Tm, kNotGiven, kLiquid, iSide);
    });
    // The user-defined fluid is left as the caller filled it: its own note stands.
    if (r.lngCode != 9999) NoteFill(r, RefPropsFiller::SinglePhase, lngErr, {dblT1, dblT2, double(iSide)});
}

}  // namespace meridel
