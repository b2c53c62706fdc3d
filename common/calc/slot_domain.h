// The domain of each input slot a method takes, judged before the method computes: one table per
// method lists its slots in the order they are judged, each with the lowest and highest value it
// takes (an end given or left out) and the kind by which the program converts and shows the value.
// The first slot outside its domain blocks the method (lngErr 500000) with one item, kOutsideDomain,
// that names the slot, its value and its range.
//
// A value that is no finite number (NaN, an infinity) is not judged here: the method's own
// arithmetic reports it as it always has.  A slot beyond the end of the array is not judged either.
// A table that passes costs one or two comparisons per slot.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "calc/status.h"

namespace calc {

// The item of a slot outside its domain: code_value_lowest_kind_highest_slot_lowerword_upperword.
inline constexpr const char* kOutsideDomain = "W5594";

// Whether an end of a domain belongs to it (a count of at least 1) or not (a flow above 0).
enum class End : int8_t { Closed, Open };

// The kind of a fouling resistance (m2 K/W), by which a fouling slot's domain is shown.
inline constexpr int32_t kFoulingKind = 22;

// The largest value a slot holds: the upper end of a domain bounded only below.
inline constexpr double kNoUpperEnd = std::numeric_limits<float>::max();

struct SlotDomain {
    int16_t slot = 0;  // the index in the method's input array
    double lower = 0;
    double upper = kNoUpperEnd;
    End lowerEnd = End::Closed;
    End upperEnd = End::Closed;
    int32_t kind = kind::kNumber;
};

// Domain rows of the common shapes: at least `lowest`, or above it, up to the largest value.
constexpr SlotDomain AtLeast(int16_t slot, double lowest, int32_t k = kind::kNumber) {
    return {slot, lowest, kNoUpperEnd, End::Closed, End::Closed, k};
}
constexpr SlotDomain Above(int16_t slot, double lowest, int32_t k = kind::kNumber) {
    return {slot, lowest, kNoUpperEnd, End::Open, End::Closed, k};
}

// A fin's or rib's helix angle (degrees) from 0 to below 90, where the ribs would run across the
// tube; a correlation that takes the angle as the base of a power with a negative exponent needs it
// above 0 (`lowerEnd` open).
constexpr SlotDomain HelixAngleRow(int16_t slot, End lowerEnd = End::Closed) {
    return {slot, 0, 90, lowerEnd, End::Open, kind::kAngle};
}

// Whether `value` lies outside the domain.  A value that is no finite number is not outside.
[[gnu::always_inline]] inline bool OutsideDomain(const SlotDomain& d, double value) {
    const bool below = d.lowerEnd == End::Closed ? value < d.lower : value <= d.lower;
    const bool above = d.upperEnd == End::Closed ? value > d.upper : value >= d.upper;
    return (below || above) && std::isfinite(value);
}

// The item kOutsideDomain of `value` in slot d.slot, with "/" after it.
std::string OutsideDomainItem(const SlotDomain& d, float value);

// Blocks with the item of `value` (the list restarts with it).
[[gnu::noinline, gnu::cold]] void BlockOutsideDomain(const SlotDomain& d, float value, int32_t& lngErr,
                                                     std::string& sErrMsg);

// The domain as its item writes it (a Double's 15 significant digits), for a value judged outside
// the domain itself: an end whose text reads back beyond the end moves inward by one unit of its
// last digit, and an end that moves becomes closed, the end itself lying outside it.  So a value is
// never shown alike to an end it lies beyond, and the end shown, typed back, is taken.  The largest
// value a slot holds stays as it is.
SlotDomain ShownInward(SlotDomain d);

// The same for a value a method takes as a Double and judges as given: the item writes the Double.
[[gnu::noinline, gnu::cold]] void BlockOutsideDomainAsGiven(const SlotDomain& d, double value,
                                                            int32_t& lngErr, std::string& sErrMsg);

// Blocks with the item of `value`, the value of slot d.slot, where it lies outside the domain.  True
// when it blocked.
[[gnu::always_inline]] inline bool BlockValueOutsideDomain(const SlotDomain& d, float value, int32_t& lngErr,
                                                           std::string& sErrMsg) {
    if (!OutsideDomain(d, value)) [[likely]]
        return false;
    BlockOutsideDomain(d, value, lngErr, sErrMsg);
    return true;
}

// Judges the rows in order on the values of `in` as given (a Double method's arguments or array):
// the first outside its domain blocks, naming the value as given and each end as written toward the
// inside (ShownInward).  A slot the array does not hold is not judged.  True when it blocked.
bool BlockOutsideDomainsAsGiven(std::span<const SlotDomain> rows, std::span<const double> in, int32_t& lngErr,
                                std::string& sErrMsg);

// Judges the slots of `in` in the order of `table`: the first outside its domain blocks.  True when
// it blocked; otherwise lngErr and sErrMsg stay untouched.
template <class Values>
[[gnu::always_inline]] inline bool BlockOutsideDomains(std::span<const SlotDomain> table, const Values& in,
                                                       int32_t& lngErr, std::string& sErrMsg) {
    for (const SlotDomain& d : table) {
        if (d.slot < 0 || static_cast<size_t>(d.slot) >= in.size()) continue;
        const float value = in[static_cast<size_t>(d.slot)];
        if (OutsideDomain(d, value)) {
            BlockOutsideDomain(d, value, lngErr, sErrMsg);
            return true;
        }
    }
    return false;
}

}  // namespace calc
