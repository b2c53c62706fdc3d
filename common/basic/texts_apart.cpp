#include "basic/texts_apart.h"

#include <optional>

namespace basic {

namespace {

// A plain decimal's count of decimals, its significant digits (from the first to the last that
// is not zero) and whether it is a zero.
struct PlainDecimal {
    int decimals = 0;
    int significant = 0;
    bool zero = true;
};

std::optional<PlainDecimal> ReadPlainDecimal(std::string_view text, char point) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const size_t at = text.find(point);
    const std::string_view whole = text.substr(0, at);
    if (whole.empty() || (whole.size() > 1 && whole.front() == '0')) return std::nullopt;
    if (at != std::string_view::npos && at + 1 == text.size()) return std::nullopt;
    PlainDecimal d;
    d.decimals = at == std::string_view::npos ? 0 : static_cast<int>(text.size() - at - 1);
    int first = -1, last = -1, position = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == at) continue;
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        if (text[i] != '0') {
            if (first < 0) first = position;
            last = position;
        }
        ++position;
    }
    d.zero = first < 0;
    d.significant = d.zero ? 0 : last - first + 1;
    return d;
}

}  // namespace

bool ReadApartAtSight(std::string_view a, std::string_view b, int digits, char point) {
    constexpr size_t kLongestText = 24;
    if (a == b || a.size() > kLongestText || b.size() > kLongestText) return false;
    const std::optional<PlainDecimal> x = ReadPlainDecimal(a, point), y = ReadPlainDecimal(b, point);
    const auto negativeZero = [](std::string_view text, const PlainDecimal& d) {
        return d.zero && text[0] == '-';
    };
    if (!x || !y || x->significant > digits || y->significant > digits || negativeZero(a, *x) ||
        negativeZero(b, *y))
        return false;
    if (x->decimals == y->decimals) return true;
    // A plain decimal without the zeros that end its decimals (and a point left bare) is the one
    // text of its number.
    const auto canonical = [point](std::string_view text, const PlainDecimal& d) {
        if (d.decimals == 0) return text;
        while (text.back() == '0') text.remove_suffix(1);
        if (text.back() == point) text.remove_suffix(1);
        return text;
    };
    return canonical(a, *x) != canonical(b, *y);
}

}  // namespace basic
