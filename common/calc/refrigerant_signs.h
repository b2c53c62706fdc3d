// The signs of the refrigerant's superheat and subcooling, which every rating that takes one judges
// before it asks for any refrigerant state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "calc/shown_limit.h"
#include "calc/status.h"

namespace calc {

// A vapour below its dew temperature and a liquid above its bubble temperature are states no fluid
// holds: below 0 the superheat blocks with W5010, the subcooling with W5562, however little (the
// limit 0 is refused, so a value written "0.00" blocks as well), and the item writes the value apart
// from that limit ("-0.004" against "0.000").  A zero of either sign passes.  True when it blocked;
// a value that passes costs its comparison only.
[[gnu::always_inline]] inline bool BlockNegativeSuperheat(double superheat, int32_t& lngErr,
                                                          std::string& sErrMsg) {
    return BlockBeyond(superheat < 0, lngErr, sErrMsg, "W5010", Fixed2(superheat), Fixed2(0.0),
                       kind::kDifference, AtLimit::Fails);
}
[[gnu::always_inline]] inline bool BlockNegativeSubcooling(double subcooling, int32_t& lngErr,
                                                           std::string& sErrMsg) {
    return BlockBeyond(subcooling < 0, lngErr, sErrMsg, "W5562", Fixed2(subcooling), Fixed2(0.0),
                       kind::kDifference, AtLimit::Fails);
}

// A slot that holds a superheat or a subcooling: an input array's index, or a parameter's position
// among a method's leading numbers.  A method's table of them, in the order it judges them, is the
// one list both its sign check and its binding by name (which lets minus infinity reach that check)
// read.
enum class SignedDifference : int8_t { Superheat, Subcooling };
struct SignedSlot {
    int16_t slot = 0;
    SignedDifference difference = SignedDifference::Superheat;
};

// Judges the signs of the slots of `table` in `values`, in order: the first below 0 blocks
// (BlockNegativeSuperheat, BlockNegativeSubcooling); `values` holds every slot the table names.
// True when it blocked.  Minus infinity is below 0 and blocks here, so that nothing after this check
// sees it.
template <class Values>
[[gnu::always_inline]] inline bool BlockNegativeSigns(std::span<const SignedSlot> table, const Values& values,
                                                      int32_t& lngErr, std::string& sErrMsg) {
    for (const SignedSlot& s : table) {
        const double value = values[static_cast<std::size_t>(s.slot)];
        if (s.difference == SignedDifference::Superheat ? BlockNegativeSuperheat(value, lngErr, sErrMsg)
                                                        : BlockNegativeSubcooling(value, lngErr, sErrMsg))
            return true;
    }
    return false;
}

}  // namespace calc
