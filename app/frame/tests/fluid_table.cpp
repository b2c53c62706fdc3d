#include "fluid_table.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace frametest {

FluidTable::FluidTable(const std::string& relativePath) {
    std::ifstream file("/work/shared/fluids/" + relativePath);
    std::string line;
    std::getline(file, line);
    std::stringstream header(line);
    for (std::string name; std::getline(header, name, ',');) names_.push_back(name);
    while (std::getline(file, line)) {
        std::vector<double> row;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            row.push_back(cell.empty() ? 0 : std::stod(cell));
        rows_.push_back(row);
    }
}

size_t FluidTable::column(const std::string& name) const {
    return static_cast<size_t>(std::find(names_.begin(), names_.end(), name) - names_.begin());
}

double FluidTable::at(const std::string& from, double x, const std::string& to, const std::string& where,
                      double whereValue) const {
    const size_t f = column(from), t = column(to);
    const size_t w = where.empty() ? 0 : column(where);
    const std::vector<double>* previous = nullptr;
    for (const auto& row : rows_) {
        if (!where.empty() && row[w] != whereValue) continue;
        if (previous && ((x >= (*previous)[f] && x <= row[f]) || (x <= (*previous)[f] && x >= row[f])))
            return (*previous)[t] +
                   (row[t] - (*previous)[t]) * (x - (*previous)[f]) / (row[f] - (*previous)[f]);
        previous = &row;
    }
    return NAN;
}

double FluidTable::nearest(const std::string& name, double x) const {
    const size_t c = column(name);
    double best = NAN;
    for (const auto& row : rows_)
        if (std::isnan(best) || std::fabs(row[c] - x) < std::fabs(best - x)) best = row[c];
    return best;
}

double FluidTable::exact(const std::string& name, double x, const std::string& to) const {
    const size_t c = column(name), t = column(to);
    for (const auto& row : rows_)
        if (std::abs(row[c] - x) < 1e-9) return row[t];
    return 0;
}

}  // namespace frametest
