#include "dew_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace fluxen::dewline {

namespace {

using detail::CsvColumns;

// The nine significant digits of the tables: half a unit of the last one, relative.
constexpr double kTableRounding = 5e-9;
// The superheats the vapour is read at beyond its dew point, K.
constexpr double kSuperheats[] = {0.01, 0.1, 1.0};
// The refrigerant's side and the vapour's quality as the modules ask them.
constexpr int16_t kSide = 2;
constexpr float kVapour = 1;
constexpr int32_t kDewTemperature = 1, kEnthalpy = 13;

struct Column {
    int code;          // vapour property code
    const char* name;  // column of the grid; the saturation table's is name + "_vap"
};
const Column kColumns[] = {{3, "rho"}, {kEnthalpy, "h"}, {7, "cp"}, {9, "mu"}, {5, "k"}};
const Column& kCp = kColumns[2];

// Linear interpolation of y over the rising x at xq, continued along the end intervals beyond
// the ends.
double Interpolate(const std::vector<double>& x, const std::vector<double>& y, double xq) {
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

    Tables(const std::string& tables, const std::string& data)
        : sat(detail::readCsv(tables + "refrigerants/" + data + ".sat.csv")),
          vap(detail::readCsv(tables + "refrigerants/" + data + ".vap.csv")) {
        for (double p : sat.column("p_dew")) satLnP.push_back(std::log(p));
        const auto& ps = vap.column("p");
        for (std::size_t r = 0; r < vap.rows(); ++r) {
            if (r > 0 && ps[r] == ps[r - 1]) continue;
            isobars.push_back({r, ps[r], Interpolate(satLnP, sat.column("T"), std::log(ps[r]))});
        }
    }
    // Saturated vapour column at T, linear between the rows around it.
    double satAt(const Column& c, double T) const {
        return Interpolate(sat.column("T"), sat.column(std::string(c.name) + "_vap"), T);
    }
};

// The largest slope along the isobar b from its dew point to its first row and from its first
// to its second row, and the spread of the values there.
struct Slopes {
    double steepest = 0, lo = 1e300, hi = -1e300;
};
void AddIsobar(const Tables& t, const Isobar& b, const Column& c, Slopes& s) {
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

std::string Text(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.12g", v);
    return buf;
}

}  // namespace

void Mismatches::check(bool ok, const std::string& what) {
    if (ok) return;
    if (++count <= 5) first += "\n  " + what;
}

std::vector<detail::CodeEntry> Refrigerants(const std::string& tables) {
    std::vector<detail::CodeEntry> out;
    for (const auto& e : detail::readCodeTable(tables + "CODES.md"))
        if (e.refrigerant) out.push_back(e);
    return out;
}

DewLine ReadDewLine(const LibraryObjects& library, const std::string& tables,
                    const detail::CodeEntry& refrigerant) {
    DewLine line;
    line.data = refrigerant.data;
    const Tables t(tables, refrigerant.data);
    PhysPropCalculator& calculator = *library.calculator;
    library.setting->SetPhysPropFluid(kSide, refrigerant.code, kNotGiven);
    std::string msg;
    auto get = [&](int32_t code, float T, float P, float X) {
        ++line.reads;
        return calculator.GetPhysProp(code, T, P, X, kSide, msg);
    };
    std::vector<double> v;
    auto get2ph = [&](double T, double P, int32_t code) {
        ++line.reads;
        calculator.Get2phData(T, P, kVapour, kSide, {code}, v);
        return v.at(0);
    };
    const auto& Ts = t.sat.column("T");
    const auto& pDew = t.sat.column("p_dew");
    const auto& cpVap = t.sat.column("cp_vap");
    // Row i of the saturation table, at its temperature T and dew pressure p.
    auto readRow = [&](std::size_t i, double T, double p) {
        // The isobars around the dew pressure: the interval's two and one on either side.
        std::size_t j = 0;
        while (j + 2 < t.isobars.size() && t.isobars[j + 1].p < p) ++j;
        std::vector<const Isobar*> around;
        for (std::size_t k = j > 0 ? j - 1 : 0; k <= j + 2 && k < t.isobars.size(); ++k)
            around.push_back(&t.isobars[k]);
        Slopes cp;
        for (const Isobar* b : around) AddIsobar(t, *b, kCp, cp);
        const double cpRow = cpVap[i];
        cp.lo = std::min(cp.lo, cpRow);
        cp.hi = std::max(cp.hi, cpRow);

        for (const Column& c : kColumns) {
            const std::string where = Text(T) + " C " + c.name;
            const double row = t.sat.column(std::string(c.name) + "_vap")[i];
            const double rounding = kTableRounding * std::fabs(row);
            // In doubles at the row's own temperature and dew pressure: the row.
            const double atDew = get2ph(T, p, c.code);
            line.atDew.check(std::fabs(atDew - row) <= rounding,
                             where + ": " + Text(atDew) + " against " + Text(row));
            // As the modules ask, in Singles: the saturated vapour at or below its dew point,
            // no enthalpy below it above.
            const float Tf = static_cast<float>(T), pf = static_cast<float>(p);
            const double dew = get(kDewTemperature, kNotGiven, pf, kVapour);
            const double saturated = get(c.code, kNotGiven, pf, kVapour);
            ++(Tf <= dew ? line.atOrBelowDew : line.aboveDew);
            for (float X : {kVapour, kNotGiven}) {
                const double asked = get(c.code, Tf, pf, X);
                const std::string said = where + (X == kNotGiven ? "" : ", X 1") + ": " + Text(asked) +
                                         " against the saturated " + Text(saturated) + " (dew " + Text(dew) +
                                         ")";
                if (Tf <= dew)
                    line.asModulesAsk.check(asked == saturated, said);
                else if (c.code == kEnthalpy)
                    line.asModulesAsk.check(asked >= saturated, said);
            }
            // Superheated by dT: from the isobars around the pressure.
            Slopes s;
            for (const Isobar* b : around) AddIsobar(t, *b, c, s);
            for (double dT : kSuperheats) {
                const double superheated = get2ph(T + dT, p, c.code);
                const double expected = c.code == kEnthalpy ? row + cpRow * dT : row;
                const double tolerance =
                    (c.code == kEnthalpy ? (cp.hi - cp.lo) * dT : 2 * s.steepest * dT) + rounding;
                line.above.check(std::fabs(superheated - expected) <= tolerance,
                                 where + " " + Text(dT) + " K above: " + Text(superheated) + " against " +
                                     Text(expected) + " +- " + Text(tolerance));
            }
        }
    };
    const double pLow = t.isobars.front().p, pTop = t.isobars.back().p;
    for (std::size_t i = 0; i < t.sat.rows(); ++i) {
        const double T = Ts[i], p = pDew[i];
        if (p < pLow * (1 - 1e-9) || p > pTop) continue;
        ++line.rowsChecked;
        try {
            readRow(i, T, p);
        } catch (const std::exception& e) {
            line.refused.check(false, Text(T) + " C: the library refused: " + e.what());
        }
    }
    return line;
}

}  // namespace fluxen::dewline
