// The vapour at and just above its dew line, row by row of every refrigerant's saturation table
// from its first row to the last one whose dew pressure the vapour table holds, against the text
// tables themselves.
//
// At the dew state (no superheat) the vapour is the saturated vapour: its density, enthalpy,
// specific heat, viscosity and conductivity are the row's within the table's own rounding (nine
// significant digits) when asked at the row's temperature and dew pressure, and equal to the
// library's own saturated vapour at that pressure.  Asked as the modules ask, in Singles, the
// pressure's rounding moves the dew point by a few microkelvin either side of the temperature:
// at or below it the answer is the saturated vapour, above it no enthalpy below the saturated
// vapour's (the modules take the saturated vapour's enthalpy as the floor of an entering vapour's).
//
// At 0.01, 0.1 and 1 K of superheat the values follow the isobars from the dew point: the
// enthalpy rises by cp dT within the spread of cp between the dew point and the first two
// superheated rows of the four isobars around the pressure (those the library interpolates
// across); every other column moves from the row's value by no more than twice the steepest slope
// of those rows (from the dew point to the first row and from the first to the second) times dT:
// a monotone cubic whose node slopes are limited to twice the neighbouring secants (Steffen's)
// rises no faster than that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "test_support.h"
#include "text_tables.h"

namespace fluxen::test {
namespace {

using detail::CsvColumns;

// The nine significant digits of the tables: half a unit of the last one, relative.
constexpr double kTableRounding = 5e-9;

struct Column {
    int code;          // vapour property code
    const char* name;  // column of the grid; the saturation table's is name + "_vap"
};
const Column kColumns[] = {{3, "rho"}, {13, "h"}, {7, "cp"}, {9, "mu"}, {5, "k"}};

// Linear interpolation of y over the rising x at xq, continued along the end intervals beyond
// the ends.
double interpolate(const std::vector<double>& x, const std::vector<double>& y, double xq) {
    std::size_t i = 0;
    while (i + 2 < x.size() && x[i + 1] < xq) ++i;
    return y[i] + (y[i + 1] - y[i]) * (xq - x[i]) / (x[i + 1] - x[i]);
}

// One isobar of the superheated grid: its first row and its dew temperature, worked out from the
// saturation table's dew pressures (linear in ln p; the top isobar's dew point may lie a few
// hundredths of a kelvin beyond the table's last row, where the last interval is continued).
struct Isobar {
    std::size_t first;
    double p, Tdew;
};

struct Tables {
    CsvColumns sat, vap;
    std::vector<double> satLnP;  // ln p_dew of each saturation row
    std::vector<Isobar> isobars;

    explicit Tables(const std::string& data)
        : sat(detail::readCsv(kTables + "refrigerants/" + data + ".sat.csv")),
          vap(detail::readCsv(kTables + "refrigerants/" + data + ".vap.csv")) {
        for (double p : sat.column("p_dew")) satLnP.push_back(std::log(p));
        const auto& ps = vap.column("p");
        for (std::size_t r = 0; r < vap.rows(); ++r) {
            if (r > 0 && ps[r] == ps[r - 1]) continue;
            isobars.push_back({r, ps[r], interpolate(satLnP, sat.column("T"), std::log(ps[r]))});
        }
    }
    // Saturated vapour column at T, linear between the rows around it.
    double satAt(const Column& c, double T) const {
        return interpolate(sat.column("T"), sat.column(std::string(c.name) + "_vap"), T);
    }
};

// The largest slope along the isobar b from its dew point to its first row and from its first
// to its second row, and the spread of the values there.
struct Slopes {
    double steepest = 0, lo = 1e300, hi = -1e300;
};
void addIsobar(const Tables& t, const Isobar& b, const Column& c, Slopes& s) {
    const auto& T = t.vap.column("T");
    const auto& y = t.vap.column(c.name);
    const std::size_t r = b.first;
    for (std::size_t k : {r, r + 1}) {
        s.lo = std::min(s.lo, y[k]);
        s.hi = std::max(s.hi, y[k]);
    }
    s.steepest = std::max(s.steepest, std::fabs((y[r + 1] - y[r]) / (T[r + 1] - T[r])));
    const double ySat = t.satAt(c, b.Tdew);
    s.lo = std::min(s.lo, ySat);
    s.hi = std::max(s.hi, ySat);
    s.steepest = std::max(s.steepest, std::fabs((y[r] - ySat) / (T[r] - b.Tdew)));
}

// The faults found along one refrigerant's dew line: their number and the first few, so that a
// fault along the whole line reads as one failure.
struct Faults {
    std::size_t count = 0;
    std::string first;
    void check(bool ok, const std::string& what) {
        if (ok) return;
        if (++count <= 5) first += "\n  " + what;
    }
};

std::string text(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.12g", v);
    return buf;
}

// Every refrigerant code of the code table.
std::vector<detail::CodeEntry> refrigerants() {
    std::vector<detail::CodeEntry> out;
    for (const auto& e : detail::readCodeTable(kTables + "CODES.md"))
        if (e.refrigerant) out.push_back(e);
    return out;
}

TEST(DewLine, EveryRefrigerantsVapourAtItsDewPointAndJustAbove) {
    Library lib;
    const auto codes = refrigerants();
    ASSERT_GE(codes.size(), 30u);
    for (const auto& e : codes) {
        const Tables t(e.data);
        lib.set(2, e.code);
        const auto& Ts = t.sat.column("T");
        const auto& pDew = t.sat.column("p_dew");
        const double pLow = t.isobars.front().p, pTop = t.isobars.back().p;
        std::size_t rowsChecked = 0, atOrBelowDew = 0, aboveDew = 0;
        Faults atDew, asModulesAsk, above;
        for (std::size_t i = 0; i < t.sat.rows(); ++i) {
            const double T = Ts[i], p = pDew[i];
            if (p < pLow * (1 - 1e-9) || p > pTop) continue;
            ++rowsChecked;
            // The isobars around the dew pressure: the interval's two and one on either side.
            std::size_t j = 0;
            while (j + 2 < t.isobars.size() && t.isobars[j + 1].p < p) ++j;
            std::vector<const Isobar*> around;
            for (std::size_t k = j > 0 ? j - 1 : 0; k <= j + 2 && k < t.isobars.size(); ++k)
                around.push_back(&t.isobars[k]);
            Slopes cp;
            for (const Isobar* b : around) addIsobar(t, *b, kColumns[2], cp);
            const double cpRow = t.sat.column("cp_vap")[i];
            cp.lo = std::min(cp.lo, cpRow);
            cp.hi = std::max(cp.hi, cpRow);

            for (const Column& c : kColumns) {
                const std::string where = text(T) + " C " + c.name;
                const double row = t.sat.column(std::string(c.name) + "_vap")[i];
                const double rounding = kTableRounding * std::fabs(row);
                // In doubles at the row's own temperature and dew pressure: the row.
                std::vector<double> v;
                lib.objects.calculator->Get2phData(T, p, 1, 2, {c.code}, v);
                atDew.check(std::fabs(v[0] - row) <= rounding,
                            where + ": " + text(v[0]) + " against " + text(row));
                // As the modules ask, in Singles: the saturated vapour at or below its dew point,
                // no enthalpy below it above.
                const float Tf = static_cast<float>(T), pf = static_cast<float>(p);
                const double dew = lib.get(1, N, pf, 1);
                const double saturated = lib.get(c.code, N, pf, 1);
                ++(Tf <= dew ? atOrBelowDew : aboveDew);
                for (float X : {1.0f, N}) {
                    const double asked = lib.get(c.code, Tf, pf, X);
                    const std::string said = where + (X == N ? "" : ", X 1") + ": " + text(asked) +
                                             " against the saturated " + text(saturated) + " (dew " +
                                             text(dew) + ")";
                    if (Tf <= dew)
                        asModulesAsk.check(asked == saturated, said);
                    else if (c.code == 13)
                        asModulesAsk.check(asked >= saturated, said);
                }
                // Superheated by dT: from the isobars around the pressure.
                Slopes s;
                for (const Isobar* b : around) addIsobar(t, *b, c, s);
                for (double dT : {0.01, 0.1, 1.0}) {
                    lib.objects.calculator->Get2phData(T + dT, p, 1, 2, {c.code}, v);
                    const double expected = c.code == 13 ? row + cpRow * dT : row;
                    const double tolerance =
                        (c.code == 13 ? (cp.hi - cp.lo) * dT : 2 * s.steepest * dT) + rounding;
                    above.check(std::fabs(v[0] - expected) <= tolerance,
                                where + " " + text(dT) + " K above: " + text(v[0]) + " against " +
                                    text(expected) + " +- " + text(tolerance));
                }
            }
        }
        EXPECT_EQ(atDew.count, 0u) << e.data << " at the dew state:" << atDew.first;
        EXPECT_EQ(asModulesAsk.count, 0u) << e.data << " asked in Singles:" << asModulesAsk.first;
        EXPECT_EQ(above.count, 0u) << e.data << " superheated:" << above.first;
        // From the first row up to the vapour table's top isobar; the Singles' rounding puts the
        // dew point on either side of the row's temperature.
        EXPECT_GT(rowsChecked, 100u) << e.data;
        EXPECT_GT(atOrBelowDew, rowsChecked) << e.data;
        EXPECT_GT(aboveDew, rowsChecked) << e.data;
    }
}

}  // namespace
}  // namespace fluxen::test
