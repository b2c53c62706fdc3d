// The rating sweep's judgement of a series run: the code of a status-2 answer, the counts of a
// run, a run end shared by every model against one a model's own state reaches, the entered
// states checked against the fluid tables, and the stand-in that keeps every rating's answer.
#include <gtest/gtest.h>

#include <map>

#include "calc/status.h"
#include "rating/warning_classes.h"
#include "sweep_capture.h"
#include "sweep_runs.h"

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
    };
    for (const auto& c : cases) EXPECT_EQ(sweep::ComparesEqualValues(c.text), c.contradicts) << c.text;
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
