#include "rating/warning_classes.h"
#include "condenser/condenser_tables.h"

#include <gtest/gtest.h>

namespace rating {
namespace {

using condenser::CondenserStopCodes;

const std::vector<std::string> kCustomer = {"W0010", "W0830"};

struct Case {
    int32_t lngErr;
    std::string list;
    int16_t expected;
};

TEST(ClassifyWarningCode, StatusFromStatusPairAndLists) {
    const Case cases[] = {
        {0, "", status::kClean},
        {500000, "", status::kBlocked},
        {500000, "W5034_1_2_18", status::kBlocked},  // blocking, not a stop code
        {500000, "W0010_1_2_18/W5835_-1E+35_-1E+35_18/", status::kStop},
        {1000, "Fluid library failure", status::kBlocked},  // no stop code in an error text
        {0, "W5022_1_2_18", status::kClean},                // stop codes only count with lngErr
        {0, "W0830_1_2_18", status::kCustomer},
        {0, "W0999_W0010_2_18", status::kCustomer},        // anywhere in the text, values too
        {0, "w0830_1_2_18", status::kClean},               // letter case counts
        {0, "W0001_1_2_W083", status::kClean},             // a code cut short by the list's end
        {500000, "W0001_1_2_W0830/W5835", status::kStop},  // the last code at the list's end
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyWarningCode(c.lngErr, c.list, CondenserStopCodes(), kCustomer), c.expected)
            << c.lngErr << " " << c.list;
}

TEST(ClassifyWarningCode, EmptyEntryOfACustomerListMatchesNothing) {
    EXPECT_EQ(ClassifyWarningCode(0, "W0001_1_2_3", CondenserStopCodes(), {""}), status::kClean);
}

TEST(ClassifyWarningCode, CondenserStopCodesInOrder) {
    ASSERT_EQ(CondenserStopCodes().size(), 11u);
    EXPECT_EQ(CondenserStopCodes().front(), "W5001");
    EXPECT_EQ(CondenserStopCodes().back(), "W5835");
}

}  // namespace
}  // namespace rating
