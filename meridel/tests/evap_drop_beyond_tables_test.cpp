// A DX evaporator whose refrigerant flow the tubes cannot carry: R1233zd(E) evaporating at a dew
// of -14.89 C (about 25 kPa) with its liquid entering at 134.78 C, so that the flow for 3.5 kW is
// large and its pressure drops leave the superheating zone's inlet at some 300 Pa, below the
// lowest pressure of R1233zd(E)'s saturation table (603 Pa).  Both DX ratings block with the
// in-tube ratings' W5543 (the tubes cannot carry the refrigerant flow of the heat flow), as the
// heat-pump condenser does for a drop that leaves no refrigerant state, never with the library's
// invalid-property failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/status.h"
#include "evap_fixture.h"
#include "rated_cases.h"

namespace {

TEST(EvapDropBeyondTables, SuperheatingInletBelowTheSaturationTableBlocksWithW5543) {
    const auto c =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-superheat-inlet-below-tables.json");
    for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
        SCOPED_TRACE(method);
        const rated_cases::Rated r = rated_cases::RateCase(method, c);
        EXPECT_EQ(r.lngErr, calc::kBlocking) << r.sErrMsg;
        EXPECT_NE(r.sErrMsg.find("W5543_"), std::string::npos) << r.sErrMsg;
        EXPECT_EQ(r.sErrMsg.find("FLUXEN"), std::string::npos) << r.sErrMsg;
    }
}

}  // namespace
