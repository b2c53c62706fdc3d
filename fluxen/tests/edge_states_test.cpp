// States at the edges of the tables that the library answers: liquid within the rounding band
// of its bubble point, blend vapour below the bubble line's table, the top strip and the top
// isobar of the vapour grid, and compressed liquid above the liquid table.  The expected values
// are worked out here from the table rows around the state (linear in T along an isobar, in
// ln p across two isobars; densities in their logarithm), within the leave-out tolerances of
// the library's interpolation: densities and enthalpies 0.05 % (enthalpy as a share of the
// latent heat), the other properties 0.5 %.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "test_support.h"
#include "text_tables.h"

namespace fluxen::test {
namespace {

constexpr double kTight = 5e-4;
constexpr double kLoose = 5e-3;

// A row table (saturation table or single-phase grid) of a refrigerant.
const detail::CsvColumns& table(const std::string& file) {
    static std::map<std::string, detail::CsvColumns> cache;
    auto it = cache.find(file);
    if (it == cache.end()) it = cache.emplace(file, detail::readCsv(kTables + "refrigerants/" + file)).first;
    return it->second;
}

double lerp(double x0, double y0, double x1, double y1, double x) {
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// Saturation column at T, linear between the two rows around it.
double satAt(const std::string& fluid, const char* column, double T) {
    const auto& t = table(fluid + ".sat.csv");
    const auto& Ts = t.column("T");
    const auto& y = t.column(column);
    for (std::size_t i = 0; i + 1 < Ts.size(); ++i)
        if (Ts[i] <= T && T <= Ts[i + 1]) return lerp(Ts[i], y[i], Ts[i + 1], y[i + 1], T);
    ADD_FAILURE() << fluid << ": T = " << T << " outside the saturation table";
    return NAN;
}

// Value of one isobar of a grid at T: linear between its rows, beyond its last row along the
// last two.
double onIsobar(const detail::CsvColumns& g, std::size_t first, std::size_t last, const char* column,
                double T) {
    const auto& Ts = g.column("T");
    const auto& y = g.column(column);
    std::size_t i = first;
    while (i + 2 <= last && Ts[i + 1] < T) ++i;
    return lerp(Ts[i], y[i], Ts[i + 1], y[i + 1], T);
}

// Grid column at (T, p): on the two isobars around p and the next one below (above, at the
// bottom of the grid), then the parabola through the three in ln p.
double gridAt(const std::string& file, const char* column, double T, double p) {
    const auto& g = table(file);
    const auto& ps = g.column("p");
    std::vector<std::pair<std::size_t, std::size_t>> isobars;  // first and last row
    for (std::size_t r = 0; r < g.rows(); ++r)
        if (r == 0 || ps[r] != ps[r - 1])
            isobars.emplace_back(r, r);
        else
            isobars.back().second = r;
    const bool log = std::string(column) == "rho";
    for (std::size_t j = 0; j + 1 < isobars.size(); ++j) {
        if (!(ps[isobars[j].first] <= p && p <= ps[isobars[j + 1].first])) continue;
        const std::size_t k0 = j > 0 ? j - 1 : 0;
        double x[3], y[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const auto [first, last] = isobars[k0 + k];
            x[k] = std::log(ps[first]);
            y[k] = onIsobar(g, first, last, column, T);
            if (log) y[k] = std::log(y[k]);
        }
        const double u = std::log(p);
        double v = 0;
        for (int a = 0; a < 3; ++a) {
            double w = y[a];
            for (int b = 0; b < 3; ++b)
                if (b != a) w *= (u - x[b]) / (x[a] - x[b]);
            v += w;
        }
        return log ? std::exp(v) : v;
    }
    ADD_FAILURE() << file << ": p = " << p << " outside the grid";
    return NAN;
}

struct Column {
    int code;  // vapour code; the liquid code is one less
    const char* name;
    double tolerance;
};
const Column kColumns[] = {
    {3, "rho", kTight}, {13, "h", kTight}, {7, "cp", kLoose}, {9, "mu", kLoose}, {5, "k", kLoose}};

// Relative error; enthalpies relative to the latent heat at T.
double error(const std::string& fluid, const Column& c, double v, double expected, double Tsat) {
    if (c.code != 13) return std::fabs(v / expected - 1);
    return std::fabs(v - expected) / (satAt(fluid, "h_vap", Tsat) - satAt(fluid, "h_liq", Tsat));
}

// Superheated vapour states the library used to refuse: every column within the leave-out
// tolerance of the grid around it.
TEST(EdgeStates, VapourAnsweredFromTheGridAroundIt) {
    const struct {
        const char* what;
        int32_t code;
        const char* fluid;
        float T, p;
    } cases[] = {
        {"blend vapour below the bubble line's table", 1004, "R407C", -45, 20e3f},
        {"blend vapour below the bubble line's table", 5158, "R455A", -50, 32.1e3f},
        {"top strip between two isobars", 79, "R22", 183.0f, 1.339e6f},
        {"between the top two isobars of a blend", 5158, "R455A", 100, 4.2e6f},
        {"between the top two isobars of a blend", 5158, "R455A", 120, 4.3e6f},
    };
    Library lib;
    for (const auto& c : cases) {
        lib.set(2, c.code);
        const double Tdew = lib.get(1, N, c.p, 1);
        for (const auto& col : kColumns) {
            double v = NAN;
            const int32_t err = errorOf([&] { v = lib.get(col.code, c.T, c.p, 1); });
            ASSERT_EQ(err, 0) << c.what << ": " << c.fluid << " " << col.name;
            const double expected = gridAt(std::string(c.fluid) + ".vap.csv", col.name, c.T, c.p);
            EXPECT_LT(error(c.fluid, col, v, expected, std::min(Tdew, 84.0)), col.tolerance)
                << c.what << ": " << c.fluid << " " << col.name << " " << v << " vs " << expected;
        }
    }
    // Near the dew line of the top isobar, whose dew point lies above the last row of the
    // saturation table (the critical region, where the tables resolve the properties only
    // coarsely), the vapour is answered and its enthalpy rises with T.
    lib.set(2, 5158);
    const float pTopBand = 4.37e6f;
    const double Tdew = lib.get(1, N, pTopBand, 1);
    EXPECT_GT(Tdew, table("R455A.sat.csv").column("T").back());
    double h = 0;
    for (float T = static_cast<float>(Tdew) + 0.01f; T < 100; T += 1.3f) {
        double next = NAN;
        ASSERT_EQ(errorOf([&] { next = lib.get(13, T, pTopBand, 1); }), 0) << T;
        EXPECT_GT(next, h) << T;
        h = next;
    }
    // On the top isobar of R455A itself the library answers its rows.
    const auto& g = table("R455A.vap.csv");
    const std::size_t last = g.rows() - 1;
    const double pTop = g.column("p")[last];
    for (std::size_t r = last; g.column("p")[r] == pTop && r > last - 150; r -= 37) {
        const float T = static_cast<float>(g.column("T")[r]);
        lib.set(2, 5158);
        EXPECT_NEAR(lib.get(13, T, static_cast<float>(pTop), 1) / g.column("h")[r], 1, 1e-6) << T;
    }
}

// Liquid within a millikelvin above its bubble point is the saturated liquid; a liquid above
// the liquid table (which ends at 0.95 p_crit) is the saturated liquid at its temperature with
// h = h_f(T) + v_f(T) (p - p_sat(T)).
TEST(EdgeStates, LiquidAtTheBubblePointAndAboveTheLiquidTable) {
    Library lib;
    // Bubble point of a saturation row, the liquid asked 0.8 mK above it.
    const struct {
        int32_t code;
        const char* fluid;
        double Trow;
    } bubble[] = {{81, "R134a", 20}, {5132, "R513A", 12}, {80, "R507A", -10}, {1005, "R410A", 30}};
    for (const auto& b : bubble) {
        lib.set(2, b.code);
        const float p = static_cast<float>(satAt(b.fluid, "p_bubble", b.Trow));
        const float T = static_cast<float>(b.Trow + 0.8e-3);
        const struct {
            int code;
            const char* column;
        } liquid[] = {{2, "rho_liq"}, {12, "h_liq"}, {6, "cp_liq"}, {8, "mu_liq"}, {4, "k_liq"}};
        for (const auto& c : liquid)
            for (float X : {0.0f, N}) {
                double v = NAN;
                ASSERT_EQ(errorOf([&] { v = lib.get(c.code, T, p, X); }), 0) << b.fluid << " " << c.column;
                EXPECT_NEAR(v / satAt(b.fluid, c.column, b.Trow), 1, 1e-5) << b.fluid << " " << c.column;
            }
    }

    // CO2 liquid at 19.7 C after condensing at 28.9 C.
    lib.set(2, 5075);
    const double T = 19.7, p = satAt("R744", "p_bubble", 28.9);
    const double rho = satAt("R744", "rho_liq", T);
    const double h = satAt("R744", "h_liq", T) + (p - satAt("R744", "p_bubble", T)) / rho;
    const float Tf = static_cast<float>(T), pf = static_cast<float>(p);
    EXPECT_NEAR(lib.get(12, Tf, pf, 0) / h, 1, 5e-3);
    EXPECT_NEAR(lib.get(12, Tf, pf, N) / h, 1, 5e-3);
    EXPECT_NEAR(lib.get(2, Tf, pf, 0) / rho, 1, 5e-3);
    EXPECT_NEAR(lib.get(6, Tf, pf, 0) / satAt("R744", "cp_liq", T), 1, 5e-3);
    EXPECT_NEAR(lib.get(8, Tf, pf, 0) / satAt("R744", "mu_liq", T), 1, 5e-3);
    EXPECT_NEAR(lib.get(4, Tf, pf, 0) / satAt("R744", "k_liq", T), 1, 5e-3);
    // The correction is what lifts the enthalpy above the saturated liquid's.
    EXPECT_GT(lib.get(12, Tf, pf, 0), satAt("R744", "h_liq", T) + 0.5 * (h - satAt("R744", "h_liq", T)));
    // Above the critical temperature there is no liquid.
    EXPECT_EQ(errorOf([&] { lib.get(12, 35, 8e6f, 0); }), errc::InvalidProperty);
}

}  // namespace
}  // namespace fluxen::test
