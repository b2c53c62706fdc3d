// The shared pieces of the rating windows: value boxes, capacity ranges, the warning filter and
// the preparation of the rated list, the refrigerant nozzles of a model.
#include <gtest/gtest.h>

#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "condenser/condenser_tables.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/ui_sink.h"
#include "rating/capacity_range.h"
#include "rating/fouling_advice.h"
#include "rating/job_inputs.h"
#include "rating/ref_nozzles.h"
#include "rating/series_run.h"
#include "rating/value_boxes.h"
#include "rating/warning_classes.h"
#include "rating/warning_filter.h"
#include "unit_table_fixture.h"

namespace rating {
namespace {

using condenser::CondenserShownVersionCodes;

class Units : public ratingtest::UnitTableTest {
  protected:
    int16_t err = 0;
};

TEST_F(Units, BoxBoundsFollowTheUnitSystem) {
    ValueBoxDefinition capacity{frame::kCapacity, "single", BoxBound::Fixed(0, "S"),
                                BoxBound::Internal(5500000, "L")};
    frame::EntryRules kw = EntryRulesFor(capacity, 0, err);
    EXPECT_EQ(*kw.minimum, 0);
    EXPECT_EQ(kw.minimumMode, "S");
    EXPECT_NEAR(*kw.maximum, 5500, 1e-3);
    EXPECT_EQ(kw.maximumMode, "L");

    ValueBoxDefinition temperature{frame::kTemperature, "single", BoxBound::Internal(-10, "L"),
                                   BoxBound::Internal(140, "L")};
    frame::EntryRules f = EntryRulesFor(temperature, 1, err);
    EXPECT_NEAR(*f.minimum, 14, 1e-4);
    EXPECT_NEAR(*f.maximum, 284, 1e-3);
    // A fixed bound is the same number in every system: 0 degrees F for the dew temperature.
    ValueBoxDefinition dew{frame::kTemperature, "single", BoxBound::Fixed(0, "L"),
                           BoxBound::Internal(160, "L")};
    EXPECT_EQ(*EntryRulesFor(dew, 1, err).minimum, 0);

    // Fouling: converted, then times 10000.
    ValueBoxDefinition fouling{frame::kFoulingFactor, "single", BoxBound::Fixed(0, "L"),
                               BoxBound::Internal(0.000344, "L"), true};
    EXPECT_NEAR(*EntryRulesFor(fouling, 0, err).maximum, 3.44, 1e-5);
    EXPECT_NEAR(*EntryRulesFor(fouling, 1, err).maximum, 0.000344 / 0.1761102 * 10000, 1e-4);
}

// A kept value is judged as its box shows it, unrounded: 5498 kW is 5498 / 0.2930711 =
// 18,759,740 Btu/h, which "1.88E+07" would read back beyond the bound of 5500 kW (18,766,560
// Btu/h): it is written "1.87E+07", a text the box takes typed back; the kept value itself is
// within it in every unit system, and so is the
// bound itself; 5500.1 kW is beyond it in every one; a value no unit can show (3.4028235E+38
// m2K/W times 10000) lies beyond the upper bound.
TEST_F(Units, KeptValuesJudgedAsTheBoxShowsThemUnrounded) {
    const ValueBoxDefinition capacity{frame::kCapacity, "single", BoxBound::Fixed(0, "S"),
                                      BoxBound::Internal(5500000, "L")};
    const ValueBoxDefinition fouling{frame::kFoulingFactor, "single", BoxBound::Fixed(0, "L"),
                                     BoxBound::Internal(0.0005, "L"), true};
    ASSERT_EQ(ShownText(5498000, capacity, 1, err), "1.87E+07");
    EXPECT_TRUE(frame::CheckEntry("1.87E+07", EntryRulesFor(capacity, 1, err)).accepted);
    EXPECT_FALSE(frame::CheckEntry("1.88E+07", EntryRulesFor(capacity, 1, err)).accepted);
    struct Case {
        const ValueBoxDefinition* box;
        float kept;
        bool accepted;
    };
    const Case cases[] = {{&capacity, 5498000, true},        {&capacity, 5500000, true},
                          {&capacity, 5500100, false},       {&capacity, 0, false},
                          {&fouling, 0.0005f, true},         {&fouling, 0.000501f, false},
                          {&fouling, 3.4028235E+38f, false}, {&fouling, 0, true},
                          {&fouling, -0.00001f, false}};
    for (const Case& c : cases)
        for (int16_t system : {0, 1, 2}) {
            const frame::EntryVerdict v = KeptValueVerdict(c.kept, "shown", *c.box, system, err);
            EXPECT_EQ(v.accepted, c.accepted) << c.kept << " in system " << system;
            EXPECT_EQ(v.failure.has_value(), !c.accepted) << c.kept << " in system " << system;
            EXPECT_EQ(v.text, "shown");
        }
    const frame::EntryVerdict beyond = KeptValueVerdict(3.4028235E+38f, "", fouling, 1, err);
    ASSERT_TRUE(beyond.failure);
    EXPECT_EQ(beyond.failure->bound, "max");
}

// A kept value any unit system of the program takes is taken in every one, whichever is shown:
//  - -0.0004 K lies on the bound 0 within the half thousandth a box allows in K, and is
//    -0.0004 x 1.8 = -0.00072 F in US, beyond it there; -0.0006 K (-0.00108 F) is beyond in both;
//  - 4.8E-08 m3/s (1 W over 5 K of water) is 4.8E-08 x 3600 = 1.73E-04 m3/h, on the strict
//    bound 0 in SI, and 4.8E-08 / 6.309E-05 = 7.6E-04 gpm, above it in US; 1E-10 m3/s is
//    3.6E-07 m3/h and 1.6E-06 gpm, on it in both;
//  - -0.0056 C (31.99 F) is below a bound fixed at 0 in the unit shown in SI and above it in US.
// Without the program's unit systems only the one shown judges.
TEST_F(Units, AKeptValueAnyUnitSystemTakesIsTakenInEvery) {
    const ValueBoxDefinition difference{frame::kTemperatureDifference, "single", BoxBound::Fixed(0, "L"),
                                        BoxBound::Internal(45, "L")};
    const ValueBoxDefinition flow{frame::kVolumeFlowRate, "single", BoxBound::Fixed(0, "S"),
                                  BoxBound::Fixed(1.0E+35, "S")};
    const ValueBoxDefinition vapour{frame::kTemperature, "single", BoxBound::Fixed(0, "L"),
                                    BoxBound::Internal(160, "L")};
    ASSERT_FALSE(KeptValueVerdict(-0.0004f, "", difference, 1, err).accepted);
    frame::g.gtUnitSystems = {{"SI", 0}, {"US", 1}, {"tons", 2}};
    ASSERT_TRUE(frame::CheckEntry("-0.0004", EntryRulesFor(difference, 0, err)).accepted);
    ASSERT_FALSE(frame::CheckEntry("1.73E-04", EntryRulesFor(flow, 0, err)).accepted);
    struct Case {
        const ValueBoxDefinition* box;
        float kept;
        bool accepted;
        const char* bound;  // the bound named by a refusal
    };
    const Case cases[] = {{&difference, -0.0004f, true, ""}, {&difference, -0.0006f, false, "min"},
                          {&flow, 4.8E-08f, true, ""},       {&flow, 1E-10f, false, "min"},
                          {&vapour, -0.0056f, true, ""},     {&vapour, -18, false, "min"}};
    for (const Case& c : cases)
        for (int16_t system : {0, 1, 2}) {
            const frame::EntryVerdict v = KeptValueVerdict(c.kept, "", *c.box, system, err);
            EXPECT_EQ(v.accepted, c.accepted) << c.kept << " in system " << system;
            EXPECT_EQ(v.failure ? v.failure->bound : "", c.bound) << c.kept << " in system " << system;
        }
}

// The import's check: each number of the lines judged as its box judges a kept value; an empty
// line passes; the first number refused names its line and the bound.
TEST_F(Units, JobNumbersBeyondABoxAreRefused) {
    const ValueBoxDefinition capacity{frame::kCapacity, "single", BoxBound::Fixed(0, "S"),
                                      BoxBound::Internal(5500000, "L")};
    const std::vector<JobBoxLine> boxes = {{1, capacity}, {2, capacity}};
    EXPECT_NO_THROW(
        CheckJobBoxValues({JobValue::Text("x"), JobValue::Number(5500000), JobValue::Empty()}, boxes, 1));
    try {
        CheckJobBoxValues({JobValue::Text("x"), JobValue::Number(1), JobValue::Number(3.4028235E+38)}, boxes,
                          0);
        ADD_FAILURE() << "not refused";
    } catch (const JobValueRefused& refused) {
        EXPECT_EQ(refused.line, 2u);
        EXPECT_EQ(refused.failure.bound, "max");
        EXPECT_EQ(refused.failure.value, "5500");
        EXPECT_EQ(refused.unit, "kW");
    }
    // A nozzle line as the text its box shows: 1000.0004 mm is "1000" to the box, 11 connections
    // too many.
    const std::vector<NozzleBox> nozzles = {{nullptr, false}, {nullptr, true}};
    EXPECT_NO_THROW(CheckNozzleLines({JobValue::Number(1000.0004), JobValue::Number(10)}, 0, nozzles));
    EXPECT_THROW(CheckNozzleLines({JobValue::Number(1000), JobValue::Number(11)}, 0, nozzles),
                 JobValueRefused);
    EXPECT_THROW(CheckNozzleLines({JobValue::Number(3.4028235E+38), JobValue::Empty()}, 0, nozzles),
                 JobValueRefused);
    EXPECT_THROW(CheckNozzleLines({JobValue::Empty(), JobValue::Number(3.4028235E+38)}, 0, nozzles),
                 JobValueRefused);
}

// The concentration line judged on the range of the file's fluid as its box judges a typed text
// (ethylene glycol: 0 to 60 %, within half a thousandth of a bound on it), the refusal naming the
// number and the bound in per cent; a fluid without a concentration, or one the list lacks, takes
// any number (its box is cleared, or the file refused by name).
TEST_F(Units, ConcentrationLineJudgedOnTheFilesFluid) {
    frame::tFluidEntry glycol{"Ethylene glycol", 14, 1, 0, 60};
    frame::tFluidEntry water{"Water", 1, 0, 0, 0};
    struct Case {
        const char* text;
        const frame::tFluidEntry* fluid;
        bool taken;
    };
    const Case cases[] = {{"", &glycol, true},
                          {"0", &glycol, true},
                          {"60", &glycol, true},
                          {"60.0004", &glycol, true},
                          {"-0.001", &glycol, false},
                          {"-1", &glycol, false},
                          {"119.99999", &glycol, false},
                          {"100.000015", &glycol, false},
                          {"99999", &glycol, false},
                          {"-99999", &glycol, false},
                          {"1E+30", &glycol, false},
                          {"-1E+30", &glycol, false},
                          {"3.4028235E+38", &glycol, false},
                          {"-3.4028235E+38", &glycol, false},
                          {"1E+39", &glycol, false},
                          {"119.99999", &water, true},
                          {"119.99999", nullptr, true}};
    for (const Case& c : cases)
        for (int16_t system : {0, 1, 2}) {
            const std::vector<JobValue> lines = {JobValue::Text("x"), JobValue::Text(c.text)};
            bool taken = true;
            try {
                CheckConcentrationLine(lines, 1, c.fluid, system);
            } catch (const JobValueRefused& refused) {
                taken = false;
                EXPECT_EQ(refused.line, 1u);
                EXPECT_EQ(refused.unit, "%");
                EXPECT_TRUE(refused.texts.value.ends_with(" %")) << refused.texts.value;
                EXPECT_TRUE(refused.texts.bound.ends_with(" %")) << refused.texts.bound;
            }
            EXPECT_EQ(taken, c.taken) << c.text << " in system " << system;
        }
    try {
        CheckConcentrationLine({JobValue::Text("-0.001")}, 0, &glycol, 2);
        ADD_FAILURE() << "not refused";
    } catch (const JobValueRefused& refused) {
        EXPECT_EQ(refused.texts.value, "-1.00E-03 %");
        EXPECT_EQ(refused.texts.bound, "Input value must be higher than or equal to 0.000 %");
    }
    EXPECT_THROW(CheckConcentrationLine({JobValue::Text("6O")}, 0, &glycol, 0), std::exception);
}

TEST_F(Units, StoredAndShownValues) {
    ValueBoxDefinition temperature{frame::kTemperature, "single", {}, {}};
    EXPECT_FLOAT_EQ(*StoredValue("95", temperature, 1, err), 35.0f);
    EXPECT_EQ(ShownText(35.0f, temperature, 1, err), "95.00");
    EXPECT_FALSE(StoredValue("", temperature, 1, err).has_value());
    ValueBoxDefinition subcooling{frame::kTemperatureDifference, "single", {}, {}};
    EXPECT_EQ(ShownText(5.0f, subcooling, 1, err), "9.00");
    ValueBoxDefinition fouling{frame::kFoulingFactor, "single", {}, {}, true};
    EXPECT_FLOAT_EQ(*StoredValue("0.43", fouling, 0, err), 0.000043f);
    EXPECT_EQ(ShownText(0.000043f, fouling, 0, err), "0.43");
    EXPECT_EQ(ShownText(0.000043f, fouling, 1, err), "2.44");  // 0.000043 / 0.1761102 * 10000
    // Stored, shown in another system and back: the same text.
    const float kept = *StoredValue("37.3", temperature, 0, err);
    EXPECT_EQ(ShownText(*StoredValue(ShownText(kept, temperature, 1, err), temperature, 1, err), temperature,
                        0, err),
              "37.30");
}

// A value its box's decimals show as zero is written as the zero, without a sign; a value the
// decimals show keeps its sign.  By hand: -0.004 C is "0.00"; -17.7756 C is -0.00008 F, "0.00";
// -1.2E-9 m2 K/W times 10000 is -1.2E-5, "0.00"; -0.005 K is -0.009 F, "-0.01".
TEST_F(Units, ShownTextHasNoSignOnAZero) {
    const ValueBoxDefinition temperature{frame::kTemperature, "single", {}, {}};
    const ValueBoxDefinition difference{frame::kTemperatureDifference, "single", {}, {}};
    const ValueBoxDefinition fouling{frame::kFoulingFactor, "single", {}, {}, true};
    const struct {
        float value;
        const ValueBoxDefinition* box;
        int16_t units;
        const char* shown;
    } cases[] = {
        {-0.004f, &temperature, 0, "0.00"},  {-0.0f, &temperature, 0, "0.00"},
        {-0.006f, &temperature, 0, "-0.01"}, {-17.7756f, &temperature, 1, "0.00"},
        {-1.2e-9f, &fouling, 0, "0.00"},     {-0.001f, &difference, 0, "0.00"},
        {-0.005f, &difference, 1, "-0.01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownText(c.value, *c.box, c.units, err), c.shown) << c.value << " in system " << c.units;
}

// Two texts of a box stand for the same value when they give the same stored number: a text
// the entry check writes back for the same number is no change of the inputs.
TEST_F(Units, SameValueOfTwoTexts) {
    const ValueBoxDefinition temperature{frame::kTemperature, "single", {}, {}};
    const ValueBoxDefinition fouling{frame::kFoulingFactor, "single", {}, {}, true};
    ValueBoxDefinition count;
    count.type = "integer";
    const struct {
        const char* text;
        const char* other;
        const ValueBoxDefinition& box;
        int16_t unitSystem;
        bool same;
    } cases[] = {
        {"29.40", "29.4", temperature, 0, true},
        {"95.00", "95", temperature, 1, true},
        {"29.40", "29.5", temperature, 0, false},
        {"0.43", "0.430", fouling, 0, true},
        {"0.43", "0.44", fouling, 0, false},
        {"1.10000001", "1.1", temperature, 0, true},  // the same 32-bit value
        {"2.0", "2", count, -1, true},
        {"2.6", "3", count, -1, false},  // a rounded count is another number
        {"", "", temperature, 0, false},
        {"29.4", "", temperature, 0, false},
        {"abc", "abc", temperature, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameValue(c.text, c.other, c.box, c.unitSystem), c.same) << c.text << " / " << c.other;
}

// The advised fouling factors in every unit system, times 10000 with two decimals: the normal one
// (0.000043 m2 K/W) for an outlet below 60 degrees C showing the hot one, the hot one (0.000065)
// for an outlet above it, the sea-water one (0.000086) on choosing sea water.  Expected by hand:
// 1 h ft2 F/Btu = 0.1761102 m2 K/W, so 0.000043 / 0.1761102 = 0.000244 (2.44); 1 h m2 C/kcal =
// 0.8598452 m2 K/W, so 0.000065 / 0.8598452 = 0.0000756 (0.76).
TEST_F(Units, AdvisedFoulingInEveryUnitSystem) {
    auto& t = frame::g.gtUnitStrings;
    t.at(-1, frame::kFoulingFactor).sngFactor = 1;
    t.at(0, frame::kFoulingFactor).sngFactor = 1;
    t.at(1, frame::kFoulingFactor).sngFactor = 0.1761102f;
    t.at(2, frame::kFoulingFactor).sngFactor = 0.8598452f;
    struct Case {
        int16_t unitSystem;
        const char* normal;
        const char* hot;
        const char* sea;
    };
    for (const Case& c :
         {Case{0, "0.43", "0.65", "0.86"}, Case{1, "2.44", "3.69", "4.88"}, Case{2, "0.5", "0.76", "1"}}) {
        SCOPED_TRACE(c.unitSystem);
        EXPECT_EQ(HotOutletFouling(4, "0", c.hot, c.unitSystem, err).value_or("none"), c.normal);
        EXPECT_EQ(HotOutletFouling(4, "200", "0", c.unitSystem, err).value_or("none"), c.hot);
        EXPECT_EQ(ChosenFluidFouling(calc::kSeaWater, "0", c.unitSystem, err).value_or("none"), c.sea);
    }
}

// The advice on a factor above the suggested one when another fluid than sea water is chosen:
// a factor that six decimals show as the suggested one gets the decimals that tell them apart.
// By hand: 0.431 x 1E-4 = 0.0000431 against 0.000043 m2 K/W; in US units 2.442 x 1E-4 = 0.0002442
// against 0.000043 / 0.1761102 = 0.000244165 h ft2 F/Btu, 0.00024417 to eight decimals.
TEST_F(Units, FoulingAboveTheSuggestedOneIsToldApart) {
    class KeptTexts : public frame::UiSink {
      public:
        int messageBox(const frame::BoxRequest& r) override {
            texts.push_back(r.text.toStdString());
            return frame::answer::OK;
        }
        std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
            return {};
        }
        void beep() override {}
        int execDialog(QDialog&) override { return 0; }
        std::vector<std::string> texts;
    };
    frame::g.gtUnitStrings.at(-1, frame::kFoulingFactor).sngFactor = 1;
    frame::g.gtUnitStrings.at(0, frame::kFoulingFactor).sngFactor = 1;
    frame::g.gtUnitStrings.at(1, frame::kFoulingFactor).sngFactor = 0.1761102f;
    struct Case {
        int16_t unitSystem;
        const char* typed;
        std::string shown;  // the factor and the suggested one; empty: no advice
    };
    const Case cases[] = {
        {0, "0.431", "0.0000431 is higher than the suggested one 0.000043"},
        {0, "0.44", "0.000044 is higher than the suggested one 0.000043"},
        {0, "0.43", ""},
        {1, "2.442", "0.0002442 is higher than the suggested one 0.00024417"},
        {1, "2.45", "0.000245 is higher than the suggested one 0.000244"},
        {1, "2.44", ""},
    };
    frame::UiSink& before = frame::uiSink();
    for (const Case& c : cases) {
        KeptTexts kept;
        frame::SetUiSink(&kept);
        EXPECT_EQ(ChosenFluidFouling(1, c.typed, c.unitSystem, err), std::nullopt);
        frame::SetUiSink(&before);
        const std::vector<std::string> advice =
            c.shown.empty() ? std::vector<std::string>{}
                            : std::vector<std::string>{"The secondary fluid fouling factor " + c.shown +
                                                       ". Please, be sure that's the correct value!"};
        EXPECT_EQ(kept.texts, advice) << c.typed << " in system " << c.unitSystem;
    }
}

TEST_F(Units, CapacityRangesInTheUnitSystem) {
    const std::vector<std::string> stored = {"50000-100000 W", "70000-140000 W"};
    EXPECT_EQ(CapacityRangeItems(stored, -1, 0, err), (std::vector<std::string>{"50-100 kW", "70-140 kW"}));
    EXPECT_EQ(CapacityRangeItems(stored, -1, 2, err)[0], "14.2-28.4 ton");
    EXPECT_EQ(CapacityRangeItems({"50000-100000"}, -1, 0, err)[0], "50-100 kW");
    try {
        CapacityRangeItems({"50000 W"}, -1, 0, err);
        ADD_FAILURE() << "a range without a dash";
    } catch (const basic::RunError& e) {
        EXPECT_EQ(e.number(), basic::err::TypeMismatch);
    }
}

TEST(WarningFilter, BlockedResultsAndRndShowEverything) {
    const std::vector<std::string> customer = {"W0830"};
    EXPECT_TRUE(IsWarningShown("[W0010] text", 1, false, customer, CondenserShownVersionCodes()));
    EXPECT_TRUE(IsWarningShown("[W0010] text", 2, false, customer, CondenserShownVersionCodes()));
    EXPECT_TRUE(IsWarningShown("[W0010] text", -1, true, customer, CondenserShownVersionCodes()));
    EXPECT_FALSE(IsWarningShown("[W0010] text", 0, false, customer, CondenserShownVersionCodes()));
    EXPECT_TRUE(IsWarningShown("[w0830] text", 0, false, customer, CondenserShownVersionCodes()));
    EXPECT_TRUE(IsWarningShown("[W0045] text", -1, false, {}, CondenserShownVersionCodes()));
    EXPECT_TRUE(IsWarningShown("[W0046] text", -1, false, {}, CondenserShownVersionCodes()));
    EXPECT_FALSE(IsWarningShown("[W0010] text", -1, false, {}, CondenserShownVersionCodes()));
}

// A rated record: capacity (slot 67) and margin (slot 68).
frame::tResultRecord Rated(const std::string& model, float capacity, float margin, int16_t status = -1) {
    frame::tResultRecord r;
    r.sModel = model;
    r.sConfiguration = "2P";
    r.iStatus = status;
    r.sngResults.assign(202, calc::kUnset);
    r.sngResults[67] = capacity;
    r.sngResults[68] = margin;
    r.boMarginValid = margin > -5E34f;
    return r;
}

std::vector<std::string> Models(const std::vector<frame::tResultRecord>& records) {
    std::vector<std::string> models;
    for (const auto& r : records) models.push_back(r.sModel);
    return models;
}

TEST(RatedList, FilterSortAndTheSixAroundTheSmallestSufficient) {
    std::vector<Notice> notices;
    NoticeSink sink = [&](const Notice& n) { notices.push_back(n); };
    RatedListRules rules;
    // Margins rise with the capacity; two too small, one blocked, one far too large.
    std::vector<frame::tResultRecord> records = {
        Rated("m9", 900, 80),    Rated("m1", 100, -20), Rated("m2", 200, -0.5), Rated("m3", 300, 0.5),
        Rated("m4", 400, 10),    Rated("m5", 500, 20),  Rated("m6", 600, 30),   Rated("m7", 700, 40),
        Rated("mb", 650, 35, 1), Rated("m8", 800, 50)};
    std::vector<frame::tResultRecord> rnd = records;
    EXPECT_TRUE(PrepareRatedList(records, rules, sink));
    EXPECT_EQ(Models(records), (std::vector<std::string>{"m2", "m3", "m4", "m5", "m6", "m7"}));
    rules.rndMode = true;
    EXPECT_TRUE(PrepareRatedList(rnd, rules, sink));
    ASSERT_EQ(rnd.size(), 10u);
    EXPECT_EQ(rnd.front().sModel, "m1");
    EXPECT_TRUE(notices.empty());
}

TEST(RatedList, LoneRecordAndNothingToList) {
    std::vector<Notice> notices;
    NoticeSink sink = [&](const Notice& n) { notices.push_back(n); };
    RatedListRules rules;
    // A lone record is listed whatever its status and margins.
    std::vector<frame::tResultRecord> lone = {Rated("m1", 100, calc::kUnset, 1)};
    EXPECT_TRUE(PrepareRatedList(lone, rules, sink));
    EXPECT_EQ(lone.size(), 1u);
    // Several records, every one blocked: nothing to list outside R&D, all of them in R&D.
    std::vector<frame::tResultRecord> blocked = {Rated("m1", 100, 5, 1), Rated("m2", 200, 10, 1)};
    std::vector<frame::tResultRecord> blockedRnd = blocked;
    EXPECT_FALSE(PrepareRatedList(blocked, rules, sink));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "No model has been calculated: check your input data");
    rules.rndMode = true;
    EXPECT_TRUE(PrepareRatedList(blockedRnd, rules, sink));
    // Nothing rated at all.
    std::vector<frame::tResultRecord> none;
    EXPECT_FALSE(PrepareRatedList(none, rules, sink));
}

// The end of a model loop at a fatal record, and of a run an error stopped: what the user is told
// and that nothing is left standing as calculated or listed (the window then keeps its list empty).
TEST(SeriesRunEnd, FatalRecordAndFailedRun) {
    std::vector<Notice> notices;
    NoticeSink sink = [&](const Notice& n) { notices.push_back(n); };
    frame::tResultRecord rated = Rated("m1", 100, 5);
    EXPECT_FALSE(EndsModelLoop(rated, 1, sink));
    frame::tResultRecord fatal = Rated("m2", 200, 5, status::kStop);
    fatal.sWarnings = {"Pressure drop too high"};
    EXPECT_TRUE(EndsModelLoop(fatal, 1, sink));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].style, 1);
    EXPECT_EQ(notices[0].text, "Pressure drop too high\r\nEnd of calculation");
    EXPECT_EQ(notices[0].title, "Warning!");

    SeriesRunResult run;
    run.records = {rated};
    run.calculated = true;
    run.listed = true;
    EndFailedRun(run, basic::RunError(6, "Overflow"), sink);
    EXPECT_TRUE(run.failed);
    EXPECT_FALSE(run.calculated);
    EXPECT_FALSE(run.listed);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].style, 0);
    EXPECT_EQ(notices[1].text, "Error 6\r\nOverflow");
    EXPECT_EQ(notices[1].title, "Warning!");
}

// A model's nozzles as the boxes show them: the catalogue's diameters (m) in mm to three
// decimals; configurations 2 and 3 split the outlet over two connections of the same total
// area, each d / sqrt(2) (76.2 / 1.41421 = 53.8815, 88.9 / 1.41421 = 62.8618).
TEST(RefNozzles, ModelNozzlesInMmWithTheOutletSplitForConfigurationsTwoAndThree) {
    struct Case {
        float inlet, outlet;
        int16_t configuration;
        double mmIn;
        int count;
        double mmOut;
    };
    const Case cases[] = {{0.0508f, 0.0762f, 1, 50.8, 1, 76.2},
                          {0.0508f, 0.0762f, 2, 50.8, 2, 53.882},
                          {0.0762f, 0.0889f, 3, 76.2, 2, 62.862},
                          {0.0762f, 0.0889f, 4, 76.2, 1, 88.9},
                          {0.0762f, 0.0889f, 0, 76.2, 1, 88.9}};
    for (const Case& c : cases) {
        const ModelNozzles n = ModelNozzlesOf(c.inlet, c.outlet, c.configuration);
        EXPECT_NEAR(n.inlet, c.mmIn, 1e-9) << c.configuration;
        EXPECT_EQ(n.outletCount, c.count) << c.configuration;
        EXPECT_NEAR(n.outlet, c.mmOut, 1e-9) << c.configuration;
    }
}

}  // namespace
}  // namespace rating
