// An iteration's pass history written by its passes: H({10, 20}) has pass 1 at 10 and pass 2 at
// 20 (element 0, not used, is 0).  For the tests of both modules' iteration aids.
#pragma once

#include <initializer_list>

#include "calc/bracket_search.h"

namespace calc_test {

inline calc::PassHistory H(std::initializer_list<double> passes) {
    calc::PassHistory h{0.0};
    h.insert(h.end(), passes);
    return h;
}

}  // namespace calc_test
