// The arguments of the secondary-fluid balance for each option of the windows: every entered
// quantity but the one the option computes, the computed one unset.
#include "rating/brine_balance.h"

#include <gtest/gtest.h>

#include "calc/status.h"

namespace rating {
namespace {

TEST(BalanceArgumentsFor, EveryQuantityButTheComputedOne) {
    constexpr float kTin = 30, kTout = 35, kFlow = 0.0144f, kCapacity = 300000, U = calc::kUnset;
    struct Case {
        int option;
        int16_t iCase;
        float ti, tu, mv, q;
    };
    const Case cases[] = {
        {0, 4, kTin, kTout, kFlow, U},       // capacity computed
        {2, 3, kTin, kTout, U, kCapacity},   // flow computed
        {3, 1, U, kTout, kFlow, kCapacity},  // inlet temperature computed
        {4, 2, kTin, U, kFlow, kCapacity},   // outlet temperature computed
        {1, 0, U, U, U, U},                  // nothing to balance
        {5, 0, U, U, U, U},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const BalanceArguments a = BalanceArgumentsFor(c.option, kTin, kTout, kFlow, kCapacity);
        EXPECT_EQ(a.iCase, c.iCase);
        EXPECT_EQ(a.ti, c.ti);
        EXPECT_EQ(a.tu, c.tu);
        EXPECT_EQ(a.mv, c.mv);
        EXPECT_EQ(a.q, c.q);
    }
}

}  // namespace
}  // namespace rating
