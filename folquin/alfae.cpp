#include "alfae.h"

#include <algorithm>
#include <cmath>

#include "basic/checked.h"
#include "basic/format.h"
#include "calc/geometry.h"
#include "calc/status.h"
#include "declare.h"
#include "property_query.h"

namespace folquin {

using basic::Div;
using basic::Pow;

namespace {

// Refrigerants whose coefficient is a fixed share of the film coefficient.
bool HasFixedFilmShare(int32_t code) {
    return code == 1002 || code == 1004 || code == 5009 || code == 5010 || code == 5130;
}

// Condensate film flux of a surface: [K(dT) (0.143 sigma / s^3 + c (rhoL - rhoV) g / length)]^(1/4).
double FilmFlux(double K, double sigma, double s, double c, double dRho, double length) {
    return Pow(K * (Div(0.143 * sigma, s * s * s) + Div(c * dRho * kGravity, length)), 0.25);
}

}  // namespace

double CalculateALFAE(const tOptions& options, double massFlow, double dT, const tFin& fin, double lambdaFin,
                      double Ds, double tubeCount, double Ae, double alphaAdd, double& Rgl, int32_t& lngErr,
                      std::string& sErrMsg) {
    double alphaE = calc::kUnset;
    calc::Guarded("CalculateALFAE", lngErr, sErrMsg, [&] {
        Rgl = 0.0;
        double film;
        if (calc::IsCode(options.FlagALFAE, 1)) {
            double phi = kPi;
            film = Get_ALFAE_FF(dT, fin.FinH, fin.FinTh, fin.Theta, fin.FinPitch, fin.Dtip, fin.Dbase,
                                lambdaFin, phi, lngErr, sErrMsg);
        } else if (calc::IsCode(options.FlagALFAE, 2)) {
            film = Get_ALFAE_XT(dT, fin.Dbase, Ae, alphaAdd, lngErr, sErrMsg);
        } else {
            calc::Block(lngErr, sErrMsg, "W5007", calc::Fixed(options.FlagALFAE, 1), calc::kUnset, 18);
            return;
        }
        if (lngErr > 0) return;
        double Z = 0.0, alphaV = 0.0;
        const double R = Get_TResistance_BELL(massFlow, Ds, tubeCount, fin.Dtip, fin.FinPitch, fin.FinH,
                                              fin.FinTh, options.FlagBell, Z, alphaV, lngErr, sErrMsg);
        Rgl = R;
        if (lngErr > 0) return;
        const double E = Div(Ae, kPi * fin.Dbase);
        const double Rroot = Div(R, E);
        const double alpha =
            HasFixedFilmShare(gtRefProps.FluidCode) ? 0.6 * film : Div(1.0, Div(1.0, film) + Rroot);
        alphaE = basic::Checked(Div(alpha * kPi * fin.Dbase, Ae));
        Rgl = Rroot * E;
    });
    return alphaE;
}

double Get_ALFAE_XT(double dT, double Db, double Ae, double alphaAdd, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("Get_ALFAE_XT", lngErr, sErrMsg, [&] {
        const tPhysProps& r = gtRefProps;
        const double lambdaL = r.KLiqSat;
        const double nusselt = 0.725 * Pow(Div(lambdaL * lambdaL * lambdaL * r.RhoLiqSat *
                                                   (r.RhoLiqSat - r.RhoVapSat) * kGravity * r.AuxValue,
                                               r.MuLiqSat * dT * Db),
                                           0.25);
        result = basic::Checked(nusselt * Div(Ae, kPi * Db) + alphaAdd);
    });
    return result;
}

double Get_FloodingAngle(double st, double theta, double h, double Dt, double sigma, double rhoL,
                         int32_t& lngErr, std::string& sErrMsg) {
    double phi = 0.0;
    calc::Guarded("Get_FloodingAngle", lngErr, sErrMsg, [&] {
        double X;
        if (Div((1.0 - std::sin(theta)) * st, std::cos(theta)) > 2.0 * h) {
            const double ratio = Div(st, 2.0 * h);
            X = Div(Div(4.0 * sigma, rhoL * kGravity * Dt * st) * Div(st, h), ratio * ratio + 1.0);
        } else {
            X = Div(4.0 * sigma * std::cos(theta), rhoL * kGravity * Dt * st);
        }
        phi = X > 2.0 ? 0.0 : ACos(X - 1.0);
    });
    return phi;
}

double Get_ALFAE_FF(double dT, double h, double t, double theta, double p, double Dt, double Db,
                    double lambdaFin, double& phi, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("Get_ALFAE_FF", lngErr, sErrMsg, [&] {
        const tPhysProps& r = gtRefProps;
        const double rhoV = r.RhoVapSat, latent = r.AuxValue, rhoL = r.RhoLiqSat, lambdaL = r.KLiqSat,
                     sigma = r.Prop11, muL = r.MuLiqSat;
        const double dRho = rhoL - rhoV;
        const double tt = t - h * std::tan(theta);  // fin thickness at the tip
        const double tr = t + h * std::tan(theta);  // and at the root
        const double st = p - tt;                   // gap between fins at the tips
        const double sr = p - tr;                   // and at the root
        phi = Get_FloodingAngle(st, theta, h, Dt, sigma, rhoL, lngErr, sErrMsg);
        if (lngErr > 0) return;
        const double P = EvaluatePolynomium(phi, {0.874, 0.001991, -0.02642, 0.00553, -0.001363});
        // Retained fractions of the flanks and of the root; a fully flooded tube (phi = 0) takes
        // the limit tan(phi / 2) / phi -> 1/2.
        const double halfTanRatio = phi == 0.0 ? 0.5 : Div(std::tan(phi / 2.0), phi);
        const double Cf = std::min(1.0, Div(2.0 * sigma * halfTanRatio, rhoL * kGravity * Db * h));
        const double Cr = std::min(1.0, Div(4.0 * sigma * halfTanRatio, rhoL * kGravity * Db * sr));
        // Drainage length of the flank; h itself in the limit phi -> 0.
        double S;
        if (phi == 0.0)
            S = h;
        else if (phi <= kPi / 2.0)
            S = Div(phi * h, std::sin(phi));
        else
            S = Div(phi * h, 2.0 - std::sin(phi));

        const auto K = [&](double x) {
            return basic::Checked(Div(Pow(lambdaL * x, 3) * rhoL * latent, muL));
        };
        double dTt = dT, dTf = dT, dTw = dT;
        const double dTr = dT;
        double qt = 0, qf = 0, qr = 0, qw = 0;
        bool retainedFrozen = false;
        constexpr int kLastPass = 51;
        int pass = 1;
        for (;; ++pass) {
            qt = FilmFlux(K(dTt), sigma, tt, 0.281, dRho, Dt);
            qf = FilmFlux(K(dTf), sigma, h, 0.791, dRho, S);
            qr = 2.96 * FilmFlux(K(dTr), sigma, sr, P * P * P, dRho, Db);
            if (!retainedFrozen) qw = FilmFlux(K(dTw), sigma, tt, 0.281, dRho, Dt);
            const double alphaT = Div(qt, dTt);
            const double alphaF = Div(qf, dTf);
            const double m = basic::Sqrt(Div(2.0 * alphaF, lambdaFin * tt));
            const double x = Div(alphaT, m * lambdaFin);
            const double ch = Cosh(m * h), sh = Sinh(m * h);
            const double dTtNew = Div(dT, ch + x * sh);
            const double dTfNew = Div(dT, m * h) * Div(sh + x * (ch - 1.0), ch + x * sh);
            double dTwNew = dT - Div(qw * h, lambdaFin);
            if (dTwNew < 0) {
                dTwNew = dT;
                qw = 0.0;
                retainedFrozen = true;
            }
            if (dTwNew < 0) dTwNew = 0.0;
            const bool converged = std::fabs(dTt - dTtNew) <= 0.01 && std::fabs(dTf - dTfNew) <= 0.01 &&
                                   std::fabs(dTw - dTwNew) <= 0.01;
            if (!converged) {
                dTt = dTtNew;
                dTf = dTfNew;
                dTw = dTwNew;
            }
            if (converged || pass == kLastPass) break;
        }
        if (pass == kLastPass) sErrMsg = calc::AddWarning(sErrMsg, "W0010", calc::kUnset, calc::kUnset, 18);
        const double Q = phi * ((Dt * Dt - Db * Db) / 2.0 * (1.0 - Cf) * qf + tt * Dt * qt) +
                         phi * (1.0 - Cr) * Db * sr * qr + (kPi - phi) * Dt * tt * qw;
        result = basic::Checked(Div(Q, kPi * Dt * p * dT) * Div(Dt, Db));
    });
    return result;
}

double GetBellResistanceFactor(double v, double Ds, double tubeCount, double Dt) {
    const double ratio = Div(Dt, Ds);
    const double x = ratio * ratio * tubeCount;
    double F;
    if (x < 0.17)
        F = 0.55;
    else if (x < 0.34)
        F = 2.3529 * x + 0.15;
    else if (x <= 0.45)
        F = 0.4545 * x + 0.7955;
    else
        F = 1.0;
    return basic::Checked(F * v);
}

double Get_TResistance_BELL(double massFlow, double Ds, double tubeCount, double Dt, double p, double h,
                            double t, double flagBell, double& Z, double& alphaV, int32_t& lngErr,
                            std::string& sErrMsg) {
    double R = 0.0;
    calc::Guarded("Get_TResistance_BELL", lngErr, sErrMsg, [&] {
        Z = 0.0;
        alphaV = calc::kUnset;
        const tPhysProps& r = gtRefProps;
        if (r.Prop19 < 1.0) return;
        Z = Div((r.Tdew - r.Tbub) * 0.5 * r.CpVapSat, r.hVapSat - r.hLiqSat);
        const double Pr = Div(r.MuVapSat * r.CpVapSat, r.KVapSat);
        const double A = kPi * (Ds * Ds - tubeCount * Dt * Dt) / 4.0;
        const double Dh = Div(4.0 * A, kPi * (tubeCount * Dt + Ds));
        const double Re = Div(Div(0.5 * massFlow, A) * Dh, r.MuVapSat);
        const double Dr = Dt - 2.0 * h;
        double alpha;
        if (calc::IsCode(flagBell, 0)) {
            alpha = Get_ALFA_DittusBoelter(r.KVapSat, Dh, Re, Pr, lngErr, sErrMsg);
        } else if (calc::IsCode(flagBell, 1)) {
            alpha = Get_ALFA_Rohsenow(Dt, Dr, massFlow, A, r.KVapSat, r.MuVapSat, Pr, p, t, lngErr, sErrMsg);
        } else {
            calc::Block(lngErr, sErrMsg, "W5003", calc::Fixed(flagBell, 1), calc::kUnset, 18);
            return;
        }
        alphaV = alpha;
        if (lngErr > 0) return;
        R = GetBellResistanceFactor(Div(Z, alpha), Ds, tubeCount, Dt);
    });
    return lngErr > 0 ? 0.0 : R;
}

double Get_ALFA_DittusBoelter(double lambda, double D, double Re, double Pr, int32_t& lngErr,
                              std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFA_DittusBoelter", lngErr, sErrMsg,
                  [&] { alpha = basic::Checked(0.023 * Div(lambda, D) * Pow(Re, 0.8) * Pow(Pr, 0.4)); });
    return alpha;
}

double Get_ALFA_Rohsenow(double Dt, double Dr, double massFlow, double A, double lambda, double mu, double Pr,
                         double p, double t, int32_t& lngErr, std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFA_Rohsenow", lngErr, sErrMsg, [&] {
        const double finHeight = (Dt - Dr) / 2.0;
        const double s = p - t;
        const double Re = Div(Dr * 0.5 * massFlow, mu * A);
        alpha = basic::Checked(0.134 * Div(lambda, Dr) * Pow(Re, 0.68) * Pow(Pr, 0.33) *
                               Pow(Div(finHeight, s), -0.2) * Pow(Div(t, s), -0.12));
    });
    return alpha;
}

double Get_ALFAE_MeanOnTubes(double alpha, double n, double e, double& f, int32_t& lngErr,
                             std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("Get_ALFAE_MeanOnTubes", lngErr, sErrMsg, [&] {
        f = Pow(n, e);
        result = basic::Checked(alpha * f);
    });
    return result;
}

}  // namespace folquin
