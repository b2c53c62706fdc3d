#include "calc/table_end.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "basic/run_error.h"

namespace {

// A library that answers up to a millikelvin beyond a table ending at 100 C (and from -20 C up),
// as the fluid library's tolerance lets it.
bool Answers(float T) {
    return T >= -20.001 && T <= 100.001;
}

TEST(TableEnd, LastAnsweredIsTheAnsweredNeighbourOfTheFirstRefusedSingle) {
    int asked = 0;
    const auto counting = [&](float T) { return ++asked, Answers(T); };
    const float hot = calc::LastAnswered(20.0f, 1000.0f, counting);
    EXPECT_TRUE(Answers(hot));
    EXPECT_FALSE(Answers(std::nextafter(hot, 1000.0f)));
    EXPECT_NEAR(hot, 100.001, 1e-5);
    EXPECT_LT(asked, 40);
    // Towards the cold end the same.
    const float cold = calc::LastAnswered(20.0f, -100.0f, Answers);
    EXPECT_TRUE(Answers(cold));
    EXPECT_FALSE(Answers(std::nextafter(cold, -100.0f)));
    // A `refused` end that is answered after all is the answer.
    EXPECT_EQ(calc::LastAnswered(20.0f, 50.0f, Answers), 50.0f);
}

// A non-finite end never reaches the library and never hangs the search: an infinite end finds the
// table's own end on its side (100.001 and -20.001 C, not the held temperature), a NaN at either
// end gives NaN without a question.
TEST(TableEnd, LastAnsweredReturnsForEveryEnd) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float held, refused;
        double end;  // NaN: NaN expected
        int mostAsked;
    } cases[] = {
        {20, inf, 100.001, 200}, {20, -inf, -20.001, 200}, {20, nan, NAN, 0},
        {nan, 1000, NAN, 0},     {nan, nan, NAN, 0},       {-inf, 50, 50, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " -> " + std::to_string(c.refused));
        int asked = 0;
        bool askedNonFinite = false;
        // A search that would never end is stopped at a thousand questions.
        struct Endless {};
        float end = 0;
        try {
            end = calc::LastAnswered(c.held, c.refused, [&](float T) {
                if (++asked > 1000) throw Endless{};
                askedNonFinite = askedNonFinite || !std::isfinite(T);
                return Answers(T);
            });
        } catch (Endless) {
            ADD_FAILURE() << "the search does not end";
            continue;
        }
        EXPECT_FALSE(askedNonFinite);
        EXPECT_LE(asked, c.mostAsked);
        if (std::isnan(c.end)) {
            EXPECT_TRUE(std::isnan(end));
        } else {
            EXPECT_NEAR(end, c.end, 1e-5);
        }
    }
}

// A property asked through AtTheEndBeyondIt of the library above, 2 T where it answers: the answer
// at T inside, the answer at the end (asked only then) beyond it, the library's own failure below
// the table and any other failure as raised.
TEST(TableEnd, BeyondTheHotEndTheEndStandsIn) {
    int endAsked = 0;
    const auto end = [&] { return ++endAsked, 100.0; };
    const auto property = [](double T) {
        if (!Answers(static_cast<float>(T))) basic::raise(fluxen::errc::InvalidProperty);
        return 2 * T;
    };
    EXPECT_EQ(calc::AtTheEndBeyondIt(60, property, end), 120);
    EXPECT_EQ(endAsked, 0);
    EXPECT_EQ(calc::AtTheEndBeyondIt(103, property, end), 200);
    EXPECT_EQ(endAsked, 1);
    EXPECT_THROW(calc::AtTheEndBeyondIt(-30, property, end), basic::RunError);
    const auto overflowing = [](double) -> double { basic::raise(basic::err::Overflow); };
    EXPECT_THROW(calc::AtTheEndBeyondIt(103, overflowing, end), basic::RunError);
}

}  // namespace
