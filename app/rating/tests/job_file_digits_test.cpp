// The job-file writer writes each kept Single with the digits its reader gives back exactly: seven
// where they do, else eight or nine, in each kind of number line.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "basic/number_text.h"
#include "basic/parse.h"
#include "rating/job_file.h"

namespace rating {
namespace {

// A table of one line of each number kind.
const JobFormat& NumberLines() {
    static const JobFormat format{
        "DIGITS", {{JobLineKind::Real}, {JobLineKind::RealOrEmpty}, {JobLineKind::RealOrMinusOne}}};
    return format;
}

bool AcceptAll(const std::string&) {
    return false;
}

// The Single a decimal text reads back as: the text as a Double, then as a Single.
float ReadBack(const std::string& text) {
    double d = 0;
    EXPECT_TRUE(basic::ParseDouble(text, d)) << text;
    return static_cast<float>(d);
}

struct DigitsCase {
    float kept;
    int extraDigits;  // beyond seven, that give the Single back
};

// Singles a step or a few beyond a round number, as a box keeps a value converted from another unit
// system: 44.504005 and 120.004005 C (44.50401 and 120.004 in seven digits), 3856312.75 Pa
// (3856313), 0.100000106 and 0.00043000001 (0.1000001 and 0.00043); and 44.50401 and 0.1 that seven
// digits give back.
const DigitsCase kCases[] = {
    {std::bit_cast<float>(std::bit_cast<uint32_t>(44.504f) + 1), 1},
    {std::bit_cast<float>(std::bit_cast<uint32_t>(120.004f) + 1), 2},
    {std::bit_cast<float>(std::bit_cast<uint32_t>(3856312.5f) + 1), 1},
    {std::bit_cast<float>(std::bit_cast<uint32_t>(0.1f) + 14), 2},
    {std::bit_cast<float>(std::bit_cast<uint32_t>(0.00043f) + 1), 1},
    {std::bit_cast<float>(std::bit_cast<uint32_t>(44.504f) + 2), 0},
    {0.1f, 0},
};

TEST(JobFileDigits, AKeptSingleIsWrittenWithTheDigitsThatGiveItBack) {
    for (const DigitsCase& c : kCases) {
        SCOPED_TRACE(basic::SingleText(c.kept, 2));
        // Seven digits give the Single back exactly where the case says so.
        ASSERT_EQ(ReadBack(basic::SingleText(c.kept)) == c.kept, c.extraDigits == 0);
        const std::vector<JobValue> values(3, JobValue::Number(c.kept));
        const std::string file = JobFileText(NumberLines(), "stamp", values);
        const std::string expected =
            c.extraDigits == 0 ? basic::SingleText(c.kept) : basic::SingleText(c.kept, c.extraDigits);
        EXPECT_EQ(file, "stamp\r\nDIGITS\r\n" + expected + "\r\n" + expected + "\r\n" + expected + "\r\n");

        const JobReadResult read = ParseJobFile(file, NumberLines(), AcceptAll);
        ASSERT_EQ(read.outcome, JobReadOutcome::Read);
        ASSERT_EQ(read.values.size(), 3u);
        for (const JobValue& value : read.values) {
            EXPECT_FALSE(value.empty);
            EXPECT_EQ(std::bit_cast<uint32_t>(static_cast<float>(value.number)),
                      std::bit_cast<uint32_t>(c.kept));
        }
    }
}

}  // namespace
}  // namespace rating
