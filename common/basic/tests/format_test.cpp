#include "basic/format.h"
#include "basic/format_shown.h"

#include <gtest/gtest.h>

#include "basic/run_error.h"
#include "error_of.h"

namespace basic {
namespace {

// A number, a pattern and the text the pattern makes of it.
struct PatternCase {
    double x;
    const char* pattern;
    const char* text;
};

// Each case's text as `format` writes it, named `name` in a failure.
template <class Format, size_t N>
void ExpectTexts(const PatternCase (&cases)[N], const char* name, Format format) {
    for (const PatternCase& c : cases)
        EXPECT_EQ(format(c.x, c.pattern), c.text) << name << "(" << c.x << ", \"" << c.pattern << "\")";
}

TEST(Format, DoublePatterns) {
    const PatternCase cases[] = {
        {2000, "0", "2000"},
        {2.5, "0", "3"},  // halves away from zero, unlike Round
        {-2.5, "0", "-3"},
        {0.4, "0", "0"},
        {250.2, "0.0", "250.2"},
        {25.5, "0.00", "25.50"},
        {1234.5678, "0.00", "1234.57"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},  // decimal value 2.675, not the binary 2.67499999...
        {1.005, "0.00", "1.01"},
        {0.005, "0.00", "0.01"},
        {0.0049, "0.00", "0.00"},
        {0.0000001, "0.00", "0.00"},
        {-0.001, "0.00", "-0.00"},  // the sign stays although the digits round to zero
        {-0.0, "0.00", "0.00"},
        {9.999, "0.00", "10.00"},
        {0, "0.000", "0.000"},
        {0.5, "0.000", "0.500"},
        {-0.5, "0.000", "-0.500"},
        {1.23456, "0.0000", "1.2346"},
        {1.2, "0.00#", "1.20"},
        {1.2345, "0.00#", "1.235"},
        {1.2, "0.#", "1.2"},
        {5, "0.#", "5."},  // the point stays when no optional decimal is left
        {5, "00", "05"},
        {5.5, "#", "6"},
        {0.4, "#", ""},
        {0.5, "#.00", ".50"},
        {1e20, "0", "100000000000000000000"},
        {12345, "0.0##E+00", "1.235E+04"},
        {0.5, "0.0##E+00", "5.0E-01"},
        {0, "0.0##E+00", "0.0E+00"},
        {-1e35, "0.0##E+00", "-1.0E+35"},
        {9.99996, "0.0##E+00", "1.0E+01"},
        {0.00123, "0.0##E+00", "1.23E-03"},
        {1.23456e100, "0.0##E+00", "1.235E+100"},
        {0.05, "0.00E+00", "5.00E-02"},
        {12345, "0.00E-00", "1.23E04"},
        {0.05, "0.00E-00", "5.00E-02"},
        {3.5, "", "3.5"},  // an empty pattern gives the general text
    };
    ExpectTexts(cases, "Format", [](double x, const char* pattern) { return Format(x, pattern); });
}

TEST(Format, SingleIsRoundedFromItsOwnSevenDigitText) {
    // 2.675f is 2.67499995... in binary; its text as a Single is 2.675.
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(static_cast<double>(2.675f), "0.00"), "2.67");
    EXPECT_EQ(Format(7.99f, "0.00"), "7.99");
    EXPECT_EQ(Format(-1e35f, "0.0##E+00"), "-1.0E+35");
    EXPECT_EQ(Format(0.1f, ""), "0.1");
}

TEST(Format, ShownWithoutASignOnAZero) {
    const PatternCase cases[] = {
        {-0.001, "0.00", "0.00"},      // Format writes "-0.00"
        {-0.0049999, "0.00", "0.00"},  // the largest that rounds to zero
        {-0.005, "0.00", "-0.01"},     // a half goes away from zero: not a zero
        {-0.04, "0.0", "0.0"},
        {-0.4, "0", "0"},
        {-0.0, "0.00", "0.00"},
        {-1e-9, "0.00E+00", "-1.00E-09"},
        {-1e-300, "0.0##E+00", "-1.0E-300"},
        {-1234.5, "0.00", "-1234.50"},
        {-1e35, "0.0##E+00", "-1.0E+35"},
        {-0.001, "", "-0.001"},  // the general text has no zero to hide the sign
    };
    ExpectTexts(cases, "FormatShown", [](double x, const char* pattern) { return FormatShown(x, pattern); });
    EXPECT_EQ(FormatShown(-0.001f, "0.00"), "0.00");
    EXPECT_EQ(FormatShown(-2.675f, "0.00"), "-2.68");  // from the Single's own text, as Format
}

TEST(Format, IntegersFormatAsDoubles) {
    EXPECT_EQ(Format(8, "0.00"), "8.00");
    EXPECT_EQ(Format(-12L, "0"), "-12");
}

TEST(Format, UnknownPatternIsAnInvalidCall) {
    for (const char* pattern : {"abc", "0,000", "#,##0", "0%", "0.0E", "0.0E+", "0.0E00", "00.0E+00", "0.#0",
                                "0.00 kW", ".", "0..0"}) {
        EXPECT_EQ(test::errorOf([&] { Format(1.5, pattern); }), err::InvalidCall) << pattern;
    }
}

}  // namespace
}  // namespace basic
