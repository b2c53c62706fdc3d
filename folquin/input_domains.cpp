/*
 * Judges a rating's inputs table by table when the header's inline test could not pass them,
 * reporting a block through lngErr and sErrMsg. The compile-time checks tie the condenser's slot
 * indices to the desuperheater's, and the tables' lower ends to the literals of the inline test,
 * so a change to one side alone stops the build.
 */
#include "input_domains.h"

#include <array>

#include "calc/geometry.h"
#include "dp_tube.h"
#include "folquin/cond_rating_slots.h"
#include "folquin/desup_rating_slots.h"

namespace folquin {

namespace {

namespace in = tCondRatingSlots::in;
namespace desup = tDesupRatingSlots::in;

// The condenser's and the desuperheater's arrays hold these inputs in the same slots.
static_assert(in::kRefPasses == desup::kRefPasses && in::kTubePasses == desup::kTubePasses &&
              in::kTubeCount == desup::kTubeCount && in::kFlagDPI == desup::kTubeDpMethod &&
              in::kFlagALFAI == desup::kTubeHtcMethod && in::kNStart == desup::kNStart &&
              in::kFinHI == desup::kFinHI && in::kHelixAngle == desup::kHelixAngle &&
              in::kTubesAligned == desup::kTubesAligned && in::kRefFouling == desup::kRefFouling);
static_assert(kDesignPressureDomain.slot == tCondRatingSlots::cv::kDesignPressure &&
              kDesignPressureDomain.slot == tDesupRatingSlots::cv::kDesignPressure);

constexpr const auto& kCounts = kBundleCountDomains;
constexpr const auto& kRibs = kRibDomains;

// The header's plain test takes the same ends.
static_assert(kCounts[0].lower == 1 && kCounts[1].lower == 1 && kCounts[2].lower == 1 &&
              kCounts[0].slot == in::kRefPasses && kCounts[1].slot == in::kTubePasses &&
              kCounts[2].slot == in::kTubeCount && kRowAndFoulingDomains[0].lower == 1 &&
              kRowAndFoulingDomains[0].slot == in::kTubesAligned && kRowAndFoulingDomains[1].lower == 0 &&
              kRowAndFoulingDomains[1].slot == in::kRefFouling && kDesignPressureDomain.lower == 0 &&
              kHelicallyRibbed == 1);

// Indexes without a bounds check: the caller must first know that sngIN reaches past kFlagALFAI,
// the higher of the two slots.
bool RibbedMethod(const std::vector<float>& sngIN) {
    return calc::IsCode(sngIN[in::kFlagDPI], kHelicallyRibbed) ||
           calc::IsCode(sngIN[in::kFlagALFAI], kHelicallyRibbed);
}

}  // namespace

// Valid input arrives here too: a method code of 1 gives |1 - 1| = 0, not above 0.5, so the inline
// test hands it on, and false then lets the rating continue.
bool BlockOutsideBundleDomainsJudged(const std::vector<float>& sngIN, const std::vector<float>& sngCheckValue,
                                     int32_t& lngErr, std::string& sErrMsg) {
    // The size test must precede RibbedMethod. The rib table depends on the method because a plain
    // tube's 0 rib starts would fall below the lower end of 1.
    return calc::BlockOutsideDomains(kCounts, sngIN, lngErr, sErrMsg) ||
           calc::BlockOutsideDomains(kRowAndFoulingDomains, sngIN, lngErr, sErrMsg) ||
           (sngIN.size() > in::kFlagALFAI && RibbedMethod(sngIN) &&
            calc::BlockOutsideDomains(kRibs, sngIN, lngErr, sErrMsg)) ||
           calc::BlockOutsideDomains(std::span(&kDesignPressureDomain, 1), sngCheckValue, lngErr, sErrMsg);
}

}  // namespace folquin
