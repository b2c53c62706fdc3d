// The end of a fluid's property table, found from the fluid-property library by asking it: the
// library answers a temperature inside the table and refuses one beyond it.
#pragma once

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

}  // namespace calc
