// The domains of the input slots both condenser ratings and both desuperheater ratings take
// alike (their arrays share these indices): counts, the rib geometry a ribbed-tube method needs,
// and the design pressure of the check values.  Each is judged before the rating asks the fluid
// library anything; the first slot outside its domain blocks with its item (calc::kOutsideDomain).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/slot_domain.h"
#include "folquin/cond_rating_slots.h"
#include "folquin/desup_rating_slots.h"

namespace folquin {

// The design pressure (check-value slot 9): a pressure above 0, the highest the refrigerant's
// record is asked at.
inline constexpr calc::SlotDomain kDesignPressureDomain{tCondRatingSlots::cv::kDesignPressure,
                                                        0,
                                                        calc::kNoUpperEnd,
                                                        calc::End::Open,
                                                        calc::End::Closed,
                                                        calc::kind::kPressure};

// The refrigerant and tube passes and the tube count: at least 1 each.
inline constexpr std::array<calc::SlotDomain, 3> kBundleCountDomains{{
    {tCondRatingSlots::in::kRefPasses, 1},
    {tCondRatingSlots::in::kTubePasses, 1},
    {tCondRatingSlots::in::kTubeCount, 1},
}};

// The tubes in a vertical row, at least 1, over which the shell-side coefficient is averaged; the
// refrigerant-side fouling, not below 0.
inline constexpr std::array<calc::SlotDomain, 2> kRowAndFoulingDomains{{
    {tCondRatingSlots::in::kTubesAligned, 1},
    {tCondRatingSlots::in::kRefFouling, 0, calc::kNoUpperEnd, calc::End::Closed, calc::End::Closed,
     calc::kFoulingKind},
}};

// The desuperheater's baffle count: not below 0.
inline constexpr calc::SlotDomain kBaffleCountDomain{tDesupRatingSlots::in::kBaffleCount, 0};

// The helically ribbed tube's correlations take the rib starts, the rib height over the bore and
// the helix angle as factors of a power law: a tube without ribs leaves them 0.
inline constexpr std::array<calc::SlotDomain, 3> kRibDomains{{
    {tCondRatingSlots::in::kNStart, 1},
    {tCondRatingSlots::in::kFinHI, 0, calc::kNoUpperEnd, calc::End::Open, calc::End::Closed,
     calc::kind::kDiameter},
    {tCondRatingSlots::in::kHelixAngle, 0, calc::kNoUpperEnd, calc::End::Open, calc::End::Closed,
     calc::kind::kNumber},
}};

// The refrigerant and tube passes, the tube count and the tubes in a vertical row, at least 1 each,
// the refrigerant-side fouling not below 0; where the tube-side
// friction (slot 28) or coefficient method (slot 30) is the helically ribbed one (code 1), which
// scales with the ribs, rib starts of at least 1, a rib height and a helix angle above 0; then the
// design pressure of `sngCheckValue`, above 0.  True when a slot blocked.
[[gnu::cold]] bool BlockOutsideBundleDomainsJudged(const std::vector<float>& sngIN,
                                                   const std::vector<float>& sngCheckValue, int32_t& lngErr,
                                                   std::string& sErrMsg);

// BlockOutsideBundleDomainsJudged, asked only where a slot is not plainly within its domain: a
// rating that passes pays one comparison a slot (a value that is no finite number never reaches a
// rating by name).  A method code near 1 (the ribbed one) is judged by the tables.
[[gnu::always_inline]] inline bool BlockOutsideBundleDomains(const std::vector<float>& sngIN,
                                                             const std::vector<float>& sngCheckValue,
                                                             int32_t& lngErr, std::string& sErrMsg) {
    namespace in = tCondRatingSlots::in;
    constexpr auto at = [](int slot) { return static_cast<std::size_t>(slot); };
    constexpr std::size_t kPressure = at(kDesignPressureDomain.slot);
    const bool plain = sngIN.size() > at(in::kHelixAngle) && sngCheckValue.size() > kPressure &&
                       (sngIN[at(in::kRefPasses)] >= 1.0f) && (sngIN[at(in::kTubePasses)] >= 1.0f) &&
                       (sngIN[at(in::kTubeCount)] >= 1.0f) && (sngIN[at(in::kTubesAligned)] >= 1.0f) &&
                       (sngIN[at(in::kRefFouling)] >= 0.0f) && (sngCheckValue[kPressure] > 0.0f) &&
                       (std::fabs(sngIN[at(in::kFlagDPI)] - 1.0f) > 0.5f) &&
                       (std::fabs(sngIN[at(in::kFlagALFAI)] - 1.0f) > 0.5f);
    return !plain && BlockOutsideBundleDomainsJudged(sngIN, sngCheckValue, lngErr, sErrMsg);
}

}  // namespace folquin
