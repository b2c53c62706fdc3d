#include "rating/brine_balance.h"

#include "calc/status.h"

namespace rating {

int16_t BalanceCase(int optionIndex) {
    switch (optionIndex) {
        case 0:
            return 4;
        case 2:
            return 3;
        case 3:
            return 1;
        case 4:
            return 2;
        default:
            return 0;
    }
}

BalanceArguments BalanceArgumentsFor(int optionIndex, float brineTin, float brineTout, float brineFlow,
                                     float capacity) {
    BalanceArguments a{BalanceCase(optionIndex), calc::kUnset, calc::kUnset, calc::kUnset, calc::kUnset};
    if (a.iCase < 1 || a.iCase > 4) return a;
    // Every quantity goes to the balance but the one its case computes: 1 the inlet temperature,
    // 2 the outlet temperature, 3 the flow, 4 the capacity.
    if (a.iCase != 1) a.ti = brineTin;
    if (a.iCase != 2) a.tu = brineTout;
    if (a.iCase != 3) a.mv = brineFlow;
    if (a.iCase != 4) a.q = capacity;
    return a;
}

}  // namespace rating
