// Test fixture of the shell-side tests: a bundle of realistic size, secondary-fluid states from
// the reference fluid tables, a fluid library that answers from those states, and the
// Bell-Delaware and Wills-Johnston calculations worked step by step from the published
// formulas, independent of the module's code.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "basic/format.h"
#include "basic/number_text.h"
#include "basic/run_error.h"
#include "fluxen/fluxen.h"

namespace shell_test {

// The correlations were fitted with this value of pi.
constexpr double kPi = 3.1415926;

// A 450 mm shell with 250 tubes of 19 mm on a 25 mm pitch and 8 segmental baffles.
struct Bundle {
    // Lengths are in metres. The layout codes are 1 for 30, 2 for 90, 3 for 45 and 4 for 60
    // degrees.
    double ds = 0.45, pitch = 0.025, layout = 1;
    // The window count ntw is given, not derived from the cut, so a test that lowers nt has to
    // keep an eye on it: once ntw exceeds half of nt, the share of tubes in cross flow turns
    // negative.
    double dotl = 0.43, nt = 250, ntw = 30, nss = 1;
    // The shell-to-baffle clearance is 5 mm and the tube-hole clearance 0.4 mm, both on the
    // diameter. The hole has to stay wider than the tube tip, or the leakage area between them
    // vanishes.
    double db = 0.445, dhole = 0.0194, hw = 0.09, nb = 8;
    // The central spacing is l3. The end spacings are sums: l1 + l2 = 0.30 at the inlet and l4 +
    // l5 = 0.35 at the outlet.
    double l1 = 0.25, l2 = 0.05, l3 = 0.25, l4 = 0.30, l5 = 0.05;
    double halfLane = 0.008, nPassLane = 1, thickness = 0.006;
    // outer tube surface
    double dBase = 0.019, dTip = 0.019, finThickness = 0, finCount = 0;
    // Outside surface per metre of tube, here that of a plain 19 mm tube, about 0.0597 m2/m. It
    // must be changed together with the tube diameters.
    double sextM = 0.019 * kPi;
    double dEEnd = 0.019;
    double dNozzleIn = 0.15, dNozzleOut = 0.125;
};

inline Bundle Plain(double layout) {
    Bundle b;
    b.layout = layout;
    return b;
}

// Low-finned tube: 1.25 mm fins, 0.3 mm thick, 1024 fins per metre, 0.17 m2/m outside.
inline Bundle LowFinned(double layout) {
    // The hand calculations recognise a finned tube by dBase differing from dTip; there is no
    // separate flag.
    Bundle b;
    b.layout = layout;
    b.dBase = 0.0165;
    b.dTip = 0.019;
    b.finThickness = 0.0003;
    b.finCount = 1024;
    b.sextM = 0.17;
    return b;
}

// One state of a secondary fluid: temperature, density, specific heat, conductivity, viscosity
// in mPa s, as the reference tables list them.
struct State {
    double T, rho, cp, k, mu;
};

struct Fluid {
    int32_t code;
    double tFreeze;
    std::vector<State> states;
    // The tolerance of 1e-4 K lets a temperature that has passed through a Single still find its
    // state. There is no interpolation: a temperature that is not listed raises an error, so each
    // duty has to use listed ones.
    const State& at(double T) const {
        for (const auto& s : states)
            if (std::fabs(s.T - T) < 1e-4) return s;
        basic::raise(fluxen::errc::InvalidProperty, "state not in the fixture");
    }
};

// brines/Water.csv
inline const Fluid kWater{
    1,
    0.0,
    {{10.5, 999.656219, 4194.36842, 0.579819371, 1.28731762},
     {12.5, 999.441145, 4191.48073, 0.583898469, 1.21707023},
     // 0.2 K above the freezing point, extrapolated from the 0.5 and 1.5 rows
     {0.2, 999.874026 - 0.3 * (999.923915 - 999.874026), 4217.75409 - 0.3 * (4214.54622 - 4217.75409),
      0.556922539 - 0.3 * (0.559428617 - 0.556922539), 1.76097273 - 0.3 * (1.70188219 - 1.76097273)}}};

// brines/MEG.csv, 30 % ethylene glycol
inline const Fluid kGlycol{
    14,
    -14.5757779,
    {{-2.07577786, 1045.54876, 3651.69663, 0.443910332, 4.66430646},
     {-5.07577786, 1046.33362, 3642.4145, 0.440988444, 5.27066741},
     {-0.0757778608, 1044.99336, 3657.85596, 0.44584951, 4.31029121},
     // 0.2 K above the freezing point, extrapolated from the first two rows
     {-14.3757779, 1048.3338 - 0.3 * (1048.13823 - 1048.3338), 3614.27875 - 0.3 * (3617.42513 - 3614.27875),
      0.432132385 - 0.3 * (0.433122851 - 0.432132385), 7.82586726 - 0.3 * (7.47323689 - 7.82586726)}}};

// A fluid library that answers from one fluid's states and counts the queries.
class TableFluid : public fluxen::PhysPropCalculator {
  public:
    // Not owned. A test points it at the fluid of its case before the call, and that fluid has to
    // outlive the use.
    const Fluid* fluid = &kWater;
    // Grows with each query and is not cleared here, so a count is meaningful only for a fresh
    // library.
    std::vector<std::pair<int32_t, float>> queries;

    double GetPhysProp(int32_t property, float T, float, float, int16_t iSide, std::string&) override {
        // Recorded before any check, so a query that ends in an error is counted as well.
        queries.emplace_back(property, T);
        if (iSide != 1) basic::raise(fluxen::errc::FluidNotSet, "no fluid on that side");
        // Answered before the state lookup, so the freezing point can be asked at a temperature
        // the fixture does not list.
        if (property == 20) return fluid->tFreeze;
        const State& s = fluid->at(T);
        switch (property) {
            case 2:
                return s.rho;
            case 4:
                return s.k;
            case 6:
                return s.cp;
            case 8:
                return s.mu;
            default:
                basic::raise(fluxen::errc::InvalidProperty, "property not in the fixture");
        }
    }
    void Get2phData(double, double, double, int16_t, const std::vector<int32_t>&,
                    std::vector<double>&) override {
        basic::raise(fluxen::errc::InvalidProperty, "no two-phase data in the fixture");
    }
};

// Ignores the settings, so the fluid that answers stays the one TableFluid points to.
struct NoSetting : fluxen::PhysPropGlobalSetting {
    void SetPhysPropFluid(int16_t, int32_t, float) override {}
    void SetPhysPropWorkingDrive(const std::string&) override {}
    void SetPhysPropWorkingFolder(const std::string&) override {}
};

// ---------------------------------------------------------------------------------------------
// Hand calculations.

// Bell-Delaware bundle geometry.
struct GeometryBD {
    // Angles are in radians, bc in percent of the shell diameter, lengths in m and areas in m2.
    // The row counts nc and ncw are not rounded.
    double dEq, dctl, lc, bc, lin, lout, thetaDs, thetaCtl, thetaOtl, swg, segCtl, fw, fc, swt, sw, nc, ncw,
        sb, ptEff, sm, deltaSb, ssb, deltaTb, stb;
};

// For the 25 mm pitch this gives 21.65, 25, 17.68 and 12.5 mm for layouts 1 to 4.
inline double PitchAlongFlow(const Bundle& b) {
    if (b.layout == 1) return 0.866 * b.pitch;
    if (b.layout == 2) return b.pitch;
    if (b.layout == 3) return 0.707 * b.pitch;
    return 0.5 * b.pitch;
}

inline GeometryBD HandGeometryBD(const Bundle& b) {
    GeometryBD g{};
    const double finHeight = (b.dTip - b.dBase) / 2;
    // The diameter of a plain tube with the same projected area, fins included. The low-finned
    // tube gives 0.0165 + 2 * 0.00125 * 1024 * 0.0003 = 0.017268 m; a plain tube keeps its own
    // 0.019.
    g.dEq = b.dBase + 2 * finHeight * b.finCount * b.finThickness;
    g.dctl = b.dotl - b.dTip;
    // The cut is measured from the shell wall, so half the shell-to-baffle clearance is added to
    // hw: 0.0025 + 0.09 = 0.0925 m, or 20.56 % of the shell.
    g.lc = (b.ds - b.db) / 2 + b.hw;
    g.bc = g.lc / b.ds * 100;
    g.lin = b.l1 + b.l2;
    g.lout = b.l4 + b.l5;
    const double cutRatio = 1 - 2 * g.bc / 100;  // distance of the cut from the axis over Ds/2
    g.thetaDs = 2 * std::acos(cutRatio);
    // The acos argument has to stay within -1 and 1, which means the cut must lie inside the tube
    // circle. Here it is 0.265 / 0.411 = 0.645.
    g.thetaCtl = 2 * std::acos(cutRatio * b.ds / g.dctl);
    g.thetaOtl = 2 * std::acos(cutRatio * b.ds / b.dotl);
    g.swg = b.ds * b.ds / 8 * (g.thetaDs - std::sin(g.thetaDs));
    g.segCtl = g.dctl * g.dctl / 8 * (g.thetaCtl - std::sin(g.thetaCtl));
    g.fw = b.ntw / b.nt;
    // With 30 of 250 tubes in each window this is 0.76. With 16 tubes it becomes 1 - 2 * 30 / 16 =
    // -2.75, which turns the baffle-cut factor into 0.55 + 0.72 * -2.75 = -1.43 and with it the
    // whole coefficient negative.
    g.fc = 1 - 2 * g.fw;
    g.swt = b.ntw * kPi / 4 * b.dTip * b.dTip;
    g.sw = g.swg - g.swt;
    g.nc = b.ds * cutRatio / PitchAlongFlow(b);
    // A window without tubes has no effective rows, so the formula is skipped. Otherwise the depth
    // of the cut inside the tube circle counts: 0.8 * (0.0925 - 0.0195) / 0.02165 = 2.70 rows for
    // layout 1.
    g.ncw = b.ntw == 0 ? 0 : 0.8 * (g.lc - (b.ds - g.dctl) / 2) / PitchAlongFlow(b);
    g.sb = b.l3 * (b.ds - b.dotl + b.halfLane);
    g.ptEff = b.layout == 3 ? b.pitch / std::sqrt(2.0) : b.layout == 4 ? 0.866 * b.pitch : b.pitch;
    // The free area is the gap around the bundle plus the gaps between the tubes. For the plain
    // tube at 30 degrees it is 0.25 * (0.02 + 0.411 / 0.025 * 0.006) = 0.02966 m2, so 0.02 m3/s
    // flows at 0.67 m/s.
    g.sm = b.l3 * (b.ds - b.dotl + g.dctl / g.ptEff * (b.pitch - g.dEq));
    g.deltaSb = b.ds - b.db;
    // Leakage past the baffle edge exists only where the baffle faces the shell, so the arc of the
    // window is taken off.
    g.ssb = kPi * b.ds * g.deltaSb / 2 * (1 - g.thetaDs / (2 * kPi));
    g.deltaTb = b.dhole - b.dTip;
    // Only the tubes outside one window pass through a given baffle, hence 1 - fw. With more
    // window tubes than tubes in the bundle this area turns negative as well.
    g.stb = kPi / 4 * (b.dhole * b.dhole - b.dTip * b.dTip) * b.nt * (1 - g.fw);
    return g;
}

// Published Bell-Delaware tube-bank tables (Taborek): for layouts 30, 90 and 45 degrees, rows
// Re >= 1e4, 1e3..1e4, 1e2..1e3, 10..1e2, < 10: coefficients {a1, a2} of the Colburn factor and
// {b1, b2} of the friction factor; a3, a4 and b3, b4 of the pitch exponent.
struct Taborek {
    double a1[5], a2[5], a3, a4;
    double b1[5], b2[5], b3, b4;
};
// Indexed by layout - 1, so only layouts 1 to 3 may be looked up; 60 degrees has no entry.
inline const Taborek kTaborek[3] = {
    {{0.321, 0.321, 0.593, 1.360, 1.400},
     {-0.388, -0.388, -0.477, -0.657, -0.667},
     1.450,
     0.519,
     {0.372, 0.486, 4.570, 45.100, 48.000},
     {-0.123, -0.152, -0.476, -0.973, -1.000},
     7.00,
     0.500},
    {{0.370, 0.107, 0.408, 0.900, 0.970},
     {-0.395, -0.266, -0.460, -0.631, -0.667},
     1.187,
     0.370,
     {0.391, 0.0815, 6.0900, 32.1, 35.0},
     {-0.148, +0.022, -0.602, -0.963, -1.000},
     6.30,
     0.378},
    {{0.370, 0.370, 0.730, 0.498, 1.550},
     {-0.396, -0.396, -0.500, -0.656, -0.667},
     1.930,
     0.500,
     {0.303, 0.333, 3.500, 26.200, 32.000},
     {-0.126, -0.136, -0.476, -0.913, -1.000},
     6.59,
     0.520},
};

// A bound belongs to the higher range: 10000 is row 0, while 9999.9 is row 1.
inline int ReynoldsRow(double Re) {
    return Re >= 1e4 ? 0 : Re >= 1e3 ? 1 : Re >= 1e2 ? 2 : Re >= 10 ? 3 : 4;
}

// The pitch exponent of the tables is applied in the turbulent row only.
inline double IdealColburn(int layout, double pitch, double dEq, double Re, bool finned) {
    const Taborek& t = kTaborek[layout - 1];
    const int row = ReynoldsRow(Re);
    // Outside the turbulent row the exponent is 0, so the pitch term becomes 1 and drops out.
    const double a = row == 0 ? t.a3 / (1 + 0.14 * std::pow(Re, t.a4)) : 0;
    // Finned tubes transfer less heat at low Reynolds numbers: the factor is about 0.66 at Re 100
    // and reaches 0.9998 at 1000, so it joins the value 1 used from there on almost without a
    // step.
    const double c = finned && Re < 1000 ? -5.83886E-7 * Re * Re + 0.0010171 * Re + 0.566608 : 1;
    return c * t.a1[row] * std::pow(1.33 / (pitch / dEq), a) * std::pow(Re, t.a2[row]);
}

inline double IdealFriction(int layout, double pitch, double dEq, double Re, bool finned) {
    const Taborek& t = kTaborek[layout - 1];
    const int row = ReynoldsRow(Re);
    const double b = row == 0 ? t.b3 / (1 + 0.14 * std::pow(Re, t.b4)) : 0;
    // Unlike the reduction of the Colburn factor, the finned-tube factor of 1.4 applies at every
    // Reynolds number.
    return (finned ? 1.4 : 1) * t.b1[row] * std::pow(1.33 / (pitch / dEq), b) * std::pow(Re, t.b2[row]);
}

// Operating point of a shell-side calculation.
struct Duty {
    double volumeFlow;
    const Fluid* fluid;
    // The bulk temperature has to be one of the fluid's states, and so does the wall temperature
    // unless it lies below freezing.
    double tBulk, tWall;
    double selector;  // viscosity correction: 1 exponent 0.14, 2 exponent 0.25
    double passes;
};

// Bulk and wall viscosities (Pa s) and the viscosity correction of a duty.
struct Viscosity {
    double mu, muWall, phi;
};
inline Viscosity HandViscosity(const Duty& d) {
    const State& bulk = d.fluid->at(d.tBulk);
    // A wall below freezing is replaced by 0.2 K above the freezing point, which is why both
    // fluids carry such a state: for the glycol, -20 becomes -14.3757779.
    const double tWall = d.tWall < d.fluid->tFreeze ? d.fluid->tFreeze + 0.2 : d.tWall;
    // The wall state is read whatever the selector is, so it must exist even when no correction is
    // wanted. For any selector other than 1 and 2, phi stays 1.
    Viscosity v{bulk.mu / 1000, d.fluid->at(tWall).mu / 1000, 1};
    // Glycol at -2.08 with the wall at -5.08 gives (4.664 / 5.271)^0.14 = 0.983. A colder, more
    // viscous wall thus lowers the coefficient, which is multiplied by phi, and raises the
    // pressure drop, which is divided by it.
    if (d.selector == 1) v.phi = std::pow(v.mu / v.muWall, 0.14);
    if (d.selector == 2) v.phi = std::pow(v.mu / v.muWall, 0.25);
    return v;
}

// The Bell-Delaware coefficient with its factors, and the warnings it raises.
struct CoefficientBD {
    double alfa, ji, jb, jc, jl, jr, js;
    std::string warnings;
};

// Builds one entry of the message list: code, value, limit and the closing kind 18.
inline std::string Item(const std::string& code, const std::string& value, const std::string& limit) {
    return code + "_" + value + "_" + limit + "_18/";
}
inline std::string Fixed2(double x) {
    return basic::Format(x, "0.00");
}
// A velocity as an item restates it: the digits that give back its Single.
inline std::string Held(double x) {
    return basic::SingleTextReadBack(static_cast<float>(x));
}

inline CoefficientBD HandCoefficientBD(const Bundle& b, int layout, const Duty& d) {
    const GeometryBD g = HandGeometryBD(b);
    const State& s = d.fluid->at(d.tBulk);
    const Viscosity v = HandViscosity(d);
    CoefficientBD r{};
    const bool finned = b.dTip != b.dBase;

    const double prandtl = v.mu * s.cp / s.k;
    // Two passes halve the free area, so the mass flux and the Reynolds number double.
    const double gs = d.volumeFlow * s.rho / (g.sm / d.passes);
    const double Re = gs * g.dEq / v.mu;
    r.ji = IdealColburn(layout, b.pitch, g.dEq, Re, finned);
    const double hIdeal = r.ji * s.cp * gs / std::pow(prandtl, 2.0 / 3.0) * v.phi;

    // baffle cut
    r.jc = 0.55 + 0.72 * g.fc;
    if (g.bc < 15 || g.bc > 45) r.warnings += Item("W0500", Fixed2(g.bc), "-1E+35");
    // leakage
    const double rlm = (g.ssb + g.stb) / g.sm;
    const double rs = g.ssb / (g.ssb + g.stb);
    // For the plain 30 degree bundle rs is 0.483 and rlm 0.173, which gives 0.228 + 0.772 *
    // exp(-0.380) = 0.756, above the warning limit.
    r.jl = 0.44 * (1 - rs) + (1 - 0.44 * (1 - rs)) * std::exp(-2.2 * rlm);
    if (r.jl < 0.6) r.warnings += Item("W0501", Fixed2(r.jl), "0.6");
    // bypass
    const double fsbp = g.sb / g.sm;
    const double rss = b.nss / g.nc;
    // At rss 0.5 the exponent reaches 0, so the factor arrives at 1 without a step; beyond that
    // the formula would exceed 1.
    r.jb = rss >= 0.5 ? 1 : std::exp(-(Re > 100 ? 1.25 : 1.35) * fsbp * (1 - std::pow(2 * rss, 0.333)));
    const double jbMin = 0.6327 + 0.1457 * fsbp + 0.3333 * fsbp * fsbp;
    if (r.jb < jbMin) r.warnings += Item("W0502", Fixed2(r.jb), Fixed2(jbMin));
    // laminar flow
    const double jrr = 1.51 / std::pow((g.nc + g.ncw) * (b.nb + 1), 0.18);
    // Between Re 20 and 100 the factor runs linearly from jrr to 1: at 100 the fraction is -80 /
    // 80, which leaves jrr - (jrr - 1) = 1.
    r.jr = Re <= 20 ? jrr : Re <= 100 ? jrr + (20 - Re) / 80 * (jrr - 1) : 1;
    if (r.jr < 0.4) {
        // The warning has to be written before the next line raises the factor to 0.4, since it
        // reports the value as calculated.
        r.warnings += Item("W0503", Fixed2(r.jr), "0.4");
        r.jr = 0.4;
    }
    // unequal end spacings
    const double n = Re >= 100 ? 0.6 : 0.33;
    // With end spacings 1.2 and 1.4 times the central one and the exponent 0.4 this is (7 + 1.076
    // + 1.144) / 9.6 = 0.960. Equal spacings give 1.
    r.js = (b.nb - 1 + std::pow(g.lin / b.l3, 1 - n) + std::pow(g.lout / b.l3, 1 - n)) /
           (b.nb - 1 + g.lin / b.l3 + g.lout / b.l3);

    const double j = r.jc * r.jl * r.jb * r.jr * r.js;
    if (j < 0.5) r.warnings += Item("W0504", Fixed2(j), "0.5");
    // Refers the coefficient to the real outside surface. For a plain tube the ratio is 1; for the
    // low-finned tube it is 3.1416 * 0.017268 / 0.17 = 0.319.
    r.alfa = j * hIdeal * kPi * g.dEq / b.sextM;
    return r;
}

// Nozzle losses at the area ratio sigma for turbulent nozzle flow (Re above 4000).
struct Nozzles {
    double dpIn, reIn, velIn, dpOut, reOut, velOut;
};
// The viscosity is expected in Pa s, so callers divide the table value by 1000.
inline Nozzles HandNozzles(const Bundle& b, double massFlow, double rho, double mu, double sigma) {
    Nozzles n{};
    const double aIn = kPi / 4 * b.dNozzleIn * b.dNozzleIn;
    const double aOut = kPi / 4 * b.dNozzleOut * b.dNozzleOut;
    n.velIn = massFlow / rho / aIn;
    n.reIn = massFlow / aIn * b.dNozzleIn / mu;
    n.velOut = massFlow / rho / aOut;
    n.reOut = massFlow / aOut * b.dNozzleOut / mu;
    // entry: K = sigma^2 + (1 - sigma)^2 - 1; exit: K = 1 - sigma^2 + quartic(sigma)
    const double kIn = sigma * sigma + (1 - sigma) * (1 - sigma) - 1;
    const double quartic = 1.888 * std::pow(sigma, 4) - 2.868 * std::pow(sigma, 3) + 0.812 * sigma * sigma -
                           0.412 * sigma + 0.58;
    const double kOut = 1 - sigma * sigma + quartic;
    // The entry factor reduces to 2 sigma^2 - 2 sigma, which is negative for ratios between 0 and
    // 1: at 0.1 it is 0.01 + 0.81 - 1 = -0.18. The inlet then counts as a pressure gain in the
    // total.
    n.dpIn = kIn * rho * n.velIn * n.velIn / 2;
    // At a ratio of 0.1 the exit factor is 0.99 + 0.544 = 1.534.
    n.dpOut = kOut * rho * n.velOut * n.velOut / 2;
    return n;
}

// Bell-Delaware pressure drop of the bundle and the pass turns.
struct PressureDropBD {
    double dpbi, dpc, dpw, dpe, bundle, passTurn, rb, rl, rs, fi, Re, vel, corrREs;
};

inline PressureDropBD HandPressureDropBD(const Bundle& b, int layout, const Duty& d, double frictionCF,
                                         double kTurn) {
    const GeometryBD g = HandGeometryBD(b);
    const State& s = d.fluid->at(d.tBulk);
    const Viscosity v = HandViscosity(d);
    const bool finned = b.dTip != b.dBase;
    PressureDropBD r{};
    const double m = d.volumeFlow * s.rho;
    double gs = m / g.sm;
    // The window flux is based on the geometric mean of the cross-flow and the window area.
    double gw = m / std::sqrt(g.sm * g.sw);
    r.Re = gs * g.dEq / v.mu;
    r.vel = gs / s.rho;

    const double rs = g.ssb / (g.ssb + g.stb);
    const double rlm = (g.ssb + g.stb) / g.sm;
    r.rl = std::exp(-1.33 * (1 + rs) * std::pow(rlm, 0.8 - 0.15 * (1 + rs)));
    const double rss = b.nss / g.nc;
    r.rb =
        rss >= 0.5 ? 1 : std::exp(-(r.Re > 100 ? 3.7 : 4.5) * (g.sb / g.sm) * (1 - std::pow(2 * rss, 0.333)));
    const double n = r.Re >= 100 ? 0.2 : 1;
    r.rs = std::pow(b.l3 / g.lout, 2 - n) + std::pow(b.l3 / g.lin, 2 - n);
    // The friction multiplier acts through fi, so it scales the cross flow and the end zones but
    // leaves the window loss untouched.
    r.fi = IdealFriction(layout, b.pitch, g.dEq, r.Re, finned) * frictionCF;

    r.dpbi = 2 * r.fi * g.nc * gs * gs / s.rho / v.phi;
    // Of the nb + 1 baffle spaces, the two end ones are counted in dpe, which leaves nb - 1 here:
    // 7 for 8 baffles.
    r.dpc = r.dpbi * (b.nb - 1) * r.rb * r.rl;
    // window: hydraulic diameter from the shell arc and the window tubes
    const double dw = 4 * g.sw / (kPi * b.ds * g.thetaDs / (2 * kPi) + kPi * g.dEq * b.ntw);
    const double laminar =
        b.nb * r.rl *
        (26 * v.mu * gw / s.rho * (g.ncw / (b.pitch - g.dEq) + b.l3 / (dw * dw)) + gw * gw / s.rho);
    // Exactly at Re 100 the turbulent term is still 0, and the window loss is then the laminar
    // term alone.
    const double turbulent = r.Re > 100 ? b.nb * r.rl * gw * gw * (2 + 0.6 * g.ncw) / (2 * s.rho) : 0;
    r.dpw = std::sqrt(laminar * laminar + turbulent * turbulent);
    // Covers both end zones, whose cross flow includes the rows of one window. The leakage factor
    // is left out here, and rs already adds up inlet and outlet.
    r.dpe = r.dpbi * (1 + g.ncw / g.nc) * r.rb * r.rs;

    const double Re = r.Re;
    r.corrREs = Re >= 4000  ? 1
                : Re <= 400 ? 2 - 0.00125 * Re
                            : 1.6896 - 0.00062965 * Re + 2.3601E-7 * Re * Re - 3.0524E-11 * Re * Re * Re;
    r.bundle = r.corrREs * (r.dpw + r.dpc + r.dpe);
    // The corrections above use the Reynolds number of the undivided area, so this step has to
    // stay after them: it overwrites Re and vel with the doubled values that are reported.
    if (d.passes == 2) {
        gs = m / (g.sm / 2);
        r.Re = gs * g.dEq / v.mu;
        r.vel = gs / s.rho;
        const double factor = r.Re <= 2000    ? 3 + 0.0004 * r.Re
                              : r.Re <= 50000 ? 3.7958 + 2.0833E-6 * r.Re
                                              : 3.9;
        // The factor covers the higher velocity and the 2 the second run through the shell: at a
        // pass Reynolds number of 2000 the drop becomes 3.8 * 2 = 7.6 times that of one pass.
        r.bundle *= factor * 2;
    }
    const double gTurn = m / (g.sw / 2);
    // Vanishes for one pass. It is kept apart from the bundle, so the Reynolds correction does not
    // touch it.
    r.passTurn = gTurn * gTurn / (2 * s.rho) * kTurn * (d.passes - 1);
    return r;
}

// Wills-Johnston geometry of a plain-tube bundle.
struct GeometryWJ {
    double dEq, gapSb, gapTb, gapBundle, chord, meanWidth, crossArea, dv, pitchA, pitchB;
    int rows;
    double passArea, bypassArea, bypassDh, windowArea, leakSb, leakTb;
};

inline GeometryWJ HandGeometryWJ(const Bundle& b) {
    GeometryWJ g{};
    g.dEq = b.dBase;
    g.gapSb = (b.ds - b.db) / 2;
    g.gapTb = (b.dhole - g.dEq) / 2;
    g.gapBundle = (b.ds - b.dotl) / 2;
    // The distance between the two baffle cuts, 0.45 - 2 * 0.09 = 0.27 m, not the length of the
    // cut edge.
    g.chord = b.ds - 2 * b.hw;
    g.meanWidth = (b.dotl + g.chord) / 2;
    // circle segment cut off by a chord at half-angle phi: r^2 (phi - sin phi cos phi)
    auto segment = [](double d, double chord) {
        // Both arguments are full widths, so their ratio equals the distance of the cut from the
        // axis over the radius.
        const double phi = std::acos(chord / d);
        return d * d / 4 * (phi - std::sin(phi) * std::cos(phi));
    };
    // The area of the tube circle between the cuts divided by their distance gives a mean width;
    // times the spacing, less the pass lanes, it is 0.0979 m2 for the standard bundle.
    g.crossArea = (kPi / 4 * b.dotl * b.dotl - 2 * segment(b.dotl, g.chord)) * b.l3 / g.chord -
                  b.nPassLane * b.halfLane * b.l3;
    const bool triangular = b.layout == 1 || b.layout == 4;
    g.dv = ((triangular ? 1.103 : 1.273) * b.pitch * b.pitch - g.dEq * g.dEq) / g.dEq;
    const double pa[] = {1.732, 1, 1.414, 1}, pb[] = {1, 1, 1.414, 1.732};
    g.pitchA = pa[int(b.layout) - 1] * b.pitch;
    g.pitchB = pb[int(b.layout) - 1] * b.pitch;
    // Adding 1.5 before the floor rounds the number of pitches and counts the first row: 0.411 /
    // 0.025 + 1.5 = 17.94 gives 17 rows.
    g.rows = int(std::floor((b.dotl - g.dEq) / g.pitchB + 1.5));
    g.passArea = b.layout <= 2 ? b.l3 * (b.ds - g.dEq * g.rows)
                               : b.l3 * ((b.pitch - g.dEq) * (2 * g.rows - 2) + 2 * g.gapBundle);
    g.bypassArea = b.l3 * (2 * g.gapBundle + b.nPassLane * b.halfLane);
    // A lane narrower than 0.5 mm adds no wetted length, although its area still counts in the
    // bypass.
    const double wetted =
        2 * (g.gapBundle + b.l3) + (b.halfLane >= 0.0005 ? b.nPassLane * (b.l3 + b.halfLane) : 0);
    g.bypassDh = 2 * g.bypassArea / wetted;
    g.windowArea = segment(b.ds, g.chord) - b.ntw * kPi / 4 * g.dEq * g.dEq;
    g.leakSb = kPi * g.gapSb * (b.ds - g.gapSb);
    // Counts the holes of all tubes, whereas the Bell-Delaware leakage area leaves out one
    // window's share.
    g.leakTb = kPi * g.gapTb * (g.dEq + g.gapTb) * b.nt;
    return g;
}

// Wills-Johnston stream analysis of the bundle.
struct PressureDropWJ {
    double dpEndIn, dpEndOut, dpSpace, dpWindow, dpCrossBypass, ftLam, bundle, Re, vel, corrREc, mMain,
        mCross;
    // The number of iterations the flow split took, not shell passes.
    int passes;
};

inline PressureDropWJ HandPressureDropWJ(const Bundle& b, const Duty& d, double frictionCF) {
    const GeometryWJ g = HandGeometryWJ(b);
    const State& s = d.fluid->at(d.tBulk);
    const Viscosity v = HandViscosity(d);
    const double rho = s.rho;
    const double m = d.volumeFlow * rho;
    // The resistances here are pressure drop over mass flow squared, so a path's drop is its
    // resistance times its flow squared. A wider end spacing weakens the exponent.
    auto windowResistance = [&](double spacing) {
        return 1.9 * std::exp(0.6856 * g.windowArea / g.passArea * b.l3 / spacing) /
               (2 * rho * g.windowArea * g.windowArea);
    };
    auto gapResistance = [&](double area, double gap) {
        // The whole flow sets the leakage Reynolds number, so these resistances do not depend on
        // the split and can stay outside the iteration.
        const double Re = m / area * gap / v.mu;
        const double L = b.thickness / (2 * gap);
        const double f = (0.0035 + 0.264 * std::pow(2 * Re, -0.42)) * frictionCF;
        return (2.03 * std::pow(L, -0.177) + 4 * f * L) / (2 * rho * area * area);
    };
    // bypass, window and leakage resistances of a central space
    const double reBypass = m / g.bypassArea * g.bypassDh / v.mu;
    const double fBypass = 0.0791 * std::pow(reBypass, -0.025) * frictionCF;
    const double nBypass =
        (4 * fBypass * g.chord / g.pitchA + 2 * b.nss) / (2 * rho * g.bypassArea * g.bypassArea);
    const double nWindow = windowResistance(b.l3);
    // Parallel paths share one pressure drop, so their flows, proportional to 1 /
    // sqrt(resistance), are added.
    const double nLeak = 1 / std::pow(1 / std::sqrt(gapResistance(g.leakSb, g.gapSb)) +
                                          1 / std::sqrt(gapResistance(g.leakTb, g.gapTb)),
                                      2);
    // cross flow of the whole stream
    const bool triangular = b.layout == 1 || b.layout == 4;
    const double c = triangular ? 0.45 : 0.061, e = triangular ? 0.267 : 0.088;
    const double ReAll = m / g.crossArea * g.dEq / v.mu;
    const double K =
        g.dEq * g.dEq * g.dv * c * std::pow(ReAll, -e) / std::pow(b.pitch - g.dEq, 3) * frictionCF;
    const double nCrossBase = 4 * K * g.chord / g.dEq / (2 * rho * g.crossArea * g.crossArea);

    PressureDropWJ r{};
    // The share of the flow that crosses the tubes, starting at 0.5 for triangular and 1 for
    // square layouts. The loop stops once a step changes it by no more than 1 %, so the start and
    // the limit leave a trace in the result; altering either shifts the values the tests compare.
    double x = triangular ? 0.5 : 1, nCrossBypass = 0;
    for (double change = 1; change > 0.01; ++r.passes) {
        // Friction falls with Re^-e, so the resistance found for the whole flow is rescaled to the
        // share x.
        const double nCross = nCrossBase / std::pow(x, e);
        nCrossBypass = 1 / std::pow(1 / std::sqrt(nBypass) + 1 / std::sqrt(nCross), 2);
        // Cross flow and bypass in parallel, followed by the window in series, compete with the
        // leakage paths for the flow.
        r.mMain = m / (1 + std::sqrt((nCrossBypass + nWindow) / nLeak));
        r.dpCrossBypass = nCrossBypass * r.mMain * r.mMain;
        r.dpWindow = nWindow * r.mMain * r.mMain;
        r.dpSpace = r.dpCrossBypass + r.dpWindow;
        r.mCross = std::sqrt(r.dpCrossBypass / nCross);
        const double xNew = r.mCross / m;
        change = std::fabs(xNew - x) / xNew;
        x = xNew;
    }
    const double mMean = (m + r.mMain) / 2;
    // Uses the resistance and main flow left by the last iteration, so it must not be called
    // before the loop has ended. An end zone has half a window, and its cross flow carries the
    // mean of the total and the main stream.
    auto endZone = [&](double spacing) {
        const double nEnd = nCrossBypass * (b.l3 / spacing) * (b.l3 / spacing) * g.meanWidth / g.chord;
        return r.mMain * r.mMain * windowResistance(spacing) / 2 + mMean * mMean * nEnd;
    };
    r.dpEndIn = endZone(b.l1 + b.l2);
    r.dpEndOut = endZone(b.l4 + b.l5);
    r.vel = r.mCross / (rho * g.crossArea);
    r.Re = r.vel * rho * g.dEq / v.mu;
    r.ftLam = r.Re < 1000 ? 3.646 * std::pow(r.Re, -0.1934) : 1;
    // The branches meet at the bounds: at 300 the line gives 1.165 - 0.165 = 1, and at 100 line
    // and cubic both give 1.11.
    r.corrREc = r.Re >= 300 ? 1
                : r.Re >= 100
                    ? 1.165 - 0.00055 * r.Re
                    : 2.2501 - 0.028771 * r.Re + 0.00023771 * r.Re * r.Re - 6.4E-7 * std::pow(r.Re, 3);
    // The laminar factor acts on the inlet end only. Here phi divides the whole bundle, windows
    // included, whereas in the Bell-Delaware calculation it enters through the cross-flow term
    // dpbi alone.
    r.bundle = r.corrREc * ((b.nb - 1) * r.dpSpace + r.ftLam * r.dpEndIn + r.dpEndOut) / v.phi;
    return r;
}

}  // namespace shell_test
