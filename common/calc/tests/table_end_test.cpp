#include "calc/table_end.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
