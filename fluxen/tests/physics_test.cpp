// Physical checks through the library's interface, on the data the build packed: relations
// that any correct wiring of codes, columns and phases satisfies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "test_support.h"
#include "text_tables.h"

namespace fluxen::test {
namespace {

struct Fluid {
    int32_t code;
    const char* table;
};
const Fluid kPure[] = {{81, "R134a"}, {48, "R717"}, {5075, "R744"}, {46, "R718"}, {52, "R290"}};
const Fluid kZeotropic[] = {{1004, "R407C"}, {1007, "R407A"}, {1008, "R407F"}, {5120, "R448A"},
                            {5121, "R449A"}, {5131, "R452B"}, {5143, "R454B"}, {5141, "R454C"},
                            {5158, "R455A"}, {1001, "R404A"}};

struct Range {
    double Tmin, Tcrit;
};
Range rangeOf(const char* table) {
    const auto sat = detail::readCsv(kTables + "refrigerants/" + table + ".sat.csv");
    const auto info = detail::readInfo(kTables + "refrigerants/" + table + ".info");
    return {sat.column("T").front(), std::stod(info.at("T_crit"))};
}

TEST(Physics, DewPressureBelowBubblePressureOfZeotropicBlends) {
    Library lib;
    for (const auto& f : kZeotropic) {
        lib.set(2, f.code);
        for (float T : {-30.0f, 0.0f, 40.0f}) {
            const double pBubble = lib.get(0, T, N, 0), pDew = lib.get(0, T, N, 1),
                         pMid = lib.get(0, T, N, 0.5f);
            EXPECT_LT(pDew, pBubble) << f.table << " at " << T;
            EXPECT_GT(pMid, pDew) << f.table << " at " << T;
            EXPECT_LT(pMid, pBubble) << f.table << " at " << T;
            // At one pressure the blend boils from the bubble to the dew temperature.
            const float p = static_cast<float>(pDew);
            EXPECT_LT(lib.get(1, N, p, 0), lib.get(1, N, p, 0.5f)) << f.table;
            EXPECT_LT(lib.get(1, N, p, 0.5f), lib.get(1, N, p, 1)) << f.table;
            EXPECT_NEAR(lib.get(1, N, p, 1), T, 1e-3) << f.table;
        }
    }
}

// The glide from the bubble and dew lines of the table: temperatures at p by linear
// interpolation in ln p between the two rows around it.
double tableGlide(const char* table, double p) {
    const auto sat = detail::readCsv(kTables + "refrigerants/" + table + ".sat.csv");
    auto Tat = [&](const char* col) {
        const auto& T = sat.column("T");
        const auto& ps = sat.column(col);
        for (std::size_t i = 0; i + 1 < ps.size(); ++i)
            if (ps[i] <= p && p <= ps[i + 1])
                return T[i] + (T[i + 1] - T[i]) * std::log(p / ps[i]) / std::log(ps[i + 1] / ps[i]);
        return double(NAN);
    };
    return Tat("p_dew") - Tat("p_bubble");
}

TEST(Physics, GlideOfR407C) {
    Library lib;
    lib.set(2, 1004);
    // About 7 K at atmospheric pressure, less as the pressure rises.
    EXPECT_NEAR(lib.get(19, N, 1e5f, N), 7.0, 0.1);
    for (float p : {1e5f, 5e5f, 1e6f, 2e6f})
        EXPECT_NEAR(lib.get(19, N, p, N), tableGlide("R407C", p), 0.01) << p;
    EXPECT_LT(lib.get(19, N, 2e6f, N), lib.get(19, N, 1e6f, N));
    // A pure fluid has none.
    lib.set(2, 81);
    EXPECT_EQ(lib.get(19, N, 1e6f, N), 0);
}

// Asked at a temperature with the pressure not given, the glide is that of the dew pressure of
// the temperature: the dew temperature T less the bubble temperature at p_dew(T), both from the
// table (at its rows, the bubble line interpolated in ln p), never below 0.  Pure fluids have none.
TEST(Physics, GlideAtATemperatureIsThatOfItsDewPressure) {
    const Fluid blends[] = {{1005, "R410A"}, {1004, "R407C"}, {5132, "R513A"}, {5121, "R449A"}};
    Library lib;
    for (const auto& f : blends) {
        lib.set(2, f.code);
        const auto sat = detail::readCsv(kTables + "refrigerants/" + f.table + ".sat.csv");
        const auto& Ts = sat.column("T");
        const auto& pDew = sat.column("p_dew");
        const auto& pBubble = sat.column("p_bubble");
        for (double T : {0.0, 30.0, 45.0}) {
            std::size_t row = 0;
            while (Ts[row] < T) ++row;
            ASSERT_EQ(Ts[row], T) << f.table;
            const double p = pDew[row];
            double Tb = NAN;
            for (std::size_t i = 0; i + 1 < pBubble.size(); ++i)
                if (pBubble[i] <= p && p <= pBubble[i + 1])
                    Tb = Ts[i] + (Ts[i + 1] - Ts[i]) * std::log(p / pBubble[i]) /
                                     std::log(pBubble[i + 1] / pBubble[i]);
            const double expected = std::max(0.0, T - Tb);
            EXPECT_NEAR(lib.get(19, static_cast<float>(T), N, N), expected, 0.01) << f.table << " at " << T;
            EXPECT_NEAR(lib.get(19, N, static_cast<float>(p), N), expected, 0.01) << f.table << " at " << p;
        }
    }
    for (const auto& f : kPure) {
        lib.set(2, f.code);
        EXPECT_EQ(lib.get(19, 30, N, N), 0) << f.table;
    }
}

TEST(Physics, LatentHeatFallsToTheCriticalPoint) {
    Library lib;
    const Fluid fluids[] = {{81, "R134a"}, {48, "R717"}, {5075, "R744"}, {46, "R718"}, {1004, "R407C"}};
    for (const auto& f : fluids) {
        lib.set(2, f.code);
        const Range r = rangeOf(f.table);
        double previous = INFINITY;
        for (double T = r.Tmin; T < r.Tcrit - 3; T += 1) {
            const double L = lib.get(10, static_cast<float>(T), N, N);
            EXPECT_GT(L, 0) << f.table << " at " << T;
            EXPECT_LT(L, previous) << f.table << " at " << T;
            previous = L;
        }
        // Within a few kelvin of the critical point a small share of what it is far from it.
        EXPECT_LT(previous, 0.35 * lib.get(10, static_cast<float>(r.Tmin), N, N)) << f.table;
    }
}

TEST(Physics, SaturationTemperatureInvertsSaturationPressure) {
    Library lib;
    // Up to the end of the saturation table, between bubble and dew point up to the end of the
    // two-phase table.
    auto check = [&](const Fluid& f, float X) {
        lib.set(2, f.code);
        const Range r = rangeOf(f.table);
        const double top = X == 0 || X == 1 ? r.Tcrit - 1 : r.Tcrit - 5;
        for (double T = r.Tmin + 0.3; T < top; T += 7.1) {
            const float Tf = static_cast<float>(T);
            const float p = static_cast<float>(lib.get(0, Tf, N, X));
            EXPECT_NEAR(lib.get(1, N, p, X), Tf, 1e-3) << f.table << " X = " << X;
        }
    };
    for (const auto& f : kPure) check(f, 0);
    for (const auto& f : kZeotropic)
        for (float X : {0.0f, 0.3f, 1.0f}) check(f, X);
}

// The bubble and dew lines run from the last row of the table into the critical point, where
// saturation ends: at and above the critical temperature (pressure) codes 0 and 1 answer the
// critical pressure (temperature), which callers compare with codes 17 and 18.
TEST(Physics, SaturationEndsAtTheCriticalPoint) {
    Library lib;
    const Fluid fluids[] = {{81, "R134a"}, {1004, "R407C"}, {5075, "R744"}};
    for (const auto& f : fluids) {
        lib.set(2, f.code);
        const double Tc = lib.get(18, N, N, N), pc = lib.get(17, N, N, N);
        const auto sat = detail::readCsv(kTables + "refrigerants/" + f.table + ".sat.csv");
        const float Tlast = static_cast<float>(sat.column("T").back());
        for (float X : {0.0f, 1.0f}) {
            double p = lib.get(0, Tlast, N, X);
            for (float T = Tlast + 0.1f; T < Tc; T += 0.1f) {
                const double next = lib.get(0, T, N, X);
                EXPECT_GT(next, p) << f.table << " at " << T;
                EXPECT_LT(next, pc) << f.table << " at " << T;
                p = next;
            }
            EXPECT_EQ(lib.get(0, static_cast<float>(Tc + 0.01), N, X), pc) << f.table;
            EXPECT_EQ(lib.get(0, static_cast<float>(Tc + 20), N, X), pc) << f.table;
            EXPECT_EQ(lib.get(1, N, static_cast<float>(pc * 1.05), X), Tc) << f.table;
        }
    }
}

// Liquid and vapour codes answer their own phase.
TEST(Physics, LiquidAndVapourCodesAnswerTheirPhase) {
    Library lib;
    for (const auto& f : kPure) {
        lib.set(2, f.code);
        const float T = static_cast<float>(rangeOf(f.table).Tmin + 30);
        EXPECT_GT(lib.get(2, T, N, 0), 10 * lib.get(3, T, N, 1)) << f.table;  // density
        EXPECT_GT(lib.get(8, T, N, 0), lib.get(9, T, N, 1)) << f.table;       // viscosity
        EXPECT_GT(lib.get(4, T, N, 0), lib.get(5, T, N, 1)) << f.table;       // conductivity
        EXPECT_LT(lib.get(12, T, N, 0), lib.get(13, T, N, 1)) << f.table;     // enthalpy
        EXPECT_GT(lib.get(11, T, N, 0), 0) << f.table;                        // surface tension
    }
}

// Superheated vapour and subcooled liquid join the saturated states at the saturation
// temperature and move away from them the way heat capacity and expansion make them.
TEST(Physics, SinglePhaseJoinsSaturation) {
    Library lib;
    const Fluid fluids[] = {{81, "R134a"}, {1004, "R407C"}, {48, "R717"}, {5075, "R744"}};
    for (const auto& f : fluids) {
        lib.set(2, f.code);
        const float p = static_cast<float>(lib.get(0, 0.0f, N, 1));
        const float Tdew = static_cast<float>(lib.get(1, N, p, 1));
        const float Tbub = static_cast<float>(lib.get(1, N, p, 0));
        for (int code : {3, 5, 7, 9, 13})
            EXPECT_NEAR(lib.get(code, Tdew, p, 1) / lib.get(code, N, p, 1), 1, 1e-5)
                << f.table << " " << code;
        for (int code : {2, 4, 6, 8, 12})
            EXPECT_NEAR(lib.get(code, Tbub, p, 0) / lib.get(code, N, p, 0), 1, 1e-5)
                << f.table << " " << code;
        double h = lib.get(13, N, p, 1), rho = lib.get(3, N, p, 1);
        for (float dT : {0.2f, 1.0f, 5.0f, 20.0f, 60.0f}) {
            const double hT = lib.get(13, Tdew + dT, p, 1), rhoT = lib.get(3, Tdew + dT, p, 1);
            EXPECT_GT(hT, h) << f.table << " superheat " << dT;
            EXPECT_LT(rhoT, rho) << f.table << " superheat " << dT;
            h = hT;
            rho = rhoT;
        }
        h = lib.get(12, N, p, 0);
        for (float dT : {0.2f, 1.0f, 5.0f, 20.0f}) {
            const double hT = lib.get(12, Tbub - dT, p, 0);
            EXPECT_LT(hT, h) << f.table << " subcooling " << dT;
            h = hT;
        }
        // Without a quality the state decides the phase.
        EXPECT_EQ(lib.get(2, Tdew + 10, p, N), lib.get(3, Tdew + 10, p, 1)) << f.table;
        EXPECT_EQ(lib.get(3, Tbub - 10, p, N), lib.get(2, Tbub - 10, p, 0)) << f.table;
    }
}

TEST(Physics, BrinesFreezeLowerWithConcentration) {
    Library lib;
    // Glycols and salts are denser than water, the alcohols lighter.
    const struct {
        int32_t code;
        bool denser;
    } brines[] = {{14, true}, {15, true}, {16, false}, {17, false}, {18, true}, {21, true}};
    for (const auto& b : brines) {
        double freezing = 0.5, density = 1000;
        for (float c : {5.0f, 10.0f, 20.0f}) {
            lib.set(1, b.code, c);
            const double f = lib.get(20, 15, N, 0, 1);
            const double rho = lib.get(2, 15, N, 0, 1);
            EXPECT_LT(f, freezing) << b.code << " at " << c << " %";
            EXPECT_EQ(rho > density, b.denser) << b.code << " at " << c << " %";
            EXPECT_GT(lib.get(8, 5, N, 0, 1), lib.get(8, 25, N, 0, 1)) << b.code;  // viscosity falls with T
            freezing = f;
            density = rho;
        }
    }
}

}  // namespace
}  // namespace fluxen::test
