// The box checks of the rating windows tried on a table of changes to complete inputs: each case
// says what the check then answers, its message ("" for none) and the box it puts the focus on
// (-1 for none).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace ratingtest {

template <class Data>
struct BoxCheckCase {
    const char* what;
    std::function<void(Data&)> change;
    std::string message;
    int focus;
};

// Every case on a fresh copy of the complete inputs: the verdict's message and focus as the case
// says; the inputs pass when the case expects no message, unless `refused` says a silent refusal.
template <class Data, class Check>
void ExpectBoxChecks(
    const std::vector<BoxCheckCase<Data>>& cases, const Data& complete, Check check,
    const std::type_identity_t<std::function<bool(const BoxCheckCase<Data>&)>>& refused = nullptr) {
    for (const BoxCheckCase<Data>& c : cases) {
        Data d = complete;
        c.change(d);
        const auto v = check(d);
        EXPECT_EQ(v.ok, c.message.empty() && !(refused && refused(c))) << c.what;
        EXPECT_EQ(v.message, c.message) << c.what;
        EXPECT_EQ(v.focusBox, c.focus) << c.what;
    }
}

// The verdict of `check` on the complete inputs `d` shown in the unit system `units` and changed by
// `change`.
template <class Data, class Check>
auto VerdictInUnits(Data d, int16_t units, const std::function<void(Data&)>& change, Check check) {
    d.unitSystem = units;
    change(d);
    return check(d);
}

// The fouling factors below the minimum 2E-5 m2 K/W that a fouling box writes 0.20 (x 10000) in SI,
// as the minimum, and the minimum itself: the advice `advice(data)` of a window's check gives none
// for any of them in any unit system (0, 1, 2), the data's factor and unit system set through
// `set(data, factor, units)`, its minimum 2E-5.
template <class Data, class Set, class Advice>
void ExpectNoAdviceWrittenAtTheMinimum(Data d, const Set& set, const Advice& advice) {
    for (float fouling : {0.0000199f, 0.00001996f, 0.00002f})
        for (int16_t units : {0, 1, 2}) {
            set(d, fouling, units);
            EXPECT_EQ(advice(d), "") << fouling << " in system " << units;
        }
}

}  // namespace ratingtest
