// The rating sweep's hunting judgements: a non-convergence block beside a rated flow, the faults of
// a rating by name at an input's limit, the values an input is rated at, a box of a shown job
// refused as it is left, and an item that shows another number than the list for its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/status.h"
#include "evaporator/rating_slots.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "program_data.h"
#include "rating/result_columns.h"
#include "rating/value_boxes.h"
#include "sweep_balances.h"
#include "sweep_by_name.h"
#include "sweep_domains.h"
#include "sweep_items.h"
#include "sweep_test_data.h"
#include "sweep_typing.h"
#include "sweep_verdicts.h"

namespace {

using sweep::CapturedRating;

CapturedRating Rated() {
    return {"A", 0, "W0575_7.50_8.00_16/"};
}
CapturedRating Blocked(const std::string& list) {
    return {"A", calc::kBlocking, list};
}

const std::set<std::string> kNonConvergence = {"W5034", "W5537", "W5554", "W5555"};

// A block by a non-convergence code is a fault where a neighbouring flow rates, not where its
// neighbours are blocked or fail too, and a block by another code is never one.
TEST(BlocksBesideRated, ABlockBesideARatedFlow) {
    const CapturedRating nc = Blocked("W5537_-1E+35_-1E+35_0/");
    const CapturedRating other = Blocked("W5545_1_2_18/");
    const CapturedRating library = {"A", 1020, "[FLUXEN.DLL] You try to get an invalid property!"};
    const struct {
        const char* about;
        std::vector<CapturedRating> answers;
        std::vector<size_t> faults;
    } cases[] = {
        {"between two rated flows", {Rated(), Rated(), nc, Rated()}, {2}},
        {"from a flow on, the first beside the last rated", {Rated(), nc, nc, nc}, {1}},
        {"up to a flow, the last beside the first rated", {nc, nc, Rated()}, {1}},
        {"a block by another code", {Rated(), other, Rated()}, {}},
        {"every flow blocked", {nc, nc, nc}, {}},
        {"beside failures only", {library, nc, other}, {}},
        {"the block's code after a warning", {Rated(), Blocked("W0575_1_2_16/W5537_-1E+35_-1E+35_0/")}, {1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sweep::BlocksBesideRated(c.answers, kNonConvergence), c.faults) << c.about;
}

TEST(FlowFactors, FromSixTenthsToOneAndEightTenthsInFiftieths) {
    const std::vector<double> f = sweep::FlowFactors();
    ASSERT_EQ(f.size(), 61u);
    EXPECT_DOUBLE_EQ(f.front(), 0.6);
    EXPECT_DOUBLE_EQ(f[20], 1.0);
    EXPECT_DOUBLE_EQ(f[21], 1.02);
    EXPECT_DOUBLE_EQ(f.back(), 1.8);
}

// A code that also ends a range of flows (a dry zone as long as the tubes, no dew temperature within
// the velocities, the warning of a dew search stopped at the outlet) is a fault only between two
// flows that rate without it.
TEST(UnsettledBetweenRated, OnlyBetweenTwoRatedFlows) {
    const CapturedRating w5545 = Blocked("W0577_1.20_1.50_16/W5545_-1E+35_-1E+35_0/");
    const CapturedRating w0043 = {"A", 0, "W0043_0.8_0.3_0/"};
    const struct {
        const char* about;
        std::vector<CapturedRating> answers;
        std::vector<size_t> found;
    } cases[] = {
        {"a block between two rated flows", {Rated(), w5545, Rated()}, {1}},
        {"the range ends at a block", {Rated(), Rated(), w5545, w5545}, {}},
        {"a rating that warns of a stopped search between rated flows", {Rated(), w0043, Rated()}, {1}},
        {"beside another stopped search", {Rated(), w0043, w0043, Rated()}, {}},
        {"a block by another code", {Rated(), Blocked("W5566_1_2_1/"), Rated()}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sweep::UnsettledBetweenRated(c.answers, sweep::UnsettledCodes()), c.found) << c.about;
}

// A capacity that falls with a rising flow by more than its outlet's tolerance allows is a fault;
// the same fall where the dry zone switches on or off is counted apart.  Heat pump at a given dew
// (item of the scan: 34,408 W, then 33,690 W one step of flow on): with the outlet known to 0.015 K
// over a water rise of 5 K, the capacity is known to 34,408 x 0.015 / 5 = 103.2 W, so a fall of 718 W
// is one, a fall of 100 W is none.
TEST(CapacityFallsOf, AFallBeyondTheOutletToleranceOrAtTheDryZoneSwitch) {
    constexpr double kAllowed = 34408 * 0.015 / 5;
    const auto point = [&](double q, bool dry = true) { return sweep::ScanPoint{Rated(), q, kAllowed, dry}; };
    const sweep::ScanPoint blocked = {Blocked("W5554_-1E+35_-1E+35_0/"), 0, 0, false};
    const struct {
        const char* about;
        std::vector<sweep::ScanPoint> points;
        std::vector<size_t> faults, atSwitch;
    } cases[] = {
        {"rising", {point(34408), point(34700), point(35000)}, {}, {}},
        {"a fall within the tolerance", {point(34408), point(34308)}, {}, {}},
        {"a fall beyond it", {point(34408), point(33690), point(34900)}, {1}, {}},
        {"a fall where the dry zone ends", {point(34408), point(33690, false)}, {}, {1}},
        {"a fall across a blocked flow", {point(34408), blocked, point(33690)}, {}, {}},
    };
    for (const auto& c : cases) {
        const sweep::SwitchJudged falls = sweep::CapacityFallsOf(c.points);
        EXPECT_EQ(falls.faults, c.faults) << c.about;
        EXPECT_EQ(falls.atSwitch, c.atSwitch) << c.about;
    }
}

// A non-convergence block of the DX outlet iteration lies across the falling-temperature switch
// where the nearest rated flows below and above it lie on its two sides: R452B in four passes at a
// given dew rates up to 1.12 times its flow with the evaporation starting 0.006 K below its end and
// from 1.48 on with it starting at its end; the flows between block W5537 (the residual of the
// outlet's balance jumps from -0.03 to +0.38 K where the temperature turns to falling).  A block
// with rated flows on one side only, or between two on the same side, stays a fault.
TEST(BlocksAcrossSwitch, ANonConvergenceBlockBetweenRatedFlowsOnTheSwitchsTwoSides) {
    const sweep::ScanPoint rising = {Rated(), 70253.4, 70, false}, falling = {Rated(), 69710.9, 70, true};
    const sweep::ScanPoint w5537 = {Blocked("W5537_-1E+35_-1E+35_18/"), 0, 0, false};
    const sweep::ScanPoint w5550 = {Blocked("W5550_0.0096_0.0095_40/"), 0, 0, false};
    const struct {
        const char* about;
        std::vector<sweep::ScanPoint> points;
        std::vector<size_t> blocks, faults, atSwitch;
    } cases[] = {
        {"one block between the two sides", {rising, w5537, falling}, {1}, {}, {1}},
        {"a run of blocks between them", {rising, w5537, w5537, w5537, falling}, {1, 3}, {}, {1, 3}},
        {"between two rated flows on one side", {falling, w5537, w5537, falling}, {1, 2}, {1, 2}, {}},
        {"between two rated flows below the switch", {rising, w5537, rising}, {1}, {1}, {}},
        {"from the scan's first flow up to a rated one", {w5537, w5537, falling}, {1}, {1}, {}},
        {"from a rated flow to the scan's last", {rising, w5537, w5537}, {1}, {1}, {}},
        {"another block between the block and a rated flow", {rising, w5537, w5550, falling}, {1}, {}, {1}},
    };
    for (const auto& c : cases) {
        const sweep::SwitchJudged judged = sweep::BlocksAcrossSwitch(c.points, c.blocks);
        EXPECT_EQ(judged.faults, c.faults) << c.about;
        EXPECT_EQ(judged.atSwitch, c.atSwitch) << c.about;
    }
}

// The DX scans read the falling-temperature switch from a rated flow's own outputs: the echoed
// pass counts give the arrangement (one shell pass with several tube passes, or two with more than
// two), and the evaporation starts at or above the saturation temperature it ends at.  The heat
// pump reads its dry zone's duty.
TEST(KeptSwitch, ReadFromARatedFlowsOutputs) {
    namespace out = evaporator::slot::out;
    const std::optional<sweep::FlowScanSlots> dx = sweep::EvaporatorMethods().front().scan;
    ASSERT_TRUE(dx && dx->kept.past);
    EXPECT_EQ(dx->kept.name, "the falling-temperature switch");
    const struct {
        const char* about;
        float tubePasses, shellPasses, start, end;
        bool past;
    } cases[] = {
        {"four tube passes, the start 0.006 K below the end", 4, 1, -2.8862f, -2.8801f, false},
        {"four tube passes, the start at the end", 4, 1, -2.8801f, -2.8801f, true},
        {"four tube passes, the start above the end", 4, 1, 3.5383f, 3.1f, true},
        {"two tube passes in one shell pass", 2, 1, 3.5383f, 3.1f, true},
        {"one tube pass: pure counter-current", 1, 1, 3.5383f, 3.1f, false},
        {"two shell passes, two tube passes", 2, 2, 3.5383f, 3.1f, false},
        {"two shell passes, eight tube passes", 8, 2, 3.5383f, 3.1f, true},
        {"two shell passes, eight tube passes, the start below", 8, 2, 3.0f, 3.1f, false},
    };
    for (const auto& c : cases) {
        std::vector<float> o(evaporator::slot::bounds::kOut + 1, calc::kUnset);
        o[out::kEchoPassesFirst] = c.tubePasses;
        o[out::kEchoPassesFirst + 1] = c.shellPasses;
        o[out::kEvapStartT] = c.start;
        o[out::kEvapEndT] = c.end;
        EXPECT_EQ(dx->kept.past(o), c.past) << c.about;
    }
    const std::optional<sweep::FlowScanSlots> hp = sweep::HeatPumpMethods().front().scan;
    ASSERT_TRUE(hp && hp->kept.past);
    std::vector<float> o(evaporator::slot::bounds::kOut + 1, calc::kUnset);
    EXPECT_FALSE(hp->kept.past(o));
    o[evaporator::slot::hp_out::kDesupQ] = 1250;
    EXPECT_TRUE(hp->kept.past(o));
}

// The values a slot is drawn at: 0 and negative, the table's ends and one step beyond, the critical
// point, counts and flags about their values, the given value; R134a's ends as its tables hold them
// (saturation rows -70 to 100 C, critical 101.061967 C), water's 0.5 to 100 C.
TEST(DomainValues, EachSlotAcrossItsDomainAndPastIt) {
    const sweep::FluidEnds ends = sweep::EndsOf(81, 1);
    ASSERT_EQ(ends.refrigerantT.size(), 3u);
    EXPECT_DOUBLE_EQ(ends.refrigerantT[0], -70);
    EXPECT_DOUBLE_EQ(ends.refrigerantT[1], 100);
    EXPECT_DOUBLE_EQ(ends.refrigerantT[2], 101.061967);
    EXPECT_EQ(ends.secondaryT, (std::vector<double>{0.5, 100}));
    EXPECT_EQ(ends.refrigerantCodes.front(), 46);
    const auto values = [&](sweep::SlotKind kind, float given, std::vector<double> options = {}) {
        return sweep::DomainValues({"slot", 18, kind, std::move(options), false}, given, ends);
    };
    EXPECT_EQ(values(sweep::SlotKind::RefrigerantT, 40),
              (std::vector<float>{0, -0.001f, -1, -70, -70.01f, 100, 100.01f, 101.061967f, 101.071967f, 40}));
    EXPECT_EQ(values(sweep::SlotKind::SecondaryT, 12),
              (std::vector<float>{0, -0.001f, -1, 0.5f, 0.49f, 100, 100.01f, 12}));
    EXPECT_EQ(values(sweep::SlotKind::Count, 4, {1}), (std::vector<float>{0, -0.001f, -1, 1, 2, 4}));
    EXPECT_EQ(values(sweep::SlotKind::Flag, 0, {0, 1, 2}), (std::vector<float>{0, -0.001f, -1, 1, 2, 3}));
    const std::vector<float> difference = values(sweep::SlotKind::Difference, 5);
    for (float v : {-0.004f, -0.5f, 171.061967f, 2147483648.0f, 5.0f})
        EXPECT_NE(std::find(difference.begin(), difference.end(), v), difference.end()) << v;
}

// A fault of a rating across a slot's domain: a library failure or text, a negative signed
// difference rated, a self-contradicting text; a block naming the slot is none.
TEST(DomainFault, ALibraryTextANegativeDifferenceRatedOrAContradiction) {
    const sweep::DomainSlot superheat = {"superheat", 19, sweep::SlotKind::Difference, {}, false};
    const sweep::DomainSlot passes = {"refrigerant passes", 43, sweep::SlotKind::Count, {1}, false};
    EXPECT_NE(sweep::DomainFault({"A", 11, "Division by zero"}, passes, 0), "");
    EXPECT_NE(sweep::DomainFault({"A", 1020, "[FLUXEN.DLL] You try to get an invalid property!"}, passes, 0),
              "");
    EXPECT_NE(
        sweep::DomainFault(Blocked("W5594_0_1_0_-1E+35_43/[FLUXEN.DLL] You try to get an invalid property!"),
                           passes, 0),
        "");
    EXPECT_NE(sweep::DomainFault(Rated(), superheat, -0.5f), "");
    EXPECT_EQ(sweep::DomainFault(Rated(), superheat, 0), "");
    EXPECT_EQ(sweep::DomainFault(Blocked("W5010_-0.50_0.00_1/"), superheat, -0.5f), "");
    EXPECT_EQ(sweep::DomainFault(Blocked("W5594_0_1_0_3.40282347E+38_43/"), passes, 0), "");
    EXPECT_EQ(sweep::DomainFault(Rated(), passes, 2), "");
}

TEST(WrittenValue, TheFirstValueOfTheInputsItem) {
    const struct {
        const char* list;
        std::vector<std::string> codes;
        std::optional<double> value;
    } cases[] = {
        {"W5562_0.00_-1E+35_0/", {"W5562"}, 0.0},
        {"W0070_6.00_3_1/W5010_-0.004_0_1/", {"W5010"}, -0.004},
        {"W5009_0.99_1.00_1/", {"W5009", "W5562"}, 0.99},
        {"W5560_-40.01_-40_1/", {"W5010"}, std::nullopt},
        {"W5010_-_0_1/", {"W5010"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(sweep::WrittenValue(c.list, c.codes), c.value) << c.list;
}

// The faults of a rating by name: a library failure where a check should answer, a text that
// contradicts itself, a negative superheat that rates, and a verdict the value its item writes
// would change; a negative value written apart from 0 that blocks is none.
TEST(ByNameFault, EachFaultOfARatingAtALimit) {
    const sweep::JudgedInput superheat = {"superheat", 19, {"W5010"}, true, {}};
    const sweep::JudgedInput dew = {"dew temperature", 18, {"W5560", "W5561"}, false, {}};
    const CapturedRating library = {"A", 1020, "[FLUXEN.DLL] You try to get an invalid property!"};
    const struct {
        const char* about;
        CapturedRating answer;
        float value;
        const sweep::JudgedInput* input;
        std::vector<std::string> texts;
        std::optional<double> written;
        std::optional<CapturedRating> atWritten;
        const char* fault;  // the start of the fault's text, "" none
    } cases[] = {
        {"a library failure",
         library,
         -0.004f,
         &superheat,
         {},
         std::nullopt,
         std::nullopt,
         "a run-time error where a check should answer: 1020"},
        {"a negative superheat that rates",
         Rated(),
         -0.001f,
         &superheat,
         {},
         std::nullopt,
         std::nullopt,
         "a negative superheat rates"},
        {"a superheat of 0 that rates", Rated(), 0.0f, &superheat, {}, std::nullopt, std::nullopt, ""},
        {"blocked, written apart from 0",
         Blocked("W5010_-0.004_0_1/"),
         -0.004f,
         &superheat,
         {},
         -0.004,
         std::nullopt,
         ""},
        {"blocked, written 0.00, which rates",
         Blocked("W5010_0.00_0_1/"),
         -0.004f,
         &superheat,
         {},
         0.0,
         Rated(),
         "the item writes 0, at which the rating rates"},
        {"blocked, written 0.00, which blocks as well",
         Blocked("W5010_0.00_0_1/"),
         -0.004f,
         &superheat,
         {},
         0.0,
         Blocked("W5010_0.00_0_1/"),
         ""},
        {"a dew written at its limit",
         Blocked("W5560_-40.00_-40.00_1/"),
         -40.004f,
         &dew,
         {"[W5560]Dew temperature -40.00 °C is below the lowest allowed -40.00 °C."},
         -40.0,
         Rated(),
         "a self-contradicting text"},
    };
    for (const auto& c : cases) {
        const std::string fault =
            sweep::ByNameFault(c.answer, c.value, *c.input, c.texts, c.written, c.atWritten);
        if (std::string(c.fault).empty())
            EXPECT_EQ(fault, "") << c.about;
        else
            EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.about << ": " << fault;
    }
}

// A signed difference at its sign and 0.01 either side of 0; a limit exactly and one written step
// either side of it as its item writes it.
TEST(ValuesAt, TheSignAndEachLimitWithAWrittenStepEitherSide) {
    const sweep::JudgedInput superheat = {
        "superheat", 1, {"W5010"}, true, [](const std::vector<float>&, const std::vector<float>&) {
            return std::vector<double>{};
        }};
    EXPECT_EQ(sweep::ValuesAt(superheat, {}, {}),
              (std::vector<float>{0, -0.001f, -0.004f, -0.006f, -0.01f, 0.01f}));
    const sweep::JudgedInput dew = {
        "dew", 1, {}, false, [](const std::vector<float>& in, const std::vector<float>& cv) {
            return std::vector<double>{cv[0], in[0] + 5.004};
        }};
    EXPECT_EQ(sweep::ValuesAt(dew, {2}, {-40}),
              (std::vector<float>{-40, -40.01f, -39.99f, 7.004f, 6.99f, 7.01f}));
}

// A balance's fault: an error or library text, or success without a finite value; a computed flow
// or a block is none.
TEST(BalanceFault, AnErrorOrSuccessWithoutANumber) {
    const sweep::DomainSlot flow = {"flow", 3, sweep::SlotKind::Positive, {}, false};
    const struct {
        const char* about;
        sweep::BalanceAnswer answer;
        bool fault;
    } cases[] = {
        {"a flow computed", {{"", 0, ""}, 0.0123}, false},
        {"a block", {Blocked("W5594_0_0_40_3.40282347E+38_14/"), 0}, false},
        {"an overflow", {{"", 6, "Overflow\r\nBalanceBrineSide"}, 0}, true},
        {"the library's failure", {{"", 1020, "[FLUXEN.DLL] You try to get an invalid property!"}, 0}, true},
        {"success with no number", {{"", 0, ""}, std::numeric_limits<double>::infinity()}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!sweep::BalanceFault(c.answer, flow, 0).empty(), c.fault) << c.about;
}

// The program's data: units, the product database and its messages.
class HuntData : public SweepProgramData {};

// The block codes whose message says that an iteration did not converge, and none other.
TEST_F(HuntData, TheNonConvergenceCodesOfTheMessageTable) {
    const std::set<std::string> codes = sweep::NonConvergenceCodes(*frame::g.gdbProducts);
    for (const char* code : {"W5034", "W5537", "W5554", "W5555"}) EXPECT_TRUE(codes.count(code)) << code;
    for (const char* code : {"W5545", "W5010", "W5586", "W0537"}) EXPECT_FALSE(codes.count(code)) << code;
}

// The block codes whose message names the switch where the capacity jumps: the DX outlet's
// falling-temperature and friction-factor switches, the heat pump's dry-zone switch in its dew
// search and in its water outlet's range, and none a non-convergence code.
TEST_F(HuntData, TheCodesNamingASwitchOfTheMessageTable) {
    const std::set<std::string> codes = sweep::NamedSwitchCodes(*frame::g.gdbProducts);
    EXPECT_EQ(codes, (std::set<std::string>{"W5612", "W5613", "W5615", "W5617"}));
    const std::set<std::string> unsettled = sweep::NonConvergenceCodes(*frame::g.gdbProducts);
    for (const std::string& code : codes) EXPECT_FALSE(unsettled.count(code)) << code;
}

// The block codes whose message says that no outlet of the range balances the exchanger: the DX
// outlet iteration's W5616, neither a non-convergence code nor one naming a switch.
TEST_F(HuntData, TheCodesFindingNoBalanceOfTheMessageTable) {
    const std::set<std::string> codes = sweep::NoBalanceCodes(*frame::g.gdbProducts);
    EXPECT_EQ(codes, (std::set<std::string>{"W5616"}));
    const std::set<std::string> unsettled = sweep::NonConvergenceCodes(*frame::g.gdbProducts);
    const std::set<std::string> named = sweep::NamedSwitchCodes(*frame::g.gdbProducts);
    for (const std::string& code : codes) EXPECT_FALSE(unsettled.count(code) || named.count(code)) << code;
}

// A box the window shows beyond its bound refuses as it is left, with its range message; one
// within its bound or empty does not.  A typed text is judged as typed.
TEST_F(HuntData, ABoxLeftBeyondItsBoundIsRefused) {
    rating::ValueBoxDefinition five;
    five.upper = rating::BoxBound::Fixed(5, "L");
    const std::vector<sweep::ShownBox> boxes = {
        {0, five, "5.00", {}}, {3, five, "5.82", {}}, {4, five, "", {}}};
    const std::vector<std::string> refused = sweep::LeftRefusals(boxes, 0);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].rfind("box 3 '5.82': Input value must be lower than or equal to 5", 0), 0u)
        << refused[0];
    EXPECT_TRUE(sweep::ShownTexts().empty());
}

// A box whose text the window wrote from the value it keeps is judged on that value, as the window
// judges it: a fouling factor of 5 x 10000 m2 K/W (the box's upper bound) shown in metric-technical
// units is 5 x 1.163 = 5.815 h m2 C/kcal x 10000, written "5.81", the text within the bound that
// reads back as a value the box takes.  "5.82" typed lies beyond 5.815 and is refused, and so is a
// value kept beyond the bound.
TEST_F(HuntData, ABoxWrittenFromItsKeptValueIsJudgedOnIt) {
    constexpr int16_t kMetric = 1;
    constexpr float kBound = 0.0005f, kBeyond = 0.00051f;  // m2 K/W
    const rating::ValueBoxDefinition fouling =
        rating::DefinitionOf(frame::kFoulingFactor, rating::BoxBound::Fixed(0, "L"),
                             rating::BoxBound::Internal(kBound, "L"), true);
    ASSERT_EQ(sweep::ShownText(fouling, kBound, kMetric), "5.81");
    ASSERT_EQ(sweep::ShownText(fouling, kBeyond, kMetric), "5.93");
    const std::vector<sweep::ShownBox> boxes = {
        {0, fouling, "5.81", kBound}, {1, fouling, "5.82", {}}, {2, fouling, "5.93", kBeyond}};
    const std::vector<std::string> refused = sweep::LeftRefusals(boxes, kMetric);
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].rfind("box 1 '5.82': Input value must be lower than or equal to", 0), 0u)
        << refused[0];
    EXPECT_EQ(refused[1].rfind("box 2 '5.93': Input value must be lower than or equal to", 0), 0u)
        << refused[1];
    EXPECT_TRUE(sweep::ShownTexts().empty());
}

// A draw whose re-shown or opened job has a box refused as it is left is counted once, listed
// with each showing's boxes; the verdicts of the steps stay as they were.
TEST_F(HuntData, ABoxRefusedWhenLeftIsCountedOncePerDraw) {
    const sweep::StepVerdict runs;
    for (bool refusedReshown : {false, true}) {
        const sweep::Rejudge rejudge = [&](const sweep::Showing& showing) {
            sweep::StepVerdict v;
            if (refusedReshown && !showing.opened && showing.unitSystem == 0)
                v.leftRefusals = {"box 5 '5.82': no"};
            if (refusedReshown && showing.opened) v.leftRefusals = {"box 5 '5.82': no"};
            return v;
        };
        sweep::Tally tally;
        sweep::JudgeUnitSystems(0, runs, rejudge, tally, "inputs");
        EXPECT_EQ(tally.shownAgain, 0);
        EXPECT_EQ(tally.leftRefused, refusedReshown ? 1 : 0);
        const std::vector<std::string> listed = {
            "inputs: SI re-shown: box 5 '5.82': no; SI opened: box 5 '5.82': no"};
        EXPECT_EQ(tally.leftRefusedInputs, refusedReshown ? listed : std::vector<std::string>{});
    }
}

// The list of a rated model "M" with one value column of a quantity at a slot, and the model's
// record with its items.
struct OneColumnList {
    std::vector<rating::ResultColumnDefinition> columns;
    frame::tResultRecord record;
    OneColumnList(const char* title, int16_t quantity, size_t slot) {
        columns = {{"Model", -1, rating::ResultSource::Model, {}},
                   {title, quantity, rating::ResultSource::Value, rating::SlotOf(slot)}};
        record.sModel = "M";
        record.iStatus = 0;
    }
};

// An item that restates the list's velocity: 7.406 m/s written "7.41" by the item; in SI both show
// 7.41, in US the item's 7.41 m/s shows 24.31 ft/s where the list's 7.406 m/s shows 24.30.  An item
// whose value no column holds is not compared.
TEST_F(HuntData, AnItemShowingAnotherNumberThanTheList) {
    constexpr size_t kVelocitySlot = 3;
    constexpr int16_t kVelocity = 16;
    OneColumnList list("Velocity", kVelocity, kVelocitySlot);
    const auto& columns = list.columns;
    frame::tResultRecord& r = list.record;
    r.sngResults = {0, 0, 0, 7.406f};
    r.sErrText = "W0575_7.41_8.00_16/W0576_9.99_12.00_16/";
    for (int16_t unitSystem : {0, 1, 2}) {
        frame::g.giUnitSystem = unitSystem;
        int64_t compared = 0;
        const std::vector<std::string> otherwise = sweep::ItemsShownOtherwise(r, columns, compared);
        EXPECT_EQ(compared, 1) << unitSystem;
        if (unitSystem == 2)
            EXPECT_EQ(otherwise, std::vector<std::string>{
                                     "M W0575_7.41_8.00_16 shows 24.31 ft/s, the list 24.30 (Velocity)"});
        else
            EXPECT_TRUE(otherwise.empty()) << unitSystem << ": " << otherwise.front();
    }
    sweep::Tally tally;
    frame::g.giUnitSystem = 0;
    sweep::JudgeItemsAgainstList({r}, columns, tally, "inputs");
    EXPECT_EQ(tally.itemsCompared, 3);
    EXPECT_EQ(tally.itemsOtherwise, 1);
    EXPECT_EQ(frame::g.giUnitSystem, 0);
}

// An item written as a whole number or with one decimal restates only a list value it is: the
// typed subcooling of 2 K ("W0070_2_1_0") is no mean difference of 2.49 K, which rounds to it, nor
// 6.9 K one of 6.87 K; a mean difference of 2 K is compared, and shows 3.6 F in US as the item does.
TEST_F(HuntData, AnItemOfFewDecimalsRestatesOnlyTheValueItIs) {
    constexpr size_t kDifferenceSlot = 2;
    OneColumnList list("DTML", 0, kDifferenceSlot);
    const auto& columns = list.columns;
    frame::tResultRecord& r = list.record;
    const struct {
        const char* item;
        float listed;
        int64_t compared;
    } cases[] = {{"W0070_2_1_0/", 2.49f, 0}, {"W0070_6.9_1_0/", 6.87f, 0}, {"W0070_2_1_0/", 2.0f, 1}};
    for (const auto& [item, listed, expected] : cases) {
        r.sErrText = item;
        r.sngResults = {0, 0, listed};
        frame::g.giUnitSystem = 2;
        int64_t compared = 0;
        EXPECT_EQ(sweep::ItemsShownOtherwise(r, columns, compared), std::vector<std::string>{}) << listed;
        EXPECT_EQ(compared, expected) << listed;
    }
    frame::g.giUnitSystem = 0;
}

// An item the window widens to tell its value from its limit stands for the list's value where the
// list's fewer decimals write that value: a pressure drop of 14,997.141 Pa against 15,000 Pa shows
// "2.175 psi" in US (2.17516 psi, the limit 2.17557 psi), the list "2.18".  Taken to the list's
// decimals by its text, 2.175 would be 2.18; by its binary double (2.17499...) it would be 2.17.
TEST_F(HuntData, AnItemWidenedBesideItsLimitShowsTheListsValue) {
    constexpr int16_t kPressureDrop = 30;
    OneColumnList drop("Drop", kPressureDrop, 1);
    frame::g.giUnitSystem = 2;
    const struct {
        float listed;
        const char* item;
    } cases[] = {
        {14997.141f, "W0802_14997.141_15000.0_30/"},
        {14990.0f, "W0802_14990.0_14990.5_30/"}};  // 2.1741 psi: the item's "2.174", the list's "2.17"
    for (const auto& [listed, item] : cases) {
        drop.record.sngResults = {0, listed};
        drop.record.sErrText = item;
        int64_t compared = 0;
        EXPECT_EQ(sweep::ItemsShownOtherwise(drop.record, drop.columns, compared), std::vector<std::string>{})
            << item;
        EXPECT_EQ(compared, 1) << item;
    }
    frame::g.giUnitSystem = 0;
}

}  // namespace
