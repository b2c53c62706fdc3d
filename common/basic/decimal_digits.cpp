#include "decimal_digits.h"

#include <array>
#include <charconv>

namespace basic::detail {

namespace {

void dropTrailingZeros(DecimalDigits& d) {
    const auto last = d.digits.find_last_not_of('0');
    d.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (d.digits.empty()) d.exponent = 0;
}

}  // namespace

DecimalDigits scientificDigits(std::string_view text) {
    DecimalDigits d;
    size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    const size_t e = text.find('e', i);
    d.digits.push_back(text[i]);
    if (e > i + 2) d.digits.append(text.data() + i + 2, e - i - 2);
    int exponent = 0;
    for (size_t k = e + 2; k < text.size(); ++k) exponent = exponent * 10 + (text[k] - '0');
    d.exponent = text[e + 1] == '-' ? -exponent : exponent;
    dropTrailingZeros(d);
    return d;
}

DecimalDigits decimalDigits(double x, int significant) {
    // to_chars rounds the exact binary value and never looks at the locale:
    // "-d.ddddde+XX".
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::scientific, significant - 1);
    return scientificDigits(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())));
}

void roundHalfAwayFromZero(DecimalDigits& d, int keep) {
    const int count = static_cast<int>(d.digits.size());
    if (keep >= count) return;
    const bool up = keep >= 0 && d.digits[keep] >= '5';
    if (keep <= 0) {
        if (up) {
            d.digits.assign(1, '1');
            ++d.exponent;
        } else {
            d.digits.clear();
            d.exponent = 0;
        }
        return;
    }
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    dropTrailingZeros(d);
}

}  // namespace basic::detail
