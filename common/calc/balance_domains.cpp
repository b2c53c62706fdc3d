#include "calc/balance_domains.h"

#include "calc/positive_amounts.h"
#include "calc/shown_limit.h"
#include "calc/slot_domain.h"

namespace calc {

namespace {
// The sides of the fluid library.
constexpr double kFirstSide = 1, kLastSide = 2;
}  // namespace

bool BlockSideOutsideDomain(int16_t side, int16_t slot, int32_t& lngErr, std::string& sErrMsg) {
    return BlockValueOutsideDomain({slot, kFirstSide, kLastSide, End::Closed, End::Closed, kind::kNumber},
                                   side, lngErr, sErrMsg);
}

bool BlockUserFluidOutsideDomains(float density, float specificHeat, int16_t densitySlot,
                                  int16_t specificHeatSlot, int32_t& lngErr, std::string& sErrMsg) {
    return BlockValueOutsideDomain(Above(densitySlot, 0, kind::kDensity), density, lngErr, sErrMsg) ||
           BlockValueOutsideDomain(Above(specificHeatSlot, 0, kind::kSpecificHeat), specificHeat, lngErr,
                                   sErrMsg);
}

bool BlockBrineBalanceOutsideDomains(int16_t iCase, bool userFluid, float ro, float cp, float mv,
                                     int16_t side, int32_t& lngErr, std::string& sErrMsg) {
    if (iCase < 1 || iCase > 4) return false;
    namespace a = brine_balance_arg;
    const bool flowGiven = iCase != 3;
    return (userFluid &&
            BlockUserFluidOutsideDomains(ro, cp, a::kDensity, a::kSpecificHeat, lngErr, sErrMsg)) ||
           (flowGiven && BlockFlowNotPositive(mv, lngErr, sErrMsg)) ||
           (!userFluid && BlockSideOutsideDomain(side, a::kSide, lngErr, sErrMsg));
}

bool BlockEqualEnds(const char* code, float first, float second, int32_t& lngErr, std::string& sErrMsg) {
    return BlockBeyond(first == second, lngErr, sErrMsg, code, Restated2(first), Restated2(second),
                       kind::kTemperature, AtLimit::Fails);
}

bool BlockEqualBrineEnds(int16_t iCase, bool cooled, float Ti, float Tu, int32_t& lngErr,
                         std::string& sErrMsg) {
    if (iCase != 3) return false;
    return cooled ? BlockEqualEnds("W5563", Ti, Tu, lngErr, sErrMsg)
                  : BlockEqualEnds("W5008", Tu, Ti, lngErr, sErrMsg);
}

}  // namespace calc
