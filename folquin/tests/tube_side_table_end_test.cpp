// The hot end of the tube-side fluid's table as the ratings ask it of the fluid library, for every
// secondary fluid the library holds, against the hottest row of its reference table: 100 C for
// those of the condenser and desuperheater lists (the end these ratings have always used), 40 C
// for the salt and alcohol brines of the evaporator list.  The end is the table's whatever the
// library answered or refused last and however the selections follow one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/run_error.h"
#include "brine_table.h"
#include "declare.h"
#include "fluxen/fluxen.h"
#include "property_query.h"

namespace {

struct Case {
    int32_t code;
    const char* table;
    float percent;  // a tabulated concentration (sea water's is fixed at 3.5 %)
    double expected;
};

const Case kCases[] = {
    {1, "Water", 0, 100}, {10001, "MITSW", 3.5f, 100}, {14, "MEG", 0, 100},  {14, "MEG", 25, 100},
    {14, "MEG", 60, 100}, {15, "MPG", 40, 100},        {15, "MPG", 60, 100}, {16, "MEA", 30, 40},
    {17, "MMA", 20, 40},  {18, "MCA", 20, 40},         {19, "MKA", 30, 40},  {20, "MKF", 40, 40},
    {21, "MNA", 15, 40},
};

// Whether the library gives the tube-side fluid's density at T.
bool Answers(float T) {
    try {
        folquin::GP(folquin::prop::RhoLiq, T, folquin::kNotGiven, 0, folquin::kTubeSide);
        return true;
    } catch (const basic::RunError&) {
        return false;
    }
}

TEST(TubeSideTableEnd, HottestRowOfEverySecondaryFluid) {
    fluxen::LibraryObjects library = fluxen::CreateLibraryObjects();
    library.setting->SetPhysPropWorkingFolder(std::string(PROGRAM_DIR) + "veltrop/");
    folquin::gCalc = library.calculator;
    // The cases in turn, then backwards: no selection's end stays behind for the next.
    std::vector<Case> order(std::begin(kCases), std::end(kCases));
    order.insert(order.end(), std::rbegin(kCases), std::rend(kCases));
    for (const Case& c : order) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.percent));
        library.setting->SetPhysPropFluid(folquin::kTubeSide, c.code, c.percent);
        ASSERT_EQ(meridel::test::BrineTable(c.table, c.percent / 100.0).hottest(), c.expected);
        // After an answer inside the table, a refusal beyond its end and one below its freezing
        // point, as a rating may have met them.
        for (const float asked : {20.0f, 150.0f, -60.0f}) {
            SCOPED_TRACE("after the library was asked at " + std::to_string(asked));
            ASSERT_EQ(Answers(asked), asked == 20.0f);
            EXPECT_EQ(folquin::TubeSideTableEnd(), c.expected);
        }
        // The end is where the answers stop: within the library's millikelvin beyond the row.
        EXPECT_TRUE(Answers(static_cast<float>(c.expected + 0.0008)));
        EXPECT_FALSE(Answers(static_cast<float>(c.expected + 0.0012)));
    }
    folquin::gCalc.reset();
}

}  // namespace
