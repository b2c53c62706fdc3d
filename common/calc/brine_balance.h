// The mean-temperature iteration of a secondary-fluid heat balance, shared by the balances of
// both calculation modules.
#pragma once

#include <cmath>

namespace calc {

// Passes of the iteration after the first one, and the move of the mean below which it settles (K).
inline constexpr int kBrineBalanceExtraPasses = 50;
inline constexpr float kBrineMeanTolerance = 0.1f;

// The temperature at the other end of a secondary fluid given at the end `known`, with its
// properties taken at the mean of both ends.  properties(T) fetches them at T, otherEnd() then
// computes that end from them.  The property temperature starts at the known end and follows
// the mean until it moves less than 0.1 K; settled stays false when 51 passes did not get there.
// Single precision throughout, as the balances compute.
template <class Properties, class OtherEnd>
float SettleBrineOtherEnd(float known, Properties properties, OtherEnd otherEnd, bool& settled) {
    float mean = known, end = known;
    settled = false;
    for (int pass = 0; pass <= kBrineBalanceExtraPasses && !settled; ++pass) {
        properties(mean);
        end = otherEnd();
        const float next = (end + known) / 2;
        settled = std::fabs(next - mean) < kBrineMeanTolerance;
        mean = next;
    }
    return end;
}

}  // namespace calc
