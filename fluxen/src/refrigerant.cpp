#include "refrigerant.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "errors.h"

namespace fluxen::detail {

namespace {

constexpr SatColumn kVapourColumn[kGridColumns] = {kRhoVap, kHVap, kCpVap, kMuVap, kKVap};
constexpr SatColumn kLiquidColumn[kGridColumns] = {kRhoLiq, kHLiq, kCpLiq, kMuLiq, kKLiq};

SatColumn satColumn(bool liquidSide, GridColumn c) {
    return liquidSide ? kLiquidColumn[c] : kVapourColumn[c];
}

// One phase's grid as a family of isobars keyed by ln p, each closed by its saturated state
// (below the vapour rows, above the liquid rows), in the transforms of the saturation table.
// The top isobar's saturation temperature can lie between the last row of the saturation
// table and the critical point; its saturated state continues the table along its last slope.
CurveFamily::Input gridInput(const CurveTable<kGridColumns>& g, const Saturation& sat, bool liquidSide) {
    CurveFamily::Input in;
    in.endIsLow = !liquidSide;
    in.columns.resize(kGridColumns);
    in.start.push_back(0);
    const std::size_t n = g.curves();
    if (g.start.size() != n + 1 || g.T.size() != g.start.back())
        throw std::runtime_error(sat.fluid() + ": inconsistent grid");
    for (std::size_t j = 0; j < n; ++j) {
        const double p = g.key[j];
        if (!(p > 0) || (j > 0 && !(p > g.key[j - 1])))
            throw std::runtime_error(sat.fluid() + ": grid pressures");
        double Ts = 0;
        const bool hasSat = sat.findTemperature(p, !liquidSide, Ts) && Ts >= sat.Tmin() - kTolT;
        if (hasSat && Ts > sat.Tmax() + kTolT) {
            if (j + 3 < n || !(Ts < sat.Tcrit()))
                throw std::runtime_error(sat.fluid() + ": grid above the saturation table");
        }
        const std::size_t s = g.start[j], e = g.start[j + 1];
        if (s != e && !hasSat)
            throw std::runtime_error(sat.fluid() + ": grid rows without a saturation state");
        in.key.push_back(std::log(p));
        auto addSat = [&] {
            in.T.push_back(Ts);
            for (int c = 0; c < kGridColumns; ++c)
                in.columns[c].push_back(sat.extended(satColumn(liquidSide, GridColumn(c)), Ts));
        };
        if (hasSat && !liquidSide) addSat();
        for (std::size_t r = s; r < e; ++r) {
            in.T.push_back(g.T[r]);
            for (int c = 0; c < kGridColumns; ++c) {
                const double v = g.v[c][r];
                const bool log = Saturation::logColumn(satColumn(liquidSide, GridColumn(c)));
                if (!std::isfinite(v) || (log && v <= 0))
                    throw std::runtime_error(sat.fluid() + ": invalid grid value");
                in.columns[c].push_back(log ? std::log(v) : v);
            }
        }
        if (hasSat && liquidSide) addSat();
        in.end.push_back(hasSat ? Ts : 0);
        in.start.push_back(static_cast<std::uint32_t>(in.T.size()));
    }
    return in;
}

// Tags of the compiled data.
enum : std::uint32_t {
    kName = Refrigerant::kTagName,
    kMolarMass = 2,
    kSaturation = Refrigerant::kTagSaturation,
    kVapour = Refrigerant::kTagVapour,
    kLiquid = 400
};

std::string stateText(double T, double p) {
    return "T = " + num(T) + " C, p = " + num(p) + " Pa";
}

}  // namespace

void Refrigerant::compile(const RefrigerantTables& t, DataSet& out) {
    if (!(t.molarMass > 0)) throw std::runtime_error(t.name + ": molar mass");
    out.put(kName, t.name);
    out.put(kMolarMass, std::vector<double>{t.molarMass});
    Saturation::compile(t, out, kSaturation);
    // The grids close each isobar with the saturated state the saturation data give.
    const Saturation sat(std::shared_ptr<const DataSet>(&out, [](const DataSet*) {}), kSaturation, t.name);
    CurveFamily::compile(gridInput(t.vap, sat, false), out, kVapour);
    CurveFamily::compile(gridInput(t.liq, sat, true), out, kLiquid);
}

Refrigerant::Refrigerant(std::shared_ptr<const DataSet> data)
    : data_(std::move(data)),
      name_(data_->text(kName)),
      molarMass_(data_->f64(kMolarMass, 1)[0]),
      sat_(data_, kSaturation, name_),
      vap_(data_, kVapour, kGridColumns),
      liq_(data_, kLiquid, kGridColumns) {
    if (name_.empty() || !(std::isfinite(molarMass_) && molarMass_ > 0))
        throw std::runtime_error("refrigerant name or molar mass");
}

namespace {
std::shared_ptr<const DataSet> compiled(const RefrigerantTables& t) {
    auto set = std::make_shared<DataSet>();
    Refrigerant::compile(t, *set);
    return set;
}
}  // namespace

Refrigerant::Refrigerant(const RefrigerantTables& t) : Refrigerant(compiled(t)) {}

double Refrigerant::vapour(GridColumn c, double T, double p) const {
    return vapourAt(c, T, p, sat_.temperature(p, true));
}

double Refrigerant::liquid(GridColumn c, double T, double p) const {
    return liquidAt(c, T, p, sat_.temperature(p, false));
}

double Refrigerant::vapourAt(GridColumn c, double T, double p, double Td) const {
    const double lp = p > 0 ? std::log(p) : -1e300;
    if (vap_.interval(lp, kTolLnP) < 0)
        failOutside(name_, stateText(T, p) + ": pressure outside the vapour table (" +
                               num(std::exp(vap_.keyMin())) + " .. " + num(std::exp(vap_.keyMax())) + " Pa)");
    if (T < Td - kTolT)
        failInvalid(name_ + ": no vapour at " + stateText(T, p) + " (dew temperature " + num(Td) + " C)");
    const SatColumn sc = kVapourColumn[c];
    const double ref = sat_.extended(sc, Td);
    // At its dew point, or within the rounding band below it, the vapour is the saturated vapour:
    // the isobar continued below its dew point would read the enthalpy lower than the dew state's
    // by cp times the shortfall, and a caller that takes the saturated vapour as the floor of a
    // vapour's enthalpy would see an entering vapour below its own dew state.
    if (T <= Td) return Saturation::logColumn(sc) ? std::exp(ref) : ref;
    // Near the dew line at the same superheat on the neighbouring isobars, farther out at T.
    double v;
    if (!vap_.evaluate(c, lp, T, Td, &ref, v))
        failOutside(name_, stateText(T, p) + " beyond the vapour table");
    return Saturation::logColumn(sc) ? std::exp(v) : v;
}

double Refrigerant::liquidAt(GridColumn c, double T, double p, double Tb) const {
    const double lp = p > 0 ? std::log(p) : -1e300;
    if (T > Tb + kTolT)
        failInvalid(name_ + ": no liquid at " + stateText(T, p) + " (bubble temperature " + num(Tb) + " C)");
    // Within the rounding band above the bubble point the liquid is the saturated liquid.
    if (T > Tb) return sat_.value(kLiquidColumn[c], Tb);
    if (lp > liq_.keyMax() + kTolLnP && T <= sat_.Tmax() + kTolT) return compressedLiquid(c, T, p);
    if (liq_.interval(lp, kTolLnP) < 0)
        failOutside(name_, stateText(T, p) + ": pressure outside the liquid table (" +
                               num(std::exp(liq_.keyMin())) + " .. " + num(std::exp(liq_.keyMax())) + " Pa)");
    // Across the isobars at T, closed by the bubble point at T: the liquid's properties
    // depend on T far more than on p.
    const SatColumn sc = kLiquidColumn[c];
    CurveFamily::EndNode endNode;
    const bool hasEnd = T >= sat_.Tmin() - kTolT && T <= sat_.Tmax() + kTolT;
    if (hasEnd) endNode = {std::log(sat_.pressure(T, false)), sat_.interpolated(sc, T), false};
    double v;
    if (!liq_.evaluateAtT(c, lp, T, hasEnd ? &endNode : nullptr, v))
        failOutside(name_, stateText(T, p) + " beyond the liquid table");
    return Saturation::logColumn(sc) ? std::exp(v) : v;
}

double Refrigerant::compressedLiquid(GridColumn c, double T, double p) const {
    // The liquid hardly compresses: the saturated liquid at T, its enthalpy raised by the flow
    // work v (p - p_sat) of the pressure above saturation.
    const double v = sat_.value(kLiquidColumn[c], T);
    if (c != kH) return v;
    return v + (p - sat_.pressure(T, false)) / sat_.value(kRhoLiq, T);
}

double Refrigerant::latentHeat(double T) const {
    if (!sat_.blend()) return sat_.value(kHVap, T) - sat_.value(kHLiq, T);
    const double Td = sat_.temperature(sat_.pressure(T, false), true);
    return sat_.value(kHVap, Td) - sat_.value(kHLiq, T);
}

double Refrigerant::saturatedAtP(bool liquidSide, GridColumn c, double p) const {
    return sat_.value(satColumn(liquidSide, c), sat_.temperature(p, !liquidSide));
}

double Refrigerant::singlePhase(bool liquidSide, GridColumn c, const State& s) const {
    if (s.hasX && !(s.X >= 0 && s.X <= 1))
        failInvalid(name_ + ": quality X = " + num(s.X) + " outside 0 .. 1");
    if (s.hasT && s.hasP) {
        // A blend's dew line starts at a lower pressure than its bubble line: between the two,
        // at the bottom of the tables, there is vapour but no liquid.
        double Tb = -1e300;
        const bool hasBubble = !sat_.blend() || sat_.findTemperature(s.P, false, Tb);
        const double Td = sat_.blend() ? sat_.temperature(s.P, true) : sat_.temperature(s.P, false);
        if (!sat_.blend()) Tb = Td;
        const bool liquidHere = hasBubble && s.T <= Tb + kTolT;
        const bool vapourHere = s.T >= Td - kTolT;
        if (!s.hasX) {
            // No quality: the phase the state is in, whichever side the code names.
            if (!liquidHere && !vapourHere)
                failInvalid(name_ + ": two-phase state at " + stateText(s.T, s.P) + ", not a single phase");
            const bool useLiquid = liquidSide ? liquidHere : !vapourHere;
            return useLiquid ? liquidAt(c, s.T, s.P, Tb) : vapourAt(c, s.T, s.P, Td);
        }
        // With a quality the code names the side: the single phase at (T, P) on that side,
        // or its saturated state at P while T lies between bubble and dew point.
        if (liquidSide) {
            if (liquidHere) return liquidAt(c, s.T, s.P, Tb);
            if (!hasBubble) sat_.temperature(s.P, false);  // raises: below the bubble line's table
            if (s.T <= Td + kTolT) return sat_.value(kLiquidColumn[c], Tb);
            failInvalid(name_ + ": no liquid at " + stateText(s.T, s.P) + " (dew temperature " + num(Td) +
                        " C)");
        }
        if (vapourHere) return vapourAt(c, s.T, s.P, Td);
        if (s.T >= Tb - kTolT) return sat_.value(kVapourColumn[c], Td);
        failInvalid(name_ + ": no vapour at " + stateText(s.T, s.P) + " (bubble temperature " + num(Tb) +
                    " C)");
    }
    if (s.hasP) return saturatedAtP(liquidSide, c, s.P);
    if (s.hasT) return sat_.value(satColumn(liquidSide, c), s.T);
    failInvalid(name_ + ": neither temperature nor pressure given");
}

double Refrigerant::property(int code, const State& s, const Selection&) const {
    switch (code) {
        case prop::SatPressure:
        case prop::SatTemperature: {
            const bool toP = code == prop::SatPressure;
            if (toP ? !s.hasT : !s.hasP)
                failInvalid(name_ + (toP ? ": saturation pressure without a temperature"
                                         : ": saturation temperature without a pressure"));
            if (s.hasX && !(s.X >= 0 && s.X <= 1))
                failInvalid(name_ + ": quality X = " + num(s.X) + " outside 0 .. 1");
            if (!sat_.blend()) return toP ? sat_.pressure(s.T, false) : sat_.temperature(s.P, false);
            if (!s.hasX) failInvalid(name_ + ": saturation of a blend without a quality");
            if (s.X == 0 || s.X == 1)
                return toP ? sat_.pressure(s.T, s.X == 1) : sat_.temperature(s.P, s.X == 1);
            return toP ? sat_.twoPhasePressure(s.T, s.X) : sat_.twoPhaseTemperature(s.P, s.X);
        }
        case prop::RhoLiq:
            return singlePhase(true, kRho, s);
        case prop::RhoVap:
            return singlePhase(false, kRho, s);
        case prop::KLiq:
            return singlePhase(true, kK, s);
        case prop::KVap:
            return singlePhase(false, kK, s);
        case prop::CpLiq:
            return singlePhase(true, kCp, s);
        case prop::CpVap:
            return singlePhase(false, kCp, s);
        case prop::MuLiq:
            return singlePhase(true, kMu, s);
        case prop::MuVap:
            return singlePhase(false, kMu, s);
        case prop::HLiq:
            return singlePhase(true, kH, s);
        case prop::HVap:
            return singlePhase(false, kH, s);
        case prop::LatentHeat:
            if (s.hasT) return latentHeat(s.T);
            if (s.hasP)
                return sat_.value(kHVap, sat_.temperature(s.P, true)) -
                       sat_.value(kHLiq, sat_.temperature(s.P, false));
            failInvalid(name_ + ": latent heat without a temperature");
        case prop::SurfaceTension:
            // A property of the saturated liquid: at T, else at the bubble point at P.
            if (s.hasT) return sat_.value(kSigma, s.T);
            if (s.hasP) return sat_.value(kSigma, sat_.temperature(s.P, false));
            failInvalid(name_ + ": surface tension without temperature or pressure");
        case prop::MolarMass:
            return molarMass_;
        case prop::CritPressure:
            return sat_.pcrit();
        case prop::CritTemperature:
            return sat_.Tcrit();
        case prop::Glide: {
            if (!sat_.blend()) return 0;
            if (!s.hasP && !s.hasT)
                failInvalid(name_ + ": temperature glide without temperature or pressure");
            // At a temperature alone the glide is that of the dew pressure of the temperature:
            // the blend that condenses from its dew point at T.
            const double p = s.hasP ? s.P : sat_.pressure(s.T, true);
            // The dew and bubble lines of a nearly azeotropic blend may cross within the
            // solver noise of the tables: a glide is never negative.
            return std::max(0.0, sat_.temperature(p, true) - sat_.temperature(p, false));
        }
        case prop::FreezingPoint:
            return kNoFreezingPoint;
        default:
            failInvalid("Invalid property code " + std::to_string(code));
    }
}

}  // namespace fluxen::detail
