// The end of a fluid's property table, found from the fluid-property library by asking it: the
// library answers a temperature inside the table and refuses one beyond it.
#pragma once

#include <cmath>
#include <numeric>

namespace calc {

// The last temperature the library answers on the way from `held`, which it answers, to
// `refused`, which it refuses (hotter or colder); answers(T) tells whether the library gives the
// property at T.  The library takes temperatures as singles: the interval is halved until its
// ends are neighbouring singles, and the one answered is returned.  `refused` itself is returned
// when it is answered after all.
template <class Answers>
float LastAnswered(float held, float refused, Answers answers) {
    if (answers(refused)) return refused;
    for (;;) {
        const float mid = std::midpoint(held, refused);
        if (mid == held || mid == refused) return held;
        (answers(mid) ? held : refused) = mid;
    }
}

// Far beyond the hot end of every fluid table of the library (degrees C).
inline constexpr float kBeyondEveryTable = 1000;

// The hot end of a secondary fluid's table (degrees C), given a temperature `held` the table
// holds.  The tables end at a whole degree and the library answers up to a millikelvin (its
// tolerance) beyond the last row: the hottest temperature answered, rounded down to a hundredth,
// is the last row's.
template <class Answers>
double HotTableEnd(float held, Answers answers) {
    const double hottest = LastAnswered(held, kBeyondEveryTable, answers);
    return std::floor(hottest * 100.0) / 100.0;
}

}  // namespace calc
