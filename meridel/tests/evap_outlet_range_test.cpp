// A DX outlet iteration that did not settle at a given dew temperature, its 41 passes of one
// residual sign or its halving closed where no switch of the model lies: the outlet's whole range is
// rated at steps.  Where the residual changes sign between two of them the balance is halved between
// them and rates; where it keeps its sign over the range and never meets the tolerance, no outlet
// balances the exchanger and the rating blocks W5616, not as an iteration that did not converge
// (W5537, as both did before).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brine_table.h"
#include "evap_fixture.h"
#include "module_by_name.h"
#include "rated_cases.h"

namespace {

using namespace evap_test;
using meridel::test::PropertyBetween;

struct Flow {
    int percent;  // of the fixture's flow
    double flow;  // m3/s
    rated_cases::Rated r;
};

// The inputs `sent` of case `c` at `percent` of their flow.
Flow RateAt(const char* method, const json_cases::Value& c, std::vector<float> sent, int percent) {
    const float flow = static_cast<float>(double{sent[in::kBrineFlow]} * percent / 100);
    sent[in::kBrineFlow] = flow;
    return {percent, flow, rated_cases::RateCase(method, c, sent)};
}

Flow RateAt(const char* method, const json_cases::Value& c, int percent) {
    return RateAt(method, c, c["sngIN"].floats(), percent);
}

// The secondary fluid of a case: its table, concentration and inlet temperature; a fluid typed in
// (no table) holds the density and heat capacity entered.
struct Fluid {
    const char* table;
    double concentration, inlet;
    double rho = 0, cp = 0;
};

// The secondary fluid carries the capacity rated from its inlet to the outlet written: Q = V rho cp
// (Tin - Tout), rho and cp at the mean from the table.  The outlet settles within 0.01 K of its
// balance (check value 3) on a span of 1.9 K or more and is written half way: 0.53 %, the table's
// interpolation and the fluid's mean some 0.5 % more.
void ExpectCarried(const Flow& f, const Fluid& fluid) {
    const double Q = f.r.out[out::kCalculatedQ], Tbo = f.r.out[out::kBrineOutletT];
    const double Tm = (fluid.inlet + Tbo) / 2;
    const double rho = fluid.table ? PropertyBetween(fluid.table, fluid.concentration, Tm, "rho") : fluid.rho;
    const double cp = fluid.table ? PropertyBetween(fluid.table, fluid.concentration, Tm, "cp") : fluid.cp;
    EXPECT_GT(fluid.inlet - Tbo, 1.9);
    EXPECT_NEAR(f.flow * rho * cp * (fluid.inlet - Tbo), Q, 0.01 * Q);
}

// Each flow of `percents` rates, without a block item, at a capacity its fluid carries, and the
// capacity rises with the flow.
void ExpectRatedRising(const char* method, const json_cases::Value& c, const std::vector<float>& sent,
                       const std::vector<int>& percents, const Fluid& fluid) {
    double previous = 0;
    for (int percent : percents) {
        SCOPED_TRACE(percent);
        const Flow f = RateAt(method, c, sent, percent);
        ASSERT_EQ(f.r.lngErr, 0) << f.r.sErrMsg;
        EXPECT_EQ(f.r.sErrMsg.find("W55"), std::string::npos) << f.r.sErrMsg;
        ExpectCarried(f, fluid);
        EXPECT_GT(f.r.out[out::kCalculatedQ], previous);
        previous = f.r.out[out::kCalculatedQ];
    }
}

void ExpectRatedRising(const char* method, const json_cases::Value& c, const std::vector<int>& percents,
                       const Fluid& fluid) {
    ExpectRatedRising(method, c, c["sngIN"].floats(), percents, fluid);
}

// Flows `first` to `last` percent in steps of 2.
std::vector<int> Percents(int first, int last) {
    std::vector<int> percents;
    for (int p = first; p <= last; p += 2) percents.push_back(p);
    return percents;
}

// A case of a fixture file that holds several: its name, the flows rated and its fluid.
struct NamedCase {
    const char* name;
    std::vector<int> percents;
    Fluid fluid;
};

// Each case of fixture `file`, its fluid's inlet as the case holds it, rates at its flows, rising.
void ExpectCasesRatedRising(const char* method, const char* file, const std::vector<NamedCase>& cases) {
    const auto fixture = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + file);
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const json_cases::Value& inputs = fixture["cases"][c.name];
        ASSERT_FLOAT_EQ(inputs["sngIN"].floats()[in::kBrineInletT], static_cast<float>(c.fluid.inlet));
        ExpectRatedRising(method, inputs, c.percents, c.fluid);
    }
}

// A fixture of its own file, rated at its given dew temperature (no search).
struct AtGivenDew {
    json_cases::Value c;
    std::vector<float> sent;
    explicit AtGivenDew(const char* file) : c(json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + file)) {
        sent = c["sngIN"].floats();
        sent[in::kSearchTdew] = 0;
    }
};

class EvapOutletRange : public testing::TestWithParam<const char*> {
  protected:
    static json_cases::Value Fixture() {
        return json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-outlet-range-scan.json");
    }
};

// Fixtures below whose rated flows no outlet of the range balances.
struct Fold {
    const char* name;
    std::vector<int> unbalanced, rated;
    Fluid fluid;
};

TEST_P(EvapOutletRange, NoOutletBalancesBelowTheFlowsThatRate) {
    // fold: ethanol 21.1 % from -0.72 C.  At 0.60 to 0.64 times the flow the residual keeps its sign
    // over the range; at 0.66 times it meets the tolerance at its smallest (W5537 before), and from
    // 0.68 times on the passes find the balance.  cold end: calcium chloride 29.9 % from -1.6 C; the
    // model blocks at the coldest steps of the range, where the residual grows (W5537 before at 0.82
    // to 0.86 times the flow).
    const Fold folds[] = {{"fold", {60, 62, 64}, {66, 68, 70}, {"MEA", 0.211, -0.72223508}},
                          {"cold end", {82, 84, 86}, {88, 90}, {"MCA", 0.299, -1.6}}};
    const auto file = Fixture();
    for (const Fold& fold : folds) {
        SCOPED_TRACE(fold.name);
        const json_cases::Value& c = file["cases"][fold.name];
        for (int percent : fold.unbalanced) {
            SCOPED_TRACE(percent);
            const Flow f = RateAt(GetParam(), c, percent);
            EXPECT_EQ(f.r.lngErr, 500000);
            EXPECT_EQ(f.r.sErrMsg, "W5616_-1E+35_-1E+35_18/");
            EXPECT_EQ(f.r.out[out::kCalculatedQ], -1e35f);
        }
        ExpectRatedRising(GetParam(), c, fold.rated, fold.fluid);
    }
}

TEST_P(EvapOutletRange, TheBalanceBetweenTwoStepsRates) {
    // Ethylene glycol 26.9 % from 2.9 C.  At 0.98 times the flow the passes held one sign (W5537
    // before); the steps bracket the balance, and the rating lies between its neighbours'.
    const auto file = Fixture();
    ExpectRatedRising(GetParam(), file["cases"]["root"], {96, 98, 100}, {"MEG", 0.269, 2.9000001});
}

TEST_P(EvapOutletRange, ABracketClosedWhereNoSwitchLiesIsRatedOverTheRange) {
    // Methanol 47.7 % from -2.9 C.  At 0.62 times the flow the halving after the 41 passes closed on
    // passes whose residuals the state of the pass before had set (W5537 before); the outlet's range
    // rated, each step until its residual settles, brackets the balance between two steps.
    const auto file = Fixture();
    ExpectRatedRising(GetParam(), file["cases"]["closed"], {60, 62, 64}, {"MMA", 0.477, -2.9000001});
}

TEST_P(EvapOutletRange, TheBalanceOfTheLargestDutyIsTaken) {
    // Ethylene glycol 56.7 % from -12 C.  At 0.96 times the flow the steps change sign twice: at the
    // balance of some 34 kW, which 0.98 times rates by its passes, and at one of some 17 kW nearer
    // the inlet (W5537 before).  The coldest pair is halved: 0.96 times rates a capacity the glycol
    // carries, within 5 % below the one 0.98 times rates, not half of it.
    const auto file = Fixture();
    const json_cases::Value& c = file["cases"]["largest duty"];
    ExpectRatedRising(GetParam(), c, {96}, {"MEG", 0.567, -12.0});
    const Flow at96 = RateAt(GetParam(), c, 96), at98 = RateAt(GetParam(), c, 98);
    ASSERT_EQ(at98.r.lngErr, 0) << at98.r.sErrMsg;
    EXPECT_LT(at96.r.out[out::kCalculatedQ], at98.r.out[out::kCalculatedQ]);
    EXPECT_GT(at96.r.out[out::kCalculatedQ], 0.95 * at98.r.out[out::kCalculatedQ]);
}

TEST_P(EvapOutletRange, ABalanceOfASmallRefrigerantFlowGivesWayToTheLargestDuty) {
    // At some flows the passes settled on a balance near the inlet whose refrigerant flow is too
    // small to wet the tubes, the residual rising with the outlet there: glavion rated 69 kW at 1.58
    // times its flow, between 171 and 176 kW; selbar fell from 17.3 to 16.2 kW from 1.06 to 1.08
    // times, then rose to 25 kW.  acetate rated some 53 kW from 1.24 to 1.32 times, between 110 kW
    // at 1.34 and 98 kW at 1.06: passes further from the inlet held a surplus, and the halving
    // towards them did not settle.  A pass that settles right after a first pass sized at the
    // capacity entered, which its flow did not carry, was not judged: potassium acetate rated 37 kW
    // at 1.68 times its flow beside 152 kW at 1.66, sodium chloride 64 kW at 0.76 times beside 146
    // and 154 kW.  Nor was the first pass of a retry, made again at its balance's duty, that settled
    // at once: retry rated 25 kW from 1.22 to 1.34 times, beside 49 kW at 1.20 and 58 kW at 1.36;
    // second root 43.9 kW at 1.80 times beside 123.1 kW at 1.78 (its residual did not rise from the
    // attempt before, which crept to the inlet: the pass was taken).  Each flow rates the balance of
    // the largest duty: a capacity its fluid carries, rising with the flow.  The outlet range's steps
    // of held outlet, at 1.12 and 1.14 times its flow (a pass settled on the small flow's branch, and
    // passes that crept without settling), sized so much duty at the colder outlets that the tries
    // held the outlet some 7 K above them at a tenth of it; those states, taken as the steps',
    // bracketed the balance nearer the inlet: 24.8 and 23.3 kW beside 43.0 kW at 1.10.
    ExpectCasesRatedRising(GetParam(), "dx-small-flow-branch.json",
                           {{"glavion", {156, 158, 160}, {"MPG", 0.242, 9.8}},
                            {"selbar", {106, 108, 110}, {"MCA", 0.238, 4.6}},
                            {"acetate", {124, 126, 128, 130, 132}, {"MKA", 0.226, -9.500087}},
                            {"potassium acetate", {166, 168, 170}, {"MKA", 0.401, -4.3}},
                            {"sodium chloride", {74, 76, 78}, {"MNA", 0.23, 3.2}},
                            {"retry", {122, 124, 126, 128}, {"MEG", 0.6, -13.7}},
                            {"second root", {176, 178, 180}, {"MKA", 0.24, -7.4000001}},
                            {"held outlet", {110, 112, 114}, {"MKF", 0.48, -4.8000002}}});
}

TEST_P(EvapOutletRange, AnEstimateThatLeavesNoOutletBelowTheInletLooksForTheBalance) {
    // A pass of the outlet iteration whose estimate sized so much duty that the refrigerant's
    // pressure drop raised its evaporation start to the secondary fluid's inlet, or held the outlet
    // with its margin above the inlet, blocked the rating (the temperature cross W5536, or W5537)
    // though that estimate is no balanced state: estimate beyond start blocked at 0.66 to 0.74,
    // 0.78, 0.82 and 0.90 times its flow between flows that rate; SELBAR3 320 with R404A and
    // ethylene glycol 17 % from 8 C blocked W5536 at every flow from 0.60 to 1.80 times.  The
    // balance is looked for as after passes that did not settle: every flow rates at a capacity its
    // fluid carries, rising with the flow.
    struct Case {
        const char* file;
        std::vector<int> percents;
        Fluid fluid;
    };
    const Case cases[] = {
        {"dx-outlet-estimate-beyond-start.json", Percents(60, 90), {"MKA", 0.45, -12.8888912}},
        {"dx-start-above-brine-inlet.json", Percents(60, 180), {"MEG", 0.17, 8.0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        const AtGivenDew fixture(k.file);
        ASSERT_FLOAT_EQ(fixture.sent[in::kBrineInletT], static_cast<float>(k.fluid.inlet));
        ExpectRatedRising(GetParam(), fixture.c, fixture.sent, k.percents, k.fluid);
    }
}

TEST_P(EvapOutletRange, ASettledStateBeyondTheEstimateThatLeftNoOutletIsJudged) {
    // YR-150, R600a at 2.6 C dew, water from 14.7 C: a try of an outlet estimate held the outlet
    // above an evaporation start above the inlet, and the rating blocked W5536 with the try's start
    // (W5537 or W5536 at 0.72, 0.74 and 0.86 times its flow between flows that rate).  The balance
    // found rates up to 0.86 times; at the flow entered it blocks as its settled state's vapour
    // velocity exceeds the window's 25 m/s (the check on the state, not on an estimate).
    const AtGivenDew fixture("dx-outlet-held-above-inlet.json");
    ExpectRatedRising(GetParam(), fixture.c, fixture.sent, Percents(60, 86), {"Water", 0.0, 14.6999998});
    const Flow entered = RateAt(GetParam(), fixture.c, fixture.sent, 100);
    EXPECT_EQ(entered.r.lngErr, 500000);
    EXPECT_EQ(entered.r.sErrMsg.rfind("W5575_", 0), 0u) << entered.r.sErrMsg;
    EXPECT_NE(entered.r.sErrMsg.find("_25_16/"), std::string::npos) << entered.r.sErrMsg;
}

TEST_P(EvapOutletRange, ABalanceNearerTheInletThanPassesThatAskedForMoreIsNotTaken) {
    // SELBAR3 320 with R407F, ethylene glycol 51.4 % from -5.9 C: at 1.02 times the flow three
    // passes whose balances asked for more duty (outlets -6.43 to -6.58 C) preceded a try that left
    // no outlet below the inlet; the outlet's range settled next to the inlet on 22.8 kW, the branch
    // of a small refrigerant flow, between the 74.1 and 76.5 kW its neighbours rate, and then the
    // estimate's block stood (W5536).  The range's steps rated at the outlets they name hold the
    // balance of the largest duty: 1.02 rates with its neighbours, at capacities the glycol carries
    // (a span of about 1 K: the outlet's tolerance and the table's interpolation some 2 %), rising.
    const AtGivenDew fixture("dx-outlet-estimate-small-root.json");
    double previous = 0;
    for (int percent : {100, 102, 104}) {
        SCOPED_TRACE(percent);
        const Flow f = RateAt(GetParam(), fixture.c, fixture.sent, percent);
        ASSERT_EQ(f.r.lngErr, 0) << f.r.sErrMsg;
        const double Q = f.r.out[out::kCalculatedQ], Tbo = f.r.out[out::kBrineOutletT];
        const double Tm = (-5.9 + Tbo) / 2;
        const double rho = PropertyBetween("MEG", 0.514, Tm, "rho"),
                     cp = PropertyBetween("MEG", 0.514, Tm, "cp");
        EXPECT_NEAR(f.flow * rho * cp * (-5.9 - Tbo), Q, 0.02 * Q);
        EXPECT_GT(Q, previous);
        EXPECT_GT(Q, 70000.0);
        previous = Q;
    }
}

TEST_P(EvapOutletRange, AHalvingEstimateTheModelRefusesLooksOverTheRange) {
    // YR-150 with R407F, calcium chloride 14.9 % from 24.39 C: at 0.90 and 0.92 times the flow the
    // passes held the outlet just above the evaporation start without settling, and the halving
    // between their outlets sized an estimate at so much duty that the fluid's balance fell below its
    // freezing point, -10.93 C: the rating blocked W5569 with -15.04 C, between the 70.5 and 75.3 kW
    // that 0.88 and 0.96 times rate.  A state the halving meets and the model refuses is no state of
    // the iteration, as where the range's steps meet one: the range is rated, and both flows rate
    // with their neighbours, at capacities the brine carries, rising with the flow.
    const AtGivenDew fixture("dx-balance-next-to-evaporation-start.json");
    ASSERT_FLOAT_EQ(fixture.sent[in::kBrineInletT], 24.38888f);
    ExpectRatedRising(GetParam(), fixture.c, fixture.sent, {86, 88, 90, 92}, {"MCA", 0.149, 24.38888});
}

TEST_P(EvapOutletRange, ABalanceNextToTheEvaporationStartLiesAtTheRangesColdEnd) {
    // The same exchanger at 0.80 to 0.84, 0.94 and 1.00 to 1.06 times its flow: the balance lies
    // some 0.06 K above the evaporation start, where the capacity climbs from nothing so steeply
    // that the passes, held there, kept a residual of 0.16 K and met it from both sides at one
    // outlet.  The range's first step, 1.1 K above the start, already held 170 kW against the 65 kW
    // the brine carries; no step changed sign, and the rating blocked W5537 between flows that rate.
    // The range's cold end, rated first, brackets the balance with that step: every flow from 0.78
    // to 1.08 times rates a capacity the brine carries, rising with the flow.
    const AtGivenDew fixture("dx-balance-next-to-evaporation-start.json");
    ExpectRatedRising(GetParam(), fixture.c, fixture.sent, Percents(78, 86), {"MCA", 0.149, 24.38888});
    ExpectRatedRising(GetParam(), fixture.c, fixture.sent, Percents(92, 108), {"MCA", 0.149, 24.38888});
}

TEST_P(EvapOutletRange, AFirstPassWhoseBalancePassesTheFreezingPointIsNoState) {
    // The same exchanger at 0.60 to 0.72 times its flow: the first pass, at the entered outlet of
    // 9.61 C, gives some 220 kW, three times what the brine carries, and its balance put the brine's
    // mean at -11.3 to -14.2 C: the rating blocked W5569 with that estimate, where the brine leaves
    // at some 5.5 C.  The pass takes the end its balance estimated, and every flow from 0.60 times
    // rates a capacity the brine carries, rising with the flow.
    const AtGivenDew fixture("dx-balance-next-to-evaporation-start.json");
    ExpectRatedRising(GetParam(), fixture.c, fixture.sent, Percents(60, 78), {"MCA", 0.149, 24.38888});
    // A fifth of the flow finds no balance from there: the first pass's block stands as it was,
    // its estimate below the freezing point, and no output is written.
    const Flow fifth = RateAt(GetParam(), fixture.c, fixture.sent, 20);
    ASSERT_EQ(fifth.r.lngErr, 500000);
    const std::vector<std::string> item = module_test::ItemFields(fifth.r.sErrMsg);
    ASSERT_EQ(item.size(), 4u) << fifth.r.sErrMsg;
    EXPECT_EQ(item[0], "W5569");
    EXPECT_LT(std::stod(item[1]), -10.93);
    EXPECT_EQ(item[2], "-10.93");
    EXPECT_EQ(fifth.r.out[out::kCalculatedQ], kUnset);
}

TEST_P(EvapOutletRange, WhereTheResidualRunsFlatTheColdestBalanceIsTaken) {
    // The residual of the outlet's balance runs flat through a shallow dip and crosses zero twice,
    // some 0.3 K apart: the balance of the largest duty, and one nearer the inlet where the residual
    // rises with the outlet; between them it stays within the tolerance over tenths of a kelvin and
    // some 5 % of the duty.  dip (SELBAR-E 260 with R410A): the range's search for the smallest
    // residual took the root nearer the inlet, or stopped wherever the residual first met the
    // tolerance; 1.70 to 1.80 times rated 72.4, 71.1, 74.8, 68.6, 77.3 and 78.2 kW.  dip step
    // (SELBAR2 100 with R513A): a step of the range settled on the root nearer the inlet; 1.08 to
    // 1.12 times rated 19.9, 18.9 and 22.1 kW.  beyond (GLAVION 130_ with R290 and a fluid typed in):
    // the passes settled next to the inlet with passes further out asking for more duty, and the
    // halving towards them found that root again; 1.76 times rated 10.1 kW between 76.0 and 76.8.
    // The coldest outlet that settles stands: each flow rates a capacity its fluid carries, rising.
    ExpectCasesRatedRising(GetParam(), "dx-flat-residual-dip.json",
                           {{"dip", Percents(170, 180), {"MEG", 0.423, -0.6}},
                            {"dip step", Percents(108, 112), {"MCA", 0.234, 0.3}},
                            {"beyond", Percents(172, 178), {nullptr, 0, -20.38889, 1641.2, 1928}}});
}

TEST_P(EvapOutletRange, APassSettledWhereTheVapourAllButStandsIsNoBalance) {
    // The line through the first two passes, the first sized at the capacity entered, led the outlet
    // next to the inlet, and the pass there settled on a duty next to zero: the rating blocked W0577
    // and W5545 for the vapour's velocity at that state, between flows that rate.  typed fluid
    // (SELBAR3 110 with R449A): 2.26 kW settled at 1.48 times the flow, between 55.3 and 55.7 kW;
    // glycol (SELBAR-E 90 with R407F) at 0.74 times, between 50.1 and 51.4 kW.  Such a state is no
    // balance: the balance of the largest duty is looked for, and each flow rates what its fluid
    // carries, rising.
    ExpectCasesRatedRising(GetParam(), "dx-settled-off-the-largest-duty.json",
                           {{"typed fluid", Percents(146, 150), {nullptr, 0, -8.4, 2500, 1357}},
                            {"glycol", Percents(72, 76), {"MPG", 0.119, 24.1}}});
}

TEST_P(EvapOutletRange, ALongStepTowardsTheInletIsLookedBackOver) {
    // SELBAR-E 90 with R404A, propylene glycol 60 % from 2 C: at 0.76 times the flow the line through
    // the first two passes stepped 2.5 K towards the inlet, over the balance of the largest duty
    // (the residual dips through zero between), and the pass there settled on 13.3 kW between the
    // 23.9 and 25.1 kW of 0.74 and 0.78 times.  A step longer than the outlet range's equal steps
    // is judged by the outlet half way back: each flow rates what its fluid carries, rising.
    ExpectCasesRatedRising(GetParam(), "dx-settled-off-the-largest-duty.json",
                           {{"long step", Percents(72, 78), {"MPG", 0.6, 2.0}}});
}

TEST_P(EvapOutletRange, PassesDrawnOntoTheFirstPassHaveNotSettled) {
    // SELBAR3 420 with R450A, water from 31 C: at 0.90 times the flow the passes, bracketing with
    // pass 1 (sized at the required capacity), were drawn onto its outlet, 29.70 C, with a residual
    // of 0.0175 K against the 0.01 K tolerance, and the last pass stood with W0537: 124.0 kW beside
    // 209.9 kW at 0.88 (which blocked W5545 before: its passes settled where the vapour all but
    // stands).  Such passes have not settled: the balance is looked for, and the flows rate what the
    // water carries, rising.
    ExpectCasesRatedRising(GetParam(), "dx-settled-off-the-largest-duty.json",
                           {{"drawn onto the first", Percents(86, 90), {"Water", 0.0, 30.99996}}});
    // SELBAR-E 90 with R1270, calcium chloride 5.8 % from 9.4 C, at 0.96 times its flow: the passes
    // were drawn onto pass 1's outlet, 6.80 C, and no outlet of the range settles.  The last pass
    // stands with W0537 as before, at a capacity the brine carries, not a block.
    const auto file =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-settled-off-the-largest-duty.json");
    const Flow none = RateAt(GetParam(), file["cases"]["none settles"], 96);
    ASSERT_EQ(none.r.lngErr, 0) << none.r.sErrMsg;
    EXPECT_NE(none.r.sErrMsg.find("W0537"), std::string::npos) << none.r.sErrMsg;
    ExpectCarried(none, {"MCA", 0.058, 9.4});
}

TEST_P(EvapOutletRange, ABalanceBesideTheOneOfTheLargestDutyGivesWayToIt) {
    // Pass 2 settled on a balance beside the one of the largest duty, between flows that rate it.
    // remade beyond the largest duty (YR-210 with R407C): pass 1 made again lies colder than that
    // balance, the residual turning through zero twice between it and pass 2; 83.2 kW at 1.38 times
    // between 104.8 and 114.6 kW.  duty follows the sizing (YS 273-_ with R22, and GLAVION 130_ with
    // R455A and a fluid typed in): pass 2 settled next to the inlet on a duty that moved more than
    // the capacity sizing it; 22.5 kW at 1.04 times between 78.5 and 81.5 kW, 36.5 kW at 1.06 times
    // between 76.0 and 81.5 kW.  beside a dip (YR-210 with R513A): alike, pass 2 next to a dip of the
    // residual that stays above zero at 0.96 times; 52.0 kW at 0.98 times between 154.4 and 159.9 kW.
    // held step settled (YS 219-_ and YS 273-_ with R515B): the range's look took a step whose tries
    // held the outlet 6 K warmer, where it settled next to the inlet; 21.2 kW at 1.28 times between
    // 73.0 and 74.1 kW, 45.2 kW at 1.10 times between 80.5 and 84.9 kW.  last pass off the bracket
    // (SELBAR-E 260 with DR5): the 41st pass stood within twice the tolerance where the residual runs
    // flat, passes of its sign lying between it and the passes beyond the balance; 65.4 kW at 1.20
    // times between 111.9 and 114.3 kW.  retry settled at its second pass (GLAVION 180_ with R515B):
    // 107.5 and 109.6 kW at 1.28 and 1.30 times between 139.8 and 161.3 kW.  first pass settled at
    // once (SELBAR3 160 with R407F): pass 1, sized at the capacity and outlet entered, settled on the
    // branch of a small refrigerant flow; 38.9 kW at 1.00 times between 77.0 and 82.4 kW.  Each flow
    // rates what its fluid carries, rising.
    ExpectCasesRatedRising(
        GetParam(), "dx-balance-beside-the-largest-duty.json",
        {{"beside a dip", Percents(94, 102), {"MEG", 0.579, 1.777765}},
         {"remade beyond the largest duty", Percents(136, 142), {"MEG", 0.6, 0.2}},
         {"duty follows the sizing", Percents(100, 108), {"MEG", 0.258, -3.4}},
         {"duty follows the sizing, typed fluid", Percents(102, 110), {nullptr, 0, -1.398864, 870.9, 2652}},
         {"held step settled", Percents(124, 132), {"MMA", 0.233, 0}},
         {"held step settled, larger model", Percents(106, 114), {"MMA", 0.233, 0}},
         {"last pass off the bracket", Percents(116, 124), {"MPG", 0.582, -7.77777719}},
         {"retry settled at its second pass", Percents(126, 134), {"MEA", 0.515, 4.7}},
         {"first pass settled at once", Percents(96, 104), {"MMA", 0.076, 2.40031314}}});
}

TEST_P(EvapOutletRange, AJumpAtASwitchColderThanEveryBalanceBlocksAsTheFlowsBesideIt) {
    // The balance of the largest duty lies at a jump of the residual at the alone-friction switch,
    // where the flows beside block; the range's look found a state next to the inlet that settles
    // and rated it.  named outlets (GLAVION 90_ with R515B, 0.78 times): the named outlets' halving
    // closed on the jump, and a second look, counting the states whose tries held the outlet
    // elsewhere, settled on 6.4 kW between 19.3 kW at 0.76 and blocks at 0.80 and 0.82.  colder than
    // the settled state (YR-50 with R600a, 1.60 times): the range's step next to the inlet settled on
    // 9.9 kW, the residual jumping through the tolerance colder; 1.56 and 1.62 times block.  Each
    // blocks, rating nothing.
    const auto file =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-balance-beside-the-largest-duty.json");
    const struct {
        const char* name;
        int percent;
        const char* item;  // the item the block names, where the flows beside name it
    } cases[] = {{"named outlets closed on a switch", 78, "W5613_"},
                 {"named outlets closed on a switch", 80, "W5613_"},
                 {"jump colder than the settled state", 160, "W55"},
                 {"jump colder than the settled state", 162, "W55"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.percent));
        const Flow f = RateAt(GetParam(), file["cases"][c.name], c.percent);
        EXPECT_EQ(f.r.lngErr, 500000) << f.r.sErrMsg;
        EXPECT_EQ(f.r.sErrMsg.rfind(c.item, 0), 0u) << f.r.sErrMsg;
        EXPECT_EQ(f.r.out[out::kCalculatedQ], kUnset);
    }
}

TEST(EvapOutletAtInlet, ABalanceThatLeavesTheFluidAtItsInletEndsInNoRunTimeError) {
    // A fluid that hardly takes heat: the outlet creeps to the inlet, and a pass's balance leaves the
    // fluid at its inlet exactly.  The next duty was scaled by that balance's span, zero: both DX
    // methods ended in a run-time error (Division by zero).  The current rating blocks with an item
    // of the model; the earlier one, whose later cycles rate at the entered outlet, finishes.
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-balance-at-inlet.json");
    const rated_cases::Rated current = rated_cases::RateCase("MakeEvapRatingNEW", c);
    EXPECT_EQ(current.lngErr, 500000) << current.sErrMsg;
    EXPECT_EQ(current.sErrMsg.rfind("W55", 0), 0u) << current.sErrMsg;
    const rated_cases::Rated earlier = rated_cases::RateCase("MakeEvapRating", c);
    EXPECT_TRUE(earlier.lngErr == 0 || earlier.lngErr == 500000) << earlier.lngErr << " " << earlier.sErrMsg;
}

INSTANTIATE_TEST_SUITE_P(BothDxMethods, EvapOutletRange,
                         testing::Values("MakeEvapRatingNEW", "MakeEvapRating"));

}  // namespace
