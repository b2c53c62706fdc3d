// Heat-pump condensers rated by name at their given dew temperature over a range of their water
// flow, the capacity entered kept, as the hunting sweep scans them: every flow rates a state of
// both fluids, the water and the refrigerant carrying the capacity by their tables, and the
// capacity follows the flow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "brine_table.h"
#include "fluid_tables.h"
#include "hp_fixture.h"
#include "rated_cases.h"

namespace {

using namespace hp_test;

const char* const kHpMethods[] = {"MakeCondRatingNEW", "MakeCondRating"};

// A case of meridel/tests/fixtures/hp-cond-flow-alone.json rated with its water flow scaled to
// `percent`: it rates, and the secondary fluid carries the capacity rated from its inlet to the
// outlet written, V rho cp (t2 - t1) by its table at the mean temperature, within 0.5 %.
rated_cases::Rated RatedAtFlow(const char* method, const json_cases::Value& c, int percent,
                               const meridel::test::BrineTable& brine) {
    std::vector<float> in = c["sngIN"].floats();
    in[hin::kWaterFlow] = static_cast<float>(double{in[hin::kWaterFlow]} * percent / 100);
    rated_cases::Rated r = rated_cases::RateCase(method, c, in);
    EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
    if (r.out.empty()) {
        ADD_FAILURE() << "no output";
        r.out.assign(hout::Final(hout::kCalculatedQ) + 1, 0.0f);
        return r;
    }
    const double Q = r.out[hout::kCalculatedQ], Tin = in[hin::kWaterInletT],
                 Tout = r.out[hout::kWaterOutletT];
    const double Tm = (Tin + Tout) / 2;
    EXPECT_NEAR(in[hin::kWaterFlow] * brine.at(Tm, "rho") * brine.at(Tm, "cp") * (Tout - Tin), Q, 0.005 * Q);
    return r;
}

// Every flow from `from` to `to` percent in steps of 2 rates by both methods (RatedAtFlow), `also`
// holds of each rating, and the capacity rises with the flow.
void ExpectRisingOverFlows(const json_cases::Value& c, int from, int to,
                           const meridel::test::BrineTable& brine,
                           const std::function<void(const rated_cases::Rated&)>& also) {
    for (const char* method : kHpMethods) {
        double previous = 0;
        for (int percent = from; percent <= to; percent += 2) {
            SCOPED_TRACE(std::string(method) + " at " + std::to_string(percent) + " %");
            const rated_cases::Rated r = RatedAtFlow(method, c, percent, brine);
            also(r);
            EXPECT_GT(r.out[hout::kCalculatedQ], previous);
            previous = r.out[hout::kCalculatedQ];
        }
    }
}

// R1233zd(E) warming ethylene glycol: between 1.76 and 1.80 times the flow the refrigerant's
// two-phase drop jumps with its mass flow, as the liquid-alone Fanning factor of the friction steps
// turns from laminar (16/Re) to turbulent (0.079 Re^-0.25) at Re = 2300.  No liquid pressure then
// gives itself back through the passes of the zones: they alternated between the two sides of the
// jump, some 1.7 kPa and 0.45 K of bubble temperature apart, and the side the tenth stood on set the
// capacity (1.78 times: 32,250 W, 1.80 times: 31,301 W).  The passes halve their bracket instead,
// and the liquid leaves where the two sides meet: through the switch the capacity falls by 0.7 %
// over one step, continuously.
TEST(HpRatingFlowAlone, TheLiquidLeavesWhereTheDropJumps) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-flow-alone.json");
    const json_cases::Value& c = root["cases"]["r1233zde-selbar2-70-meg"];
    const meridel::test::BrineTable brine("MEG", 0.59);
    const fluid_tables::Refrigerant refrigerant(5127, "R1233zd(E)");
    for (const char* method : kHpMethods) {
        double previous = RatedAtFlow(method, c, 158, brine).out[hout::kCalculatedQ];
        for (int percent = 160; percent <= 180; percent += 2) {
            SCOPED_TRACE(std::string(method) + " at " + std::to_string(percent) + " %");
            const rated_cases::Rated r = RatedAtFlow(method, c, percent, brine);
            const auto& o = r.out;
            const double Q = o[hout::kCalculatedQ];
            // The liquid leaves at its bubble point after the drops written, by the R1233zd(E) table.
            const double Pout = double{o[hout::kPdew]} - o[hout::kDesupDp] - o[hout::kCondDp];
            EXPECT_NEAR(o[hout::kTbubOutlet], refrigerant.TBubble(Pout), 0.02);
            // Within 1 % of the flow before: the two sides of the jump lay 3.5 % apart.
            EXPECT_NEAR(Q, previous, 0.01 * previous);
            previous = Q;
        }
    }
}

// R134a warming sea water, the capacity entered (112.6 kW) far below what the exchanger gives at
// 1.40 to 1.80 times the flow.  The first pass sizes the refrigerant at the capacity entered, which
// the water does not carry to the entered outlet: at 1.52 times its residual fell within the
// tolerance and it stood, 171,059 W rated with the mass flow of 112.6 kW; from 1.54 times its
// residual, of the wrong sign, bounded the halving, which closed on the entered outlet with W0545,
// 195,723 W against the 39.17 C its balance gives.  Such a pass neither settles nor bounds the
// iteration: every flow rates a capacity that both fluids carry, rising with the flow.
TEST(HpRatingFlowAlone, AFirstPassSizedAtTheCapacityEnteredDoesNotSettle) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-flow-alone.json");
    const json_cases::Value& c = root["cases"]["r134a-selbar3-160-sea-water"];
    const meridel::test::BrineTable brine("MITSW", 0.035);
    const std::vector<float> in = c["sngIN"].floats();
    for (const char* method : kHpMethods) {
        double previous = 0;
        for (int percent = 140; percent <= 180; percent += 2) {
            SCOPED_TRACE(std::string(method) + " at " + std::to_string(percent) + " %");
            const rated_cases::Rated r = RatedAtFlow(method, c, percent, brine);
            const auto& o = r.out;
            const double Q = o[hout::kCalculatedQ];
            // The refrigerant's m (h_in - h_out) by the R134a tables, the vapour entering at its
            // dew point (0.001 K above it moves its enthalpy by about 1 J/kg).
            const auto& sat = fluid_tables::R134a().sat;
            const double hIn = sat.at("T", in[hin::kTdewCond], "h_vap");
            const double hOut = sat.at("T", o[hout::kTbubOutlet] - in[hin::kCondSubcooling], "h_liq");
            EXPECT_NEAR(o[hout::kRefMassFlow] * (hIn - hOut), Q, 0.01 * Q);
            EXPECT_GT(Q, previous);
            previous = Q;
        }
    }
}

// R404A warming water from 6.70 C at 0.62 to 0.68 times the flow: the first run of the water's
// outlet iteration went up where the dry zone reaches the tube's length and halved down onto the
// outlets where it just does, about 20.0 C, its last pass blocked there (W5530) while 0.64 times
// rated.  A first run whose last pass blocks so has not settled, and is made again by halving from
// the entered outlet, as one that missed its tolerance: every flow rates, the water carrying the
// capacity by its table, and the capacity rises with the flow.
TEST(HpRatingFlowAlone, AFirstRunEndingOnABlockedPassIsMadeAgain) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-flow-alone.json");
    const json_cases::Value& c = root["cases"]["r404a-ys-219-water"];
    const meridel::test::BrineTable water("MCA", 0.0);
    ExpectRisingOverFlows(c, 62, 68, water, [](const rated_cases::Rated& r) {
        EXPECT_EQ(r.sErrMsg.find("W5530"), std::string::npos) << r.sErrMsg;
    });
}

// R1270 warming sea water from 33 C, the dew 55.8 C: the dry zone switches off where the water
// leaves more than 2 K below the dew, and the capacity jumps there.  At 0.98 times the flow both
// runs of the water's outlet iteration stepped from below the switch to above it, where every
// balance lies higher, and halved up onto the outlets where the dry zone reaches the tube's length:
// W5530, while 0.96 and 1.00 times balance below the switch.  The outlet's range is rated, the
// switch looked for between its steps, and the balance beside it found: every flow rates, the water
// carrying the capacity by its table, leaving more than 2 K below the dew (no dry zone), and the
// capacity rises with the flow.
TEST(HpRatingFlowAlone, ABalanceAcrossTheDryZonesSwitchIsFound) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-flow-alone.json");
    const json_cases::Value& c = root["cases"]["r1270-glavion-90-sea-water"];
    const meridel::test::BrineTable seaWater("MITSW", 0.035);
    const double dew = c["sngIN"].floats()[hin::kTdewCond];
    ExpectRisingOverFlows(c, 96, 100, seaWater, [dew](const rated_cases::Rated& r) {
        EXPECT_LT(r.out[hout::kWaterOutletT], dew - 2.0);
    });
}

// R134a warming sodium chloride 22 % from 12.6 C, the dew 30.1 C: at 0.78 times the flow the
// residual keeps its sign from the water's inlet up to the dry zone's switch and beyond it up to the
// outlets where the dry zone reaches the tube's length (W5530 before).  No outlet balances: the
// capacity jumps at the switch, and the block names it (W5617, a text of no numbers), while 0.76 and
// 0.80 times rate.
TEST(HpRatingFlowAlone, NoBalanceAcrossTheDryZonesSwitchNamesIt) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-flow-alone.json");
    const json_cases::Value& c = root["cases"]["r134a-selbar2-140-nacl"];
    const meridel::test::BrineTable brine("MNA", 0.22);
    for (const char* method : kHpMethods) {
        SCOPED_TRACE(method);
        RatedAtFlow(method, c, 76, brine);
        RatedAtFlow(method, c, 80, brine);
        std::vector<float> in = c["sngIN"].floats();
        in[hin::kWaterFlow] = static_cast<float>(double{in[hin::kWaterFlow]} * 78 / 100);
        const rated_cases::Rated r = rated_cases::RateCase(method, c, in);
        EXPECT_EQ(r.lngErr, 500000);
        EXPECT_EQ(r.sErrMsg, "W5617_-1E+35_-1E+35_18/");
    }
}

// R1233zd(E) warming potassium formate 48 % from 3.6 C, the dew 20 C: at 0.80 times the flow
// (SELBAR-E 60) and 1.78 times (SELBAR-E 190) the refrigerant's mass flux puts the liquid flowing
// alone in the friction steps of the two-phase drop at Reynolds number 2,300, where the drop and the
// capacity jump.  The water's outlet passes alternated between the two sides of the jump, some
// 0.15 K of bubble temperature apart, and the last one stood with W0545 (SELBAR-E 190: 34,192 W
// between 35,378 W at 1.76 and 35,615 W at 1.80 times).  Warming sodium chloride 19.7 % from
// 13.1 C (SELBAR-E 90) at 1.10 times, the passes left the mass flux on the switch itself (Reynolds
// number 2,300.002) and the last one, 0.011 K beyond the tolerance, stood with W0545: 33,012 W
// between 33,254 W at 1.08 and 33,258 W at 1.12 times.  No outlet balances there: the block names
// the switch (W5613, the DX outlet's text, of no numbers), while the flows beside it rate.
TEST(HpRatingFlowAlone, NoBalanceAtTheLiquidFrictionSwitchNamesIt) {
    struct Case {
        const char* name;
        int percent;
        const char* brine;
        double concentration;
    };
    const Case cases[] = {{"r1233zde-selbar-e-60-mkf", 80, "MKF", 0.48},
                          {"r1233zde-selbar-e-190-mkf", 178, "MKF", 0.48},
                          {"r1233zde-selbar-e-90-nacl", 110, "MNA", 0.197}};
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-flow-alone.json");
    for (const Case& k : cases) {
        const json_cases::Value& c = root["cases"][k.name];
        const meridel::test::BrineTable brine(k.brine, k.concentration);
        for (const char* method : kHpMethods) {
            SCOPED_TRACE(std::string(k.name) + " " + method);
            const double below = RatedAtFlow(method, c, k.percent - 2, brine).out[hout::kCalculatedQ];
            const double above = RatedAtFlow(method, c, k.percent + 2, brine).out[hout::kCalculatedQ];
            EXPECT_GT(above, below);
            std::vector<float> in = c["sngIN"].floats();
            in[hin::kWaterFlow] = static_cast<float>(double{in[hin::kWaterFlow]} * k.percent / 100);
            const rated_cases::Rated r = rated_cases::RateCase(method, c, in);
            EXPECT_EQ(r.lngErr, 500000);
            EXPECT_EQ(r.sErrMsg, "W5613_-1E+35_-1E+35_18/");
        }
    }
}

// R407C condensing at 34.1 C against a user-defined fluid that warms by some 0.35 K from 28.6 C:
// the water's temperature program lies at the reachable limit of the mean temperature difference's
// correction, where F falls towards zero and is taken just inside it.  Taken from where P - Pmax
// rounded to 0, it rose again by several per cent there: the outlet passes settled on either side
// of that step, 9,471 W at 1.26 times the flow between 10,018 W at 1.24 and 10,207 W at 1.28 (this
// with W0545), 10,733 W at 1.52 beside 11,217 W at 1.50.  Every flow now rates, carried by the
// fluid's entered density and specific heat, the capacity rising with the flow.
TEST(HpRatingFlowAlone, ATemperatureProgramAtTheCorrectionsReachRises) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-flow-alone.json");
    const json_cases::Value& c = root["cases"]["r407c-selbar-e-190-user-fluid"];
    const std::vector<float> base = c["sngIN"].floats();
    const double rho = base[hin::kUserRho], cp = base[hin::kUserCp];
    const double tolerance = c["sngCheckValue"].floats()[hcv::kOutletTTolerance];
    for (const char* method : kHpMethods) {
        double previous = 0;
        for (int percent = 120; percent <= 160; percent += 2) {
            SCOPED_TRACE(std::string(method) + " at " + std::to_string(percent) + " %");
            const std::vector<float> in = AtWaterFlowPercent(base, percent);
            const rated_cases::Rated r = rated_cases::RateCase(method, c, in);
            ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
            ASSERT_GT(r.out.size(), static_cast<size_t>(hout::kCalculatedQ));
            EXPECT_EQ(r.sErrMsg.find("W0545"), std::string::npos) << r.sErrMsg;
            // The fluid carries the capacity to the outlet written within the outlet's tolerance:
            // the 0.35 K it warms by make that tolerance some 3 % of the capacity.
            const double Q = r.out[hout::kCalculatedQ], mcp = in[hin::kWaterFlow] * rho * cp;
            EXPECT_NEAR(mcp * (r.out[hout::kWaterOutletT] - in[hin::kWaterInletT]), Q, mcp * tolerance);
            EXPECT_GT(Q, previous);
            previous = Q;
        }
    }
}

}  // namespace
