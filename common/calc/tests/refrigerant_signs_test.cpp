#include "calc/refrigerant_signs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "negative_signs.h"

namespace {

// The superheat and the subcooling below 0, however little: each blocks with its code and writes
// the value apart from the limit 0 it is refused at (a value written "-0.00" would read as the
// limit), and the list restarts with that one item; 0, of either sign, and any value above pass
// and leave the status pair untouched.  The values come as the module's 32-bit input slots hold
// them.
TEST(RefrigerantSigns, AnyNegativeValueBlocksWrittenApartFromZero) {
    const float passing[] = {0.0f, -0.0f, 1e-30f, 0.004f, 5.0f};
    using Check = bool (*)(double, int32_t&, std::string&);
    const struct {
        const char* code;
        Check check;
    } checks[] = {{"W5010", calc::BlockNegativeSuperheat}, {"W5562", calc::BlockNegativeSubcooling}};
    for (const auto& check : checks) {
        for (float value : passing) {
            SCOPED_TRACE(std::string(check.code) + " " + std::to_string(value));
            int32_t lngErr = 7;
            std::string list = "W0070_2.00_1_0/";
            EXPECT_FALSE(check.check(value, lngErr, list));
            EXPECT_EQ(lngErr, 7);
            EXPECT_EQ(list, "W0070_2.00_1_0/");
        }
        for (const auto& n : sign_cases::kNegatives) {
            SCOPED_TRACE(std::string(check.code) + " " + std::to_string(n.value));
            int32_t lngErr = 7;
            std::string list = "W0070_2.00_1_0/";
            EXPECT_TRUE(check.check(n.value, lngErr, list));
            EXPECT_EQ(lngErr, calc::kBlocking);
            EXPECT_EQ(list, check.code + std::string(n.item));
        }
    }
}

}  // namespace
