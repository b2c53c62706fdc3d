// The saturation state both modules answer by name (CalculateTPref): at a quality from the liquid's 0
// to the vapour's 1, the saturation pressure at a temperature or the saturation temperature under a
// pressure.  Its arguments are judged before an answer is used: a quality outside 0 to 1, neither
// temperature nor pressure given, and a temperature or a pressure beyond the refrigerant's tables
// block naming the argument (W5594), the last two with the range the tables hold; the library is
// asked for that range only once it refused the state.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "calc/held_range.h"
#include "calc/slot_domain.h"
#include "calc/status.h"

namespace calc {

// The positions of the temperature, the pressure and the quality among the method's arguments.
struct SaturationSlots {
    int16_t temperature = 0, pressure = 1, quality = 2;
};

// The state asked: T or P given (the other below kNotGivenBelow), at quality X.
struct SaturationQuery {
    float T = 0, P = 0, X = 0;
};

// The answers of the library a saturation query reads: `atT` asked at T (the first the saturation
// pressure), `atP` asked under P (the first the saturation temperature).
struct SaturationProperties {
    std::span<const int32_t> atT, atP;
};

// Judges the query and, where it passes with one of T and P given, returns the library's answers
// (one per property asked, in order).  Nothing where it blocked (the status pair says so) or where
// both are given (nothing is asked).  `ask(property, T, P, X)`: the library's value, nothing where it
// refuses the state (IfAnswered); `heldTemperature()`: a saturation temperature every table holds,
// from which the range held is found.
template <class Ask, class HeldTemperature>
std::optional<std::array<double, 2>> AnswerSaturationState(const SaturationQuery& q,
                                                           const SaturationSlots& slots,
                                                           const SaturationProperties& properties, Ask ask,
                                                           HeldTemperature heldTemperature, int32_t& lngErr,
                                                           std::string& sErrMsg) {
    if (BlockValueOutsideDomain({slots.quality, 0, 1}, q.X, lngErr, sErrMsg)) return std::nullopt;
    constexpr double kNotGiven = kUnset;
    const bool tGiven = q.T >= kNotGivenBelow, pGiven = q.P >= kNotGivenBelow;
    if (tGiven && pGiven) return std::nullopt;
    // Every property of `list` at the state, or nothing where the library refuses one.
    const auto answers = [&](std::span<const int32_t> list, double T, double P) {
        std::optional<std::array<double, 2>> values{std::array<double, 2>{}};
        for (size_t i = 0; i < list.size() && i < 2; ++i) {
            const std::optional<double> v = ask(list[i], T, P, q.X);
            if (!v) return std::optional<std::array<double, 2>>{};
            (*values)[i] = *v;
        }
        return values;
    };
    const auto heldAt = [&](float T) {
        return T >= kNotGivenBelow && answers(properties.atT, T, kNotGiven).has_value();
    };
    const auto heldUnder = [&](float P) {
        return P > 0 && answers(properties.atP, kNotGiven, P).has_value();
    };
    const auto heldPressure = [&] {
        return static_cast<float>(ask(properties.atT[0], heldTemperature(), kNotGiven, q.X).value_or(0));
    };
    // Neither given: the temperature is named, with the range of saturation temperatures held.
    if (!tGiven && !pGiven) {
        BlockNotGiven(q.T, slots.temperature, kind::kTemperature, heldAt, heldTemperature, lngErr, sErrMsg);
        return std::nullopt;
    }
    if (tGiven) {
        if (auto values = answers(properties.atT, q.T, kNotGiven)) return values;
        BlockNotAnswered(q.T, slots.temperature, kind::kTemperature, heldAt, heldTemperature, lngErr,
                         sErrMsg);
    } else {
        if (q.P > 0)
            if (auto values = answers(properties.atP, kNotGiven, q.P)) return values;
        BlockNotAnswered(q.P, slots.pressure, kind::kPressure, heldUnder, heldPressure, lngErr, sErrMsg);
    }
    return std::nullopt;
}

// What Test_CAS answers, in the order of its result: the molar mass and the saturated liquid's and
// vapour's densities (the library's property codes).
inline constexpr std::array<int32_t, 3> kTestStateProperties = {16, 2, 3};

// The positions of Test_CAS's temperature and quality among the method's arguments.
struct TestStateSlots {
    int16_t temperature = 0, quality = 1;
};

// The state Test_CAS asks of a refrigerant (its molar mass and saturated densities, both modules): a
// given quality from the liquid's 0 to the vapour's 1, then a temperature at which the library answers
// all three, else the block naming it with the range it answers (a temperature not given among them),
// found by halving from heldTemperature().  `ask(property, T, P, X)` as for AnswerSaturationState.
// True when it blocked or failed.
template <class Ask, class HeldTemperature>
bool BlockTestStateNotHeld(float T, float X, const TestStateSlots& slots, Ask ask,
                           HeldTemperature heldTemperature, int32_t& lngErr, std::string& sErrMsg) {
    constexpr double kNotGiven = kUnset;
    if (X >= kNotGivenBelow && BlockValueOutsideDomain({slots.quality, 0, 1}, X, lngErr, sErrMsg))
        return true;
    const auto held = [&](float t) {
        for (int32_t property : kTestStateProperties)
            if (!ask(property, t, kNotGiven, X)) return false;
        return true;
    };
    if (std::isfinite(T) && T < kNotGivenBelow)
        return BlockNotGiven(T, slots.temperature, kind::kTemperature, held, heldTemperature, lngErr,
                             sErrMsg);
    return BlockNotAnswered(T, slots.temperature, kind::kTemperature, held, heldTemperature, lngErr, sErrMsg);
}

}  // namespace calc
