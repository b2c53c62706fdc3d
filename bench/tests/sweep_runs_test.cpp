// The rating sweep's judgement of a series run: the code of a status-2 answer, the counts of a
// run, a run end shared by every model against one a model's own state reaches, the entered
// states checked against the fluid tables, the verdict before the run judged in every unit system,
// and the stand-in that keeps every rating's answer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "basic/run_error.h"
#include "calc/status.h"
#include "condenser/run_preparation.h"
#include "desuperheater/kept_values_d.h"
#include "evaporator/job_lines_e.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "program_data.h"
#include "rating/call_status.h"
#include "rating/warning_classes.h"
#include "sweep_capture.h"
#include "sweep_choices.h"
#include "sweep_job_file.h"
#include "sweep_runs.h"
#include "sweep_test_data.h"
#include "sweep_typing.h"
#include "sweep_verdicts.h"

namespace {

using sweep::CapturedRating;
using sweep::RunOutline;

const std::vector<std::string> kStopCodes = {"W5560", "W5561", "W5567"};

CapturedRating Answer(const std::string& model, int32_t lngErr, const std::string& list = "") {
    return {model, lngErr, list};
}

// A judge with the stop list above and the answers of models rated alone given by name (a model
// without one is not rated).
sweep::RunJudge Judge(std::map<std::string, CapturedRating> alone = {}) {
    sweep::RunJudge judge;
    judge.stopCodes = kStopCodes;
    judge.status = [](const CapturedRating& r) {
        return rating::ClassifyWarningCode(r.lngErr, r.sErrMsg, kStopCodes, {});
    };
    judge.rateAlone = [alone](const std::string& model) -> std::optional<CapturedRating> {
        const auto it = alone.find(model);
        if (it == alone.end()) return std::nullopt;
        return it->second;
    };
    judge.entered = {1, "", {20, 25}, 81, 40, -1, {60}};  // water, R134a: inside the tables
    return judge;
}

TEST(StopCodeOf, TheFirstStopCodeOfTheListOrTheError) {
    const struct {
        CapturedRating answer;
        std::string code;
    } cases[] = {
        {Answer("A", calc::kBlocking, "W0539_1_2_0/W5561_16.7_15_1/W5560_1_2_1/"), "W5561"},
        {Answer("A", calc::kBlocking, "W5567_-10_0_1/"), "W5567"},
        {Answer("A", calc::kBlocking, "W5545_1_2_18/"), "W5 without a stop code"},
        {Answer("A", 1020, "[FLUXEN.DLL] You try to get an invalid property!"), "error 1020"},
        {Answer("A", 11, "Division by zero"), "error 11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sweep::StopCodeOf(c.answer, kStopCodes), c.code) << c.answer.sErrMsg;
}

TEST(AccountRun, RatingsSkippedModelsAndFailures) {
    RunOutline run;
    run.queryModels = {"A", "B", "C", "D"};
    run.visited = {"A", "B", "C", "D"};
    run.ratings = {Answer("A", 0), Answer("B", calc::kBlocking, "W5545_1_2_18/"), Answer("D", 0)};
    run.failed = true;
    run.lastNotice = "This series is not approved with R32!";
    sweep::Tally tally;
    sweep::AccountRun(run, Judge(), tally, "inputs");
    EXPECT_EQ(tally.rated, 2);
    EXPECT_EQ(tally.blocked, 1);
    EXPECT_EQ(tally.skipped, 1);  // C reached, not rated
    EXPECT_EQ(tally.failedRuns, 1);
    EXPECT_EQ(tally.runErrors, 0);
    EXPECT_EQ(tally.endedEarly, 0);
    EXPECT_TRUE(tally.stopCodes.empty());

    run.errorNotice = "Error 9\r\nSubscript out of range";  // an error the run caught
    sweep::Tally caught;
    sweep::AccountRun(run, Judge(), caught, "inputs");
    EXPECT_EQ(caught.runErrors, 1);
    EXPECT_EQ(caught.failedRuns, 0);
}

// Runs of four models A to D that a status-2 answer ended; the models rated alone answer as given.
TEST(AccountRun, RunEndsSharedByEveryModelOrModelDependent) {
    const CapturedRating low = Answer("", calc::kBlocking, "W5560_-32.9_-30_1/");
    const CapturedRating freezing = Answer("", calc::kBlocking, "W5567_-10_0_1/");
    const struct {
        const char* about;
        std::vector<CapturedRating> ratings;          // of the run
        std::map<std::string, CapturedRating> alone;  // the models not reached, rated alone
        std::string code;
        int64_t notReached;
        bool shared;
    } cases[] = {
        {"the first model ends, every other one alone too",
         {Answer("A", calc::kBlocking, "W5567_-10_0_1/")},
         {{"B", freezing}, {"C", low}, {"D", freezing}},
         "W5567",
         3,
         true},
        {"the first model ends, a model not rated alone is no witness",
         {Answer("A", calc::kBlocking, "W5567_-10_0_1/")},
         {{"B", freezing}, {"D", freezing}},
         "W5567",
         3,
         true},
        {"the first model ends, a later one alone rates",
         {Answer("A", calc::kBlocking, "W5560_-32.9_-30_1/")},
         {{"B", freezing}, {"C", Answer("C", 0)}, {"D", freezing}},
         "W5560",
         3,
         false},
        {"the first model ends, a later one alone only blocks",
         {Answer("A", calc::kBlocking, "W5560_-32.9_-30_1/")},
         {{"B", Answer("B", calc::kBlocking, "W5545_1_2_18/")}, {"C", low}, {"D", low}},
         "W5560",
         3,
         false},
        {"an earlier model was rated without it",
         {Answer("A", 0), Answer("B", calc::kBlocking, "W5561_16.7_15_1/")},
         {{"C", low}, {"D", low}},
         "W5561",
         2,
         false},
        {"a module error",
         {Answer("A", 11, "Division by zero")},
         {{"B", low}, {"C", low}, {"D", low}},
         "error 11",
         3,
         false},
        {"a fluid-library failure at entered states inside the tables",
         {Answer("A", 1020, "[FLUXEN.DLL] You try to get an invalid property!")},
         {},
         "error 1020",
         3,
         false},
    };
    for (const auto& c : cases) {
        RunOutline run;
        run.queryModels = {"A", "B", "C", "D"};
        run.ratings = c.ratings;
        for (const CapturedRating& r : c.ratings) run.visited.push_back(r.model);
        sweep::Tally tally;
        sweep::AccountRun(run, Judge(c.alone), tally, "inputs");
        EXPECT_EQ(tally.endedEarly, 1) << c.about;
        EXPECT_EQ(tally.notReached, c.notReached) << c.about;
        EXPECT_EQ(tally.modelDependentEnds, c.shared ? 0 : 1) << c.about;
        EXPECT_EQ(tally.stopCodes[c.code].shared, c.shared ? 1 : 0) << c.about;
        EXPECT_EQ(tally.stopCodes[c.code].modelDependent, c.shared ? 0 : 1) << c.about;
        EXPECT_EQ(tally.endInputs.size(), c.shared ? 0u : 1u) << c.about;
    }
}

TEST(AccountRun, AStatusTwoAnswerOfTheLastModelEndsNoRun) {
    RunOutline run;
    run.queryModels = {"A", "B"};
    run.visited = {"A", "B"};
    run.ratings = {Answer("A", 0), Answer("B", calc::kBlocking, "W5561_16.7_15_1/")};
    sweep::Tally tally;
    sweep::AccountRun(run, Judge(), tally, "inputs");
    EXPECT_EQ(tally.endedEarly, 0);
    EXPECT_EQ(tally.modelDependentEnds, 0);
    EXPECT_EQ(tally.stopCodes["W5561"].modelDependent, 1);  // still counted by its code
}

TEST(AccountRun, AFluidFailureAtAnEnteredTemperatureOutsideTheTablesIsShared) {
    RunOutline run;
    run.queryModels = {"A", "B", "C"};
    run.visited = {"A"};
    run.ratings = {Answer("A", 1020, "[FLUXEN.DLL] You try to get an invalid property!")};
    sweep::RunJudge judge = Judge();
    judge.entered.brine = {-10, 5};  // water entered at -10 degrees C
    sweep::Tally tally;
    sweep::AccountRun(run, judge, tally, "inputs");
    EXPECT_EQ(tally.stopCodes["error 1020"].shared, 1);
    EXPECT_EQ(tally.modelDependentEnds, 0);
    EXPECT_EQ(tally.fluidErrors, 1);
}

// A fluid-library failure whose library text the run showed at the end of its loop is a run-time
// error of that rating, at entered states beyond the tables or inside them (there a model-dependent
// run end as well); without the text shown it stays a fluid-library failure.
TEST(AccountRun, ALibraryTextShownForAnEnteredStateIsARunTimeError) {
    const std::string library = "[FLUXEN.DLL] You try to get an invalid property!";
    const std::string loopEnd = "Error 1020\r\n" + library + "\r\nMakeRatingNEW\r\nEnd of calculation";
    const struct {
        const char* about;
        std::vector<float> brine;  // water's entered temperatures
        std::vector<std::string> texts;
        int64_t runErrors, fluidErrors, modelDependentEnds;
    } cases[] = {
        {"an entered state beyond the tables, its text shown", {-10, 5}, {loopEnd}, 1, 0, 0},
        {"an entered state beyond the tables, no text shown", {-10, 5}, {}, 0, 1, 0},
        {"entered states inside the tables, the text shown", {20, 25}, {loopEnd}, 1, 0, 1},
    };
    for (const auto& c : cases) {
        RunOutline run;
        run.queryModels = {"A", "B", "C"};
        run.visited = {"A"};
        run.ratings = {Answer("A", 1020, library)};
        run.texts = c.texts;
        sweep::RunJudge judge = Judge();
        judge.entered.brine = c.brine;
        sweep::Tally tally;
        sweep::AccountRun(run, judge, tally, "inputs");
        EXPECT_EQ(tally.runErrors, c.runErrors) << c.about;
        EXPECT_EQ(tally.fluidErrors, c.fluidErrors) << c.about;
        EXPECT_EQ(tally.modelDependentEnds, c.modelDependentEnds) << c.about;
        EXPECT_EQ(tally.ratings(), 1) << c.about;
        const std::vector<std::string> listed =
            c.runErrors ? std::vector<std::string>{"inputs model A: the run showed " + loopEnd}
                        : std::vector<std::string>{};
        EXPECT_EQ(tally.errorInputs, listed) << c.about;
        EXPECT_EQ(tally.fluidErrorInputs.size(), static_cast<size_t>(c.fluidErrors)) << c.about;
    }
}

// Library texts: the fluid-property library's, its failure 1020 and the overflow 6, wherever they
// stand in a text; other error numbers and texts are none.
TEST(ShowsLibraryText, TheLibrarysTextsAndErrorNumbers) {
    const struct {
        const char* text;
        bool library;
    } cases[] = {
        {"[FLUXEN.DLL] You try to get an invalid property!", true},
        {"Error 1020\r\n[FLUXEN.DLL] You try to get an invalid property!\r\nCalculateRPP", true},
        {"The inlet quality (0.50) is high.\r\nError 1020", true},
        {"Error 6\r\nOverflow\r\nGet_TFactor_RP\r\nEnd of calculation", true},
        {"Calculation stopped: Error 6", true},
        {"Error 60", false},
        {"Error 10200", false},
        {"Error 13\r\nType mismatch", false},
        {"Superheat 0.00 K is negative.", false},
    };
    for (const auto& c : cases) EXPECT_EQ(sweep::ShowsLibraryText(c.text), c.library) << c.text;
}

// A notice of the run that shows a library text is a run-time error of its own, unless it is the
// end of the loop at a failed rating (counted with that rating) or the error the run caught
// (counted as such): each library text is counted once.
TEST(AccountRun, ALibraryTextInARunsNoticeIsARunTimeError) {
    const std::string library = "[FLUXEN.DLL] You try to get an invalid property!";
    const std::string loopEnd = "Error 1020\r\n" + library + "\r\nMakeRatingNEW\r\nEnd of calculation";
    const std::string overflowEnd = "Error 6\r\nOverflow\r\nGet_TFactor_RP\r\nEnd of calculation";
    const std::string inNotice = "The inlet quality (1.01) is higher than 1.\r\n" + library;
    const struct {
        const char* about;
        std::vector<CapturedRating> ratings;
        std::vector<std::string> notices;
        int64_t runErrors, fluidErrors;
    } cases[] = {
        {"a notice with the library's text, every model rated", {Answer("A", 0)}, {inNotice}, 1, 0},
        {"a notice with error 1020 after a rated model", {Answer("A", 0)}, {"Calculation: Error 1020"}, 1, 0},
        {"the loop's end at an overflow, counted with its rating", {Answer("A", 6)}, {overflowEnd}, 1, 0},
        {"the loop's end at a library failure, counted with its rating",
         {Answer("A", 1020, library)},
         {loopEnd},
         1,
         0},
        {"a loop end's text with no rating failed", {Answer("A", 0)}, {loopEnd}, 1, 0},
        {"the loop's end and a notice of its own", {Answer("A", 1020, library)}, {inNotice, loopEnd}, 2, 0},
        {"notices without a library text", {Answer("A", 0)}, {"Calculating A", "End"}, 0, 0},
    };
    for (const auto& c : cases) {
        RunOutline run;
        run.queryModels = {"A"};
        run.visited = {"A"};
        run.ratings = c.ratings;
        run.texts = c.notices;
        sweep::Tally tally;
        sweep::AccountRun(run, Judge(), tally, "inputs");
        EXPECT_EQ(tally.runErrors, c.runErrors) << c.about;
        EXPECT_EQ(tally.fluidErrors, c.fluidErrors) << c.about;
        EXPECT_EQ(tally.errorInputs.size(), static_cast<size_t>(c.runErrors)) << c.about;
    }
}

// The tables (see the fluid tables' description): water 0.5 to 100 degrees C, ethanol-water up to
// 40 degrees C, R134a vapour up to 181.8 degrees C.
TEST(OutsideFluidTables, EnteredStatesAgainstTheTables) {
    const struct {
        sweep::EnteredStates entered;
        bool outside;
    } cases[] = {
        {{1, "", {20, 30}, 81, 40, -1, {60}}, false},
        {{1, "", {-10, 30}, 81, 40, -1, {60}}, true},       // water below its freezing point
        {{1, "", {20, 120}, 81, 40, -1, {60}}, true},       // water above 100
        {{16, "30", {20, 35}, 81, 40, -1, {60}}, false},    // ethanol 30 %
        {{16, "30", {20, 45}, 81, 40, -1, {60}}, true},     // ethanol above 40
        {{9999, "", {-60, 200}, 81, 40, -1, {60}}, false},  // the user-defined fluid has no tables
        {{1, "", {20, 30}, 81, 40, -1, {190}}, true},       // R134a vapour above its table
        {{1, "", {20, 30}, 81, 40, 1000000, {60}}, false},  // at an entered pressure (10 bar)
    };
    for (const auto& c : cases)
        EXPECT_EQ(sweep::OutsideFluidTables(c.entered), c.outside)
            << c.entered.brineCode << " " << c.entered.brine.front() << ".." << c.entered.brine.back()
            << " vapour " << c.entered.vapour.front();
}

// A text that compares two values it shows equal contradicts itself; a comparison of values that
// differ, or a number that is part of a word, does not.
TEST(ComparesEqualValues, TextsThatContradictThemselves) {
    const struct {
        const char* text;
        bool contradicts;
    } cases[] = {
        {"Temperature approach 2 K is below 2 K.", true},
        {"[W5570]Temperature approach 2 K is below 2 K. End of calculation", true},
        {"VKA508-3: [W5022]Subcooling 4 K is above the limit 4 K.", true},
        {"[W5566]Outlet temperature above the dew temperature 2 K is below the minimum approach 2 K.", true},
        {"Superheat 3.50 K exceeds 3.5 K", true},
        {"Dew temperature -30 °C is below the lowest allowed -30 °C.", true},
        {"Velocity 0,4 m/s is below the recommended minimum 0,4 m/s.", true},
        {"Temperature approach 2.1 K is below 2 K.", false},
        {"Temperature approach 1.99 K is below 2 K.", false},
        {"Dew temperature -30 °C is below the lowest allowed 30 °C.", false},
        {"[W5570]Temperature approach 1.9 K is below 2 K. End of calculation 2", false},
        {"Subcooling 4 K is treated. The limit 4 K is above the rest", false},  // two sentences
        {"[W5022] R134a is above R134a", false},                                // numbers inside words
        {"Superheat 5 K reaches the difference 5 K at the vapour outlet end.", false},
        {"Temperature approach 2 K is below", false},
        {"[W5835]Temperature 0 °C is not above the freezing point 0 °C.", false},    // true when equal
        {"[W5567]Temperature 0 °C is at or below the freezing point 0 °C.", false},  // true when equal
        {"35 °C does not stay above the secondary-fluid outlet temperature 35 °C.", false},
        {"Inlet 35 °C is not above the outlet 30 °C; outlet 30 °C is below 30 °C", true},
        {"", false},
        // "lower than" and "higher than" compare as well.
        {"The calculated wall temperature at nominal condition 0.0 °C is lower than the limit 0.0 °C of "
         "the GLAVION series.",
         true},
        {"The calculated wall temperature at nominal condition 0.0 °C is higher than 0.0 °C.", true},
        {"The inlet quality (0.40) is higher than the maximum suggested value (0.4)", true},
        {"The secondary fluid fouling factor 0.000043 is higher than the suggested one 0.000043. Please, be "
         "sure that's the correct value!",
         true},
        {"The difference between the outlet refrigerant temperature and the brine Tout (5.00) must be higher "
         "than 5.00 K: change the input data!",
         true},
        {"The nominal evaporating temperature -20.0 °C is lower than the limit -20.0 °C of the YS series.",
         true},
        {"The difference between the dew condensing temperature and the brine Tout (-20.50) must be higher "
         "than 0.50 K: change the input data!",
         false},
        {"The inlet quality (0.41) is higher than the maximum suggested value (0.4)", false},
        {"The nominal evaporating temperature -20.1 °C is lower than the limit -20.0 °C of the YS series.",
         false},
        // Words that hold between equal values.
        {"The wall temperature 0.0 °C is not lower than the limit 0.0 °C.", false},
        {"The inlet quality 0.40 is not higher than the suggested value 0.4.", false},
        {"Temperature 5 °C is at or above the limit 5 °C.", false},
        {"Input value 48 must be lower than or equal to 48", false},
        {"Input value 0.1 must be higher than or equal to 0.1", false},
        // A value outside a range whose open end it equals.
        {"[W5594]Input slot 14 holds 0 m³/h, outside its range: above 0 m³/h and at most 3.4E+38 m³/h.",
         false},
        {"Input slot 14 holds 0 m³/h, above 0 m³/h.", true},
        // A comparison word inside another word compares nothing.
        {"Flow 2 m3/h, aboveground 2 m3/h", false},
    };
    for (const auto& c : cases) EXPECT_EQ(sweep::ComparesEqualValues(c.text), c.contradicts) << c.text;
}

// A negative zero is a self-contradicting text of its own; a minus that is a hyphen, or a negative
// value that is not zero, is not one.
TEST(ContradictsItself, NegativeZeroOrEqualValuesCompared) {
    const struct {
        const char* text;
        bool negativeZero;
        bool contradicts;
    } cases[] = {
        {"Outlet -0.0 °C", true, true},
        {"The wall temperature -0.00 °C is lower than the limit 0.5 °C.", true, true},
        {"Temperature -0 °C", true, true},
        {"Temperature -0,0 °C", true, true},
        {"Temperature -0.01 °C", false, false},
        {"Temperature 0.0 °C", false, false},
        {"Models VKA-0 and R-0", false, false},
        {"Range 10-0", false, false},
        {"Temperature approach 2 K is below 2 K.", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sweep::ShowsNegativeZero(c.text), c.negativeZero) << c.text;
        EXPECT_EQ(sweep::ContradictsItself(c.text), c.contradicts) << c.text;
    }
}

TEST(BlockCodesOf, TheW5CodesOfAListInOrder) {
    EXPECT_EQ(sweep::BlockCodesOf("W0539_1_2_0/W5561_16.7_15_1/W5560_1_2_1/"),
              (std::vector<std::string>{"W5561", "W5560"}));
    EXPECT_EQ(sweep::BlockCodesOf("W5580_2_2_18"), (std::vector<std::string>{"W5580"}));
    EXPECT_TRUE(sweep::BlockCodesOf("W0070_2_1_0/").empty());
    EXPECT_TRUE(sweep::BlockCodesOf("").empty());
}

// The run's block codes are counted by code, whether they ended the run or not, and each text
// that contradicts itself is a fault listed with the run's inputs.
TEST(AccountRun, BlockCodesAndSelfContradictingTexts) {
    RunOutline run;
    run.queryModels = {"A", "B", "C"};
    run.visited = {"A", "B", "C"};
    run.ratings = {Answer("A", calc::kBlocking, "W0070_2_1_0/W5545_1_2_18/"),
                   Answer("B", calc::kBlocking, "W5545_1_2_18/W5580_2_2_18/"),
                   Answer("C", 0, "W0070_2_1_0/")};
    run.texts = {"A: [W5545]Something 1 K is below 2 K.", "B: [W5580]Superheat 2 K is above 2 K.",
                 "[W5570]Temperature approach 2 K is below 2 K. End of calculation"};
    sweep::Tally tally;
    sweep::AccountRun(run, Judge(), tally, "inputs");
    EXPECT_EQ(tally.blockCodes, (std::map<std::string, int64_t>{{"W5545", 2}, {"W5580", 1}}));
    EXPECT_EQ(tally.contradictions, 2);
    ASSERT_EQ(tally.contradictionInputs.size(), 2u);
    EXPECT_EQ(tally.contradictionInputs[0], "inputs: B: [W5580]Superheat 2 K is above 2 K.");
}

// The program's data (units, check values, product database) and a message sink that keeps the
// boxes' texts among the texts shown; nothing is written.
class WindowTexts : public SweepProgramData {};

constexpr int16_t kSI = 0, kMetric = 1, kUs = 2;

// A value typed into a box of the desuperheater window in a unit system: the text typed and the
// number the box keeps.
struct TypedCase {
    const char* box;
    int16_t unitSystem;
    rating::ValueBoxDefinition definition;
    double value;    // modules' units
    int siDecimals;  // of the SI unit
    const char* text;
    double kept;
};

// Every box typed in the unit it shows in SI (the units table: capacity in kW, flow in m3/h,
// pressure in bar, fouling times 10000), and kept in the modules' units.
TEST_F(WindowTexts, EachBoxTypedInTheUnitItShows) {
    using desuperheater::RefValueBox_D;
    const std::vector<float>& cv = frame::g.gsngCondCheckValues;
    const rating::ValueBoxDefinition pressure = RefValueBox_D(0).definition;
    const rating::ValueBoxDefinition capacity = desuperheater::BrineValueBox_D(0, nullptr, cv).definition;
    const rating::ValueBoxDefinition flow = desuperheater::BrineValueBox_D(2, nullptr, cv).definition;
    const rating::ValueBoxDefinition outlet = desuperheater::BrineValueBox_D(4, nullptr, cv).definition;
    const rating::ValueBoxDefinition fouling = desuperheater::BrineValueBox_D(5, nullptr, cv).definition;
    const TypedCase cases[] = {
        {"pressure 12.34 bar", kSI, pressure, 1234000, 2, "12.34", 1234000.0f},
        {"pressure rounded to 0.01 bar", kSI, pressure, 1234567, 2, "12.35", 1235000.0f},
        {"capacity 50 kW", kSI, capacity, 50000, 3, "50", 50000.0f},
        {"capacity 4,202.648 W", kSI, capacity, 4202.648, 3, "4.203", 4203.0f},
        {"flow 1.5 m3/h", kSI, flow, 1.5 / 3600, 4, "1.5", static_cast<float>(1.5 / 3600)},
        {"outlet in degrees C", kSI, outlet, 35.26, 1, "35.3", 35.3f},
        {"fouling 0.86 x 10000", kSI, fouling, 0.000086, 2, "0.86", 0.86f / 10000},
        {"fouling 0.43 x 10000", kSI, fouling, 0.0000431, 2, "0.43", 0.43f / 10000},
    };
    for (const TypedCase& c : cases) {
        const sweep::Typed typed = sweep::TypeInto(c.definition, c.value, c.siDecimals, c.unitSystem);
        EXPECT_EQ(typed.text, c.text) << c.box;
        EXPECT_FLOAT_EQ(typed.kept, c.kept) << c.box;
    }
    // At a limit: the largest value typed that the box keeps at or below it.
    const sweep::Typed design = sweep::TypeAtMost(pressure, 1234567.0f, 2, 0);
    EXPECT_EQ(design.text, "12.34");
    EXPECT_EQ(design.kept, 1234000.0f);
    EXPECT_EQ(sweep::TypeAtMost(outlet, 35.25f, 1, 0).text, "35.2");
    // A computed value typed back as the box shows it.
    const sweep::Typed shown = sweep::TypeAsShown(pressure, 1234000.0f, 0);
    EXPECT_DOUBLE_EQ(frame::LocalNumber(shown.text), 12.34);
    EXPECT_EQ(shown.kept, 1234000.0f);
}

// In US and metric-technical units every box is typed in the unit it shows (the units table:
// psi, Btu/h, degrees F, gpm, fouling in h ft2 F/Btu times 10000; kgf/cm2, kcal/h, kg/h,
// degrees C, m3/h, fouling in h m2 C/kcal times 10000) with as many decimals as make a step no
// coarser than the SI draw's, and kept in the modules' units.
TEST_F(WindowTexts, EachBoxTypedInTheUnitItShowsInUsAndMetricTechnicalUnits) {
    const std::vector<float>& cv = frame::g.gsngCondCheckValues;
    const rating::ValueBoxDefinition pressure = desuperheater::RefValueBox_D(0).definition;
    const rating::ValueBoxDefinition massFlow = desuperheater::RefValueBox_D(4).definition;
    const rating::ValueBoxDefinition capacity = desuperheater::BrineValueBox_D(0, nullptr, cv).definition;
    const rating::ValueBoxDefinition flow = desuperheater::BrineValueBox_D(2, nullptr, cv).definition;
    const rating::ValueBoxDefinition outlet = desuperheater::BrineValueBox_D(4, nullptr, cv).definition;
    const rating::ValueBoxDefinition fouling = desuperheater::BrineValueBox_D(5, nullptr, cv).definition;
    constexpr double kPsi = 6894.757, kBtuPerHour = 0.2930711, kGpm = 0.0000630902, kUsFouling = 0.1761102;
    constexpr double kKgfPerCm2 = 98066.5, kKcalPerHour = 1.163, kMetricFouling = 0.8598452;
    const TypedCase cases[] = {
        // 1,234,000 Pa = 178.975 psi, to 0.1 psi (0.01 bar is 0.145 psi).
        {"pressure 12.34 bar", kUs, pressure, 1234000, 2, "179", 179 * kPsi},
        // 50,000 W = 170,607.06 Btu/h, to the Btu/h (a watt is 3.4 Btu/h).
        {"capacity 50 kW", kUs, capacity, 50000, 3, "170607", 170607 * kBtuPerHour},
        // 1.5 m3/h = 6.60430 gpm, to 0.0001 gpm.
        {"flow 1.5 m3/h", kUs, flow, 1.5 / 3600, 4, "6.6043", 6.6043 * kGpm},
        // 35.26 degrees C = 95.468 degrees F.
        {"outlet 35.26 degrees C", kUs, outlet, 35.26, 1, "95.5", (95.5 - 32) / 1.8},
        // 0.86e-4 m2 K/W = 4.883e-4 h ft2 F/Btu.
        {"fouling 0.86 x 10000", kUs, fouling, 0.000086, 2, "4.88", 4.88e-4 * kUsFouling},
        // 1,234,000 Pa = 12.5833 kgf/cm2, to 0.01 kgf/cm2 (0.01 bar is 0.0102 kgf/cm2).
        {"pressure 12.34 bar", kMetric, pressure, 1234000, 2, "12.58", 12.58 * kKgfPerCm2},
        // 50,000 W = 42,992.26 kcal/h, to 0.1 kcal/h (a watt is 0.86 kcal/h).
        {"capacity 50 kW", kMetric, capacity, 50000, 3, "42992.3", 42992.3 * kKcalPerHour},
        // 1.2345 kg/s = 4,444.2 kg/h, to the kg/h (0.001 kg/s is 3.6 kg/h).
        {"mass flow 1.2345 kg/s", kMetric, massFlow, 1.2345, 3, "4444", 4444 / 3600.0},
        {"flow 1.5 m3/h", kMetric, flow, 1.5 / 3600, 4, "1.5", 1.5 / 3600},
        {"outlet 35.26 degrees C", kMetric, outlet, 35.26, 1, "35.3", 35.3},
        // 0.86e-4 m2 K/W = 1.0002e-4 h m2 C/kcal.
        {"fouling 0.86 x 10000", kMetric, fouling, 0.000086, 2, "1", 1.0e-4 * kMetricFouling},
    };
    for (const TypedCase& c : cases) {
        const std::string about = sweep::UnitSystemName(c.unitSystem) + " " + c.box;
        const sweep::Typed typed = sweep::TypeInto(c.definition, c.value, c.siDecimals, c.unitSystem);
        EXPECT_EQ(typed.text, c.text) << about;
        EXPECT_NEAR(typed.kept, c.kept, 1e-6 * std::abs(c.kept)) << about;
        EXPECT_NEAR(sweep::ModuleNumber(sweep::ShownNumber(c.value, c.definition, c.unitSystem), c.definition,
                                        c.unitSystem),
                    c.value, 1e-5 * std::abs(c.value))
            << about;
    }
    // A number typed as the box shows it: 117.34 F, 0.001 F above the dew shown.
    const sweep::Typed nearDew =
        sweep::TypeShownNumber(desuperheater::RefValueBox_D(3).definition, 117.3414, 3, kUs);
    EXPECT_EQ(nearDew.text, "117.341");
    EXPECT_NEAR(nearDew.kept, (117.341 - 32) / 1.8, 1e-5);
    // At a limit: 1,234,567 Pa = 179.06 psi; 179.1 psi would be above it.
    EXPECT_EQ(sweep::TypeAtMost(pressure, 1234567.0f, 2, kUs).text, "179");
    EXPECT_EQ(sweep::UnitSystems(), (std::vector<int16_t>{kSI, kMetric, kUs}));
    EXPECT_EQ(sweep::UnitSystemName(kUs), "US");
    EXPECT_EQ(sweep::UnitSystemName(kMetric), "Metric-technical");
    EXPECT_EQ(sweep::UnitSystemName(0), "SI");
    // A kept value shown again in another unit system is written in that system's unit, an empty
    // box stays empty: 35.3 degrees C is 95.54 degrees F; 12.34 bar is 12.58 kgf/cm2 and 178.98
    // psi (shown by its magnitude, to the psi).
    EXPECT_EQ(sweep::ReshownText(outlet, 35.3f, "35.3", kUs), "95.54");
    EXPECT_DOUBLE_EQ(frame::LocalNumber(sweep::ReshownText(pressure, 1234000.0f, "12.34", kMetric)), 12.58);
    EXPECT_DOUBLE_EQ(frame::LocalNumber(sweep::ReshownText(pressure, 1234000.0f, "12.34", kUs)), 179);
    EXPECT_EQ(sweep::ReshownText(outlet, 35.3f, "", kUs), "");
}

// The decimals a box shows, and a box typed near a target: within the given display steps of the
// box either side of the target as the box shows it, with one or two decimals more than it shows,
// kept from that text.
TEST_F(WindowTexts, ABoxTypedNearATargetWithMoreDecimalsThanItShows) {
    const std::vector<float>& cv = frame::g.gsngCondCheckValues;
    const rating::ValueBoxDefinition temperature = desuperheater::RefValueBox_D(2).definition;
    const rating::ValueBoxDefinition pressure = desuperheater::RefValueBox_D(0).definition;
    const rating::ValueBoxDefinition fouling = desuperheater::BrineValueBox_D(5, nullptr, cv).definition;
    EXPECT_EQ(sweep::DisplayDecimals(temperature, 50.0f, kSI), 2);  // "50.00"
    EXPECT_EQ(sweep::DisplayDecimals(fouling, 0.000086f, kSI), 2);  // "0.86"
    const struct {
        const char* about;
        rating::ValueBoxDefinition box;
        int16_t unitSystem;
        double target;  // modules' units
        double steps;
        double shownTarget;  // the target in the unit shown
        int shownDecimals;
    } cases[] = {
        {"50 degrees C within a step", temperature, kSI, 50, 1, 50, 2},
        {"50 degrees C within half a step in degrees F", temperature, kUs, 50, 0.5, 122, 2},
        {"12.34567 bar within half a step", pressure, kSI, 1234567, 0.5, 12.34567, 2},
        {"fouling 0.86 x 10000 within a step", fouling, kSI, 0.000086, 1, 0.86, 2},
    };
    for (const auto& c : cases) {
        sweep::Draws draws(7);
        std::set<int> decimalsSeen;
        for (int i = 0; i < 200; ++i) {
            const sweep::Typed typed = sweep::TypeNear(c.box, c.target, c.steps, draws, c.unitSystem);
            const size_t point = typed.text.find_first_of(".,");
            const int decimals =
                point == std::string::npos ? 0 : static_cast<int>(typed.text.size() - point - 1);
            EXPECT_LE(decimals, c.shownDecimals + 2) << c.about << " " << typed.text;  // ending zeros dropped
            decimalsSeen.insert(decimals);
            const double typedNumber = frame::LocalNumber(typed.text);
            EXPECT_LE(std::abs(typedNumber - c.shownTarget),
                      c.steps * std::pow(10.0, -c.shownDecimals) + 0.5 * std::pow(10.0, -decimals) + 1e-9)
                << c.about << " " << typed.text;
            int16_t unitError = 0;
            EXPECT_EQ(typed.kept,
                      rating::StoredValue(typed.text, c.box, c.unitSystem, unitError).value_or(-1))
                << c.about << " " << typed.text;
        }
        EXPECT_TRUE(decimalsSeen.count(c.shownDecimals + 1) && decimalsSeen.count(c.shownDecimals + 2))
            << c.about;
    }
}

// A job saved with a window's job-file table and opened again: each value box keeps the number its
// line holds, a 32-bit float written with the digits that give it back, and shows it in its display
// pattern; an empty line leaves the box empty and its kept value as it was.
TEST_F(WindowTexts, AJobSavedAndOpenedKeepsTheNumbersItsFileHolds) {
    namespace L = evaporator::evap_job;
    const rating::ValueBoxDefinition temperature = desuperheater::RefValueBox_D(2).definition;
    const float liquid = 100.004f;
    const float beyondSevenDigits = 100.00001f;  // 100.0000076..., written "100.00001"
    std::vector<rating::JobValue> lines(L::Count);
    lines[L::RefBox0 + 0] = sweep::BoxLine("100.004", liquid);
    lines[L::RefBox0 + 1] = sweep::BoxLine("", 3.0f);
    lines[L::RefBox0 + 2] = sweep::BoxLine("100.00001", beyondSevenDigits);
    const std::optional<std::vector<rating::JobValue>> opened =
        sweep::SavedAndOpened(evaporator::EvaporatorJobFormat(), lines);
    ASSERT_TRUE(opened.has_value()) << (sweep::ShownTexts().empty() ? "" : sweep::ShownTexts().back());
    EXPECT_TRUE(sweep::ShownTexts().empty());  // nothing reported
    float kept = 0;
    EXPECT_EQ(sweep::OpenedBox(temperature, (*opened)[L::RefBox0 + 0], kept, kSI), "100.00");
    EXPECT_EQ(kept, liquid);
    EXPECT_EQ(sweep::OpenedBox(temperature, (*opened)[L::RefBox0 + 0], kept, kUs), "212.01");  // 212.0072 F
    kept = 7;
    EXPECT_EQ(sweep::OpenedBox(temperature, (*opened)[L::RefBox0 + 1], kept, kSI), "");
    EXPECT_EQ(kept, 7.0f);
    EXPECT_EQ(sweep::OpenedBox(temperature, (*opened)[L::RefBox0 + 2], kept, kSI), "100.00");
    EXPECT_EQ(kept, beyondSevenDigits);
}

// The box's entry check: a value beyond its bound is refused with the range message the window
// shows, and that text is among the texts shown.
TEST_F(WindowTexts, ABoxRefusesBeyondItsBoundWithItsMessage) {
    const rating::ValueBoxDefinition pressure = desuperheater::RefValueBox_D(0).definition;  // to 48 bar
    EXPECT_FALSE(sweep::BoxRefuses(pressure, "48", 0));
    EXPECT_TRUE(sweep::ShownTexts().empty());
    EXPECT_TRUE(sweep::BoxRefuses(pressure, "48.01", 0));
    ASSERT_EQ(sweep::ShownTexts().size(), 1u);
    EXPECT_EQ(sweep::ShownTexts()[0], "Input value must be lower than or equal to 48.00");
}

// The notices and refusals of a window's own check reach the texts shown through the sweep's
// notice sink and are judged there: the condenser's checks of the entered values advise on a low
// fouling factor and refuse a vapour above the largest inlet temperature.
TEST_F(WindowTexts, AWindowsNoticesAndRefusalsAreCapturedAndJudged) {
    condenser::RunRequest request;
    request.texts = {"50", "", "", "29.4", "35", "0.1", "120.1", "40", "3", "0", "", ""};
    // The values the window keeps for those boxes (modules' units): the checks judge these.
    condenser::CondenserInputs& kept = request.inputs;
    kept.sngCapacity = 50000;
    kept.sngBrineTin = 29.4f;
    kept.sngBrineTout = 35;
    kept.sngBrineFouling = 0.1e-4f;
    kept.sngRefTin = 120.1f;
    kept.sngTdew = 40;
    kept.sngSubcooling = 3;
    request.storedCheckValues = frame::g.gsngCondCheckValues;
    const condenser::RunVerdict v =
        condenser::CheckEnteredValues(request, *frame::g.gdbProducts, 120, 120, sweep::Quiet());
    EXPECT_FALSE(v.ok);
    ASSERT_EQ(sweep::ShownTexts().size(), 2u);
    EXPECT_NE(sweep::ShownTexts()[0].find("fouling factor is lower than the minimum suggested"),
              std::string::npos);
    EXPECT_EQ(sweep::ShownTexts()[1].rfind("Vapor inlet temperature", 0), 0u);
    // A message box of the window is among them too, and a text that compares two values it shows
    // equal is counted with the draw's inputs.
    frame::ShowMessage(0, "The inlet quality (0.40) is higher than the maximum suggested value (0.4)",
                       "Warning!");
    sweep::Tally tally;
    sweep::JudgeTexts(sweep::ShownTexts(), tally, "condenser boxes");
    EXPECT_EQ(tally.contradictions, 1);
    ASSERT_EQ(tally.contradictionInputs.size(), 1u);
    EXPECT_EQ(tally.contradictionInputs[0],
              "condenser boxes: The inlet quality (0.40) is higher than the maximum suggested value (0.4)");
}

// An error box a window step shows (a module call's failure, a caught run-time error, a text of
// the fluid-property library) is a run-time error of the draw, listed with its inputs, and the
// draw is no refused draw; a window's own refusal is a refused draw.
TEST_F(WindowTexts, AnErrorBoxOfAWindowStepIsARunTimeErrorARefusalIsNot) {
    const struct {
        const char* about;
        std::function<void()> show;
        bool error;
    } cases[] = {
        {"the balance step's fluid-library failure",
         [] {
             std::string sErrMsg = "[FLUXEN.DLL] You try to get an invalid property!";
             rating::CalcErrorShown(1020, sErrMsg, sweep::Quiet());
         },
         true},
        {"a run-time error caught by a step",
         [] {
             frame::ReportError({5, "Invalid procedure call or argument"}, "CalculateThermalBalance");
         },
         true},
        {"a fluid-library text shown as it stands",
         [] { frame::ShowMessage(0, "[FLUXEN.DLL] Fluid not set!", "Warning!"); }, true},
        {"a notice ending in the library's failure",
         [] { frame::ShowMessage(0, "The inlet quality (1.01) is high.\r\nError 1020", "Warning!"); }, true},
        {"a module's block shown by a step",
         [] {
             std::string sErrMsg = "W5606_1_2_1/";
             rating::CalcErrorShown(calc::kBlocking, sErrMsg, sweep::Quiet());
         },
         false},
        {"the condenser's refusal of a vapour above the largest inlet temperature",
         [] {
             condenser::RunRequest request;
             request.texts = {"50", "", "", "29.4", "35", "0.86", "120.1", "40", "3", "0", "", ""};
             request.storedCheckValues = frame::g.gsngCondCheckValues;
             condenser::CheckEnteredValues(request, *frame::g.gdbProducts, 120, 120, sweep::Quiet());
         },
         false},
    };
    for (const auto& c : cases) {
        sweep::ShownTexts().clear();
        c.show();
        ASSERT_FALSE(sweep::ShownTexts().empty()) << c.about;
        sweep::Tally tally;
        tally.refused = 1;  // the step ended the draw
        sweep::JudgeShownTexts(tally, 0, "desuperheater boxes (SI)");
        EXPECT_EQ(tally.runErrors, c.error ? 1 : 0) << c.about;
        EXPECT_EQ(tally.refused, c.error ? 0 : 1) << c.about;
        const std::vector<std::string> listed =
            c.error ? std::vector<std::string>{"desuperheater boxes (SI): the window showed " +
                                               sweep::ShownTexts()[0]}
                    : std::vector<std::string>{};
        EXPECT_EQ(tally.errorInputs, listed) << c.about;
    }
}

// The verdict of the steps before the run: refused or not, the box of a refusal and the last text
// the steps showed.
TEST_F(WindowTexts, AStepsVerdictKeepsTheirLastText) {
    sweep::ShownTexts() = {"before the steps"};
    const sweep::StepVerdict silent = sweep::VerdictOf(false, 4, 1);
    EXPECT_TRUE(silent.refused);
    EXPECT_EQ(silent.focusBox, 4);
    EXPECT_EQ(silent.text, "");  // the steps showed nothing
    sweep::ShownTexts().push_back("a notice");
    sweep::ShownTexts().push_back("the refusal");
    const sweep::StepVerdict refused = sweep::VerdictOf(false, -1, 1);
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.text, "the refusal");
    const sweep::StepVerdict runs = sweep::VerdictOf(true, 4, 1);
    EXPECT_FALSE(runs.refused);
    EXPECT_EQ(runs.focusBox, -1);
}

// A draw's verdict judged against the steps in every other unit system, then on the job re-shown
// in the drawn unit system and on the job saved and opened again in it: each is asked once with the
// program's unit system set to its own, the texts it shows are dropped; a draw another unit system
// judges otherwise (refused or not, the box of the refusal; an exception is a refusal) is counted
// once as unit-dependent, one the re-shown or opened job judges otherwise once as shown again,
// each listed with its verdicts.
TEST_F(WindowTexts, AVerdictAnotherUnitSystemOrTheJobShownAgainChangesIsCounted) {
    using sweep::StepVerdict;
    constexpr int16_t kSi = 0, kMetric = 1, kUs = 2;
    const StepVerdict runs{};
    const StepVerdict approach{true, 9, "(8.99) must be higher than 9.00 °F"};
    const StepVerdict elsewhere{true, 4, "another box"};
    const StepVerdict library{true, -1, "Error 1020"};
    const struct {
        const char* about;
        int16_t drawn;
        StepVerdict verdict;
        std::map<int16_t, StepVerdict> others;  // a unit system missing here throws
        StepVerdict reshown, opened;
        std::string listed;       // unit-dependent, "" none
        std::string listedAgain;  // shown again, "" none
    } cases[] = {
        {"every showing lets the run start", kSi, runs, {{kMetric, runs}, {kUs, runs}}, runs, runs, "", ""},
        {"every showing refuses on one box",
         kUs,
         approach,
         {{kSi, approach}, {kMetric, approach}},
         approach,
         approach,
         "",
         ""},
        {"US refuses what SI lets run",
         kSi,
         runs,
         {{kMetric, runs}, {kUs, approach}},
         runs,
         runs,
         "inputs: SI: runs; Metric-technical: runs; US: refused (focus on box 9) '(8.99) must be higher than "
         "9.00 °F'",
         ""},
        {"SI and metric-technical refuse on another box",
         kUs,
         approach,
         {{kSi, elsewhere}, {kMetric, elsewhere}},
         approach,
         approach,
         "inputs: US: refused (focus on box 9) '(8.99) must be higher than 9.00 °F'; SI: refused (focus on "
         "box "
         "4) 'another box'; Metric-technical: refused (focus on box 4) 'another box'",
         ""},
        {"a step raises in metric-technical units",
         kSi,
         runs,
         {{kUs, runs}},
         runs,
         runs,
         "inputs: SI: runs; Metric-technical: refused 'Error 13\r\nType mismatch'; US: runs",
         ""},
        {"the re-shown job runs what the typed one refuses",
         kSi,
         approach,
         {{kMetric, approach}, {kUs, approach}},
         runs,
         approach,
         "",
         "inputs: SI: refused (focus on box 9) '(8.99) must be higher than 9.00 °F'; SI re-shown: runs; SI "
         "opened: refused (focus on box 9) '(8.99) must be higher than 9.00 °F'"},
        {"the opened job is refused on another box",
         kUs,
         runs,
         {{kSi, runs}, {kMetric, runs}},
         runs,
         library,
         "",
         "inputs: US: runs; US re-shown: runs; US opened: refused 'Error 1020'"},
    };
    for (const auto& c : cases) {
        frame::g.giUnitSystem = c.drawn;
        sweep::ShownTexts() = {"the draw's text"};
        std::vector<std::pair<int16_t, bool>> asked;
        const sweep::Rejudge rejudge = [&](const sweep::Showing& showing) {
            asked.emplace_back(showing.unitSystem, showing.opened);
            EXPECT_EQ(frame::g.giUnitSystem, showing.unitSystem) << c.about;
            sweep::ShownTexts().push_back("a text of the steps taken again");
            if (showing.unitSystem == c.drawn) return showing.opened ? c.opened : c.reshown;
            const auto it = c.others.find(showing.unitSystem);
            if (it == c.others.end()) throw basic::RunError(13, "Type mismatch");
            return it->second;
        };
        sweep::Tally tally;
        sweep::JudgeUnitSystems(c.drawn, c.verdict, rejudge, tally, "inputs");
        std::vector<std::pair<int16_t, bool>> expected;
        for (int16_t u : {kSi, kMetric, kUs})
            if (u != c.drawn) expected.emplace_back(u, false);
        expected.emplace_back(c.drawn, false);
        expected.emplace_back(c.drawn, true);
        EXPECT_EQ(asked, expected) << c.about;
        EXPECT_EQ(frame::g.giUnitSystem, c.drawn) << c.about;
        EXPECT_EQ(sweep::ShownTexts(), std::vector<std::string>{"the draw's text"}) << c.about;
        auto listed = [](const std::string& line) {
            return line.empty() ? std::vector<std::string>{} : std::vector<std::string>{line};
        };
        EXPECT_EQ(tally.unitDependent, c.listed.empty() ? 0 : 1) << c.about;
        EXPECT_EQ(tally.unitDependentInputs, listed(c.listed)) << c.about;
        EXPECT_EQ(tally.shownAgain, c.listedAgain.empty() ? 0 : 1) << c.about;
        EXPECT_EQ(tally.shownAgainInputs, listed(c.listedAgain)) << c.about;
    }
    frame::g.giUnitSystem = kSi;
}

// A module object of the test: "MakeRatingNEW" answers the status pair it is told, "Other" is
// not a rating.
class FakeModule final : public automation::IDispatchObject {
  public:
    int32_t lngErr = 0;
    std::string sErrMsg;
    void AddRef() noexcept override { ++count_; }
    void Release() noexcept override {
        if (--count_ == 0) delete this;
    }
    int32_t GetIDOfName(std::string_view name) noexcept override {
        return name == "MakeRatingNEW" ? 1 : name == "Other" ? 2 : -1;
    }
    bool Invoke(int32_t id, std::span<automation::Variant> args, automation::Variant& result,
                basic::ErrorInfo& error) noexcept override {
        if (id == 1 && args.size() == 5) {
            *std::get<int32_t*>(args[3].value()) = lngErr;
            *std::get<std::string*>(args[4].value()) = sErrMsg;
            return true;
        }
        if (id == 2) {
            result = automation::Variant(int32_t{7});
            return true;
        }
        error = {438, "Object doesn't support this property or method"};
        return false;
    }
    const std::string& ClassName() const noexcept override { return name_; }

  private:
    ~FakeModule() = default;
    int count_ = 1;
    std::string name_ = "cFake";
};

TEST(CapturingModule, KeepsEveryRatingsAnswerAndPassesEveryCallOn) {
    auto* fake = new FakeModule;
    const automation::Object module = automation::Object::adopt(fake);
    auto log = std::make_shared<sweep::RatingLog>();
    const automation::Object stand = sweep::CapturingModule(module, log);
    EXPECT_EQ(stand.className(), "cFake");
    std::vector<float> in(3), cv(3), out(3);
    int32_t lngErr = 0;
    std::string sErrMsg;
    for (const auto& [model, err, list] : {std::tuple<const char*, int32_t, const char*>{"A", 0, ""},
                                           {"B", calc::kBlocking, "W5560_-32.9_-30_1/"}}) {
        log->model = model;
        fake->lngErr = err;
        fake->sErrMsg = list;
        stand.call("MakeRatingNEW", in, cv, out, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, err);  // the caller's status pair as the module set it
        EXPECT_EQ(sErrMsg, list);
    }
    EXPECT_EQ(stand.call("Other").toInt32(), 7);
    ASSERT_EQ(log->ratings.size(), 2u);  // "Other" is not a rating
    EXPECT_EQ(log->ratings[0].model, "A");
    EXPECT_EQ(log->ratings[0].lngErr, 0);
    EXPECT_EQ(log->ratings[1].model, "B");
    EXPECT_EQ(log->ratings[1].lngErr, calc::kBlocking);
    EXPECT_EQ(log->ratings[1].sErrMsg, "W5560_-32.9_-30_1/");
    EXPECT_THROW(stand.call("Missing"), std::exception);
}

}  // namespace
