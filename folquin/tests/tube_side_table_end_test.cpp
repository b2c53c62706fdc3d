// The hot end of the tube-side fluid's table as the ratings ask it of the fluid library, for every
// secondary fluid the library holds, against the hottest row of its reference table: 100 C for
// those of the condenser and desuperheater lists (the end these ratings have always used), 40 C
// for the salt and alcohol brines of the evaporator list.
#include <gtest/gtest.h>

#include <string>

#include "brine_table.h"
#include "declare.h"
#include "fluxen/fluxen.h"
#include "property_query.h"

namespace {

TEST(TubeSideTableEnd, HottestRowOfEverySecondaryFluid) {
    fluxen::LibraryObjects library = fluxen::CreateLibraryObjects();
    library.setting->SetPhysPropWorkingFolder(std::string(PROGRAM_DIR) + "veltrop/");
    folquin::gCalc = library.calculator;
    struct Case {
        int32_t code;
        const char* table;
        float percent;  // a tabulated concentration (sea water's is fixed at 3.5 %)
        double expected;
    };
    const Case cases[] = {
        {1, "Water", 0, 100}, {10001, "MITSW", 3.5f, 100}, {14, "MEG", 0, 100},  {14, "MEG", 25, 100},
        {14, "MEG", 60, 100}, {15, "MPG", 40, 100},        {15, "MPG", 60, 100}, {16, "MEA", 30, 40},
        {17, "MMA", 20, 40},  {18, "MCA", 20, 40},         {19, "MKA", 30, 40},  {20, "MKF", 40, 40},
        {21, "MNA", 15, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.percent));
        // As the module's fluid selection does: the table end found is kept per selection.
        folquin::SelectTubeSideFluid(c.code, c.percent);
        library.setting->SetPhysPropFluid(folquin::kTubeSide, c.code, c.percent);
        ASSERT_EQ(meridel::test::BrineTable(c.table, c.percent / 100.0).hottest(), c.expected);
        EXPECT_EQ(folquin::TubeSideTableEnd(20), c.expected);
        EXPECT_EQ(folquin::TubeSideTableEnd(30), c.expected);  // found again from another temperature
    }
    folquin::gCalc.reset();
}

}  // namespace
