// The end of a fluid's property table, found from the fluid-property library by asking it: the
// library answers a temperature inside the table and refuses one beyond it.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "basic/run_error.h"
#include "fluxen/fluxen.h"

namespace calc {

// What `query` gets from the library where it holds the state asked, nothing where it refuses it
// (its invalid-property failure); any other failure is raised on.  Always inlined: ratings ask
// through it in their inner loops (a wall temperature's viscosity), where a call of its own costs.
template <class Query>
[[gnu::always_inline]] inline std::optional<double> IfAnswered(Query query) {
    try {
        return query();
    } catch (const basic::RunError& e) {
        if (e.number() != fluxen::errc::InvalidProperty) throw;
        return std::nullopt;
    }
}

// query(T) where the library holds T; where it refuses a T hotter than the end of the table
// (`end()`, asked only then), query at that end, where the fluid still has values.  Any other
// failure, and a refusal at or below the end, is raised on.  A query the library answers costs
// what it costs without this.
template <class Query, class End>
double AtTheEndBeyondIt(double T, Query query, End end) {
    try {
        return query(T);
    } catch (const basic::RunError& e) {
        if (e.number() != fluxen::errc::InvalidProperty) throw;
        const double last = end();
        if (!(T > last)) throw;
        return query(last);
    }
}

// The last temperature the library answers on the way from `held`, which it answers, to
// `refused`, which it refuses (hotter or colder); answers(T) tells whether the library gives the
// property at T.  The library takes temperatures as singles: the interval is halved until its
// ends are neighbouring singles, and the one answered is returned.  `refused` itself is returned
// when it is answered after all.  An infinite end stands for the largest single of its sign, so
// that the end found is the table's own and answers is never asked a value that is not a finite
// number; no way leads from or to a NaN: NaN is returned, nothing asked.
template <class Answers>
float LastAnswered(float held, float refused, Answers answers) {
    if (std::isnan(held) || std::isnan(refused)) return std::numeric_limits<float>::quiet_NaN();
    constexpr float kLargest = std::numeric_limits<float>::max();
    held = std::clamp(held, -kLargest, kLargest);
    refused = std::clamp(refused, -kLargest, kLargest);
    if (answers(refused)) return refused;
    for (;;) {
        const float mid = std::midpoint(held, refused);
        if (mid == held || mid == refused) return held;
        (answers(mid) ? held : refused) = mid;
    }
}

}  // namespace calc
