#include "curve_family.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "hermite.h"
#include "saturation.h"

namespace fluxen::detail {

namespace {
// Offsets of the compiled arrays from the base tag.
enum : std::uint32_t {
    kScalars = CurveFamily::kTagScalars,
    kKey = 1,
    kStart = CurveFamily::kTagStart,
    kT = 3,
    kEnd = 4,
    kWidth = 5,
    kValues = CurveFamily::kTagValues,
    kSlopes = 20
};
}  // namespace

void CurveFamily::compile(Input in, DataSet& out, std::uint32_t base) {
    const std::size_t n = in.key.size();
    const std::size_t columns = in.columns.size();
    if (n == 0 || in.start.size() != n + 1 || in.end.size() != n || in.start.back() != in.T.size() ||
        columns == 0 || columns > kMaxColumns)
        throw std::runtime_error("inconsistent curve family");
    for (std::size_t j = 1; j < n; ++j)
        if (!(in.key[j] > in.key[j - 1])) throw std::runtime_error("curve keys not increasing");
    std::vector<std::vector<double>> d(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        if (in.columns[c].size() != in.T.size()) throw std::runtime_error("curve column size");
        d[c].resize(in.T.size());
    }
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t s = in.start[j], e = in.start[j + 1];
        if (e < s) throw std::runtime_error("curve rows");
        for (std::size_t k = s + 1; k < e; ++k)
            if (!(in.T[k] > in.T[k - 1])) throw std::runtime_error("curve temperatures not increasing");
        for (std::size_t c = 0; c < columns; ++c) {
            for (std::size_t k = s; k < e; ++k)
                if (!std::isfinite(in.columns[c][k])) throw std::runtime_error("invalid value in a curve");
            steffenSlopes(&in.T[s], &in.columns[c][s], e - s, &d[c][s]);
        }
    }
    auto empty = [&](std::size_t j) { return in.start[j] == in.start[j + 1]; };
    // Blend widths: twice the spread of the moving ends of the (non-empty) curves around each
    // interval, so that the shifted temperatures stay inside their curves.
    const std::size_t intervals = n > 1 ? n - 1 : 1;
    std::vector<double> width(intervals, 0.0);
    for (std::size_t i = 0; i < intervals; ++i) {
        double lo = 1e300, hi = -1e300;
        for (std::size_t j = i > 0 ? i - 1 : 0; j <= i + 2 && j < n; ++j) {
            if (empty(j)) continue;
            lo = std::min(lo, in.end[j]);
            hi = std::max(hi, in.end[j]);
        }
        width[i] = hi > lo ? 2 * (hi - lo) : 0;
    }
    double farT = 0;
    if (in.fixedFar) {
        bool first = true;
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t s = in.start[j], e = in.start[j + 1];
            if (e - s < 2) continue;  // a curve that is only its moving end
            const double far = in.endIsLow ? in.T[e - 1] : in.T[s];
            if (first) farT = far;
            if (std::fabs(far - farT) > 1e-6) throw std::runtime_error("curves do not share their far end");
            first = false;
        }
    }
    double keyStep = 0;
    if (n > 2) {
        const double s = (in.key.back() - in.key.front()) / static_cast<double>(n - 1);
        bool equal = true;
        for (std::size_t j = 0; j < n; ++j)
            if (std::fabs(in.key[j] - (in.key.front() + j * s)) > 1e-9 * (1 + std::fabs(s))) equal = false;
        if (equal) keyStep = s;
    }
    out.put(base + kScalars, std::vector<double>{in.endIsLow ? 1.0 : 0.0, in.fixedFar ? 1.0 : 0.0, farT,
                                                 in.step, keyStep, double(columns)});
    out.put(base + kKey, std::move(in.key));
    out.put(base + kStart, std::move(in.start));
    out.put(base + kT, std::move(in.T));
    out.put(base + kEnd, std::move(in.end));
    out.put(base + kWidth, std::move(width));
    for (std::size_t c = 0; c < columns; ++c) {
        out.put(base + kValues + c, std::move(in.columns[c]));
        out.put(base + kSlopes + c, std::move(d[c]));
    }
}

CurveFamily::CurveFamily(std::shared_ptr<const DataSet> data, std::uint32_t base, std::size_t columns)
    : data_(std::move(data)) {
    const std::string what = "curve family " + std::to_string(base);
    const auto s = data_->f64(base + kScalars, 6);
    requireFinite(s, what);
    endIsLow_ = requireCount(s[0], 0, 1, what + " end flag") == 1;
    fixedFar_ = requireCount(s[1], 0, 1, what + " far-end flag") == 1;
    farT_ = s[2];
    step_ = s[3];
    keyStep_ = s[4];
    // The columns the fluid reads, no fewer.
    requireCount(s[5], columns, columns, what + " columns");
    key_ = data_->f64(base + kKey);
    start_ = data_->u32(base + kStart);
    T_ = data_->f64(base + kT);
    const std::size_t n = key_.size();
    if (n == 0 || columns == 0 || columns > kMaxColumns || !(step_ > 0) || !(keyStep_ >= 0) ||
        start_.size() != n + 1 || start_.front() != 0 || start_.back() != T_.size())
        throw std::runtime_error(what + ": inconsistent sizes");
    requireFinite(key_, what);
    requireFinite(T_, what);
    for (std::size_t j = 0; j < n; ++j) {
        if (start_[j + 1] < start_[j] || (j > 0 && !(key_[j] > key_[j - 1])))
            throw std::runtime_error(what + ": inconsistent curves");
        for (std::size_t k = start_[j] + 1; k < start_[j + 1]; ++k)
            if (!(T_[k] > T_[k - 1])) throw std::runtime_error(what + ": temperatures not increasing");
    }
    end_ = data_->f64(base + kEnd, n);
    width_ = data_->f64(base + kWidth, n > 1 ? n - 1 : 1);
    requireFinite(end_, what);
    requireFinite(width_, what);
    for (std::size_t c = 0; c < columns; ++c) {
        y_[c] = data_->f64(base + kValues + c, T_.size());
        d_[c] = data_->f64(base + kSlopes + c, T_.size());
        requireFinite(y_[c], what);
        requireFinite(d_[c], what);
    }
}

bool CurveFamily::beyondFarEnd(std::size_t j, int c, double T, double farQ, double& out) const {
    const std::size_t s = start_[j], e = start_[j + 1];
    if (s == e || !endIsLow_) return false;
    const double top = T_[e - 1];
    if (!(T > top && T <= farQ + kTolT)) return false;
    out = y_[c][e - 1] + d_[c][e - 1] * (T - top);
    return true;
}

double CurveFamily::endValue(std::size_t j, int c) const {
    return y_[c][endIsLow_ ? start_[j] : start_[j + 1] - 1];
}

int CurveFamily::interval(double key, double tol) const {
    const int n = static_cast<int>(key_.size());
    if (!(key >= key_.front() - tol && key <= key_.back() + tol)) return -1;
    if (n == 1) return 0;
    int i;
    if (keyStep_ > 0) {
        i = static_cast<int>(std::floor((key - key_.front()) / keyStep_));
        i = std::clamp(i, 0, n - 2);
        while (i > 0 && key_[i] > key) --i;
        while (i < n - 2 && key_[i + 1] < key) ++i;
    } else {
        i = static_cast<int>(std::upper_bound(key_.begin(), key_.end(), key) - key_.begin()) - 1;
        i = std::clamp(i, 0, n - 2);
    }
    return i;
}

bool CurveFamily::onCurve(std::size_t j, int c, double T, double& out) const {
    const std::size_t s = start_[j], e = start_[j + 1];
    if (s == e) return false;
    if (!(T >= T_[s] - kTolT && T <= T_[e - 1] + kTolT)) return false;
    const double* y = y_[c].data();
    if (e - s == 1) {
        out = y[s];
        return true;
    }
    // Nodes are step_ apart except possibly the first and the last interval.
    std::size_t k = s;
    if (e - s > 2) {
        const double u = std::floor((T - T_[s + 1]) / step_) + 1;
        k = s + static_cast<std::size_t>(std::clamp(u, 0.0, static_cast<double>(e - s - 2)));
    }
    while (k > s && T_[k] > T) --k;
    while (k + 2 < e && T_[k + 1] < T) ++k;
    const double* d = d_[c].data();
    const double h = T_[k + 1] - T_[k];
    out = hermite(y[k], y[k + 1], d[k], d[k + 1], h, (T - T_[k]) / h);
    return true;
}

double CurveFamily::endAt(double key) const {
    const int n = static_cast<int>(key_.size());
    const int i = interval(key, 1e300);
    if (n == 1) return end_[0];
    double x[4], y[4];
    int m = 0, j0 = 0;
    for (int j = i - 1; j <= i + 2; ++j) {
        if (j < 0 || j >= n || empty(j)) continue;
        if (j == i) j0 = m;
        x[m] = key_[j];
        y[m] = end_[j];
        ++m;
    }
    if (m < 2) return end_[i];
    return hermiteStencil(x, y, m, j0, key);
}

bool CurveFamily::evaluate(int c, double key, double T, double endQ, const double* ref, double& out) const {
    const int n = static_cast<int>(key_.size());
    const int i = interval(key, kTolLnP);
    if (i < 0) return false;
    const double u = endIsLow_ ? T - endQ : endQ - T;
    if (u < -kTolT) return false;
    const double W = width_[i];
    double G = 0;
    if (W > 0 && u < W) {
        const double r = 1 - std::max(u, 0.0) / W;
        G = r * r;
        if (fixedFar_) {
            const double span = std::fabs(farT_ - endQ);
            G *= span > 0 ? std::clamp(std::fabs(farT_ - T) / span, 0.0, 1.0) : 0.0;
        }
    }
    // The far edge between the two curves of the interval, where the far ends move with the
    // key (the vapour isobars end a fixed superheat above their dew points): up to it the
    // curve that ends lower continues along its last slope.
    double farQ = -1e300;
    if (!fixedFar_ && endIsLow_ && n > 1 && !empty(i) && !empty(i + 1)) {
        const double a = T_[start_[i + 1] - 1], b = T_[start_[i + 2] - 1];
        farQ = a + (b - a) * std::clamp((key - key_[i]) / (key_[i + 1] - key_[i]), 0.0, 1.0);
    }
    double x[4], v[4];
    int m = 0, j0 = -1;
    for (int j = i - 1; j <= i + 2; ++j) {
        if (j < 0 || j >= n) continue;
        double val;
        const double Tj = T + (end_[j] - endQ) * G;
        const bool inside = (j == i || j == i + 1)
                                ? onCurve(j, c, Tj, val) || beyondFarEnd(j, c, Tj, farQ, val)
                                : onCurve(j, c, Tj, val);
        if (!inside) {
            if (j == i || (j == i + 1 && n > 1)) return false;
            if (j == i + 2) break;
            continue;  // the curve before the interval: drop it
        }
        if (ref) val -= G * endValue(j, c);
        if (j == i) j0 = m;
        x[m] = key_[j];
        v[m] = val;
        ++m;
    }
    out = m == 1 ? v[0] : hermiteStencil(x, v, m, j0, key);
    if (ref) out += G * *ref;
    return true;
}

bool CurveFamily::evaluateAtT(int c, double key, double T, const EndNode* endNode, double& out) const {
    const int n = static_cast<int>(key_.size());
    int i = interval(key, kTolLnP);
    if (i < 0) {
        // Beyond the last curve but before the end node, or the other way round.
        if (!endNode) return false;
        i = key > key_.back() ? n - 2 : 0;
        if (n == 1) i = 0;
    }
    double x[6], v[6];
    int m = 0;
    auto add = [&](double k, double val) {
        x[m] = k;
        v[m] = val;
        ++m;
    };
    // Curves at or beyond the end node do not reach T on this side of it.
    constexpr double kSame = 1e-9;
    if (endNode && !endNode->above) add(endNode->key, endNode->value);
    for (int j = i - 1; j <= i + 2; ++j) {
        if (j < 0 || j >= n) continue;
        if (endNode && (endNode->above ? key_[j] > endNode->key - kSame : key_[j] < endNode->key + kSame))
            continue;
        double val;
        if (onCurve(j, c, T, val)) add(key_[j], val);
    }
    if (endNode && endNode->above) add(endNode->key, endNode->value);
    if (m == 0) return false;
    if (m == 1) {
        if (std::fabs(key - x[0]) > kTolLnP) return false;
        out = v[0];
        return true;
    }
    if (!(key >= x[0] - kTolLnP && key <= x[m - 1] + kTolLnP)) return false;
    int k = 0;
    while (k < m - 2 && x[k + 1] < key) ++k;
    const int lo = std::max(0, k - 1), hi = std::min(m - 1, k + 2);
    out = hermiteStencil(x + lo, v + lo, hi - lo + 1, k - lo, key);
    return true;
}

}  // namespace fluxen::detail
