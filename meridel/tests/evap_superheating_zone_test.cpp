// DX evaporators whose superheating zone leaves the evaporation nothing to work with, with the
// arrays the evaporator window sends; both DX ratings block by a code, never with the library's
// invalid-property failure or a run-time error of the evaporation coefficients:
// - R1233zd(E) evaporating at a dew of -14.89 C (about 25 kPa) with its liquid entering at
//   134.78 C: the flow for 3.5 kW is large and its pressure drops leave the superheating zone's
//   inlet at some 300 Pa, below the lowest pressure of R1233zd(E)'s saturation table (603 Pa):
//   W5591, as where the drops put the start of the evaporation beyond the tables;
// - R1233zd(E) at a dew of 5.5 C with its liquid entering at 160 C (an inlet quality of about
//   0.97): in a try the superheating zone's duty reaches the try's capacity, which leaves the
//   evaporation a negative heat flux: W5593, with the zone's duty not below the capacity.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calc/status.h"
#include "evap_fixture.h"
#include "rated_cases.h"

namespace {

struct Case {
    const char* file;
    const char* code;
};

TEST(EvapSuperheatingZone, LeavingTheEvaporationNothingBlocksByACode) {
    const Case cases[] = {{"dx-superheat-inlet-below-tables.json", "W5591"},
                          {"dx-superheat-takes-whole-capacity.json", "W5593"}};
    for (const Case& k : cases) {
        const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + k.file);
        for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
            SCOPED_TRACE(std::string(k.file) + " " + method);
            const rated_cases::Rated r = rated_cases::RateCase(method, c);
            EXPECT_EQ(r.lngErr, calc::kBlocking) << r.sErrMsg;
            ASSERT_EQ(r.sErrMsg.substr(0, 6), std::string(k.code) + "_") << r.sErrMsg;
            EXPECT_EQ(r.sErrMsg.find("FLUXEN"), std::string::npos) << r.sErrMsg;
            if (std::string(k.code) == "W5593") {
                // "W5593_<zone duty>_<capacity>_41/": the duty not below the capacity, in W.
                const size_t a = r.sErrMsg.find('_', 6), b = r.sErrMsg.find('_', a + 1);
                const double duty = std::atof(r.sErrMsg.substr(6, a - 6).c_str());
                const double capacity = std::atof(r.sErrMsg.substr(a + 1, b - a - 1).c_str());
                EXPECT_GE(duty, capacity);
                EXPECT_GT(capacity, 0);
                EXPECT_EQ(r.sErrMsg.substr(b), "_41/");
            }
        }
    }
}

}  // namespace
