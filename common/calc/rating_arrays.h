// The arrays and the status pair of one rating, as the rating engines of both modules read and
// write them: reading an index the caller did not supply raises Subscript out of range; a result
// that is not a finite Single raises Overflow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "basic/checked.h"

namespace calc {

class RatingArrays {
  public:
    RatingArrays(const std::vector<float>& sngIN, const std::vector<float>& sngCheckValue,
                 std::vector<float>& sngOUT, int32_t& lngErr, std::string& sErrMsg)
        : in_(sngIN), cv_(sngCheckValue), out_(sngOUT), lngErr(lngErr), sErrMsg(sErrMsg) {}

  protected:
    double In(int slot) const { return basic::At(in_, slot); }
    float Cv(int slot) const { return basic::At(cv_, slot); }
    void Out(int slot, double value) { basic::At(out_, slot) = basic::ToSingle(value); }
    float OutValue(int slot) const { return basic::At(out_, slot); }
    bool Ok() const { return lngErr <= 0; }

    const std::vector<float>& in_;
    const std::vector<float>& cv_;
    std::vector<float>& out_;
    int32_t& lngErr;
    std::string& sErrMsg;
};

}  // namespace calc
