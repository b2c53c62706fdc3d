// Shell-side pressure drops against the formulas written out here, with R134a from the reference
// tables: the condenser (baffle windows, two-phase friction, vapour path, momentum, nozzles) and
// the desuperheater (Kern's bundle, nozzles with their velocity limit).
#include <gtest/gtest.h>

#include <cmath>

#include "declare.h"
#include "dp_shell.h"
#include "refrigerant_records.h"

namespace {

using folquin::tPhysProps;
using folquin_test::kR134aIsobar;
using folquin_test::TableRow;

// Pi is cut to eight digits, about 1.7e-8 below its true value in relative terms. The velocities
// are compared to 1e-12 and the pressure drops to 1e-9, so the expected values agree only while
// the tested routines use the same cut constant.
constexpr double kPi = 3.1415926;

// The tolerance scales with the expected value, so an expected 0 demands exact equality.
void ExpectRelative(double actual, double expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

// Nozzle losses of turbulent flow: an entry into a larger section and an exit into a smaller one.
double Kc(double s) {
    // At s = 1 the coefficients cancel (1.888 - 2.868 + 0.812 - 0.412 + 0.58 = 0), but only up to
    // rounding. The branch returns a true 0, which the case with area ratio 1 needs because its
    // expected outlet loss is 0 and leaves no tolerance.
    return s == 1 ? 0 : 1.888 * std::pow(s, 4) - 2.868 * std::pow(s, 3) + 0.812 * s * s - 0.412 * s + 0.58;
}
// The bracket equals -2 s (1 - s), so between 0 and 1 the result is negative, a pressure regained:
// s = 0.25 gives -0.1875 rho v^2.
double EntryLoss(double v, double rho, double s) {
    return v * v * rho * (s * s + (1 - s) * (1 - s) - 1) / 2;
}
// For s = 0.25, Kc is about 0.490 and the loss about 0.714 rho v^2.
double ExitLoss(double v, double rho, double s) {
    return v * v * rho * (1 - s * s + Kc(s)) / 2;
}

// A shell of 0.3 m with 80 finned tubes of 19.05 mm, 2.5 m long of which 0.1 m in the tube plates.
folquin::tShell Shell(double baffles) {
    // The expected formulas repeat these dimensions as literals (0.3, 80, 0.25 and 0.4 in the
    // condenser test; 0.3, 80, 0.024 and 0.6 in the desuperheater test), so a change here must be
    // made there too.
    folquin::tShell shell;
    shell.DINT = 0.3;
    shell.TubePitch = 0.024;
    shell.NTUBES = 80;
    shell.BaffleNumber = baffles;
    shell.FAreaBaffleM = 0.25;
    shell.Ln = 0.4;
    shell.BaffleSpacing = 0.6;
    return shell;
}

TEST(CondenserShellPressureDrop, EveryTermAgainstTheFormulas) {
    // Vapour of 40 degrees C dew point entering at about 65 degrees C.
    tPhysProps& r = folquin::gtRefProps;
    // Get_DPSHELL takes no property record; the state reaches it through this global. The whole
    // record is assigned first, since doing it after the inlet density and viscosity are set would
    // overwrite them.
    r = folquin_test::CondensingRecord(fluid_tables::R134a(), 40);
    const TableRow inlet("R134a.vap.csv", kR134aIsobar, 65);
    r.RhoIn = inlet.rho;
    r.MuIn = inlet.mu;
    const double m = 0.9, Dt = 0.01905, L = 2.5, dL = 0.1, Din = 0.065, Dout = 0.032;
    struct Case {
        const char* what;
        // sigmaOut is the area ratio expected for the outlet loss: 0.25 without a flooded section,
        // otherwise the area of one outlet over 2 or 4 times Aseg, held at 1. With the 32 mm
        // outlet (8.04e-4 m2), Aseg 0.004 gives 0.101 or 0.050, and Aseg 0.0003 would give 1.34,
        // hence 1.
        double baffles, surfaceFlag, nozzleCfg, Aseg, sigmaOut;
    };
    const double AoutArea = kPi / 4 * Dout * Dout;
    const Case cases[] = {
        {"no subcooling zone, no baffles", 0, 0, 1, 0, 0.25},
        {"baffles, finned surface", 4, 1, 2, 0, 0.25},
        {"flooded section, one outlet of two", 4, 1, 1, 0.004, AoutArea / (2 * 0.004)},
        {"configuration 4 counts as two", 2, 3, 4, 0.004, AoutArea / (2 * 0.004)},
        {"configuration 2: four", 2, 0, 2, 0.004, AoutArea / (4 * 0.004)},
        {"outlet larger than the flooded section", 2, 0, 1, 0.0003, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const folquin::tShell shell = Shell(c.baffles);
        const double Ds = 0.3, N = 80;
        const double A = kPi / 4 * (Ds * Ds - N * Dt * Dt), Ain = kPi / 4 * Din * Din;
        const double rhoV = (r.RhoVapSat + r.RhoIn) / 2, muV = (r.MuVapSat + r.MuIn) / 2;
        const double rhoL = r.RhoLiqSat, muL = r.MuLiqSat;
        double baffles = 0;
        if (c.baffles > 0) {
            // The window velocity takes the whole flow as liquid through a quarter of the free
            // area; the factor with the density ratio on the next line then corrects for the
            // vapour.
            const double vw = m / (rhoL * 0.25 * A);
            baffles = c.baffles * vw * vw * rhoL * (1 / 0.6) / 2 * (1 + 0.6 * (rhoL / rhoV - 1));
        }
        // Four times the free area over the wetted perimeter of tubes and shell: 4 * 0.0479 /
        // 5.73, about 0.033 m.
        const double Dh = 4 * A / (kPi * (N * Dt + Ds));
        // Each phase is given the full mass flow, as if it ran alone; phi2 below combines the two
        // gradients.
        const double vV = m / (A * rhoV), vL = m / (A * rhoL);
        const double ReV = rhoV * vV * Dh / muV, ReL = rhoL * vL * Dh / muL;
        const double k = c.surfaceFlag == 0 ? 1.0 : 1.4;
        const double fV = k * 1.1 * 0.0791 / std::pow(ReV, 0.25), fL = k * 1.1 * 0.0791 / std::pow(ReL, 0.25);
        const double gV = vV * vV * fV / Dh * rhoV / 2, gL = vL * vL * fL / Dh * rhoL / 2;
        const double phi2 = 1 + (gV / gL - 1) * (0.75 * std::pow(0.24, 0.77) + std::pow(0.6, 1.54));
        const double friction = phi2 * 4 * gL * (L - dL);
        const double vapourPath = vV * vV * fV * 4 * 5 * rhoV * (0.4 / Dh) / 2;
        // Negative because the liquid leaving is denser than the vapour entering: the flow slows
        // down and pressure is regained.
        const double momentum = std::pow(m / A, 2) * (1 / rhoL - 1 / r.RhoIn);
        const double vOut = m / (rhoL * AoutArea), vIn = m / (Ain * r.RhoIn);
        const double outlet = ExitLoss(vOut, rhoL, c.sigmaOut);
        // The inlet figure holds the vapour path as well as the nozzle terms. Friction and
        // momentum have no check of their own and are covered through the total.
        const double in = EntryLoss(vIn, r.RhoIn, Ain / A) + 1.2 * r.RhoIn * vIn * vIn / 2 + vapourPath;

        folquin::tNozzles nozzles{.Din = Din, .Dout = Dout};
        folquin::tShellDP dp;
        int32_t lngErr = -1;
        std::string sErrMsg;
        folquin::Get_DPSHELL(m, Dt, shell, L, dL, c.surfaceFlag, c.nozzleCfg, c.Aseg, nozzles, dp, lngErr,
                             sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(sErrMsg, "");
        // The loss formulas above hold for turbulent nozzles, so the case stops here if its data
        // ever leave that regime.
        ASSERT_GT(vOut * rhoL * Dout / muL, 2000);  // both nozzles turbulent
        ASSERT_GT(vIn * r.RhoIn * Din / r.MuIn, 4000);
        ASSERT_LT(momentum, 0);
        ExpectRelative(nozzles.VelOut, vOut, 1e-12, "outlet velocity");
        ExpectRelative(nozzles.ReOut, vOut * rhoL * Dout / muL, 1e-12, "outlet Reynolds");
        ExpectRelative(nozzles.VelIn, vIn, 1e-12, "inlet velocity");
        ExpectRelative(nozzles.ReIn, vIn * r.RhoIn * Din / r.MuIn, 1e-12, "inlet Reynolds");
        ExpectRelative(dp.DPIn, in, 1e-9, "inlet");
        ExpectRelative(dp.DPOut, outlet, 1e-9, "outlet");
        if (c.baffles == 0) {
            EXPECT_EQ(dp.DPBundle, 0);
        } else {
            ExpectRelative(dp.DPBundle, baffles, 1e-9, "baffle windows");
        }
        ExpectRelative(dp.DPTotal, baffles + in + friction + outlet + momentum, 1e-9, "total");
        EXPECT_LT(dp.DPTotal, baffles + in + friction + outlet);  // the momentum recovered
        EXPECT_EQ(dp.Spare4, -1e35f);                             // fields not written
    }
}

TEST(DesuperheaterShellPressureDrop, KernBundleAndNozzles) {
    const TableRow in("R134a.vap.csv", kR134aIsobar, 85), out("R134a.vap.csv", kR134aIsobar, 45);
    tPhysProps props;
    // The outlet gas at 45 degrees C goes into the VapSat fields, where the routine reads the
    // leaving state.
    props.RhoIn = in.rho, props.MuIn = in.mu, props.RhoVapSat = out.rho, props.MuVapSat = out.mu;
    const double m = 0.8, Dt = 0.01905, Db = 0.01625, Din = 0.05, Dout = 0.05, Ds = 0.3, N = 80;
    for (double layout : {1.0, 2.0}) {
        for (double baffles : {0.0, 4.0}) {
            SCOPED_TRACE("layout " + std::to_string(layout) + " baffles " + std::to_string(baffles));
            // The free area uses the mean of tip and root diameter, 17.65 mm, whereas the bundle
            // formulas below use the tip diameter.
            const double Dm = (Dt + Db) / 2, A = kPi / 4 * (Ds * Ds - N * Dm * Dm);
            const double Ain = kPi / 4 * Din * Din, Aout = kPi / 4 * Dout * Dout;
            double bundle = 0;
            if (baffles > 0) {
                const double P = 0.024;
                // With a pitch of 24 mm the square layout gives about 19.4 mm and the triangular
                // one about 14.3 mm.
                const double De = layout == 2
                                      ? 4 * (P * P - kPi * Dt * Dt / 4) / (kPi * Dt)
                                      : 4 * (P * P * std::sqrt(3.0) / 4 - kPi * Dt * Dt / 8) / (kPi * Dt / 2);
                const double Gs = m / ((P - Dt) * Ds * 0.6 / P);
                const double Re = Gs * De / ((in.mu + out.mu) / 2);
                const double f = std::exp(0.576 - 0.19 * std::log(Re));
                // Four baffles make five crossings of the bundle, hence baffles + 1.
                bundle = Gs * Gs * f * (baffles + 1) * Ds / (2 * ((in.rho + out.rho) / 2) * De);
            }
            const double vOut = m / (Aout * out.rho), vIn = m / (Ain * in.rho);
            const double outlet = ExitLoss(vOut, out.rho, Aout / A);
            const double inlet = EntryLoss(vIn, in.rho, Ain / A) + 1.2 * in.rho * vIn * vIn / 2;
            folquin::tNozzles nozzles{.Din = Din, .Dout = Dout};
            folquin::tShellDP dp;
            int32_t lngErr = -1;
            std::string sErrMsg;
            // With no baffles the method flag is not examined.
            folquin::Get_DPSHELL_1PH(m, Dt, Db, Shell(baffles), nozzles, dp, props, layout,
                                     baffles > 0 ? 1 : 7, lngErr, sErrMsg);
            ASSERT_EQ(lngErr, 0) << sErrMsg;
            ExpectRelative(nozzles.VelOut, vOut, 1e-12, "outlet velocity");
            ExpectRelative(nozzles.ReOut, out.rho * vOut * Dout / out.mu, 1e-12, "outlet Reynolds");
            ExpectRelative(dp.DPIn, inlet, 1e-9, "inlet");
            ExpectRelative(dp.DPOut, outlet, 1e-9, "outlet");
            EXPECT_NEAR(dp.DPBundle, bundle, 1e-9 * bundle);
            ExpectRelative(dp.DPTotal, inlet + bundle + outlet, 1e-9, "total");
        }
    }
}

TEST(DesuperheaterShellPressureDrop, BlockingCodesLeaveTheResultAlone) {
    const TableRow in("R134a.vap.csv", kR134aIsobar, 85), out("R134a.vap.csv", kR134aIsobar, 45);
    tPhysProps props;
    props.RhoIn = in.rho, props.MuIn = in.mu, props.RhoVapSat = out.rho, props.MuVapSat = out.mu;
    const double A = kPi / 4 * 0.03 * 0.03;
    // Mass flows that run each nozzle of 30 mm at exactly 35 m/s.
    const double mOut35 = 35 * A * out.rho, mIn35 = 35 * A * in.rho;
    // At equal flow the inlet is therefore the faster nozzle. mIn35 keeps the outlet below the
    // limit, so the inlet check is reached; mOut35 puts both over it, and the outlet is reported
    // first.
    ASSERT_GT(mOut35, mIn35);  // the outlet gas is denser
    struct Case {
        const char* what;
        // The method and layout cases need baffles, as the flag is not examined without them; the
        // velocity cases have none, so only the nozzles can stop the call.
        double m, layout, flag, baffles;
        std::string expected;
        double velOut, velIn;  // stored before the stop; -1 not written
    };
    const Case cases[] = {
        {"method other than 1", 0.2, 1, 2, 4, "W5101_2.0_-1E+35_18/", -1, -1},
        {"unknown layout", 0.2, 5, 1, 4, "W5100_5_-1E+35_18/", -1, -1},
        {"outlet at exactly 35 m/s", mOut35, 1, 1, 0, "W5608_35_-1E+35_16/", 35, -1},
        {"both too fast: the outlet told", mOut35 * 1.1, 1, 1, 0, "W5608_38.5_-1E+35_16/", 38.5, -1},
        {"inlet at 35 m/s", mIn35, 1, 1, 0, "W5609_35_-1E+35_16/", -2, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folquin::tNozzles nozzles;
        nozzles.Din = nozzles.Dout = 0.03;
        nozzles.VelIn = nozzles.VelOut = -1;
        folquin::tShellDP dp;
        int32_t lngErr = -1;
        // An item already in the list shows that a blocking code replaces the list instead of
        // being appended.
        std::string sErrMsg = "W0100_1_2_18/";
        folquin::Get_DPSHELL_1PH(c.m, 0.01905, 0.01625, Shell(c.baffles), nozzles, dp, props, c.layout,
                                 c.flag, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 500000);
        EXPECT_EQ(sErrMsg, c.expected);
        EXPECT_EQ(dp.DPTotal, -1e35f);
        EXPECT_EQ(dp.DPIn, -1e35f);
        // The -2 of the inlet case matches neither branch, so its outlet velocity is left
        // unchecked.
        if (c.velOut == -1) {
            EXPECT_EQ(nozzles.VelOut, -1);
        } else if (c.velOut > 0) {
            EXPECT_NEAR(nozzles.VelOut, c.velOut, 1e-9);
        }
        if (c.velIn == -1) {
            EXPECT_EQ(nozzles.VelIn, -1);
        } else {
            EXPECT_NEAR(nozzles.VelIn, c.velIn, 1e-9);
        }
    }
}

}  // namespace
