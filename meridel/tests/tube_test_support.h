// Saturated states from the reference fluid tables and a fluid library that answers with them,
// and the tubes, for calling the tube-side correlations of the module by name.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "automation/create_object.h"
#include "call_by_name.h"
#include "fluxen/fluxen.h"

namespace tube_test {

// Constants of the tube-side correlations.
inline constexpr double kPi = 3.1415926;
inline constexpr double kG = 9.81;

// A tube as the in-tube correlations take it: its type (0 smooth, 1 and 3 micro-fin), base and
// tip diameter, helix angle, fin height, starts, apex angle and Si, the slots of that order in a
// correlation's inputs.
struct Tube {
    double type, DBase, DTip, helix, finH, starts, apex, Si;
    void appendTo(std::vector<double>& inputs) const {
        inputs.insert(inputs.end(), {type, DBase, DTip, helix, finH, starts, apex, Si});
    }
};
inline const Tube kSmooth{0, 0.0085, 0.0085, 0, 0, 0, 0, 0.0300};
inline const Tube kFinType1{1, 0.0095, 0.0089, 18, 0.0002, 60, 0.35, 0.0450};
inline const Tube kFinType3{3, 0.0095, 0.0089, 18, 0.0002, 60, 0.35, 0.0450};

// One saturated state: dew and bubble point at the dew pressure, liquid at the bubble point,
// vapour at the dew point.  SI units, viscosities in mPa s as the library gives them.
struct Saturation {
    double Tdew, Tbub, pdew, pbub;
    double rho_l, rho_v, h_l, h_v, cp_l, cp_v, mu_l, mu_v, k_l, k_v, sigma;
    double M, pcrit, Tcrit;
    double glide() const { return Tdew - Tbub; }
    double h_fg() const { return h_v - h_l; }
};

// R134a at 0 C (R134a.sat.csv, row T = 0; R134a.info).
inline const Saturation kR134a_0{0.0,         0.0,          292803.182,   292803.182,  1294.77702,
                                 14.4282014,  199999.989,   398603.454,   1341.04134,  897.230942,
                                 0.266528647, 0.0107261349, 0.0920146916, 0.011514373, 0.0114274564,
                                 102.032,     4059276.37,   101.061967};
// R134a at 40 C (row T = 40).
inline const Saturation kR134a_40{40.0,        40.0,         1016593.02,   1016593.02,   1146.73924,
                                  50.0850233,  256409.245,   419428.524,   1498.41098,   1144.50808,
                                  0.161449513, 0.0123729453, 0.0747188083, 0.0154484918, 0.00611492108,
                                  102.032,     4059276.37,   101.061967};
// R407C with its dew point at 0 C: vapour of row T = 0 (p_dew 460713 Pa), bubble temperature
// -6.27 C at that pressure (R407C.satp.csv, interpolated), liquid of row T = -6.5 (p_bubble
// 457078 Pa); R407C.info.
inline const Saturation kR407C_0{0.0,         -6.2704,      460713.246,   460713.246,   1259.47403,
                                 19.6888333,  190847.08,    409505.552,   1394.78063,   956.646598,
                                 0.224587176, 0.0112133181, 0.0980939614, 0.0117886173, 0.0111033077,
                                 86.2036368,  4639304.51,   86.1378752};
// R407C with its dew point at 40 C: vapour of row T = 40 (p_dew 1541321 Pa), bubble temperature
// 34.91 C at that pressure (R407C.satp.csv, interpolated), liquid of row T = 35 (p_bubble
// 1545003 Pa).
inline const Saturation kR407C_40{40.0,        34.9057,      1541320.64,   1541320.64,   1092.14547,
                                  68.1483639,  252339.646,   424497.243,   1609.48748,   1303.29854,
                                  0.133659598, 0.0137912875, 0.0798012968, 0.0163561925, 0.00534617425,
                                  86.2036368,  4639304.51,   86.1378752};

// Answers every property code from one saturated state, whatever temperature or pressure is
// asked: liquid codes with the liquid, vapour codes with the vapour, saturation temperature by
// quality (bubble at 0, dew at 1 or unset, linear between).
class SaturationLibrary : public fluxen::PhysPropCalculator {
  public:
    explicit SaturationLibrary(const Saturation& s) : s_(s) {}
    double GetPhysProp(int32_t code, float, float, float X, int16_t, std::string&) override {
        return value(code, X);
    }
    void Get2phData(double, double, double X, int16_t, const std::vector<int32_t>& codes,
                    std::vector<double>& values) override {
        for (std::size_t k = 0; k < codes.size() && k < values.size(); ++k)
            values[k] = value(codes[k], static_cast<float>(X));
    }

  private:
    double value(int32_t code, float X) const {
        switch (code) {
            case 0:
                return X == 0.0f ? s_.pbub : s_.pdew;
            case 1:
                if (X == 0.0f) return s_.Tbub;
                if (X > 0.0f && X < 1.0f) return s_.Tbub + X * (s_.Tdew - s_.Tbub);
                return s_.Tdew;
            case 2:
                return s_.rho_l;
            case 3:
                return s_.rho_v;
            case 4:
                return s_.k_l;
            case 5:
                return s_.k_v;
            case 6:
                return s_.cp_l;
            case 7:
                return s_.cp_v;
            case 8:
                return s_.mu_l;
            case 9:
                return s_.mu_v;
            case 11:
                return s_.sigma;
            case 12:
                return s_.h_l;
            case 13:
                return s_.h_v;
            case 16:
                return s_.M;
            case 17:
                return s_.pcrit;
            case 18:
                return s_.Tcrit;
            case 19:
                return s_.glide();
            case 20:
                return -100.0;
            default:
                return 0.0;
        }
    }
    Saturation s_;
};

struct IgnoringSetting : fluxen::PhysPropGlobalSetting {
    void SetPhysPropFluid(int16_t, int32_t, float) override {}
    void SetPhysPropWorkingDrive(const std::string&) override {}
    void SetPhysPropWorkingFolder(const std::string&) override {}
};

inline thread_local const Saturation* tState = nullptr;
inline fluxen::LibraryObjects SaturationFactory() {
    return {std::make_shared<SaturationLibrary>(*tState), std::make_shared<IgnoringSetting>()};
}

// Runs f with a module object whose fluid library answers from state s.  The module binds its
// library once per thread, so every run gets a thread of its own.
inline void WithModule(const Saturation& s, const std::function<void(automation::Object&)>& f) {
    fluxen::SetFactoryForTesting(&SaturationFactory);
    std::thread t([&] {
        tState = &s;
        automation::Object calc =
            automation::CreateObjectFromDll(PROGRAM_DIR "libmeridel.so", "cSTEvapInside");
        f(calc);
    });
    t.join();
    fluxen::SetFactoryForTesting(nullptr);
}

using meridel::test::Call;
using meridel::test::CallByName;

// A call blocked by the item alone, its output slots left as they were.
inline void ExpectBlocked(const Call& r, const std::string& item) {
    EXPECT_EQ(r.lngErr, 500000);
    EXPECT_EQ(r.sErrMsg, item);
    EXPECT_EQ(r.out[0], -7.0);
}

// Hand calculation of the Mori-Yoshida dry-out qualities and the groups they come from, on the
// diameter d of the bore.
struct DryOut {
    double xdi, xde, Re, Bo, We, Fr;
};
inline DryOut HandDryOut(const Saturation& s, double G, double q, double d, bool enhanced) {
    using std::pow;
    const double rho_v = s.rho_v, rho_l = s.rho_l, mu_v = s.mu_v / 1000.0;
    DryOut o;
    o.Bo = q / (G * s.h_fg());
    o.Fr = G * G / (d * 9.81 * rho_v * (rho_l - rho_v));
    o.Re = G * d / mu_v;
    o.We = G * G * d / (rho_v * s.sigma);
    const double r = rho_v / rho_l, Fr = o.Fr, Bo = o.Bo, We = o.We;
    if (!enhanced) {
        const double ReBo = pow(o.Re * Bo, 1.75) * pow(r, -0.86);
        const double Ai = 0.94 - 1.75e-6 * ReBo, Ae = 1.02 - 1.75e-6 * ReBo;
        const double Bi = 0.58 * std::exp(0.52 - 2.1e-5 * pow(We, 0.96) * pow(Fr, -0.02) * pow(r, -0.08));
        const double Be = 0.61 * std::exp(0.57 - 2.65e-5 * pow(We, 0.94) * pow(Fr, -0.02) * pow(r, -0.08));
        const double Ci = 0.98 * pow(Fr, 0.05) * pow(Bo, -0.05) * pow(r, 0.16);
        const double Di = 0.172 * pow(Fr, 0.04) * pow(We, -0.09) * pow(Bo, -0.4) * pow(r, 0.21);
        const double De = 0.69 * pow(Fr, 0.02) * pow(We, -0.09) * pow(Bo, -0.22) * pow(r, 0.16);
        const double Mi = std::min(Ci, Di), Me = std::min(1.01, De);
        o.xdi = Bi >= Mi ? Mi : (Bi >= Ai ? Bi : Ai);
        o.xde = Be >= Me ? Me : (Be >= Ae ? Be : Ae);
    } else {
        o.xdi =
            std::min({0.92, 0.44 * pow(Fr, 0.04) * pow(Bo, -0.07), 0.063 * pow(Fr, 0.02) * pow(Bo, -0.33)});
        o.xde =
            std::min({1.0, 0.76 * pow(Fr, 0.023) * pow(Bo, -0.022), 0.405 * pow(Fr, 0.01) * pow(Bo, -0.11)});
    }
    return o;
}

// Hand calculation of Dittus-Boelter for the saturated vapour of s at mass flux G in a bore d.
inline double HandDittusBoelter(const Saturation& s, double G, double d) {
    const double mu = s.mu_v / 1000.0;
    const double Re = d * G / mu, Pr = mu * s.cp_v / s.k_v;
    return 0.023 * std::pow(Re, 0.8) * std::pow(Pr, 0.4) * s.k_v / d;
}

// Hand calculation of the two-phase friction drop: Friedel-type gradient at the midpoints of n
// equal quality steps, Fanning factors of each phase alone, for enhanced tubes never below the
// rough-tube factor of the fins (roughness constant 0.3 with two-phase nozzles, else 0.18).
inline double HandTwoPhaseFriction(const Saturation& s, bool twoPhaseNozzles, bool enhanced, double L,
                                   double G, double xin, double xout, int n, double d, double h, double beta,
                                   double kf) {
    using std::pow;
    const double rho_l = s.rho_l, rho_v = s.rho_v, mu_l = s.mu_l / 1000.0, mu_v = s.mu_v / 1000.0;
    const auto f = [](double Re) { return Re < 2300 ? 16.0 / Re : 0.079 * pow(Re, -0.25); };
    double fLO = f(d * G / mu_l), fGO = f(d * G / mu_v);
    if (enhanced) {
        const double e = h / d * (twoPhaseNozzles ? 0.3 : 0.18) / (std::cos(beta * kPi / 180.0) + 0.1);
        const double fr = 1.0 / (4.0 * pow(1.74 - 2.0 * std::log10(2.0 * e), 2));
        fLO = std::max(fLO, fr);
        fGO = std::max(fGO, fr);
    }
    fLO *= kf;
    fGO *= kf;
    double dp = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double x = xin + (i - 0.5) * (xout - xin) / n;
        const double rhoH = 1.0 / ((1.0 - x) / rho_l + x / rho_v);
        const double We = G * G * d / (rhoH * s.sigma);
        const double Fr = G * G / (rhoH * rhoH * kG * d);
        const double E = pow(1.0 - x, 2) + x * x * rho_l * fGO / (rho_v * fLO);
        const double F = pow(x, 0.78) * pow(1.0 - x, 0.224);
        const double H = pow(rho_l / rho_v, 0.91) * pow(mu_v / mu_l, 0.19) * pow(1.0 - mu_v / mu_l, 0.7);
        const double phi2 = E + 3.23 * F * H / (pow(Fr, 0.045) * pow(We, 0.035));
        dp += L / n * phi2 * 4.0 * fLO * G * G / (2.0 * rho_l * d);
    }
    return dp;
}

inline void ExpectRelative(double actual, double expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << "expected " << expected;
}

}  // namespace tube_test
