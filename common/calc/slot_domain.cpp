#include "calc/slot_domain.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "basic/number_text.h"

namespace calc {

namespace {
// The fields of a one-item list "code_value_limit_kind/": the value's and the limit's text.
struct WrittenPair {
    std::string value;
    std::string limit;
};

// The value and an end of its domain as AddWarning writes them: two numbers their texts tell apart.
WrittenPair Written(const WarningValue& value, double end, int32_t kind) {
    const std::string item = AddWarning("", kOutsideDomain, value, end, kind);
    const size_t first = item.find('_');
    const size_t second = item.find('_', first + 1);
    const size_t third = item.find('_', second + 1);
    return {item.substr(first + 1, second - first - 1), item.substr(second + 1, third - second - 1)};
}

// The item of `value`, written as `shown` writes it.
std::string ItemOf(const SlotDomain& d, double value, const WarningValue& shown) {
    const WrittenPair lower = Written(shown, d.lower, d.kind);
    const WrittenPair upper = Written(shown, d.upper, d.kind);
    const bool below = d.lowerEnd == End::Closed ? value < d.lower : value <= d.lower;
    const std::string& text = below ? lower.value : upper.value;
    const std::string_view lowerWord = d.lowerEnd == End::Closed ? "at least" : "above";
    const std::string_view upperWord = d.upperEnd == End::Closed ? "at most" : "below";
    std::string item = std::string(kOutsideDomain) + "_" + text + "_" + lower.limit + "_" +
                       std::to_string(d.kind) + "_" + upper.limit + "_" + std::to_string(d.slot) + "_";
    item += lowerWord;
    item += "_";
    item += upperWord;
    return item + "/";
}

// The number a Double's text reads back as.
double ReadBack(double x) {
    return std::strtod(basic::DoubleText(x).c_str(), nullptr);
}

// An end as its text reads back, one unit of the last of its 15 digits inward where that lies beyond
// it; `end` set closed where the end moved.
double WrittenInward(double value, bool lower, End& end) {
    if (!std::isfinite(value) || value == 0 || std::fabs(value) == kNoUpperEnd) return value;
    double shown = ReadBack(value);
    if (lower ? shown < value : shown > value) {
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(shown))) - 14);
        shown = ReadBack(lower ? shown + unit : shown - unit);
    }
    if (shown != value) end = End::Closed;
    return shown;
}

}  // namespace

SlotDomain ShownInward(SlotDomain d) {
    d.lower = WrittenInward(d.lower, true, d.lowerEnd);
    d.upper = WrittenInward(d.upper, false, d.upperEnd);
    return d;
}

std::string OutsideDomainItem(const SlotDomain& d, float value) {
    return ItemOf(d, value, value);
}

void BlockOutsideDomain(const SlotDomain& d, float value, int32_t& lngErr, std::string& sErrMsg) {
    lngErr = kBlocking;
    sErrMsg = OutsideDomainItem(d, value);
}

void BlockOutsideDomainAsGiven(const SlotDomain& d, double value, int32_t& lngErr, std::string& sErrMsg) {
    lngErr = kBlocking;
    sErrMsg = ItemOf(d, value, value);
}

bool BlockOutsideDomainsAsGiven(std::span<const SlotDomain> rows, std::span<const double> in, int32_t& lngErr,
                                std::string& sErrMsg) {
    for (const SlotDomain& row : rows) {
        if (row.slot < 0 || static_cast<size_t>(row.slot) >= in.size()) continue;
        const double value = in[static_cast<size_t>(row.slot)];
        if (!OutsideDomain(row, value)) continue;
        BlockOutsideDomainAsGiven(ShownInward(row), value, lngErr, sErrMsg);
        return true;
    }
    return false;
}

}  // namespace calc
