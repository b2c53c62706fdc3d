// The cases of the JSON fixtures of the in-tube ratings: a case's fluid selections and arrays
// rated by name on a fresh module object, and the comparison with the warning list and output
// slots a table recorded.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "evap_fixture.h"
#include "json_cases.h"

namespace rated_cases {

// What a rating answers.
struct Rated {
    int32_t lngErr;
    std::string sErrMsg;
    std::vector<float> out;
};

// The rating `method` of a case: its fluid selections ([side, code, concentration]), sngIN and
// sngCheckValue (or the ones given).
inline Rated RateCase(const char* method, const json_cases::Value& c, std::vector<float> sngIN = {},
                      std::vector<float> sngCheckValue = {}) {
    evap_test::EvapWindow w;
    for (const auto& f : c["fluids"].items) {
        int16_t side = static_cast<int16_t>(f.items[0].number());
        w.o.call("SetFluid_CAS", static_cast<int32_t>(f.items[1].number()),
                 static_cast<float>(f.items[2].number()), side, w.lngErr, w.sErrMsg);
        if (w.lngErr != 0) return {w.lngErr, w.sErrMsg, {}};
    }
    w.Rate(method, sngIN.empty() ? c["sngIN"].floats() : std::move(sngIN),
           sngCheckValue.empty() ? c["sngCheckValue"].floats() : std::move(sngCheckValue));
    return {w.lngErr, w.sErrMsg, w.sngOUT};
}

// A rating that finished when the table was recorded gives its warning list and every output
// slot bit for bit.
inline void ExpectAsRecorded(const std::string& name, const Rated& r, const json_cases::Value& c) {
    ASSERT_EQ(r.lngErr, 0) << name << " " << r.sErrMsg;
    EXPECT_EQ(r.sErrMsg, c["sErrMsg"].text) << name;
    const auto expected = c["sngOUT"].floats();
    ASSERT_EQ(r.out.size(), expected.size()) << name;
    for (std::size_t s = 0; s < expected.size(); ++s)
        EXPECT_EQ(std::bit_cast<uint32_t>(r.out[s]), std::bit_cast<uint32_t>(expected[s]))
            << name << " " << s;
}

}  // namespace rated_cases
