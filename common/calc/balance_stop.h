// How a secondary fluid's heat balance called by name stopped, told from its status pair: the
// windows and catalogues that call the balances turn a stop at the end of a fluid's table, or at
// equal ends of a temperature change the balance divides by, into refusals of their own.
#pragma once

#include <cstdint>
#include <string_view>

namespace calc {

enum class BalanceStop : int8_t {
    Other,      // it did not stop (status 0), or stopped for another cause
    TableEnd,   // a temperature or pressure beyond what the fluid library holds, typed or computed
    EqualEnds,  // equal temperatures at both ends where the balance divides by their difference
};

// The library's refusal (1020) and the blocks that name a table's end (the freezing point W5835 and
// W5569, a computed end heated beyond the table W5028 and W5585, a thermal oil computed below its
// table W5619, a gas inlet computed beyond the gas table W5618, and the domain item of a temperature or a
// pressure whose range both ends bound, kOutsideDomain) stop at a table's end; a division by zero (11) and
// the blocks of a temperature change that is none (W5008, W5563, W5603) at equal ends.
BalanceStop BalanceStopOf(int32_t lngErr, std::string_view sErrMsg);

// Whether a method by name blocked naming its argument (or slot) `slot` outside its domain (W5594).
bool NamesSlot(int32_t lngErr, std::string_view sErrMsg, int16_t slot);

// Whether a method by name blocked naming its argument `slot`, a temperature or a pressure, with the
// range of it the fluid library holds (the domain item from the lowest value held, "at least"; the
// library may answer every value above it): a state beyond the tables, which its callers refuse as
// they refuse the library's failure (1020).
bool NamesHeldRange(int32_t lngErr, std::string_view sErrMsg, int16_t slot);

}  // namespace calc
