#include "calc/balance_stop.h"

#include <array>
#include <charconv>
#include <cmath>

#include "basic/run_error.h"
#include "calc/slot_domain.h"
#include "calc/status.h"

namespace calc {

namespace {

// The codes of the blocks at a table's end and at equal ends.
constexpr std::array<std::string_view, 6> kTableEndCodes = {"W5835", "W5569", "W5028",
                                                            "W5585", "W5618", "W5619"};
constexpr std::array<std::string_view, 3> kEqualEndsCodes = {"W5008", "W5563", "W5603"};

// An end written beyond this stands for a domain bounded on one side only (kNoUpperEnd).
constexpr double kUnboundedFrom = 1e38;

// The fields of the list's first item, separated by '_', up to its closing '/'.
std::string_view Field(std::string_view item, int index) {
    for (int k = 0; k < index; ++k) {
        const size_t next = item.find('_');
        if (next == std::string_view::npos) return {};
        item.remove_prefix(next + 1);
    }
    return item.substr(0, item.find_first_of("_/"));
}

bool Bounded(std::string_view written) {
    double v = 0;
    const auto [end, ec] = std::from_chars(written.data(), written.data() + written.size(), v);
    return ec == std::errc() && end == written.data() + written.size() && std::fabs(v) < kUnboundedFrom;
}

// Whether a domain item (code_value_lowest_kind_highest_slot_lowerword_upperword) is of a temperature
// or a pressure with a bounded lowest end.
bool TemperatureOrPressureFrom(std::string_view item) {
    const std::string_view kindField = Field(item, 3);
    return (kindField == std::to_string(kind::kTemperature) ||
            kindField == std::to_string(kind::kPressure)) &&
           Bounded(Field(item, 2));
}

// A domain item of a temperature or a pressure whose range both ends bound: the range a table holds.
bool TableRangeItem(std::string_view item) {
    return TemperatureOrPressureFrom(item) && Bounded(Field(item, 4));
}

template <size_t N>
bool OneOf(std::string_view code, const std::array<std::string_view, N>& codes) {
    for (std::string_view c : codes)
        if (code == c) return true;
    return false;
}

}  // namespace

bool NamesSlot(int32_t lngErr, std::string_view sErrMsg, int16_t slot) {
    return lngErr == kBlocking && Field(sErrMsg, 0) == kOutsideDomain &&
           Field(sErrMsg, 5) == std::to_string(slot);
}

bool NamesHeldRange(int32_t lngErr, std::string_view sErrMsg, int16_t slot) {
    return NamesSlot(lngErr, sErrMsg, slot) && TemperatureOrPressureFrom(sErrMsg) &&
           Field(sErrMsg, 6) == "at least";
}

BalanceStop BalanceStopOf(int32_t lngErr, std::string_view sErrMsg) {
    if (lngErr == kPropertyNotHeld) return BalanceStop::TableEnd;
    if (lngErr == basic::err::DivisionByZero) return BalanceStop::EqualEnds;
    if (lngErr != kBlocking) return BalanceStop::Other;
    const std::string_view code = Field(sErrMsg, 0);
    if (OneOf(code, kTableEndCodes) || (code == kOutsideDomain && TableRangeItem(sErrMsg)))
        return BalanceStop::TableEnd;
    if (OneOf(code, kEqualEndsCodes)) return BalanceStop::EqualEnds;
    return BalanceStop::Other;
}

}  // namespace calc
