/*
 * Checks which record status counts as fatal and how the design temperature is rounded and held at
 * its lower limit.
 */
#include <gtest/gtest.h>

#include "calc/status.h"
#include "rating/design_temperature.h"
#include "rating/result_status.h"

namespace rating {
namespace {

TEST(ResultStatus, OnlyStatusTwoIsFatal) {
    frame::tResultRecord record;
    for (int16_t s : {-1, 0, 1, 2}) {
        record.iStatus = s;
        EXPECT_EQ(IsFatalResult(record), s == 2) << s;
    }
}

// Rounding goes to the nearest hundredth, not upwards: 55.004 gives 55.00 but 55.006 gives 55.01.
// An unset temperature gives 55.
TEST(DesignTemperature, TwoDecimalsAndAtLeastFiftyFive) {
    EXPECT_EQ(GetDesignTemperature(40), 55.0f);
    EXPECT_EQ(GetDesignTemperature(55), 55.0f);
    EXPECT_EQ(GetDesignTemperature(calc::kUnset), 55.0f);
    EXPECT_FLOAT_EQ(GetDesignTemperature(60.126f), 60.13f);
    EXPECT_FLOAT_EQ(GetDesignTemperature(55.004f), 55.0f);
    EXPECT_FLOAT_EQ(GetDesignTemperature(55.006f), 55.01f);
}

}  // namespace
}  // namespace rating
