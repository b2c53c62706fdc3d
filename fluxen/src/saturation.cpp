#include "saturation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "errors.h"
#include "hermite.h"

namespace fluxen::detail {

namespace {

// Columns interpolated in the logarithm: those that vary exponentially with T or steepen
// towards the critical point (there the logarithm keeps the relative error even).
constexpr std::array<bool, kSatColumns> kLogColumn = {
    true,  true,   // p_bubble, p_dew
    false, true,   // rho_liq, rho_vap
    false, false,  // h
    true,  true,   // cp
    true,  true,   // mu
    true,  true,   // k
    false,         // sigma
};

// The interval of x in the equally spaced nodes x0 + k dx (k < n) and the position t in it.
inline int uniformInterval(double x, double x0, double dx, int n, double& t) {
    const double u = (x - x0) / dx;
    int i = static_cast<int>(std::floor(u));
    i = std::clamp(i, 0, n - 2);
    t = u - i;
    return i;
}

std::string T_text(double T) {
    return "T = " + num(T) + " C";
}
std::string p_text(double p) {
    return "p = " + num(p) + " Pa";
}

}  // namespace

double solveRisingHermite(double y0, double y1, double d0, double d1, double h, double target) {
    double lo = 0, hi = 1;
    double t = y1 > y0 ? (target - y0) / (y1 - y0) : 0.5;
    // Within the tolerances a target may lie a hair outside [y0, y1]; Newton from the linear
    // guess then continues the cubic there.
    const bool inside = target >= y0 && target <= y1;
    if (!inside) {
        lo = -1;
        hi = 2;
    }
    const double eps = 1e-13 * (std::fabs(target) + std::fabs(y1 - y0));
    for (int it = 0; it < 60; ++it) {
        const double f = hermite(y0, y1, d0, d1, h, t) - target;
        if (std::fabs(f) <= eps) break;
        if (f > 0)
            hi = t;
        else
            lo = t;
        const double fp = hermiteSlope(y0, y1, d0, d1, h, t) * h;
        double next = fp > 0 ? t - f / fp : 0.5 * (lo + hi);
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (next == t) break;
        t = next;
    }
    return t;
}

namespace {
// Offsets of the compiled arrays from the base tag.
enum : std::uint32_t {
    kScalars = Saturation::kTagScalars,
    kValues = 1,
    kSlopes = 21,
    kTwoPhaseLnP = 40,
    kTwoPhaseT = 41,
    kTwoPhaseD = 42
};
}  // namespace

void Saturation::compile(const RefrigerantTables& t, DataSet& out, std::uint32_t base) {
    const std::string& name = t.name;
    const int n = static_cast<int>(t.satT.size());
    if (n < 4) throw std::runtime_error(name + ": saturation table too short");
    const double T0 = t.satT.front();
    const double dT = (t.satT.back() - T0) / (n - 1);
    for (int i = 0; i < n; ++i)
        if (std::fabs(t.satT[i] - (T0 + i * dT)) > 1e-6)
            throw std::runtime_error(name + ": saturation temperatures not equally spaced");
    const double Tmax = T0 + (n - 1) * dT;
    if (!(t.Tcrit > Tmax) || !(t.pcrit > 0))
        throw std::runtime_error(name + ": critical point not above the table");
    out.put(base + kScalars, std::vector<double>{T0, dT, double(n), t.Tcrit, t.pcrit, t.blend ? 1.0 : 0.0});

    std::vector<double> xc(t.satT);
    xc.push_back(t.Tcrit);
    for (int c = 0; c < kSatColumns; ++c) {
        const bool log = kLogColumn[c];
        const auto& src = t.sat[c];
        if (static_cast<int>(src.size()) != n) throw std::runtime_error(name + ": saturation column size");
        std::vector<double> y(n);
        for (int i = 0; i < n; ++i) {
            const double v = src[i];
            if (!std::isfinite(v) || (log && v <= 0))
                throw std::runtime_error(name + ": invalid value in saturation table");
            y[i] = log ? std::log(v) : v;
        }
        const bool line = c == kPBubble || c == kPDew;
        if (line) {
            for (int i = 1; i < n; ++i)
                if (!(y[i] > y[i - 1])) throw std::runtime_error(name + ": saturation pressure not rising");
            if (!(std::log(t.pcrit) > y.back()))
                throw std::runtime_error(name + ": critical pressure below the table");
            y.push_back(std::log(t.pcrit));
        }
        std::vector<double> d(y.size());
        steffenSlopes(line ? xc.data() : t.satT.data(), y.data(), y.size(), d.data());
        out.put(base + kValues + c, std::move(y));
        out.put(base + kSlopes + c, std::move(d));
    }

    if (!t.blend) return;
    const std::size_t m = t.twoPhaseP.size();
    if (m < 4) throw std::runtime_error(name + ": two-phase table too short");
    std::vector<double> lnP(m), T(m * kQualities), D(m * kQualities);
    for (std::size_t j = 0; j < m; ++j) {
        lnP[j] = std::log(t.twoPhaseP[j]);
        if (j > 0 && !(lnP[j] > lnP[j - 1])) throw std::runtime_error(name + ": two-phase pressures");
    }
    double q[kQualities];
    for (int k = 0; k < kQualities; ++k) q[k] = k / 10.0;
    for (std::size_t j = 0; j < m; ++j) {
        for (int k = 0; k < kQualities; ++k) {
            const double v = t.twoPhaseT[k].at(j);
            if (!std::isfinite(v)) throw std::runtime_error(name + ": invalid two-phase temperature");
            if (j > 0 && !(v > T[(j - 1) * kQualities + k]))
                throw std::runtime_error(name + ": two-phase temperature not rising with pressure");
            T[j * kQualities + k] = v;
        }
        steffenSlopes(q, &T[j * kQualities], kQualities, &D[j * kQualities]);
    }
    out.put(base + kTwoPhaseLnP, std::move(lnP));
    out.put(base + kTwoPhaseT, std::move(T));
    out.put(base + kTwoPhaseD, std::move(D));
}

Saturation::Saturation(std::shared_ptr<const DataSet> data, std::uint32_t base, std::string name)
    : data_(std::move(data)), name_(std::move(name)) {
    const auto s = data_->f64(base + kScalars, 6);
    requireFinite(s, name_ + ": saturation data");
    T0_ = s[0];
    dT_ = s[1];
    n_ = static_cast<int>(requireCount(s[2], 4, 1u << 20, name_ + ": saturation table"));
    Tc_ = s[3];
    pc_ = s[4];
    blend_ = requireCount(s[5], 0, 1, name_ + ": blend flag") == 1;
    if (!(dT_ > 0) || !(Tc_ > Tmax()) || !(pc_ > 0)) throw std::runtime_error(name_ + ": saturation data");
    for (int c = 0; c < kSatColumns; ++c) {
        const std::size_t nodes = n_ + (c == kPBubble || c == kPDew ? 1 : 0);
        col_[c] = {data_->f64(base + kValues + c, nodes), data_->f64(base + kSlopes + c, nodes),
                   kLogColumn[c]};
        requireFinite(col_[c].y, name_ + ": saturation table");
        requireFinite(col_[c].d, name_ + ": saturation table");
    }
    if (blend_) {
        tpLnP_ = data_->f64(base + kTwoPhaseLnP);
        if (tpLnP_.size() < 4) throw std::runtime_error(name_ + ": two-phase data");
        tpT_ = data_->f64(base + kTwoPhaseT, tpLnP_.size() * kQualities);
        tpD_ = data_->f64(base + kTwoPhaseD, tpLnP_.size() * kQualities);
        for (auto v : {tpLnP_, tpT_, tpD_}) requireFinite(v, name_ + ": two-phase data");
        for (std::size_t j = 1; j < tpLnP_.size(); ++j)
            if (!(tpLnP_[j] > tpLnP_[j - 1])) throw std::runtime_error(name_ + ": two-phase pressures");
    }
}

namespace {
std::shared_ptr<const DataSet> compiled(const RefrigerantTables& t) {
    auto set = std::make_shared<DataSet>();
    Saturation::compile(t, *set, 0);
    return set;
}
}  // namespace

Saturation::Saturation(const RefrigerantTables& t) : Saturation(compiled(t), 0, t.name) {}

double Saturation::twoPhasePmin() const {
    return tpLnP_.empty() ? 0 : std::exp(tpLnP_.front());
}
double Saturation::twoPhasePmax() const {
    return tpLnP_.empty() ? 0 : std::exp(tpLnP_.back());
}

double Saturation::lineLnP(const Column& c, double T) const {
    const double Tlast = Tmax();
    if (T <= Tlast) {
        double t;
        const int i = uniformInterval(T, T0_, dT_, n_, t);
        return hermite(c.y[i], c.y[i + 1], c.d[i], c.d[i + 1], dT_, t);
    }
    const double h = Tc_ - Tlast;
    return hermite(c.y[n_ - 1], c.y[n_], c.d[n_ - 1], c.d[n_], h, (T - Tlast) / h);
}

double Saturation::pressure(double T, bool dew) const {
    if (!(T >= T0_ - kTolT))
        failOutside(name_, T_text(T) + " below the saturation table (from " + num(T0_) + " C)");
    if (T >= Tc_) return pc_;
    return std::exp(lineLnP(col_[dew ? kPDew : kPBubble], T));
}

bool Saturation::findTemperature(double p, bool dew, double& T) const {
    const Column& c = col_[dew ? kPDew : kPBubble];
    if (!(p > 0)) return false;
    const double lp = std::log(p);
    if (lp >= c.y.back()) {
        T = Tc_;
        return true;
    }
    if (lp < c.y.front() - kTolLnP) return false;
    // Interval of lp among the nodes (the last one is the critical point).
    const auto it = std::upper_bound(c.y.begin(), c.y.end(), lp);
    int i = static_cast<int>(it - c.y.begin()) - 1;
    i = std::clamp(i, 0, static_cast<int>(c.y.size()) - 2);
    const double x0 = T0_ + i * dT_;
    const double h = i == n_ - 1 ? Tc_ - x0 : dT_;
    T = x0 + h * solveRisingHermite(c.y[i], c.y[i + 1], c.d[i], c.d[i + 1], h, lp);
    return true;
}

double Saturation::temperature(double p, bool dew) const {
    double T;
    if (!findTemperature(p, dew, T))
        failOutside(name_, p_text(p) + " below the saturation table (from " +
                               num(std::exp(col_[dew ? kPDew : kPBubble].y.front())) + " Pa)");
    return T;
}

bool Saturation::logColumn(SatColumn c) {
    return kLogColumn[c];
}

double Saturation::interpolated(SatColumn c, double T) const {
    if (!(T >= T0_ - kTolT && T <= Tmax() + kTolT))
        failOutside(name_,
                    T_text(T) + " outside the saturation table (" + num(T0_) + " .. " + num(Tmax()) + " C)");
    const Column& col = col_[c];
    double t;
    const int i = uniformInterval(T, T0_, dT_, n_, t);
    return hermite(col.y[i], col.y[i + 1], col.d[i], col.d[i + 1], dT_, t);
}

double Saturation::extended(SatColumn c, double T) const {
    if (!(T > Tmax() + kTolT) || !(T < Tc_)) return interpolated(c, T);
    const Column& col = col_[c];
    return col.y[n_ - 1] + col.d[n_ - 1] * (T - Tmax());
}

double Saturation::value(SatColumn c, double T) const {
    const double v = interpolated(c, T);
    return col_[c].log ? std::exp(v) : v;
}

double Saturation::twoPhaseOnIsobar(std::size_t j, double q) const {
    double t;
    const int k = uniformInterval(q, 0, 0.1, kQualities, t);
    const double* T = &tpT_[j * kQualities];
    const double* D = &tpD_[j * kQualities];
    return hermite(T[k], T[k + 1], D[k], D[k + 1], 0.1, t);
}

double Saturation::twoPhaseTemperature(double p, double q) const {
    const std::size_t m = tpLnP_.size();
    const double lp = p > 0 ? std::log(p) : -1e300;
    if (!(lp >= tpLnP_.front() - kTolLnP && lp <= tpLnP_.back() + kTolLnP))
        failOutside(name_, p_text(p) + " outside the two-phase table (" + num(twoPhasePmin()) + " .. " +
                               num(twoPhasePmax()) + " Pa)");
    const double step = (tpLnP_.back() - tpLnP_.front()) / static_cast<double>(m - 1);
    int i = static_cast<int>(std::floor((lp - tpLnP_.front()) / step));
    i = std::clamp(i, 0, static_cast<int>(m) - 2);
    while (i > 0 && tpLnP_[i] > lp) --i;
    while (i < static_cast<int>(m) - 2 && tpLnP_[i + 1] < lp) ++i;
    double x[4], y[4];
    int n = 0, j0 = 0;
    for (int j = i - 1; j <= i + 2; ++j) {
        if (j < 0 || j >= static_cast<int>(m)) continue;
        if (j == i) j0 = n;
        x[n] = tpLnP_[j];
        y[n] = twoPhaseOnIsobar(j, q);
        ++n;
    }
    return hermiteStencil(x, y, n, j0, lp);
}

double Saturation::twoPhasePressure(double T, double q) const {
    const int m = static_cast<int>(tpLnP_.size());
    const double lo = twoPhaseOnIsobar(0, q), hi = twoPhaseOnIsobar(m - 1, q);
    if (!(T >= lo - kTolT && T <= hi + kTolT))
        failOutside(name_, T_text(T) + " at quality " + num(q) + " outside the two-phase table (" + num(lo) +
                               " .. " + num(hi) + " C)");
    // Isobar interval by bisection on the temperatures at q, which rise with pressure.
    int a = 0, b = m - 1;
    while (b - a > 1) {
        const int mid = (a + b) / 2;
        if (twoPhaseOnIsobar(mid, q) <= T)
            a = mid;
        else
            b = mid;
    }
    const int i = a;
    double x[4], y[4];
    int n = 0, j0 = 0;
    for (int j = i - 1; j <= i + 2; ++j) {
        if (j < 0 || j >= m) continue;
        if (j == i) j0 = n;
        x[n] = tpLnP_[j];
        y[n] = twoPhaseOnIsobar(j, q);
        ++n;
    }
    double d[4];
    steffenSlopes(x, y, n, d);
    const double h = x[j0 + 1] - x[j0];
    const double t = solveRisingHermite(y[j0], y[j0 + 1], d[j0], d[j0 + 1], h, T);
    return std::exp(x[j0] + t * h);
}

}  // namespace fluxen::detail
