// The heat-pump condenser's dew-temperature search with its capacity and water flow scaled together.
// In co-current flow, where its estimate puts the liquid leaving at or below the water's outlet, the
// search takes that as a dew temperature too low and goes on above that limit, blocking only where no
// dew temperature above it rates; where its cycles end inside a bracket, it halves the bracket, and
// where that bracket closes on the capacity's jump at the dry zone's switch, it blocks naming it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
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

// Every scaling of a fixture from `from` to `to` percent in steps of 2 rates as asked (RatesAsAsked),
// the secondary fluid by its table `brine` at `concentration`.
void ExpectRatesAsAskedFrom(const char* fixture, int from, int to, const char* brine, double concentration) {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + fixture);
    const meridel::test::BrineTable table(brine, concentration);
    for (int percent = from; percent <= to; percent += 2) {
        SCOPED_TRACE(std::to_string(percent) + " %");
        RatesAsAsked(c, percent, [&](double T, const char* y) { return table.at(T, y); });
    }
}

// At 0.66 times its flow the search's estimate put the liquid at the water's outlet and the rating
// blocked with W0543 and W5554, while 0.68 times and more rated.  From 0.66 on every flow rates as
// asked, the sea water by its table, and the capacity rises with the flow.
// Each scaled rating blocks naming the liquid's temperature and the water's outlet (W0543: its text
// from `liquid` on, the outlet's item ending `outlet`), then the search's range ending there (W5614).
void ExpectBlockedAtTheLiquidLimit(const json_cases::Value& c, std::initializer_list<int> percents,
                                   const std::string& liquid, const std::string& outlet) {
    for (const int percent : percents) {
        SCOPED_TRACE(std::to_string(percent) + " %");
        const rated_cases::Rated r = RateScaled(c, percent);
        EXPECT_EQ(r.lngErr, 500000);
        EXPECT_EQ(r.sErrMsg.rfind(liquid, 0), 0u) << r.sErrMsg;
        EXPECT_NE(r.sErrMsg.find(outlet + "W5614_-1E+35_-1E+35_18/"), std::string::npos) << r.sErrMsg;
    }
}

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
    ExpectBlockedAtTheLiquidLimit(c, {60, 62, 64}, "W0543_22.", "_22.6_1/");
}

// meridel/tests/fixtures/hp-cond-search-steep-bracket.json with its capacity and water flow
// scaled together: at 1.10 times the search's cycles ran out (W5554) while 1.08 and 1.12 rated.  Its
// bracket's lower end lay where the capacity bends steeply (68 % below the capacity asked for), and
// the interpolation crept from the upper end, 3.3 % above it after eleven cycles.  The search then
// halves its best bracket.  Every flow from 1.00 to 1.20 rates as asked, the potassium acetate by its
// table (6.6 %, between the table's 6 and 7 %).
TEST(HpRatingSearch, CyclesEndingInsideASteepBracketHalveIt) {
    ExpectRatesAsAskedFrom("hp-cond-search-steep-bracket.json", 100, 120, "MKA", 0.066);
}

// meridel/tests/fixtures/hp-cond-search-steep-halving.json with its capacity and water flow scaled
// together: from 0.62 to 0.72 times the search halved its bracket six times, the capacity rising
// steeply with the dew there (at 0.72 times 14.7 kW and 16.9 kW at dew temperatures 0.007 K apart,
// 15.5 kW asked), and blocked W5554 with the bracket still open, while 0.74 times rated.  The halving
// goes on: every flow from 0.62 to 0.76 rates as asked, the sodium chloride by its table (14.9 %,
// between the table's 14 and 15 %).
TEST(HpRatingSearch, AHalvingThatHasNotClosedItsBracketGoesOn) {
    ExpectRatesAsAskedFrom("hp-cond-search-steep-halving.json", 62, 76, "MNA", 0.149);
}

// meridel/tests/fixtures/hp-cond-search-liquid-limit-last-cycles.json: from 0.60 to 0.74 times its
// capacity and flow the capacity asked for lies under what the exchanger gives with the liquid at
// its limit.  At 0.74 the search's last cycles were raised off the limit, rating the capacity 2.2 %
// above the one asked for, and its last estimate, on a capacity that hardly changes there, leapt
// above the limit: the rating blocked W5554.  It names the limit as at the flows below; 0.76 rates
// as asked, the propylene glycol by its table (32.2 %, between the table's 32 and 33 %).
TEST(HpRatingSearch, LastCyclesRaisedOffTheLiquidLimitNameIt) {
    const auto c =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-search-liquid-limit-last-cycles.json");
    ExpectBlockedAtTheLiquidLimit(c, {70, 72, 74}, "W0543_", "_5_1/");
    RatesAsAsked(c, 76,
                 [](double T, const char* y) { return meridel::test::PropertyBetween("MPG", 0.322, T, y); });
}

// meridel/tests/fixtures/hp-cond-search-dry-zone-switch.json at 0.66 times its capacity and flow
// (30,488.7 W asked): the search's bracket closed on the dew temperature at which the dry zone is left
// out, where the capacity jumps by some 3 % past the one asked for, and its cycles ran out (W5554).
// The block names the jump (W5615).  At the same flow the search finds a dew temperature for 4 %
// less, with a dry zone, and for 4 % more, without one: the capacities it reaches lie on either side
// of the jump.  0.64 and 0.68 times the capacity and flow rate as asked, the glycol by its table.
TEST(HpRatingSearch, ABracketClosedOnTheDryZoneSwitchNamesIt) {
    const auto c =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-search-dry-zone-switch.json");
    const rated_cases::Rated r = RateScaled(c, 66);
    EXPECT_EQ(r.lngErr, 500000);
    EXPECT_EQ(r.sErrMsg, "W5615_-1E+35_-1E+35_18/");

    const std::vector<float> base = c["sngIN"].floats();
    const double tolerance = c["sngCheckValue"].floats()[hcv::kCapacityTolerance] / 100;
    const meridel::test::BrineTable glycol("MEG", 0.26);
    // At 0.66 times the flow, 4 % less and 4 % more than the capacity asked for there.
    for (const auto& [capacityPercent, dryZone] : {std::pair{96, true}, std::pair{104, false}}) {
        SCOPED_TRACE(std::to_string(capacityPercent) + " % of the capacity");
        std::vector<float> in = base;
        const double asked = double{base[hin::kCapacity]} * 66 / 100 * capacityPercent / 100;
        in[hin::kWaterFlow] = static_cast<float>(double{base[hin::kWaterFlow]} * 66 / 100);
        in[hin::kCapacity] = static_cast<float>(asked);
        const rated_cases::Rated f = rated_cases::RateCase("MakeCondRatingNEW", c, in);
        ASSERT_EQ(f.lngErr, 0) << f.sErrMsg;
        EXPECT_NEAR(f.out[hout::Final(hout::kCalculatedQ)], asked, 2 * tolerance * asked);
        EXPECT_EQ(f.out[hout::Final(hout::kDesupQ)] > 0, dryZone);
    }
    for (const int percent : {64, 68}) {
        SCOPED_TRACE(std::to_string(percent) + " %");
        const rated_cases::Rated f = RateScaled(c, percent);
        ASSERT_EQ(f.lngErr, 0) << f.sErrMsg;
        const double Q = f.out[hout::Final(hout::kCalculatedQ)];
        const double asked = double{base[hin::kCapacity]} * percent / 100;
        EXPECT_NEAR(Q, asked, 2 * tolerance * asked);
        // The glycol carries the capacity from its inlet to the outlet written.
        const double flow = double{base[hin::kWaterFlow]} * percent / 100;
        const double Tin = base[hin::kWaterInletT], Tout = f.out[hout::Final(hout::kWaterOutletT)];
        const double Tm = (Tin + Tout) / 2;
        EXPECT_NEAR(flow * glycol.at(Tm, "rho") * glycol.at(Tm, "cp") * (Tout - Tin), Q, 2 * tolerance * Q);
    }
}

}  // namespace
