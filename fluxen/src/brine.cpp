#include "brine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "errors.h"
#include "hermite.h"
#include "saturation.h"

namespace fluxen::detail {

namespace {

// Viscosity is interpolated in its logarithm, the other columns as they stand.
constexpr bool kLogColumn[kBrineColumns] = {false, false, false, true};

CurveFamily::Input curvesInput(const BrineTables& t) {
    const auto& src = t.curves;
    CurveFamily::Input in;
    in.key = src.key;
    in.start = src.start;
    in.T = src.T;
    in.endIsLow = true;
    in.fixedFar = true;  // every concentration ends at the same highest temperature
    in.columns.resize(kBrineColumns);
    for (int c = 0; c < kBrineColumns; ++c) {
        for (double v : src.v[c]) {
            if (!std::isfinite(v) || (kLogColumn[c] && v <= 0))
                throw std::runtime_error(t.name + ": invalid value in the table");
            in.columns[c].push_back(kLogColumn[c] ? std::log(v) : v);
        }
    }
    if (src.start.size() != src.key.size() + 1) throw std::runtime_error(t.name + ": inconsistent table");
    for (std::size_t j = 0; j < src.key.size(); ++j) {
        if (src.start[j] == src.start[j + 1])
            throw std::runtime_error(t.name + ": concentration without rows");
        in.end.push_back(src.T[src.start[j]]);
    }
    return in;
}

// Tags of the compiled data.
enum : std::uint32_t { kName = 1, kHasFreezing = 2, kFreezing = 3, kCurves = 500 };

}  // namespace

void Brine::compile(const BrineTables& t, DataSet& out) {
    if (t.freezing.size() != t.curves.curves()) throw std::runtime_error(t.name + ": freezing points");
    out.put(kName, t.name);
    out.put(kHasFreezing, std::vector<double>{t.hasFreezingPoint ? 1.0 : 0.0});
    out.put(kFreezing, t.freezing);
    CurveFamily::compile(curvesInput(t), out, kCurves);
}

Brine::Brine(std::shared_ptr<const DataSet> data, double fixedConcentration)
    : data_(std::move(data)),
      name_(data_->text(kName)),
      fixed_(fixedConcentration),
      hasFreezing_(requireCount(data_->f64(kHasFreezing, 1)[0], 0, 1, "freezing flag") == 1),
      curves_(data_, kCurves, kBrineColumns) {
    freezing_ = data_->f64(kFreezing, curves_.curves());
    if (name_.empty()) throw std::runtime_error("brine name");
    if (hasFreezing_) requireFinite(freezing_, name_ + ": freezing points");
    if (fixed_ >= 0 && curves_.interval(fixed_, 1e-9) < 0)
        throw std::runtime_error(name_ + ": fixed concentration outside the table");
}

namespace {
std::shared_ptr<const DataSet> compiled(const BrineTables& t) {
    auto set = std::make_shared<DataSet>();
    Brine::compile(t, *set);
    return set;
}
}  // namespace

Brine::Brine(const BrineTables& t, double fixedConcentration) : Brine(compiled(t), fixedConcentration) {}

double Brine::concentration(double given) const {
    if (fixed_ >= 0) return fixed_;
    if (curves_.curves() == 1) return curves_.keyMin();
    if (!(given > -5e34)) failInvalid(name_ + ": concentration not given");
    // Callers pass the concentration in percent, as the windows show it (35 for 35 %); the
    // tables are by mass fraction.
    const double c = given / 100;
    const double tol = 1e-6;
    if (!(c >= curves_.keyMin() - tol && c <= curves_.keyMax() + tol))
        failOutside(name_, "concentration " + num(c) + " outside the table (" + num(curves_.keyMin()) +
                               " .. " + num(curves_.keyMax()) + ")");
    return std::clamp(c, curves_.keyMin(), curves_.keyMax());
}

double Brine::lowestT(double c) const {
    return curves_.endAt(c);
}

Selection Brine::at(double c) const {
    return {c, freezingPoint(c), lowestT(c)};
}

double Brine::value(BrineColumn col, const Selection& sel, double T) const {
    const double c = sel.concentration;
    const double lowest = sel.lowestT;
    // The tables start half a kelvin above the freezing point; the liquid exists down to the
    // freezing point itself, so that last strip is continued along the slope of the first kelvin
    // of the table.  Below the freezing point there is no liquid and no answer.
    const double floor = hasFreezing_ ? std::min(sel.freezingPoint, lowest) : lowest;
    if (!(T >= floor - kTolT))
        failOutside(name_, "T = " + num(T) + " C below the table at concentration " + num(c) + " (from " +
                               num(floor) + " C)");
    if (T < lowest - kTolT) {
        const double v0 = value(col, sel, lowest);
        const double v1 = value(col, sel, lowest + 1.0);
        return v0 + (v1 - v0) * (T - lowest);
    }
    double v;
    if (!curves_.evaluate(col, c, T, lowest, nullptr, v))
        failOutside(name_, "T = " + num(T) + " C above the table at concentration " + num(c));
    return kLogColumn[col] ? std::exp(v) : v;
}

double Brine::freezingPoint(double c) const {
    if (!hasFreezing_) return kNoFreezingPoint;
    const int n = static_cast<int>(freezing_.size());
    if (n == 1) return freezing_[0];
    const int i = curves_.interval(c, 1e300);
    double x[4], y[4];
    int m = 0, j0 = 0;
    for (int j = i - 1; j <= i + 2; ++j) {
        if (j < 0 || j >= n) continue;
        if (j == i) j0 = m;
        x[m] = curves_.key(j);
        y[m] = freezing_[j];
        ++m;
    }
    return hermiteStencil(x, y, m, j0, c);
}

double Brine::property(int code, const State& s, const Selection& sel) const {
    switch (code) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: {
            // A secondary fluid has one phase: the vapour codes answer the same liquid values,
            // as single-phase records ask both.
            if (!s.hasT) failInvalid(name_ + ": property " + std::to_string(code) + " without a temperature");
            static constexpr BrineColumn column[] = {kBrineRho, kBrineK, kBrineCp, kBrineMu};
            return value(column[(code - 2) / 2], sel, s.T);
        }
        case 18:
            // The upper temperature limit: the hottest row of the table, which every
            // concentration shares.
            return curves_.farEnd();
        case 20:
            return sel.freezingPoint;
        case 0:
        case 1:
        case 10:
        case 11:
        case 12:
        case 13:
        case 16:
        case 17:
        case 19:
            failInvalid("Property " + std::to_string(code) + " is not available for the secondary fluid " +
                        name_);
        default:
            failInvalid("Invalid property code " + std::to_string(code));
    }
}

}  // namespace fluxen::detail
