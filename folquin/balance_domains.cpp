#include "balance_domains.h"

#include "calc/balance_domains.h"
#include "calc/positive_amounts.h"
#include "calc/slot_domain.h"

namespace folquin {

namespace {

using calc::End;
using calc::kNoUpperEnd;

using namespace desup_balance_arg;

// Where each side is asked and which of its values are inputs.
struct DesupUse {
    bool brine, brineEnds, flow, capacity, gas, gasEnds, massFlow;
};

DesupUse UseOf(const DesupBalanceArgs& a) {
    const bool brineComputed = a.JB >= 2 && a.JB <= 4, gasComputed = a.JR >= 2 && a.JR <= 4;
    return {a.JT == 1 || brineComputed,
            a.JT == 1 || a.JB == 2,
            a.JT == 1 || a.JB == 3 || a.JB == 4,
            a.JT != 1 && a.JT != 2 && (brineComputed || gasComputed),
            a.JT == 2 || gasComputed,
            a.JT == 2 || a.JR == 4,
            a.JT == 2 || a.JR == 2 || a.JR == 3};
}

// A capacity given below 0 (W5602): the gas would take up heat from the secondary fluid.  A
// capacity of 0 leaves both sides as they are.
bool BlockNegativeCapacity(float Q, int32_t& lngErr, std::string& sErrMsg) {
    if (!(Q < 0)) return false;
    calc::BlockCapacity(Q, lngErr, sErrMsg);
    return true;
}

}  // namespace

bool BlockDesupBalanceOutsideDomains(const DesupBalanceArgs& a, int32_t& lngErr, std::string& sErrMsg) {
    const DesupUse use = UseOf(a);
    // A secondary fluid warmed (outlet at least its inlet) and a gas cooled (outlet at most its inlet).
    const calc::SlotDomain brineWarmed{kOutletT,    a.Ti,        kNoUpperEnd,
                                       End::Closed, End::Closed, calc::kind::kTemperature};
    const calc::SlotDomain gasCooled{kGasOutletT, -kNoUpperEnd, a.RTi,
                                     End::Closed, End::Closed,  calc::kind::kTemperature};
    return (use.brine && a.userFluid &&
            calc::BlockUserFluidOutsideDomains(a.ro, a.cp, kDensity, kSpecificHeat, lngErr, sErrMsg)) ||
           (use.brineEnds && calc::BlockValueOutsideDomain(brineWarmed, a.Tu, lngErr, sErrMsg)) ||
           (a.JB == 2 && calc::BlockEqualEnds("W5008", a.Tu, a.Ti, lngErr, sErrMsg)) ||
           (use.flow && calc::BlockFlowNotPositive(a.MV, lngErr, sErrMsg)) ||
           (use.capacity && BlockNegativeCapacity(a.Q, lngErr, sErrMsg)) ||
           (use.gasEnds && calc::BlockValueOutsideDomain(gasCooled, a.RTu, lngErr, sErrMsg)) ||
           (a.JR == 4 && calc::BlockEqualEnds("W5603", a.RTi, a.RTu, lngErr, sErrMsg)) ||
           (use.massFlow && calc::BlockMassFlowNotPositive(a.RM, lngErr, sErrMsg)) ||
           (use.brine && !a.userFluid && calc::BlockSideOutsideDomain(a.sideB, kSideB, lngErr, sErrMsg)) ||
           (use.gas && calc::BlockSideOutsideDomain(a.sideR, kSideR, lngErr, sErrMsg));
}

}  // namespace folquin
