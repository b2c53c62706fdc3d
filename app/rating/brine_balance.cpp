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
    switch (a.iCase) {
        case 4:
            a.ti = brineTin, a.tu = brineTout, a.mv = brineFlow;
            break;
        case 3:
            a.ti = brineTin, a.tu = brineTout, a.q = capacity;
            break;
        case 1:
            a.mv = brineFlow, a.tu = brineTout, a.q = capacity;
            break;
        case 2:
            a.ti = brineTin, a.q = capacity, a.mv = brineFlow;
            break;
        default:
            break;
    }
    return a;
}

}  // namespace rating
