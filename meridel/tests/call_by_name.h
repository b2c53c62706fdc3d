// One call of a calculation method by name with an input array and an output array of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "automation/create_object.h"

namespace meridel::test {

// The status pair and the output slots of one call by name.
struct Call {
    std::vector<double> out;
    int32_t lngErr = -1;
    std::string sErrMsg;
};

// The call with outSlots output slots holding `fill` and the message list holding sErrMsg before it.
inline Call CallByName(automation::Object& calc, const char* method, std::vector<double> in,
                       std::size_t outSlots, std::string sErrMsg = "", double fill = -7.0) {
    Call c;
    c.out.assign(outSlots, fill);
    c.sErrMsg = std::move(sErrMsg);
    calc.call(method, in, c.out, c.lngErr, c.sErrMsg);
    return c;
}

}  // namespace meridel::test
