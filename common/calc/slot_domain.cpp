#include "calc/slot_domain.h"

#include <string_view>

namespace calc {

namespace {
// The fields of a one-item list "code_value_limit_kind/": the value's and the limit's text.
struct WrittenPair {
    std::string value;
    std::string limit;
};

// The value and an end of its domain as AddWarning writes them: two numbers their texts tell apart.
WrittenPair Written(float value, double end, int32_t kind) {
    const std::string item = AddWarning("", kOutsideDomain, value, end, kind);
    const size_t first = item.find('_');
    const size_t second = item.find('_', first + 1);
    const size_t third = item.find('_', second + 1);
    return {item.substr(first + 1, second - first - 1), item.substr(second + 1, third - second - 1)};
}
}  // namespace

std::string OutsideDomainItem(const SlotDomain& d, float value) {
    const WrittenPair lower = Written(value, d.lower, d.kind);
    const WrittenPair upper = Written(value, d.upper, d.kind);
    const bool below = d.lowerEnd == End::Closed ? value < d.lower : value <= d.lower;
    const std::string& shown = below ? lower.value : upper.value;
    const std::string_view lowerWord = d.lowerEnd == End::Closed ? "at least" : "above";
    const std::string_view upperWord = d.upperEnd == End::Closed ? "at most" : "below";
    std::string item = std::string(kOutsideDomain) + "_" + shown + "_" + lower.limit + "_" +
                       std::to_string(d.kind) + "_" + upper.limit + "_" + std::to_string(d.slot) + "_";
    item += lowerWord;
    item += "_";
    item += upperWord;
    return item + "/";
}

void BlockOutsideDomain(const SlotDomain& d, float value, int32_t& lngErr, std::string& sErrMsg) {
    lngErr = kBlocking;
    sErrMsg = OutsideDomainItem(d, value);
}

}  // namespace calc
