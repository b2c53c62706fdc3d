// Leave-out accuracy.  Each test takes the text tables, removes every other point (saturation
// rows, rows along each isobar, whole isobars, brine rows or a brine concentration), builds the
// library's interpolation from what is left and compares it at the removed points with the
// removed values.  Removing points doubles the spacing, so these bounds are conservative for
// the full tables.
//
// Bounds: pressures, densities and enthalpies 0.05 % (enthalpy as a share of the latent heat
// at that temperature), specific heats, viscosities, conductivities and surface tension 0.5 %.
// Left out is the critical region, where the tables themselves resolve the properties only
// coarsely: the last 5 K below the critical temperature on the saturation table; on the grids
// the isobars above 0.85 p_crit and states within 5 K of T_crit (along T), or above
// 0.5 p_crit and within 20 K of T_crit (across isobars, where the spacing doubles to 14-30 %
// in pressure).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

#include "brine.h"
#include "refrigerant.h"
#include "test_support.h"
#include "text_tables.h"

namespace fluxen::detail {
namespace {

using test::kTables;

// A pure refrigerant, a zeotropic blend, ammonia, CO2 and water.
const char* const kRefrigerants[] = {"R134a", "R407C", "R717", "R744", "R718"};
// A glycol at two concentrations and sea water at its fixed salinity.
const struct {
    const char* name;
    double concentration;
} kBrines[] = {{"MEG", 0.3}, {"MEG", 0.5}, {"MITSW", 0.035}};

constexpr double kTight = 5e-4;  // pressures, densities, enthalpies
constexpr double kLoose = 5e-3;  // specific heats, viscosities, conductivities, surface tension

template <int N>
CurveTable<N> everyOtherRow(const CurveTable<N>& g) {
    CurveTable<N> o;
    o.key = g.key;
    o.start.push_back(0);
    for (std::size_t j = 0; j < g.curves(); ++j) {
        for (std::size_t r = g.start[j]; r < g.start[j + 1]; ++r) {
            if ((r - g.start[j]) % 2 == 1 && r + 1 != g.start[j + 1]) continue;
            o.T.push_back(g.T[r]);
            for (int c = 0; c < N; ++c) o.v[c].push_back(g.v[c][r]);
        }
        o.start.push_back(static_cast<std::uint32_t>(o.T.size()));
    }
    return o;
}

template <int N>
CurveTable<N> withoutCurves(const CurveTable<N>& g, bool (*drop)(std::size_t j, std::size_t n)) {
    CurveTable<N> o;
    o.start.push_back(0);
    for (std::size_t j = 0; j < g.curves(); ++j) {
        if (drop(j, g.curves())) continue;
        o.key.push_back(g.key[j]);
        for (std::size_t r = g.start[j]; r < g.start[j + 1]; ++r) {
            o.T.push_back(g.T[r]);
            for (int c = 0; c < N; ++c) o.v[c].push_back(g.v[c][r]);
        }
        o.start.push_back(static_cast<std::uint32_t>(o.T.size()));
    }
    return o;
}

bool oddIsobar(std::size_t j, std::size_t n) {
    return j % 2 == 1 && j + 1 != n;
}

// The full tables of a refrigerant and its leave-out models, built once per test program.
struct RefrigerantCase {
    RefrigerantTables full;
    std::unique_ptr<Saturation> sat;           // full saturation table (for latent heats)
    std::unique_ptr<Saturation> halfSat;       // every other saturation row
    std::unique_ptr<Refrigerant> alongT;       // every other row along each isobar
    std::unique_ptr<Refrigerant> acrossP;      // every other isobar
    std::unique_ptr<Saturation> halfTwoPhase;  // blends: every other two-phase isobar
};

const RefrigerantCase& refrigerant(const std::string& name) {
    static std::map<std::string, std::unique_ptr<RefrigerantCase>> cache;
    auto& slot = cache[name];
    if (slot) return *slot;
    slot = std::make_unique<RefrigerantCase>();
    RefrigerantCase& c = *slot;
    c.full = readRefrigerantText(kTables + "refrigerants", name);
    c.sat = std::make_unique<Saturation>(c.full);

    RefrigerantTables half = c.full;
    half.satT.clear();
    for (auto& col : half.sat) col.clear();
    for (std::size_t i = 0; i < c.full.satT.size(); i += 2) {
        half.satT.push_back(c.full.satT[i]);
        for (int k = 0; k < kSatColumns; ++k) half.sat[k].push_back(c.full.sat[k][i]);
    }
    c.halfSat = std::make_unique<Saturation>(half);

    RefrigerantTables t = c.full;
    t.vap = everyOtherRow(c.full.vap);
    t.liq = everyOtherRow(c.full.liq);
    c.alongT = std::make_unique<Refrigerant>(t);
    t = c.full;
    t.vap = withoutCurves(c.full.vap, oddIsobar);
    t.liq = withoutCurves(c.full.liq, oddIsobar);
    c.acrossP = std::make_unique<Refrigerant>(t);

    if (c.full.blend) {
        t = c.full;
        t.twoPhaseP.clear();
        for (auto& col : t.twoPhaseT) col.clear();
        const std::size_t n = c.full.twoPhaseP.size();
        for (std::size_t j = 0; j < n; ++j) {
            if (oddIsobar(j, n)) continue;
            t.twoPhaseP.push_back(c.full.twoPhaseP[j]);
            for (int k = 0; k < kQualities; ++k) t.twoPhaseT[k].push_back(c.full.twoPhaseT[k][j]);
        }
        c.halfTwoPhase = std::make_unique<Saturation>(t);
    }
    return c;
}

// The largest error seen and where.
struct Worst {
    double error = 0;
    std::string where;
    void add(double e, const std::string& what, double T, double p = 0) {
        if (!(e <= error)) {
            error = e;
            std::ostringstream s;
            s << what << " at T = " << T;
            if (p > 0) s << ", p = " << p;
            where = s.str();
        }
    }
};

double latentHeat(const Saturation& s, double T) {
    return s.value(kHVap, T) - s.value(kHLiq, T);
}

// Error of the half saturation table at the removed rows; enthalpies relative to the latent heat.
Worst saturationError(const std::string& name, SatColumn col) {
    const auto& c = refrigerant(name);
    Worst w;
    for (std::size_t i = 1; i < c.full.satT.size(); i += 2) {
        const double T = c.full.satT[i];
        if (T > c.full.Tcrit - 5) break;
        const double expected = c.full.sat[col][i];
        const double v = c.halfSat->value(col, T);
        const bool enthalpy = col == kHLiq || col == kHVap;
        const double scale = enthalpy ? c.full.sat[kHVap][i] - c.full.sat[kHLiq][i] : std::fabs(expected);
        w.add(std::fabs(v - expected) / scale, name + " saturation", T);
    }
    return w;
}

// Error of a leave-out grid model at the removed points of one phase's grid.
Worst gridError(const std::string& name, GridColumn col, bool liquid, bool acrossIsobars) {
    const auto& c = refrigerant(name);
    const auto& g = liquid ? c.full.liq : c.full.vap;
    const Refrigerant& model = acrossIsobars ? *c.acrossP : *c.alongT;
    const double pLimit = (acrossIsobars ? 0.5 : 0.85) * c.full.pcrit;
    const double TLimit = acrossIsobars ? 20 : 5;
    const std::string what =
        name + (liquid ? " liquid" : " vapour") + (acrossIsobars ? " across isobars" : " along T");
    Worst w;
    for (std::size_t j = 0; j < g.curves(); ++j) {
        const double p = g.key[j];
        if (p > pLimit || (acrossIsobars && !oddIsobar(j, g.curves()))) continue;
        const std::size_t s = g.start[j], e = g.start[j + 1];
        if (s == e) continue;
        // Vapour across isobars only below the tops of both neighbours.
        double top = g.T[e - 1];
        if (acrossIsobars && !liquid) top = std::min(g.T[s - 1], g.T[g.start[j + 2] - 1]);
        const double Ts = c.sat->temperature(p, !liquid);
        const double L = latentHeat(*c.sat, std::clamp(Ts, c.sat->Tmin(), c.sat->Tmax()));
        for (std::size_t r = s; r < e; ++r) {
            const double T = g.T[r];
            if (!acrossIsobars && ((r - s) % 2 == 0 || r + 1 == e)) continue;
            if (std::fabs(T - c.full.Tcrit) < TLimit) continue;
            if (T > top) continue;
            const double expected = g.v[col][r];
            double v = 0;
            try {
                v = liquid ? model.liquid(col, T, p) : model.vapour(col, T, p);
            } catch (const basic::RunError& err) {
                ADD_FAILURE() << what << ": " << err.description();
                continue;
            }
            w.add(std::fabs(v - expected) / (col == kH ? L : std::fabs(expected)), what, T, p);
        }
    }
    return w;
}

// Error of the brine with every other T row removed, at the removed rows of one concentration.
Worst brineError(const std::string& name, double concentration, BrineColumn col) {
    const auto full = readBrineText(kTables + "brines", name);
    BrineTables half = full;
    half.curves = everyOtherRow(full.curves);
    const Brine model(half, -1);
    Worst w;
    const auto& g = full.curves;
    for (std::size_t j = 0; j < g.curves(); ++j) {
        if (std::fabs(g.key[j] - concentration) > 1e-9) continue;
        for (std::size_t r = g.start[j] + 1; r + 1 < g.start[j + 1]; r += 2)
            w.add(std::fabs(model.value(col, concentration, g.T[r]) / g.v[col][r] - 1), name, g.T[r]);
    }
    EXPECT_FALSE(w.where.empty()) << name << " has no concentration " << concentration;
    return w;
}

void expectSaturation(SatColumn col, double bound) {
    for (const char* f : kRefrigerants) {
        const Worst w = saturationError(f, col);
        EXPECT_LT(w.error, bound) << w.where;
    }
}

void expectGrids(GridColumn col, double bound) {
    for (const char* f : kRefrigerants)
        for (bool liquid : {true, false})
            for (bool across : {false, true}) {
                const Worst w = gridError(f, col, liquid, across);
                EXPECT_LT(w.error, bound) << w.where;
            }
}

void expectBrines(BrineColumn col, double bound) {
    for (const auto& b : kBrines) {
        const Worst w = brineError(b.name, b.concentration, col);
        EXPECT_LT(w.error, bound) << w.where << " (concentration " << b.concentration << ")";
    }
}

TEST(LeaveOut, SaturationPressure) {
    expectSaturation(kPBubble, kTight);
    expectSaturation(kPDew, kTight);
}

TEST(LeaveOut, Density) {
    expectSaturation(kRhoLiq, kTight);
    expectSaturation(kRhoVap, kTight);
    expectGrids(kRho, kTight);
    expectBrines(kBrineRho, kTight);
}

TEST(LeaveOut, Enthalpy) {
    expectSaturation(kHLiq, kTight);
    expectSaturation(kHVap, kTight);
    expectGrids(kH, kTight);
}

TEST(LeaveOut, SpecificHeat) {
    expectSaturation(kCpLiq, kLoose);
    expectSaturation(kCpVap, kLoose);
    expectGrids(kCp, kLoose);
    expectBrines(kBrineCp, kLoose);
}

TEST(LeaveOut, Viscosity) {
    expectSaturation(kMuLiq, kLoose);
    expectSaturation(kMuVap, kLoose);
    expectGrids(kMu, kLoose);
    expectBrines(kBrineMu, kLoose);
}

TEST(LeaveOut, ThermalConductivity) {
    expectSaturation(kKLiq, kLoose);
    expectSaturation(kKVap, kLoose);
    expectGrids(kK, kLoose);
    expectBrines(kBrineK, kLoose);
}

TEST(LeaveOut, SurfaceTension) {
    expectSaturation(kSigma, kLoose);
}

// Temperature of the blend at a quality between bubble and dew point, isobars of the
// two-phase table removed: within 1 mK.
TEST(LeaveOut, TwoPhaseTemperatureOfBlend) {
    const auto& c = refrigerant("R407C");
    const auto& p = c.full.twoPhaseP;
    Worst w;
    for (std::size_t j = 1; j + 1 < p.size(); j += 2) {
        if (p[j] > 0.85 * c.full.pcrit) break;
        for (int k = 1; k < kQualities - 1; ++k)
            w.add(std::fabs(c.halfTwoPhase->twoPhaseTemperature(p[j], k / 10.0) - c.full.twoPhaseT[k][j]),
                  "R407C q = " + std::to_string(k / 10.0), c.full.twoPhaseT[k][j], p[j]);
    }
    EXPECT_LT(w.error, 1e-3) << w.where;
}

// A brine at a concentration between the tabulated ones: the 0.3 curve of MEG removed and
// interpolated from its neighbours (0.01 apart) across the whole temperature range, down to
// the freezing end.
TEST(LeaveOut, BrineBetweenConcentrations) {
    const auto full = readBrineText(kTables + "brines", "MEG");
    const auto& key = full.curves.key;
    const std::size_t k =
        std::find_if(key.begin(), key.end(), [](double c) { return std::fabs(c - 0.3) < 1e-9; }) -
        key.begin();
    ASSERT_LT(k, key.size());
    BrineTables t = full;
    t.curves = withoutCurves(full.curves, [](std::size_t j, std::size_t) { return j == 30; });
    t.freezing.erase(t.freezing.begin() + static_cast<std::ptrdiff_t>(k));
    ASSERT_EQ(k, 30u);
    const Brine model(t, -1);
    const auto& g = full.curves;
    for (int col = 0; col < kBrineColumns; ++col) {
        Worst w;
        for (std::size_t r = g.start[k]; r < g.start[k + 1]; ++r)
            w.add(std::fabs(model.value(BrineColumn(col), 0.3, g.T[r]) / g.v[col][r] - 1), "MEG 0.3", g.T[r]);
        EXPECT_LT(w.error, col == kBrineRho ? kTight : kLoose) << w.where << " column " << col;
    }
    EXPECT_NEAR(model.freezingPoint(0.3), full.freezing[k], 0.01);
}

// Every brine with every second concentration left out (the last one kept): at the rows of the
// left-out concentrations the freezing point within 0.1 K, density, specific heat, conductivity
// and viscosity within 2 %.
TEST(LeaveOut, BrineEverySecondConcentration) {
    for (const char* name : {"MEG", "MPG", "MEA", "MMA", "MCA", "MKA", "MKF", "MNA", "MITSW"}) {
        const auto full = readBrineText(kTables + "brines", name);
        const auto& g = full.curves;
        auto dropped = [&](std::size_t j) { return oddIsobar(j, g.curves()); };
        BrineTables t = full;
        t.freezing.clear();
        for (std::size_t j = 0; j < g.curves(); ++j)
            if (!dropped(j)) t.freezing.push_back(full.freezing[j]);
        t.curves = withoutCurves(g, [](std::size_t j, std::size_t n) { return oddIsobar(j, n); });
        const Brine model(t, -1);
        Worst freezing;
        std::array<Worst, kBrineColumns> columns;
        for (std::size_t j = 0; j < g.curves(); ++j) {
            if (!dropped(j)) continue;
            const double c = g.key[j];
            if (full.hasFreezingPoint)
                freezing.add(std::fabs(model.freezingPoint(c) - full.freezing[j]),
                             std::string(name) + " freezing point at c = " + std::to_string(c),
                             g.T[g.start[j]]);
            for (std::size_t r = g.start[j]; r < g.start[j + 1]; ++r)
                for (int col = 0; col < kBrineColumns; ++col)
                    columns[col].add(std::fabs(model.value(BrineColumn(col), c, g.T[r]) / g.v[col][r] - 1),
                                     std::string(name) + " at c = " + std::to_string(c), g.T[r]);
        }
        EXPECT_LT(freezing.error, 0.1) << freezing.where;
        for (int col = 0; col < kBrineColumns; ++col)
            EXPECT_LT(columns[col].error, 0.02) << columns[col].where << " column " << col;
        std::printf(
            "%s: worst freezing point %.4f K (%s); rho %.3f %%, cp %.3f %%, k %.3f %%, mu %.3f %% (%s)\n",
            name, freezing.error, freezing.where.c_str(), 100 * columns[kBrineRho].error,
            100 * columns[kBrineCp].error, 100 * columns[kBrineK].error, 100 * columns[kBrineMu].error,
            columns[kBrineMu].where.c_str());
    }
}

// Between two rows the interpolation runs monotonically from one to the other, also where the
// properties steepen towards the critical point.
TEST(Interpolation, MonotoneBetweenRows) {
    for (const char* f : kRefrigerants) {
        const auto& c = refrigerant(f);
        const std::size_t n = c.full.satT.size();
        for (int col : {kCpLiq, kCpVap, kKLiq, kRhoVap, kMuLiq}) {
            const auto& y = c.full.sat[col];
            for (std::size_t i = n - 12; i + 1 < n; ++i) {
                double prev = y[i];
                for (int k = 1; k <= 10; ++k) {
                    const double T = c.full.satT[i] + k * (c.full.satT[i + 1] - c.full.satT[i]) / 10;
                    const double v = c.sat->value(SatColumn(col), T);
                    EXPECT_GE((v - prev) * (y[i + 1] - y[i]), 0) << f << " column " << col << " at T = " << T;
                    prev = v;
                }
            }
        }
    }
}

}  // namespace
}  // namespace fluxen::detail
