#include "tube_drop_domains.h"

#include <limits>

#include "calc/fluid_selection.h"
#include "calc/geometry.h"
#include "calc/held_range.h"
#include "calc/slot_domain.h"
#include "checks.h"
#include "declare.h"
#include "dp_tube.h"
#include "property_query.h"

namespace folquin {

namespace {

namespace s = tube_drop;
namespace kind = calc::kind;
using calc::Above;
using calc::AtLeast;
using calc::End;
using calc::kNoUpperEnd;
using calc::SlotDomain;

// The smallest value above 0 a Single holds.
constexpr double kSmallestSingle = std::numeric_limits<float>::denorm_min();

// A quantity the flow's arithmetic squares or divides by: above 0, and then at least the smallest
// Single above 0, the end a value between the two is named with.
bool BlockNotPositive(int16_t slot, int32_t k, std::span<const double> in, int32_t& lngErr,
                      std::string& sErrMsg) {
    const SlotDomain rows[] = {Above(slot, 0, k),
                               {slot, kSmallestSingle, kNoUpperEnd, End::Closed, End::Closed, k}};
    return calc::BlockOutsideDomainsAsGiven(rows, in, lngErr, sErrMsg);
}

// The library's question, where the density is not given: a temperature a Single holds, which the
// library is asked at, a fluid selected on the tube side and its liquid held at that temperature.
bool BlockLibraryTemperatureNotHeld(std::span<const double> in, int32_t& lngErr, std::string& sErrMsg) {
    const SlotDomain single[] = {
        {s::kTemperature, -kNoUpperEnd, kNoUpperEnd, End::Closed, End::Closed, kind::kTemperature}};
    return calc::BlockOutsideDomainsAsGiven(single, in, lngErr, sErrMsg) ||
           calc::BlockWithoutFluid(gSet.get(), kTubeSide, lngErr, sErrMsg) ||
           BlockBrineBeyondTable(static_cast<float>(in[s::kTemperature]), s::kTemperature, lngErr, sErrMsg);
}

}  // namespace

void BlockRefusedTemperature(std::span<const double> in, int32_t& lngErr, std::string& sErrMsg) {
    if (in[s::kDensity] >= calc::kNotGivenBelow || !calc::IsFluidLibraryFailure(lngErr)) return;
    int32_t status = 0;
    std::string list;
    if (BlockLibraryTemperatureNotHeld(in, status, list) && status == calc::kBlocking) {
        lngErr = status;
        sErrMsg = list;
    }
}

bool BlockTubeDropOutsideDomains(std::span<const double> in, int32_t& lngErr, std::string& sErrMsg) {
    const auto blocks = [&](std::span<const SlotDomain> rows) {
        return calc::BlockOutsideDomainsAsGiven(rows, in, lngErr, sErrMsg);
    };
    const auto positive = [&](int16_t slot, int32_t k) {
        return BlockNotPositive(slot, k, in, lngErr, sErrMsg);
    };
    const SlotDomain counts[] = {AtLeast(s::kTubes, 1),
                                 {s::kPasses, 1, in[s::kTubes], End::Closed, End::Closed, kind::kNumber}};
    if (positive(s::kFlow, kind::kVolumeFlow) || blocks(counts) ||
        calc::BlockUnknownLayout(in[s::kLayout], lngErr, sErrMsg) ||
        BlockUnknownFrictionMethod(in[s::kMethod], lngErr, sErrMsg) || positive(s::kBase, kind::kDiameter))
        return true;
    // The ribs (a tube without them leaves them 0), the tube's length and its bore within the pitch.
    const bool ribbed = calc::IsCode(in[s::kMethod], kHelicallyRibbed);
    const End aboveZeroWhereRibbed = ribbed ? End::Open : End::Closed;
    const SlotDomain tube[] = {
        AtLeast(s::kStarts, ribbed ? 1 : 0),
        {s::kRibHeight, 0, in[s::kBase] / 2, aboveZeroWhereRibbed, End::Open, kind::kDiameter},
        calc::HelixAngleRow(s::kHelix, aboveZeroWhereRibbed),
        Above(s::kLength, 0, kind::kLength),
        {s::kBoreOverPitch, 0, 1, End::Closed, End::Open, kind::kNumber},
    };
    if (blocks(tube) || positive(s::kNozzleIn, kind::kDiameter) || positive(s::kNozzleOut, kind::kDiameter))
        return true;
    const bool densityGiven = in[s::kDensity] >= calc::kNotGivenBelow;
    if (densityGiven && (positive(s::kDensity, kind::kDensity) || positive(s::kViscosity, kind::kViscosity)))
        return true;
    // The factors of the losses.
    const SlotDomain factors[] = {
        Above(s::kEnhancement, 0),
        {s::kNozzleAreaRatio, 0, 1, End::Closed, End::Closed, kind::kNumber},
        AtLeast(s::kBend, 0),
        AtLeast(s::kCorrection, 0),
    };
    return blocks(factors) || (!densityGiven && BlockLibraryTemperatureNotHeld(in, lngErr, sErrMsg));
}

}  // namespace folquin
