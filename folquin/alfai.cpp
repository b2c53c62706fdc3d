/*
 * Turns a flow through the tubes into a heat transfer coefficient on the internal surface.
 * CalculateALFAI picks one of four correlations by the tube kind code. Each of them gathers the
 * properties in a TubeFluid, gets the velocity and Reynolds number from Reynolds, and forms a
 * coefficient on the bore of diameter D, which CalculateALFAI then rescales to Ai. The sign of the
 * density passed down decides whether the fluid library is asked, so it has to reach the
 * correlations unchanged.
 */
#include "alfai.h"

#include "alfae.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "calc/geometry.h"
#include "calc/plain_limit.h"
#include "calc/smooth_tube.h"
#include "calc/status.h"
#include "calc/table_end.h"
#include "property_query.h"

namespace folquin {

using basic::Div;
using basic::Pow;

namespace {

// A property of the tube-side fluid at the tube wall Tw, `at(T)` asking it at T.  A wall hotter
// than the end of the fluid's table, which the library refuses, is asked at that end, where the
// fluid still has values; any other refusal stays the library's.
template <class At>
double AtWall(double Tw, At at) {
    return calc::AtTheEndBeyondIt(Tw, at, [] { return TubeSideTableEnd(); });
}

// The fluid at the bulk temperature and the wall viscosity; from the library when rho < 0.
struct TubeFluid {
    // Fluid fills these by position and all are doubles, so a changed order would swap values
    // without a compile error. Only muWall belongs to the wall temperature.
    double rho, cp, lambda, mu, muWall;
};

TubeFluid Fluid(double Tb, double Tw, double rho, double cp, double lambda, double mu) {
    // The last mu stands for the wall viscosity, which makes ViscosityFactor exactly 1 for given
    // properties of a real fluid.
    if (rho >= 0) return {rho, cp, lambda, mu, mu};
    return {GP(prop::RhoLiq, Tb, kNotGiven, 0, kTubeSide), GP(prop::CpLiq, Tb, kNotGiven, 0, kTubeSide),
            GP(prop::KLiq, Tb, kNotGiven, 0, kTubeSide), Viscosity(prop::MuLiq, Tb, kNotGiven, 0, kTubeSide),
            AtWall(Tw, [](double T) { return Viscosity(prop::MuLiq, T, kNotGiven, 0, kTubeSide); })};
}

// Velocity (written) and Reynolds number of the flow V in Nt / Np tubes of diameter D.
double Reynolds(double V, double Nt, double Np, double D, const TubeFluid& f, double& v) {
    // The flow passes through Nt / Np tubes side by side. With V 0.01, 100 tubes, 2 passes and D
    // 0.016, the section is 50 times 0.000201, or 0.01005, and v is about 0.995. With rho 1000 and
    // mu 0.001, Re is then about 15900. v is written before the division by the viscosity, so it
    // stands even if that division fails.
    const double G = Div(f.rho * V, (kPi * D * D / 4.0) * Div(Nt, Np));
    v = Div(G, f.rho);
    return Div(G * D, f.mu);
}

double Prandtl(const TubeFluid& f) {
    return Div(f.mu * f.cp, f.lambda);
}

// The viscosity correction (mu / mu_wall)^0.14.
double ViscosityFactor(const TubeFluid& f) {
    // A wall that thins the liquid raises the coefficient: a bulk viscosity twice that at the wall
    // gives 2^0.14, about 1.10.
    return Pow(Div(f.mu, f.muWall), 0.14);
}

// A Nusselt number c Re^a Pr^b.
struct PowerLaw {
    // The callers give the three numbers by position: factor, Reynolds exponent, Prandtl exponent.
    double c, a, b;
};

// The coefficient of the flow V in Nt / Np tubes of diameter D whose Nusselt number follows `law`,
// with the viscosity correction; the velocity v written.  A failure reports under `procedure`.
double PowerLawCoefficient(const char* procedure, const PowerLaw& law, double V, double Nt, double Np,
                           double Tb, double Tw, double D, double rho, double cp, double lambda, double mu,
                           double& v, int32_t& lngErr, std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded(procedure, lngErr, sErrMsg, [&] {
        // From here on the properties are taken from f. When rho is negative the arguments cp,
        // lambda and mu may be unset markers too, and using one of them directly would spoil the
        // result.
        const TubeFluid f = Fluid(Tb, Tw, rho, cp, lambda, mu);
        const double Re = Reynolds(V, Nt, Np, D, f, v);
        alpha = basic::Checked(law.c * Pow(Re, law.a) * Pow(Prandtl(f), law.b) * Div(f.lambda, D) *
                               ViscosityFactor(f));
    });
    return alpha;
}

}  // namespace

double CalculateALFAI(double code, double Ai, double V, double Nt, double Np, double Tb, double Tw,
                      const tFin& finI, double L, const tPhysProps& brine, double& v, int32_t& lngErr,
                      std::string& sErrMsg) {
    double alphaI = calc::kUnset;
    calc::Guarded("CalculateALFAI", lngErr, sErrMsg, [&] {
        const double D = finI.Dbase;
        // InitPropertyRecord leaves these four at the unset marker, whose negative density sends
        // the correlations to the library. A record filled with a user's fluid is used as it
        // stands.
        const double rho = brine.RhoLiqSat, cp = brine.CpLiqSat, lambda = brine.KLiqSat, mu = brine.MuLiqSat;
        double alpha;
        if (calc::IsCode(code, 0))
            alpha = Get_ALFAI_S(V, Nt, Np, Tb, Tw, D, L, rho, cp, lambda, mu, v, lngErr, sErrMsg);
        else if (calc::IsCode(code, 1))
            alpha = Get_ALFAI_R(V, Nt, Np, Tb, Tw, D, finI.Nstart, finI.FinH, finI.Alfa, rho, cp, lambda, mu,
                                v, lngErr, sErrMsg);
        else if (calc::IsCode(code, 2))
            alpha = Get_ALFAI_RW(V, Nt, Np, Tb, Tw, D, rho, cp, lambda, mu, v, lngErr, sErrMsg);
        else if (calc::IsCode(code, 3))
            alpha = Get_ALFAI_R_C6(V, Nt, Np, Tb, Tw, D, rho, cp, lambda, mu, v, lngErr, sErrMsg);
        else {
            calc::Block(lngErr, sErrMsg, "W5006", calc::Fixed(code, 1), calc::kUnset, 18);
            return;
        }
        // A failed correlation returns 0 with its code in lngErr. Leaving here keeps alphaI at the
        // unset marker, so that 0 is not rescaled and taken for a result.
        if (lngErr > 0) return;
        // The correlations refer to the bore pi D, the caller to Ai. A coefficient of 5000 with D
        // 0.016 and Ai 0.08 becomes 5000 * 0.0503 / 0.08, about 3140.
        alphaI = basic::Checked(Div(alpha * kPi * D, Ai));
    });
    return alphaI;
}

double Get_ALFAI_S(double V, double Nt, double Np, double Tb, double Tw, double D, double L, double rho,
                   double cp, double lambda, double mu, double& v, int32_t& lngErr, std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFAI_S", lngErr, sErrMsg, [&] {
        double PrWall;
        // This correlation corrects with the ratio of Prandtl numbers, so it needs specific heat
        // and conductivity at the wall as well, which TubeFluid does not carry. All three are
        // asked inside one function of T, so they share one temperature even when the wall lies
        // beyond the table's end.
        if (rho < 0) {
            PrWall = AtWall(Tw, [](double T) {
                return Div(Viscosity(prop::MuLiq, T, kNotGiven, 0, kTubeSide) *
                               GP(prop::CpLiq, T, kNotGiven, 0, kTubeSide),
                           GP(prop::KLiq, T, kNotGiven, 0, kTubeSide));
            });
        } else {
            PrWall = Div(mu * cp, lambda);
        }
        const TubeFluid f = Fluid(Tb, Tw, rho, cp, lambda, mu);
        const double Pr = Prandtl(f);
        const double ratio = Div(Pr, PrWall);
        calc::WarnOutsideRange(sErrMsg, "W0030", calc::Fixed(ratio, 3), 0.1, 10, calc::kUnset, 18);
        const double Re = Reynolds(V, Nt, Np, D, f, v);
        const double Nu = calc::GnielinskiNusselt(Re, Pr, D, L, &Log10);
        // A bulk Prandtl number of 7 against 3.5 at the wall gives 2^0.11, a rise of about 8
        // percent. For given properties both numbers are equal and the factor is 1.
        alpha = basic::Checked(Nu * Pow(ratio, 0.11) * Div(f.lambda, D));
    });
    return alpha;
}

double Get_ALFAI_R(double V, double Nt, double Np, double Tb, double Tw, double D, double Ns, double e,
                   double beta, double rho, double cp, double lambda, double mu, double& v, int32_t& lngErr,
                   std::string& sErrMsg) {
    double alpha = 0.0;
    calc::Guarded("Get_ALFAI_R", lngErr, sErrMsg, [&] {
        const TubeFluid f = Fluid(Tb, Tw, rho, cp, lambda, mu);
        const double Re = Reynolds(V, Nt, Np, D, f, v);
        const double eD = Div(e, D);
        calc::WarnOutsideRange(sErrMsg, "W0020", calc::Fixed(beta, 1), 25, 45, calc::kUnset, 37);
        calc::WarnOutsideRange(sErrMsg, "W0021", calc::Fixed(eD, 3), 0.024, 0.041, calc::kUnset, 18);
        // beta enters as a plain number on the scale of its 25 to 45 range, so converting it to
        // radians would change j. With Re 20000, Ns 10, eD 0.03 and beta 30, j is about 0.00538
        // and j * Re about 107.5.
        const double j = 0.00933 * Pow(Re, -0.181) * Pow(Ns, 0.285) * Pow(eD, 0.323) * Pow(beta, 0.505);
        // The exponent switches without a transition, and Re of exactly 10000 still takes 0.35. At
        // Pr 7 the coefficient steps up by about 10 percent there.
        const double n = Re <= 10000 ? 0.35 : 0.4;
        alpha = basic::Checked(j * Re * Pow(Prandtl(f), n) * Div(f.lambda, D) * ViscosityFactor(f));
    });
    return alpha;
}

double Get_ALFAI_RW(double V, double Nt, double Np, double Tb, double Tw, double D, double rho, double cp,
                    double lambda, double mu, double& v, int32_t& lngErr, std::string& sErrMsg) {
    // The exponent is written 1.0 / 3.0 because 1 / 3 would be integer 0 and drop the Prandtl
    // number. Re 20000 and Pr 7 give a Nusselt number of about 370 before the viscosity
    // correction.
    return PowerLawCoefficient("Get_ALFAI_RW", {0.07, 0.8, 1.0 / 3.0}, V, Nt, Np, Tb, Tw, D, rho, cp, lambda,
                               mu, v, lngErr, sErrMsg);
}

double Get_ALFAI_R_C6(double V, double Nt, double Np, double Tb, double Tw, double D, double rho, double cp,
                      double lambda, double mu, double& v, int32_t& lngErr, std::string& sErrMsg) {
    // With the same Re 20000 and Pr 7 this law gives about 367, close to the other ribbed family,
    // but its lower Reynolds exponent makes it rise more slowly with flow.
    return PowerLawCoefficient("Get_ALFAI_R_C6", {0.1, 0.76, 0.35}, V, Nt, Np, Tb, Tw, D, rho, cp, lambda, mu,
                               v, lngErr, sErrMsg);
}

}  // namespace folquin
