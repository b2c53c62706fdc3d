// The range of values at which the fluid library holds a fluid's state, found by asking it once it
// refused a value given to a method: the domain row that names that range, and the block with it.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "calc/slot_domain.h"
#include "calc/status.h"
#include "calc/table_end.h"

namespace calc {

// A value below this is the marker of an input not given.
inline constexpr float kNotGivenBelow = -5e34f;

// An end found by halving, taken inward to a thousandth: the library answers a rounding band beyond
// its tables' rows, which the range a refusal names leaves out.
inline constexpr double kThousandths = 1000;
inline double InwardUp(double v) {
    return std::ceil(v * kThousandths) / kThousandths;
}
inline double InwardDown(double v) {
    return std::floor(v * kThousandths) / kThousandths;
}

// The row of slot `slot` with the range the fluid library holds (`answers`), found by halving from
// `held`, a value it answers, toward both ends of the Single's range, each end taken inward to a
// thousandth.
template <class Answers>
SlotDomain HeldRange(int16_t slot, int32_t kind, End upperEnd, Answers answers, float held) {
    const auto towards = [&](float end) { return LastAnswered(held, end, answers); };
    return SlotDomain{slot,
                      InwardUp(towards(-std::numeric_limits<float>::max())),
                      InwardDown(towards(std::numeric_limits<float>::max())),
                      End::Closed,
                      upperEnd,
                      kind};
}

// The row of slot `slot` whose value the fluid library must hold, made only where it refuses the
// value (`answers` false; for a domain open at the top, the next Single above it as well): the range
// it holds (HeldRange).  A value that is not given or no finite number makes none.
template <class Answers>
std::optional<SlotDomain> HeldRangeRow(int16_t slot, float value, int32_t kind, End upperEnd, Answers answers,
                                       float held) {
    if (!std::isfinite(value) || value < kNotGivenBelow) return std::nullopt;
    const float probe =
        upperEnd == End::Open ? std::nextafter(value, std::numeric_limits<float>::infinity()) : value;
    if (answers(probe)) return std::nullopt;
    return HeldRange(slot, kind, upperEnd, answers, held);
}

// A value of slot `slot` the library answers (`answers`), else the block with the range it answers,
// found by halving from heldStart(), a value every table holds.  A failure of the library asked for
// the range becomes the status pair (procedure "CheckInputDomains").  True when it blocked or failed.
template <class Answers, class HeldStart>
bool BlockNotAnswered(float value, int16_t slot, int32_t kind, Answers answers, HeldStart heldStart,
                      int32_t& lngErr, std::string& sErrMsg) {
    std::optional<SlotDomain> row;
    Guarded("CheckInputDomains", lngErr, sErrMsg,
            [&] { row = HeldRangeRow(slot, value, kind, End::Closed, answers, heldStart()); });
    if (lngErr != 0) return true;
    return row && BlockValueOutsideDomain(*row, value, lngErr, sErrMsg);
}

// A value of slot `slot` that the method needs and was not given (the unset marker `value`): the block
// naming it with the range at which `answers` answers, found by halving from heldStart().  A failure of
// the library asked for the range becomes the status pair (procedure "CheckInputDomains").  Always true.
template <class Answers, class HeldStart>
bool BlockNotGiven(float value, int16_t slot, int32_t kind, Answers answers, HeldStart heldStart,
                   int32_t& lngErr, std::string& sErrMsg) {
    SlotDomain row;
    Guarded("CheckInputDomains", lngErr, sErrMsg,
            [&] { row = HeldRange(slot, kind, End::Closed, answers, heldStart()); });
    if (lngErr == 0) BlockOutsideDomain(row, value, lngErr, sErrMsg);
    return true;
}

}  // namespace calc
