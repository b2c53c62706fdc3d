/*
 * Answers lookups in one loaded table by scanning its rows from the top. Column names are turned
 * into indexes before the scan, and nothing is kept between calls. Interpolation without a
 * bracketing pair gives NAN, while an exact lookup without a match throws.
 */
#include "fluid_table.h"

#include <cmath>
#include <stdexcept>

namespace frametest {

FluidTable::FluidTable(const std::string& relativePath) : table_(fluid_tables::kTables + relativePath) {}

double FluidTable::at(const std::string& from, double x, const std::string& to, const std::string& where,
                      double whereValue) const {
    const size_t f = table_.column(from), t = table_.column(to);
    const size_t w = where.empty() ? 0 : table_.column(where);
    const std::vector<double>* previous = nullptr;
    for (const auto& row : rows()) {
        // Skipped rows never become `previous`, so interpolation joins neighbouring rows of the
        // wanted group even when other groups stand between them.
        if (!where.empty() && row[w] != whereValue) continue;
        // Takes rising and falling columns alike: x = 15 between 10 and 20, or between 20 and 10,
        // gives the midpoint of `to`.
        if (previous && ((x >= (*previous)[f] && x <= row[f]) || (x <= (*previous)[f] && x >= row[f])))
            return (*previous)[t] +
                   (row[t] - (*previous)[t]) * (x - (*previous)[f]) / (row[f] - (*previous)[f]);
        previous = &row;
    }
    return NAN;
}

double FluidTable::nearest(const std::string& name, double x) const {
    const size_t c = table_.column(name);
    // NAN stands for "no row taken yet" and is the result for an empty table; on a tie the earlier
    // row stays.
    double best = NAN;
    for (const auto& row : rows())
        if (std::isnan(best) || std::fabs(row[c] - x) < std::fabs(best - x)) best = row[c];
    return best;
}

double FluidTable::exact(const std::string& name, double x, const std::string& to) const {
    const size_t c = table_.column(name), t = table_.column(to);
    for (const auto& row : rows())
        if (std::abs(row[c] - x) < 1e-9) return row[t];
    throw std::runtime_error("no row where " + name + " is " + std::to_string(x));
}

std::pair<double, double> Water(double t) {
    const FluidTable water("brines/Water.csv");
    return {water.exact("T", t, "rho"), water.exact("T", t, "cp")};
}

}  // namespace frametest
