#include "calc/status.h"
#include "calc/shown_limit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>

namespace {

using calc::AddWarning;
using calc::HandleError;

TEST(AddWarning, FormatsItems) {
    struct Case {
        std::string list, code;
        calc::WarningValue value, limit;
        int32_t kind;
        std::string expected;
    };
    const Case cases[] = {
        // the unset marker of a 32-bit float is written in exponent form
        {"", "W5577", -1e35f, -1e35f, 18, "W5577_-1E+35_-1E+35_18/"},
        // preformatted text goes in as it stands, behind the items already there
        {"W0032_1_2_18/", "W0500", "12.50", "10.00", 16, "W0032_1_2_18/W0500_12.50_10.00_16/"},
        // numbers in the general number format
        {"", "W0100", 0.1f, 2.5, 1, "W0100_0.1_2.5_1/"},
        {"", "W0101", int32_t{48}, 1.0e20, 18, "W0101_48_1E+20_18/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddWarning(c.list, c.code, c.value, c.limit, c.kind), c.expected) << c.code;
}

// A value and a limit, and the item they are written in.
struct ItemCase {
    calc::WarningValue value, limit;
    std::string expected;
};

TEST(AddWarning, TellsApartAValueAndALimitShownAlike) {
    const ItemCase cases[] = {
        // 0.3996 and 0.4 both read 0.40 with two decimals, and 0.400 with three
        {calc::Fixed2(0.3996), calc::Fixed2(0.4), "W0037_0.3996_0.4000_16/"},
        // told apart at three decimals (0.398 and 0.400), each written on to the digits that give
        // its own number: the program converts them to other units, where 0.398 m/s would mislead
        {calc::Fixed2(0.3977f), calc::Fixed2(0.4f), "W0037_0.3977_0.400_16/"},
        {calc::Fixed2(66.3614), calc::Fixed2(66.3608), "W0037_66.3614_66.3608_16/"},
        // a limit in the general number format keeps its text
        {calc::Fixed2(0.499), 0.5, "W0037_0.499_0.5_16/"},
        {calc::Fixed(17.96, 1), 18.0, "W0037_17.96_18_16/"},
        // a Single from its own digits
        {calc::Fixed2(0.3996f), calc::Fixed2(0.4f), "W0037_0.3996_0.4000_16/"},
        // texts that differ and read as one number: a negative zero, digits a 32-bit float does
        // not hold (1000000.01 and 1000000.03 both read 1000000)
        {calc::Fixed2(-0.001), calc::Fixed2(0.0), "W0037_-0.001_0.000_16/"},
        {calc::Fixed2(1000000.01), calc::Fixed2(1000000.033), "W0037_1000000.010_1000000.033_16/"},
        {calc::Fixed2(-0.001f), calc::Fixed2(0.0f), "W0037_-0.001_0.000_16/"},
        // values shown apart, equal values, text and numbers a 32-bit float cannot tell apart
        {calc::Fixed2(0.35), calc::Fixed2(0.4), "W0037_0.35_0.40_16/"},
        {calc::Fixed2(2.0), calc::Fixed2(2.0f), "W0037_2.00_2.00_16/"},
        {"0.40", "0.40", "W0037_0.40_0.40_16/"},
        {calc::Fixed2(0.4 + 1e-12), calc::Fixed2(0.4), "W0037_0.40_0.40_16/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddWarning("", "W0037", c.value, c.limit, 16), c.expected);
        int32_t lngErr = 0;
        std::string list;
        calc::Block(lngErr, list, "W0037", c.value, c.limit, 16);
        EXPECT_EQ(list, c.expected);
    }
}

// A negative number that its decimals show as zero, and a negative zero, read as the zero they
// show; told apart from a limit of zero, the sign comes back with the digits.
TEST(AddWarning, NoMinusSignOnAZero) {
    struct Case {
        calc::WarningValue value, limit;
        std::string expected;
    };
    const Case cases[] = {
        {calc::Fixed2(-0.001), calc::Fixed2(0.5), "W0037_0.00_0.50_16/"},
        {calc::Fixed(-0.0f, 1), calc::Fixed(0.5f, 1), "W0037_0.0_0.5_16/"},
        {-0.0, 1.5, "W0037_0_1.5_16/"},
        {calc::Scientific(-0.0), calc::Scientific(1e-5), "W0037_0.0E+00_1.0E-05_16/"},
        {calc::Fixed2(-0.004), calc::Fixed2(0.0), "W0037_-0.004_0.000_16/"},
        {calc::Fixed(-0.04, 1), calc::Fixed(0.0, 1), "W0037_-0.04_0.00_16/"},
    };
    for (const auto& c : cases) EXPECT_EQ(AddWarning("", "W0037", c.value, c.limit, 16), c.expected);
}

// The scientific form 0.0##E+00 widens by optional mantissa decimals.
TEST(AddWarning, ScientificValuesShownAlikeGetMoreDecimals) {
    struct Case {
        double value, limit;
        std::string expected;
    };
    const Case cases[] = {
        {5.1e-4, 5e-4, "W5518_5.1E-04_5.0E-04_22/"},
        {5.0002e-4, 5e-4, "W5518_5.0002E-04_5.0E-04_22/"},
        {4.3e-5, 4.3e-5, "W5518_4.3E-05_4.3E-05_22/"},
        {-2.5e-5, 0.0, "W5518_-2.5E-05_0.0E+00_22/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddWarning("", "W5518", calc::Scientific(c.value), calc::Scientific(c.limit), 22),
                  c.expected);
}

TEST(AddWarning, FirstItemOfACodeWins) {
    const std::string list = "W0032_1_2_18/W0500_3_4_16/";
    EXPECT_EQ(AddWarning(list, "W0032", 99.0f, 98.0f, 18), list);
    EXPECT_EQ(AddWarning(list, "W0500", "x", "y", 0), list);
}

TEST(HandleError, MapsFluidLibraryNumbers) {
    struct Case {
        int32_t number;
        int32_t lngErr;
        std::string text;
    };
    const Case cases[] = {
        {-2147220504, 1000, "[FLUXEN.DLL] Data could not be read from file Fl_data.bnr!"},
        {-2147220494, 1010, "[FLUXEN.DLL] Fl_data.bnr could not be opened!"},
        {-2147220484, 1020, "[FLUXEN.DLL] You try to get an invalid property!"},
        {-2147220474, 1030, "[FLUXEN.DLL] Fluid not set!"},
    };
    for (const auto& c : cases) {
        int32_t lngErr = 0;
        std::string sErrMsg = "W0032_1_2_18/";  // earlier warnings are replaced
        HandleError("CalculateTPref", {c.number, "library description"}, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, c.lngErr);
        EXPECT_EQ(sErrMsg, c.text + "\r\nCalculateTPref");
    }
}

TEST(HandleError, OtherNumbersKeepTheirOwnDescription) {
    struct Case {
        int32_t number;
        std::string description;
    };
    const Case cases[] = {
        {-2147221504 + 1001, "Some other library failure"},  // between the four: not one of them
        {-2147221504 + 1040, "Beyond the four"},
        {11, "Division by zero"},
        {-2147221231, "Class not found in type library"},
    };
    for (const auto& c : cases) {
        int32_t lngErr = 0;
        std::string sErrMsg = "W0032_1_2_18/";
        HandleError("Get_ALFAE", {c.number, c.description}, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, c.number);
        EXPECT_EQ(sErrMsg, c.description + "\r\nGet_ALFAE");
    }
}

TEST(Guarded, ClearsStatusAndCatchesFailures) {
    int32_t lngErr = 7;
    std::string sErrMsg = "W0032_1_2_18/";
    calc::Guarded("Works", lngErr, sErrMsg, [] {});
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(sErrMsg, "W0032_1_2_18/");

    calc::Guarded("Divides", lngErr, sErrMsg, [] { basic::raise(basic::err::DivisionByZero); });
    EXPECT_EQ(lngErr, 11);
    EXPECT_EQ(sErrMsg, "Division by zero\r\nDivides");
}

}  // namespace

namespace {

// The texts an item gives its two values, read back as the program reads them.
std::pair<float, float> ItemNumbers(const std::string& item) {
    const size_t a = item.find('_'), b = item.find('_', a + 1), c = item.find('_', b + 1);
    return {std::stof(item.substr(a + 1, b - a - 1)), std::stof(item.substr(b + 1, c - b - 1))};
}

}  // namespace

// Told apart, two values are never written alike again by the digits of their own numbers: a pair
// whose seven digits read as one number keeps the decimals that first told it apart.
TEST(AddWarning, ValuesToldApartStayApart) {
    const ItemCase cases[] = {
        // both 3.499995 in their own seven digits; apart at five decimals
        {calc::Fixed2(3.4999952), calc::Fixed2(3.49999475), "W0830_3.50000_3.49999_1/"},
        // two 32-bit steps apart: 16.951648712158203 and 16.951650619506836 are 16.95165 as Singles
        {calc::Fixed2(16.951648712158203), calc::Fixed2(16.951650619506836), "W0830_16.9516_16.9517_1/"},
    };
    for (const auto& c : cases) EXPECT_EQ(AddWarning("", "W0830", c.value, c.limit, 1), c.expected);
}

// Two neighbouring 32-bit floats are told apart however many digits that takes: in their plain
// form (0.0189999975 and 0.0189999994, both 0.019 in seven digits) and written from their own
// numbers with no decimals (603.0000610 and 603.0001221, alike up to four more decimals).
TEST(AddWarning, NeighbouringSinglesToldApart) {
    const float hole = std::nextafter(0.019f, 0.0f);
    const double low = std::nextafter(603.0f, 1e9f),
                 high = std::nextafter(std::nextafter(603.0f, 1e9f), 1e9f);
    const ItemCase cases[] = {
        {hole, 0.019f, "W5544_0.018999998_0.018999999_11/"},
        {calc::Fixed(low, 0), calc::Fixed(high, 0), "W5544_603.00006_603.00012_11/"},
    };
    for (const auto& c : cases) EXPECT_EQ(AddWarning("", "W5544", c.value, c.limit, 11), c.expected);
}

// Two Singles with fixed decimals whose own seven-digit texts are one (101.062004 and 101.061966,
// both 101.062; -0.00400000019 and -0.00399999972, both -0.004; 7.00000048 and 7, both 7) are
// written from their exact values, which tell them apart: R134a condensing a step above its
// critical temperature as folquin judges it.  Singles whose seven digits differ (101.0625 and
// 101.0615) keep the texts of those digits, and one Single twice its two decimals.
TEST(AddWarning, FixedSinglesOfOneSevenDigitTextToldApart) {
    const ItemCase cases[] = {
        {calc::Fixed(101.062006f, 2), calc::Fixed(101.061967f, 2), "W5830_101.06200_101.06197_1/"},
        {calc::Fixed(-0.0039999997f, 2), calc::Fixed(-0.0040000002f, 2),
         "W5830_-0.0039999997_-0.0040000002_1/"},
        {calc::Fixed(std::nextafter(7.0f, 8.0f), 2), calc::Fixed(7.0f, 2), "W5830_7.0000005_7.0000000_1/"},
        {calc::Fixed(101.0625f, 2), calc::Fixed(101.0615f, 2), "W5830_101.0625_101.0615_1/"},
        {calc::Fixed(101.062f, 2), calc::Fixed(101.062f, 2), "W5830_101.06_101.06_1/"},
    };
    for (const auto& c : cases) EXPECT_EQ(AddWarning("", "W5830", c.value, c.limit, 1), c.expected);
}

// A drawn set of pairs of nearby doubles shown alike with two decimals: where some count of up to
// four more decimals writes them as two 32-bit floats, the item's texts read as two numbers in the
// order of the values; a widening never writes alike two values it found apart.
TEST(AddWarning, DrawnPairsToldApartReadApartInOrder) {
    std::mt19937_64 draw(20261214);
    std::uniform_real_distribution<double> base(-50.0, 150.0);
    std::uniform_int_distribution<int> steps(1, 40);
    const auto readsApart = [](double a, double b, int decimals) {
        return static_cast<float>(std::stod(calc::WarningValue(calc::Fixed(a, decimals)).text())) !=
               static_cast<float>(std::stod(calc::WarningValue(calc::Fixed(b, decimals)).text()));
    };
    int toldApart = 0;
    for (int i = 0; i < 20000; ++i) {
        const double a = base(draw);
        double b = a;
        for (int k = steps(draw); k > 0; --k) b = std::nextafter(static_cast<float>(b), 1e9f);
        bool apartWithMore = false;
        for (int decimals = 3; decimals <= 6; ++decimals)
            apartWithMore = apartWithMore || readsApart(a, b, decimals);
        if (readsApart(a, b, 2) || !apartWithMore) continue;
        ++toldApart;
        const std::string item = AddWarning("", "W0830", calc::Fixed2(a), calc::Fixed2(b), 1);
        const auto [x, y] = ItemNumbers(item);
        EXPECT_LT(x, y) << item << " from " << a << " and " << b;
    }
    EXPECT_GT(toldApart, 1000);
}

// A value or a limit that is not a finite number gets its item with the texts it has, never a
// failure: there is no number to tell apart.
TEST(AddWarning, NonFiniteValuesKeepTheirTexts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const calc::WarningValue values[] = {calc::Fixed2(nan),       calc::Fixed2(inf),       calc::Fixed2(-inf),
                                         static_cast<float>(nan), static_cast<float>(inf), nan,
                                         calc::Scientific(inf)};
    for (const auto& value : values)
        for (const auto& limit : {calc::WarningValue(calc::Fixed2(2.0)), value}) {
            std::string item;
            ASSERT_NO_THROW(item = AddWarning("", "W0830", value, limit, 1)) << value.text();
            EXPECT_EQ(item, "W0830_" + value.text() + "_" + limit.text() + "_1/");
            int32_t lngErr = 0;
            std::string list;
            ASSERT_NO_THROW(calc::Block(lngErr, list, "W5830", value, limit, 1));
            EXPECT_EQ(lngErr, calc::kBlocking);
        }
}

// The one rule of the limit checks: beyond the limit only where the item writes the value and the
// limit apart; a limit that is itself refused fails at it too.
TEST(Beyond, JudgesAsTheItemWritesTheValues) {
    const float aStepBelow06 = std::nextafter(0.6f, 0.0f);
    struct Case {
        const char* what;
        bool failed;
        calc::WarningValue value, limit;
        calc::AtLimit atLimit;
        bool beyond;
    };
    const Case cases[] = {
        {"passed on the numbers", false, calc::Fixed2(0.3), calc::Fixed2(0.6), calc::AtLimit::Passes, false},
        {"4e-7 below, written 0.60", true, calc::Fixed2(0.6 - 4e-7), calc::Fixed2(0.6), calc::AtLimit::Passes,
         false},
        {"a float step below, written 0.60", true, calc::Fixed2(aStepBelow06), calc::Fixed2(0.6f),
         calc::AtLimit::Passes, false},
        {"0.006 below, written 0.59", true, calc::Fixed2(0.594), calc::Fixed2(0.6), calc::AtLimit::Passes,
         true},
        {"L - 0.004 K", true, calc::Fixed2(4.996), calc::Fixed2(5.0), calc::AtLimit::Passes, false},
        {"L - 0.006 K", true, calc::Fixed2(4.994), calc::Fixed2(5.0), calc::AtLimit::Passes, true},
        {"a Single one step above, seven digits alike", true, std::nextafter(0.0002777778f, 1.0f),
         0.0002777778f, calc::AtLimit::Passes, false},
        {"a Single five steps above, seven digits apart", true, 0.0002777781f, 0.0002777778f,
         calc::AtLimit::Passes, true},
        {"a refused limit written alike", true, calc::Fixed2(20.001), calc::Fixed2(20.0),
         calc::AtLimit::Fails, true},
        {"a refused limit, passed on the numbers", false, calc::Fixed2(20.001), calc::Fixed2(20.0),
         calc::AtLimit::Fails, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc::Beyond(c.failed, c.value, c.limit, c.atLimit), c.beyond) << c.what;
        int32_t lngErr = 0;
        std::string list;
        EXPECT_EQ(calc::BlockBeyond(c.failed, lngErr, list, "W5023", c.value, c.limit, 16, c.atLimit),
                  c.beyond)
            << c.what;
        EXPECT_EQ(lngErr, c.beyond ? calc::kBlocking : 0) << c.what;
        const bool warns = c.beyond && c.atLimit == calc::AtLimit::Passes;
        std::string warnings = "W0070_2.00_1_0/";
        EXPECT_EQ(calc::WarnedBeyond(c.failed && c.atLimit == calc::AtLimit::Passes, warnings, "W0037",
                                     c.value, c.limit, 16),
                  warns)
            << c.what;
        std::string quiet = "W0070_2.00_1_0/";
        calc::WarnBeyond(c.failed && c.atLimit == calc::AtLimit::Passes, quiet, "W0037", c.value, c.limit,
                         16);
        EXPECT_EQ(quiet, warnings) << c.what;
        EXPECT_EQ(quiet.find("W0037") != std::string::npos, warns) << c.what;
    }
}

// Two values are told apart without their texts only where the texts differ: drawn pairs of both
// fixed forms, at every magnitude from 1e-3 to 1e8 and 0 to 6 decimals, around the distance that
// decides (a unit of the last decimal plus a unit of the seventh digit).
TEST(WrittenApart, AgreesWithTheTexts) {
    std::mt19937_64 draw(7734415);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int apart = 0, alike = 0;
    for (int i = 0; i < 40000; ++i) {
        const int decimals = static_cast<int>(draw() % 7);
        const double magnitude = std::pow(10.0, -3.0 + 11.0 * unit(draw)) * (draw() % 2 ? 1 : -1);
        const double hidden = std::pow(10.0, -decimals) + 1e-6 * std::fabs(magnitude);
        const double other = magnitude + (unit(draw) * 2.4 - 1.2) * hidden;
        const bool single = draw() % 2;
        const calc::WarningValue a =
            single ? calc::Fixed(static_cast<float>(magnitude), decimals) : calc::Fixed(magnitude, decimals);
        const calc::WarningValue b =
            single ? calc::Fixed(static_cast<float>(other), decimals) : calc::Fixed(other, decimals);
        const bool textsDiffer = calc::WarningValue(a).text() != calc::WarningValue(b).text();
        ASSERT_EQ(calc::WrittenApart(a, b), textsDiffer)
            << a.text() << " " << b.text() << " (" << magnitude << ", " << other << ")";
        (textsDiffer ? apart : alike) += 1;
    }
    // Both verdicts were met many times: the draws straddle the deciding distance.
    EXPECT_GT(apart, 10000);
    EXPECT_GT(alike, 1000);
}
