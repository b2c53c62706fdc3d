// DX evaporator models rated at their given dew temperature over a range of flows across a switch
// of the model: where the capacity jumps at the switch, no outlet balances between the passes on
// its two sides and the block names the switch, not an iteration that did not converge.  The
// flows beside the block rate on the two sides of the switch, which the reference tables and the
// ratings' own outputs show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evap_fixture.h"
#include "fluid_tables.h"
#include "rated_cases.h"

namespace {

using namespace evap_test;

// The friction steps of the two-phase pressure drop take the turbulent friction factor of the
// liquid flowing alone from this Reynolds number on.
constexpr double kTurbulentRe = 2300;

rated_cases::Rated RateAt(const char* fixture, double factor) {
    const auto file = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + fixture);
    const json_cases::Value& c = file["cases"]["duty"];
    std::vector<float> sngIN = c["sngIN"].floats();
    sngIN[in::kBrineFlow] = static_cast<float>(double{sngIN[in::kBrineFlow]} * factor);
    return rated_cases::RateCase("MakeEvapRatingNEW", c, sngIN);
}

std::vector<float> Inputs(const char* fixture) {
    const auto file = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + fixture);
    return file["cases"]["duty"]["sngIN"].floats();
}

// A model rated at the flows `below`, `at` and `above` times its duty's flow: the two outside rate
// with the liquid's Reynolds number G * d / mu (d at the rib tips, `mu` from the tables) below and
// above 2,300, the one between blocks naming the switch.  The outlets of the two rated flows.
std::vector<double> ExpectLiquidSwitchBetween(const char* fixture, double mu, double below, double at,
                                              double above) {
    const double d = Inputs(fixture)[in::kDItip];
    const rated_cases::Rated low = RateAt(fixture, below), high = RateAt(fixture, above);
    EXPECT_EQ(low.lngErr, 0) << low.sErrMsg;
    EXPECT_EQ(high.lngErr, 0) << high.sErrMsg;
    if (low.out.empty() || high.out.empty()) return {};
    EXPECT_LT(low.out[out::kRefMassFlux] * d / mu, kTurbulentRe);
    EXPECT_GT(high.out[out::kRefMassFlux] * d / mu, kTurbulentRe);
    EXPECT_EQ(RateAt(fixture, at).sErrMsg, "W5613_-1E+35_-1E+35_18/");
    return {low.out[out::kBrineOutletT], high.out[out::kBrineOutletT]};
}

// R134a at -6.4 C in ribbed tubes of 10.7 mm at the rib tips, mu of the saturated liquid at the dew
// temperature (mPa s): the switch lies between 0.72 and 0.76 times the duty's flow.
TEST(EvapSwitchJumps, AtTheLiquidsLaminarToTurbulentSwitchTheBlockNamesIt) {
    const char* fixture = "dx-liquid-friction-switch.json";
    const fluid_tables::Refrigerant r134a(81, "R134a");
    const double mu = r134a.sat.at("T", Inputs(fixture)[in::kTdew], "mu_liq") / 1000;
    EXPECT_EQ(ExpectLiquidSwitchBetween(fixture, mu, 0.72, 0.74, 0.76).size(), 2u);
}

// R449A at -30 C, whose evaporation starts below its dew: mu of the saturated liquid at the dew
// pressure, read from the tables at the temperature whose bubble pressure that is.  The switch lies
// between 0.82 and 0.86 times the duty's flow, where the outlets lie below the dew temperature,
// above the evaporation start: the bracket holds them.
TEST(EvapSwitchJumps, AtTheLiquidsSwitchBelowTheDewOfABlendTheBlockNamesIt) {
    const char* fixture = "dx-blend-friction-switch.json";
    const double Tdew = Inputs(fixture)[in::kTdew];
    const fluid_tables::Refrigerant r449a(5121, "R449A");
    const double mu = r449a.sat.at("p_bubble", r449a.sat.at("T", Tdew, "p_dew"), "mu_liq") / 1000;
    const std::vector<double> outlets = ExpectLiquidSwitchBetween(fixture, mu, 0.82, 0.84, 0.86);
    ASSERT_EQ(outlets.size(), 2u);
    for (double outlet : outlets) EXPECT_LT(outlet, Tdew);
}

// R450A at 4.8 C, potassium formate 48 %: at 1.08 times the duty's flow the evaporation starts
// below the temperature it ends at, at 1.68 above it (the refrigerant's temperature falls along
// the tubes); every flow from 1.10 to 1.66 lies at the switch and blocks naming it.
TEST(EvapSwitchJumps, WhereTheRefrigerantTemperatureTurnsToFallingTheBlockNamesIt) {
    const char* fixture = "dx-falling-temperature-switch.json";
    const rated_cases::Rated below = RateAt(fixture, 1.08), above = RateAt(fixture, 1.68);
    ASSERT_EQ(below.lngErr, 0) << below.sErrMsg;
    ASSERT_EQ(above.lngErr, 0) << above.sErrMsg;
    EXPECT_LT(below.out[out::kEvapStartT], below.out[out::kEvapEndT]);
    EXPECT_GT(above.out[out::kEvapStartT], above.out[out::kEvapEndT]);
    for (double factor : {1.10, 1.30, 1.50, 1.66}) {
        SCOPED_TRACE(factor);
        EXPECT_EQ(RateAt(fixture, factor).sErrMsg, "W5612_-1E+35_-1E+35_18/");
    }
}

}  // namespace
