// The heat-pump condenser's dew-temperature search with its capacity and water flow scaled together.
// In co-current flow, where its estimate puts the liquid leaving at or below the water's outlet, the
// search takes that as a dew temperature too low and goes on above that limit, blocking only where no
// dew temperature above it rates; where its cycles end inside a bracket, it halves the bracket.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brine_table.h"
#include "hp_fixture.h"
#include "rated_cases.h"

namespace {

using namespace hp_test;

// A fixture's case with its capacity and water flow scaled together to `percent`, as the window
// scales them.
rated_cases::Rated RateScaled(const json_cases::Value& c, int percent) {
    std::vector<float> in = c["sngIN"].floats();
    in[hin::kWaterFlow] = static_cast<float>(double{in[hin::kWaterFlow]} * percent / 100);
    in[hin::kCapacity] = static_cast<float>(double{in[hin::kCapacity]} * percent / 100);
    return rated_cases::RateCase("MakeCondRatingNEW", c, in);
}

// The case rated at `percent` rates without a block item within twice the capacity tolerance (the
// last cycle standing) of the capacity asked for, and the secondary fluid, `property(T, y)` by its
// table, carries the capacity rated from its inlet to the outlet held, V rho cp (Tout - Tin) at the
// mean, within that deviation.  The capacity rated, or 0 where it did not rate.
template <class Property>
double RatesAsAsked(const json_cases::Value& c, int percent, Property property) {
    const std::vector<float> base = c["sngIN"].floats();
    const double tolerance = c["sngCheckValue"].floats()[hcv::kCapacityTolerance] / 100;
    const rated_cases::Rated r = RateScaled(c, percent);
    EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
    if (r.lngErr != 0) return 0;
    EXPECT_EQ(r.sErrMsg.find("W55"), std::string::npos) << r.sErrMsg;
    const double asked = double{base[hin::kCapacity]} * percent / 100;
    const double flow = double{base[hin::kWaterFlow]} * percent / 100;
    const double Q = r.out[hout::Final(hout::kCalculatedQ)];
    EXPECT_NEAR(Q, asked, 2 * tolerance * asked);
    const double Tin = base[hin::kWaterInletT], Tout = r.out[hout::Final(hout::kWaterOutletT)];
    const double Tm = (Tin + Tout) / 2;
    EXPECT_NEAR(flow * property(Tm, "rho") * property(Tm, "cp") * (Tout - Tin), Q, 2 * tolerance * Q);
    // The liquid of the dew temperature found above the water's outlet.
    EXPECT_GT(r.out[hout::Final(hout::kTdew)] - base[hin::kCondSubcooling], Tout);
    return Q;
}

// At 0.66 times its flow the search's estimate put the liquid at the water's outlet and the rating
// blocked with W0543 and W5554, while 0.68 times and more rated.  From 0.66 on every flow rates as
// asked, the sea water by its table, and the capacity rises with the flow.
TEST(HpRatingSearch, AGuessWithTheLiquidAtTheWaterOutletRaisesTheDew) {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-search-liquid-limit.json");
    const meridel::test::BrineTable seaWater("MITSW", 0.035);
    double previous = 0;
    for (int percent = 66; percent <= 80; percent += 2) {
        SCOPED_TRACE(std::to_string(percent) + " %");
        const double Q = RatesAsAsked(c, percent, [&](double T, const char* y) { return seaWater.at(T, y); });
        EXPECT_GT(Q, previous);
        previous = Q;
    }
}

// Below it the capacity asked for lies under what the exchanger gives with the liquid leaving just
// above the water's outlet: the search ends pressed against that limit and the rating blocks, naming
// the liquid's temperature and the water's outlet (W0543), then the search's range ending there
// (W5614), no iteration that did not converge.
TEST(HpRatingSearch, NoDewAboveTheLiquidLimitRatesAndTheBlockStays) {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-search-liquid-limit.json");
    for (const int percent : {60, 62, 64}) {
        SCOPED_TRACE(std::to_string(percent) + " %");
        const rated_cases::Rated r = RateScaled(c, percent);
        EXPECT_EQ(r.lngErr, 500000);
        EXPECT_EQ(r.sErrMsg.rfind("W0543_22.", 0), 0u) << r.sErrMsg;
        EXPECT_NE(r.sErrMsg.find("_22.6_1/W5614_-1E+35_-1E+35_18/"), std::string::npos) << r.sErrMsg;
    }
}

// meridel/tests/fixtures/hp-cond-search-steep-bracket.json with its capacity and water flow
// scaled together: at 1.10 times the search's cycles ran out (W5554) while 1.08 and 1.12 rated.  Its
// bracket's lower end lay where the capacity bends steeply (68 % below the capacity asked for), and
// the interpolation crept from the upper end, 3.3 % above it after eleven cycles.  The search then
// halves its best bracket.  Every flow from 1.00 to 1.20 rates as asked, the potassium acetate by its
// table (6.6 %, between the table's 6 and 7 %).
TEST(HpRatingSearch, CyclesEndingInsideASteepBracketHalveIt) {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-search-steep-bracket.json");
    for (int percent = 100; percent <= 120; percent += 2) {
        SCOPED_TRACE(std::to_string(percent) + " %");
        RatesAsAsked(c, percent, [](double T, const char* y) {
            return meridel::test::PropertyBetween("MKA", 0.066, T, y);
        });
    }
}

}  // namespace
