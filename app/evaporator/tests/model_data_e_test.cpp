// The evaporator's reads of the product range and the parts of the rating arrays that come from
// it: queries, geometry, largest flow, correction factors, pressure versions, series rules.
#include <gtest/gtest.h>

#include <cmath>

#include "basic/run_error.h"
#include "calc/status.h"
#include "evaporator/corrective_factors_e.h"
#include "evaporator/evaporator_queries.h"
#include "evaporator/model_inputs_e.h"
#include "evaporator/pressure_version.h"
#include "evaporator/series_rules.h"
#include "frame/program_state.h"
#include "sample_database.h"

namespace evaporator {
namespace {

using namespace sampledb;

// Reads one field from every row in record order, so the lists compared below pin the order as
// well as the contents. It starts with moveFirst, wherever the set stood, and leaves it at its
// end.
std::vector<std::string> Column(frame::RecordSet& rs, const char* field) {
    std::vector<std::string> values;
    frame::DbError err;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) values.push_back(rs.text(field, err).toStdString());
    return values;
}

TEST(EvaporatorQueries, ModelsByApplicationAndCircuits) {
    frame::RecordSet rs;
    ASSERT_TRUE(GetComboModels_E(SampleDatabase(), rs, 0, "GLAVION", "Cu", "", {}));
    // The heat-pump-only model is not offered to the evaporator, and the other way round for YR.
    EXPECT_EQ(Column(rs, "MODEL"), (std::vector<std::string>{"GLAVION 40_", "GLAVION 60_", "GLAVION 90_",
                                                             "GLAVION 130_", "GLAVION 180_"}));
    ASSERT_TRUE(GetComboModels_E(SampleDatabase(), rs, 1, "GLAVION", "CU", "2", {}));
    EXPECT_EQ(Column(rs, "MODEL"),
              (std::vector<std::string>{"GLAVION 130_", "GLAVION 180_", "GLAVION 240_"}));
    // "%" matches every model name, yet YR-210 is missing from the list for 1; the next call asks
    // for it by name with 0 and finds it.
    ASSERT_TRUE(GetModelData_E(SampleDatabase(), "YR", "%", "", "CU", 1, rs, {}));
    EXPECT_EQ(Column(rs, "Model"), (std::vector<std::string>{"YR-50", "YR-75", "YR-110", "YR-150"}));
    ASSERT_TRUE(GetModelData_E(SampleDatabase(), "YR", "YR-210", "", "CU", 0, rs, {}));
    EXPECT_EQ(Column(rs, "Model"), (std::vector<std::string>{"YR-210"}));
    ASSERT_TRUE(GetPossibleTubeMaterial_E(SampleDatabase(), "YS", rs, {}));
    EXPECT_EQ(Column(rs, "TubeMaterial"), (std::vector<std::string>{"CU"}));
    ASSERT_TRUE(GetSeries_E(SampleDatabase(), rs, {}));
    EXPECT_EQ(rs.recordCount(), 6);
}

// The superheat result is the larger of the given and the table value, the approach the smaller,
// after negative inputs are replaced. For YR with -1 and -1 that is max(0.7, 1.0) = 1.0 and
// min(2.5, 3.0) = 2.5. Without a row nothing is replaced, and the call still returns true.
TEST(EvaporatorQueries, SeriesCheckValues) {
    struct Case {
        const char* series;
        float superheat, approach;  // as the table gave them
        float superheatOut, approachOut;
    };
    // GLAVION: DtSupe_SF 0.8, OutWApprMin 2.0; YR: 1.0 and 3.0; YS: no row.
    const Case cases[] = {
        {"GLAVION", 1.0f, 3.0f, 1.0f, 2.0f},  // the larger superheat factor, the smaller approach
        {"GLAVION", 0.6f, 1.5f, 0.8f, 1.5f},
        {"GLAVION", -1.0f, -1.0f, 0.8f, 2.0f},  // 0.7 and 2.5 stand in for negative values
        {"YR", -1.0f, -1.0f, 1.0f, 2.5f},
        {"YS", -1.0f, -999.0f, -1.0f, -999.0f},  // no row: unchanged, even negative
    };
    for (const Case& c : cases) {
        float superheat = c.superheat, approach = c.approach;
        EXPECT_TRUE(AssignSeriesChkVal_E(SampleDatabase(), c.series, superheat, approach, {}));
        EXPECT_FLOAT_EQ(superheat, c.superheatOut) << c.series << " " << c.superheat;
        EXPECT_FLOAT_EQ(approach, c.approachOut) << c.series << " " << c.approach;
    }
}

TEST(ModelInputsE, GeometryFromTheModelRecord) {
    frame::RecordSet rs;
    ASSERT_TRUE(GetModelData_E(SampleDatabase(), "SELBAR2", "SELBAR2 140", "", "CU", 0, rs, {}));
    // A second read of the same record by plain SQL supplies the expected values, so the test does
    // not depend on the numbers the sample record carries.
    frame::RecordSet own = sampledb::Select(
        "SELECT refin, NPRef, DINT, LT, SextM, SintM, DHOLE, NT, NCREF, FFenhI FROM E_Models "
        "WHERE Model = 'SELBAR2 140'");
    // 102 values give the slots 0 to 101. Filled with kUnset, they show at the end which slots the
    // call left alone.
    std::vector<float> sngIN(102, calc::kUnset);
    int32_t err = -1;
    std::string msg;
    AssignGeometricInputData_E(rs, sngIN, {3.0f, 1.5f}, err, msg, {});
    EXPECT_EQ(err, 0);
    frame::DbError e;
    auto f = [&](const char* name) { return static_cast<float>(own.number(name, e)); };
    EXPECT_EQ(sngIN[35], 0.0f);
    EXPECT_EQ(sngIN[37], f("refin"));
    EXPECT_EQ(sngIN[43], f("NPRef"));
    EXPECT_EQ(sngIN[45], f("DINT"));
    EXPECT_EQ(sngIN[51], f("LT"));
    EXPECT_EQ(sngIN[54], f("SextM"));
    EXPECT_EQ(sngIN[66], f("SintM"));
    EXPECT_EQ(sngIN[79], f("DHOLE"));
    EXPECT_EQ(sngIN[90], f("NT"));
    EXPECT_EQ(sngIN[93], f("NCREF"));
    EXPECT_EQ(sngIN[95], f("FFenhI"));
    EXPECT_EQ(sngIN[96], f("FFenhI"));
    // 97 and 98 take the pair passed in, not a field of the record. 99 and 100 start at the
    // neutral factor 1; the corrections are set in a separate step.
    EXPECT_EQ(sngIN[97], 3.0f);
    EXPECT_EQ(sngIN[98], 1.5f);
    EXPECT_EQ(sngIN[99], 1.0f);
    EXPECT_EQ(sngIN[100], 1.0f);
    for (int unwritten : {36, 42, 47, 77}) EXPECT_EQ(sngIN[static_cast<size_t>(unwritten)], calc::kUnset);
}

TEST(ModelInputsE, GeometryFailureKeepsLaterSlots) {
    // A record without LT: slots up to 50 are the new model's, 51 onwards keep what they held.
    QStringList names;
    // Runs parallel to names: each field gets 2.0, which differs from the 7.0 the array holds
    // beforehand, so written and untouched slots can be told apart.
    QVariantList values;
    for (const char* n : {"refin", "refout", "BRINEIN", "BRINEOUT", "sRatio", "NPRef", "NPBRINE", "DINT",
                          "TubePitch", "TubeDisposition", "UTUBE", "CONDUCTIVITY"}) {
        names << n;
        values << 2.0;
    }
    frame::RecordSet rs(names, {values});
    std::vector<float> sngIN(102, 7.0f);
    int32_t err = 0;
    std::string msg;
    KeptNotices kept;
    AssignGeometricInputData_E(rs, sngIN, {3.0f, 1.5f}, err, msg, kept.sink());
    // The number reported for the field the record lacks. LT belongs to slot 51, so slot 50 is
    // still written, while even the constant 1.0 for slot 100 is not reached.
    EXPECT_EQ(err, 3265);
    EXPECT_EQ(sngIN[50], 2.0f);
    EXPECT_EQ(sngIN[51], 7.0f);
    EXPECT_EQ(sngIN[100], 7.0f);
    ASSERT_EQ(kept.notices.size(), 1u);
    EXPECT_EQ(kept.notices[0].style, 1);
    EXPECT_EQ(kept.notices[0].routine, "AssignGeometricInputData_E");
}

TEST(ModelInputsE, LargestFlowPerSecond) {
    // WMAX is per hour and the limit per second: 36 / 3600 = 0.01.
    frame::RecordSet rs({"WMAX"}, {{36.0}});
    std::vector<float> cv(26, 0);
    AssignMaxBrineFlow_E(true, rs, cv, 1, calc::kUnset);  // water: the density is not used
    EXPECT_FLOAT_EQ(cv[9], 0.01f);
    // For a brine the water limit is scaled by the root of the density ratio: 999.7156 / 1100 =
    // 0.9088, its root is 0.9533, so 0.01 becomes about 0.00953.
    AssignMaxBrineFlow_E(true, rs, cv, 14, 1100);
    EXPECT_FLOAT_EQ(cv[9], 0.01f * static_cast<float>(std::sqrt(999.7156 / 1100)));
    EXPECT_NEAR(cv[9] / 0.01f, 0.9533, 0.0001);  // about 4.7 % below the water value
    // No density for a brine is a fault the run reports, never a NaN in the limits.
    auto number = [&](float density) {
        try {
            AssignMaxBrineFlow_E(false, rs, cv, 14, density);
        } catch (const std::exception& e) {
            return basic::errorInfoOf(e).number;
        }
        return 0;
    };
    // Zero has its own number, 11, for a division by zero; kUnset is rejected with the same 5 as a
    // plainly negative density.
    EXPECT_EQ(number(0), 11);
    EXPECT_EQ(number(calc::kUnset), 5);
    EXPECT_EQ(number(-1), 5);
}

TEST(ModelInputsE, TablesOfTheProgram) {
    // These tables live in the global program state, so the test fills them itself, and
    // ResetProgramState must undo that before other tests of the process run.
    frame::g.gsngEvapCheckValues = {1, 2, 3};
    frame::g.gsngHPCheckValues = {4, 5};
    std::vector<float> cv(26, 9);
    AssignCheckValues_E(true, cv);
    EXPECT_EQ(std::vector<float>(cv.begin(), cv.begin() + 4), (std::vector<float>{1, 2, 3, 9}));
    // Only as many values are copied as the table holds. The two heat-pump values replace 1 and 2,
    // while 3 stays from the evaporator call and 9 from the initial fill.
    AssignCheckValues_E(false, cv);
    EXPECT_EQ(std::vector<float>(cv.begin(), cv.begin() + 4), (std::vector<float>{4, 5, 3, 9}));
    frame::g.gsngHPCheckValues.assign(27, 1);
    EXPECT_THROW(AssignCheckValues_E(false, cv), basic::RunError);
    frame::g.gtEvapBrines = {{"Water", 1, 0, 0, 0}, {"Sea water", 10001, 0, 0, 0}};
    // The index counts from 0: 1 is the second brine, and with two entries 2 is already out of
    // range.
    EXPECT_EQ(GetBrineCode_E(1), 10001.0f);
    EXPECT_THROW(GetBrineCode_E(2), basic::RunError);
    frame::ResetProgramState();

    struct Case {
        bool evaporator;
        const char* series;
        int32_t code;
        float slot;
    };
    const Case cases[] = {{true, "SELBAR3", 81, 1.0f},
                          {true, "SELBAR-E", 81, 1.0f},
                          {true, "SELBAR2", 81, calc::kUnset},
                          {false, "SELBAR3", 81, calc::kUnset},
                          {true, "SELBAR-E", 79, calc::kUnset}};
    // The factor is written only when three conditions hold together: evaporator, one of the
    // series SELBAR3 and SELBAR-E, and code 81. Each row that expects kUnset breaks just one of
    // them.
    for (const Case& c : cases) {
        float slot = calc::kUnset;
        AssignSeriesRefFactor_E(c.evaporator, c.series, c.code, slot);
        EXPECT_EQ(slot, c.slot) << c.series << " " << c.code;
    }
}

TEST(CorrectiveFactorsE, RowOfTheRefrigerant) {
    struct Case {
        const char* series;
        const char* model;
        bool evaporator;
        int32_t code;
        int32_t reference;
        bool ok;
        float factor, commercial;
        const char* notice;
    };
    const char* const theoretical =
        "The correction factors related with the selected refrigerant are missing from the database. "
        "Calculated "
        "performances are theoretical and not validated.";
    const Case cases[] = {
        {"YR", "YR-50", true, 1004, -1, true, 0.95f, 0.98f, ""},                     // "1001/1004"
        {"YR", "YR-50", false, 81, -1, true, 1.0f, 1.0f, ""},                        // heat-pump table
        {"YR", "YR-50", true, 145, -1, true, 0.97f, 1.0f, ""},                       // Comm_CF 0 gives 1
        {"YR", "YR-50", true, 5000, -1, true, 1.0f, 1.0f, ""},                       // the general row
        {"SELBAR-E", "SELBAR-E 60", true, 5000, -1, true, 1.0f, 1.0f, theoretical},  // none
        {"YR", "YR-210", true, 1004, -1, true, 1.0f, 1.0f, ""},                      // model without rows
        {"YR", "YR-50", true, 5000, 1004, true, 0.95f, 0.98f, ""},                   // reference refrigerant
        {"YR", "YR-50", true, 5000, 999, false, 1.0f, 1.0f,
         "The correction factors related with the refrigerant code 5000 are missing from the database. End "
         "of "
         "calculation!"},
    };
    for (const Case& c : cases) {
        float factor = 0, dp = 0, commercial = 0;
        KeptNotices kept;
        EXPECT_EQ(AssignCorrectiveFactors_E(SampleDatabase(), c.series, c.model, 1.2f, c.evaporator, c.code,
                                            factor, dp, commercial, c.reference, kept.sink()),
                  c.ok)
            << c.model << " " << c.code;
        EXPECT_FLOAT_EQ(factor, c.factor) << c.model << " " << c.code;
        EXPECT_FLOAT_EQ(commercial, c.commercial) << c.model << " " << c.code;
        EXPECT_FLOAT_EQ(dp, 1.2f);
        if (*c.notice == 0) {
            EXPECT_TRUE(kept.notices.empty()) << c.model << " " << c.code;
        } else {
            ASSERT_EQ(kept.notices.size(), 1u);
            EXPECT_EQ(kept.notices[0].text, c.notice);
            EXPECT_EQ(kept.notices[0].style, c.ok ? 0 : 1);
            EXPECT_EQ(kept.notices[0].routine, "AssignCorrectiveFactors_E");
        }
    }
}

TEST(CorrectiveFactorsE, ReferenceRefrigerantFactor) {
    float factor = 0;
    // The same code 1004 gave 0.95 for YR-50 above; the 0.97 here comes from the reference
    // factors, which are looked up by application and code, without a model.
    EXPECT_TRUE(AssignRefCorrectiveFactors_E(SampleDatabase(), true, 1004, factor, -1, {}));
    EXPECT_FLOAT_EQ(factor, 0.97f);
    EXPECT_TRUE(AssignRefCorrectiveFactors_E(SampleDatabase(), false, 1004, factor, -1, {}));
    EXPECT_FLOAT_EQ(factor, 1.0f);  // the heat pump's general row
    KeptNotices kept;
    EXPECT_FALSE(AssignRefCorrectiveFactors_E(SampleDatabase(), true, 1004, factor, 999, kept.sink()));
    ASSERT_EQ(kept.notices.size(), 1u);
    EXPECT_EQ(
        kept.notices[0].text,
        "The correction factor related with the refrigerant code 1004 is missing from the database. End of "
        "calculation!");
}

TEST(CorrectiveFactorsE, Exclusions) {
    struct Case {
        bool evaporator, rnd, size, lowT;
        float cv19, cv20;
    };
    // Applied is -999: the module reads 0 or more as "off".
    const Case cases[] = {
        {true, true, false, true, -999, 0},
        {true, true, true, false, 0, -999},
        {true, false, true, true, -999, -999},
        {false, true, true, true, -999, -999},
    };
    for (const Case& c : cases) {
        // Filled with 5, so both slots must be written in each case. cv[20] answers to size and
        // cv[19] to lowT: size false in the first row puts 0 in cv[20], lowT false in the second
        // puts 0 in cv[19].
        std::vector<float> cv(26, 5);
        AssignCorrectionExclusions_E(c.evaporator, c.rnd, c.size, c.lowT, cv);
        EXPECT_EQ(cv[19], c.cv19);
        EXPECT_EQ(cv[20], c.cv20);
    }
}

TEST(PressureVersion, Choice) {
    struct Case {
        const char* series;
        const char* refrigerant;
        float psmax, pshp, pref;
        bool rnd;
        bool ok;
        const char* version;
        float chosen;
        const char* notice;
    };
    const char* const hp = "It is needed the High Pressure version with the selected refrigerant!";
    // pref is in pascal, the limits in bar: 1600000 is 16 bar and not above 16, so the standard
    // version stays; 2000000 is 20 bar and needs the 25 bar version, "XP" for R32 in capitals and
    // "HP" otherwise. With a high-pressure limit of 18 both limits are exceeded, and only rnd lets
    // the model through. YR gets no high-pressure version and keeps 16.
    const Case cases[] = {
        {"YS", "R407C", 16, 25, 1600000, false, true, "", 16, ""},
        {"YS", "R407C", 16, 25, 2000000, false, true, "HP", 25, hp},
        {"YS", "R32", 16, 25, 2000000, false, true, "XP", 25, hp},
        {"YS", "r32", 16, 25, 2000000, false, true, "HP", 25, hp},
        {"YS", "R407C", 16, 18, 2000000, false, false, "", 18, "This series is not approved with R407C!"},
        {"YS", "R407C", 16, 18, 2000000, true, true, "N/A", 18, "This series is not approved with R407C!"},
        {"YS", "R32", 16, 18, 2000000, true, true, "XP", 18, "This series is not approved with R32!"},
        {"YR", "R407C", 16, 25, 2000000, false, false, "", 16, "This series is not approved with R407C!"},
        {"YR", "R407C", 16, 25, 2000000, true, true, "", 16, "This series is not approved with R407C!"},
    };
    for (const Case& c : cases) {
        float chosen = 0;
        std::string version = "x";
        KeptNotices kept;
        EXPECT_EQ(SelectPressureVersion_E(c.psmax, c.pshp, chosen, c.pref, c.series, c.refrigerant, version,
                                          c.rnd, kept.sink()),
                  c.ok)
            << c.series << " " << c.refrigerant << " " << c.pref;
        EXPECT_EQ(version, c.version) << c.series << " " << c.refrigerant << " " << c.pref;
        EXPECT_EQ(chosen, c.chosen);
        if (*c.notice == 0) {
            EXPECT_TRUE(kept.notices.empty());
        } else {
            ASSERT_EQ(kept.notices.size(), 1u);
            EXPECT_EQ(kept.notices[0].text, c.notice);
            EXPECT_EQ(kept.notices[0].routine, "");
        }
    }
}

TEST(PressureVersion, GlavionModelsChooseAgain) {
    // chosen and version pass from call to call, as in a run over several models: each call gets
    // the previous choice and may replace it.
    float chosen = 16;
    std::string version;
    KeptNotices kept;
    // Same standard limit after a standard choice: nothing new.
    EXPECT_TRUE(CheckPressureVersion_E(16.004f, 25, chosen, 1500000, "Glavion", "R134a", version, false,
                                       kept.sink()));
    EXPECT_TRUE(kept.notices.empty());
    // After an "HP" choice a model with another high-pressure limit chooses again, with its notice.
    chosen = 25;
    version = "HP";
    EXPECT_TRUE(
        CheckPressureVersion_E(16, 25, chosen, 2000000, "GLAVION", "R134a", version, false, kept.sink()));
    EXPECT_TRUE(kept.notices.empty());
    EXPECT_TRUE(
        CheckPressureVersion_E(20, 30, chosen, 2000000, "GLAVION", "R134a", version, false, kept.sink()));
    // With limits of 20 and 30 the earlier 25 no longer fits the model. The 20 bar of the
    // refrigerant are not above 20, so the choice falls back to the standard version.
    EXPECT_EQ(version, "");
    EXPECT_EQ(chosen, 20);
    // Other series keep the first model's choice.
    chosen = 25;
    version = "HP";
    EXPECT_TRUE(CheckPressureVersion_E(40, 50, chosen, 2000000, "YS", "R134a", version, false, kept.sink()));
    // Choosing again would have given the standard version here, since 20 bar is below 40; the
    // kept "HP" and 25 show that no new choice was made.
    EXPECT_EQ(version, "HP");
    EXPECT_EQ(chosen, 25);
}

// ok and notice are independent: R22 with GLAVION is refused silently, while R410A with YS as a
// heat pump passes with a notice. rnd lets R410A through for SELBAR3 heat pumps, but not R32.
TEST(SeriesRules, RefrigerantsOfTheSeries) {
    struct Case {
        const char* series;
        const char* refrigerant;
        bool evaporator, rnd, ok;
        bool notice;
    };
    const Case cases[] = {
        {"YS", "R410A", true, false, true, false},       {"YS", "R32", true, false, true, false},
        {"YS", "R410A", false, false, true, true},       {"YS", "R32", false, true, false, true},
        {"SELBAR3", "R32", false, true, false, true},    {"SELBAR3", "R32", false, false, false, true},
        {"SELBAR3", "R410A", false, true, true, true},   {"SELBAR3", "R410A", false, false, false, true},
        {"SELBAR3", "R407C", false, false, true, false}, {"GLAVION", "R22", true, false, false, false},
        {"YR", "R22", true, false, true, false},         {"SELBAR2", "R32", false, false, true, false},
        {"yr", "R404A", true, false, true, false},
    };
    for (const Case& c : cases) {
        KeptNotices kept;
        EXPECT_EQ(CheckRefrigerantForSeries(c.refrigerant, c.series, c.evaporator, c.rnd, kept.sink()), c.ok)
            << c.series << " " << c.refrigerant;
        EXPECT_EQ(kept.notices.size(), c.notice ? 1u : 0u) << c.series << " " << c.refrigerant;
    }
    EXPECT_EQ(DefaultRefrigerant("GLAVION"), "R134a");
    EXPECT_EQ(DefaultRefrigerant("SELBAR2"), "");
    EXPECT_EQ(SeriesRefrigerantsMessage("SELBAR2"), "");
    const std::string list = SeriesRefrigerantsMessage("Glavion");
    // rfind with position 0 can match only at the start, which makes this a test of the first
    // lines.
    EXPECT_EQ(
        list.rfind("The selected series can be calculated with the following refrigerants:\r\n - R1234yf\r\n",
                   0),
        0u);
    EXPECT_EQ(list.substr(list.size() - 9), " - R245fa");
    EXPECT_TRUE(IsCopperOnlySeries("yr"));
    EXPECT_FALSE(IsCopperOnlySeries("YS"));
}

// circuits is set on refusal too. In the YS rows with a number of passes it is the circuits times
// half the passes: 3 circuits and 4 passes give 6. With "-" the 2 stays as it is.
TEST(SeriesRules, PassesAndCircuits) {
    struct Case {
        const char* series;
        const char* nc;
        const char* passes;
        bool ok;
        const char* circuits;
        const char* message;
        bool office;
    };
    const Case cases[] = {
        {"YS", "2", "-", true, "2", "", false},
        {"YS", "2", "4", true, "4", "", true},
        {"YS", "3", "4", false, "6",
         "The series YS with 3 circuits cannot be selected with 4 refrigerant passes.", true},
        {"YS", "1", "8", false, "4", "The series YS cannot be selected with 8 refrigerant passes.", true},
        {"YR", "1", "2", false, "1", "The series YR cannot be selected with 2 refrigerant passes.", false},
        {"Glavion", "1", "1", true, "1", "", false},
        {"SELBAR3", "2", "2", false, "2",
         "The series SELBAR3 could not be selected with 2 refrigerant passes.", false},
    };
    for (const Case& c : cases) {
        std::string circuits, message;
        KeptNotices kept;
        EXPECT_EQ(CheckSeriesPasses(c.series, c.nc, circuits, c.passes, message, kept.sink()), c.ok)
            << c.series;
        EXPECT_EQ(circuits, c.circuits) << c.series << " " << c.passes;
        EXPECT_EQ(message, c.message);
        // The notice is separate from message: YS with 2 circuits and 4 passes is accepted and
        // still raises one, while the refusals of YR and SELBAR3 only fill message.
        EXPECT_EQ(kept.notices.size(), c.office ? 1u : 0u) << c.series << " " << c.passes;
    }
    std::string message;
    // Refusal needs three things together: the small 0.168, 2 circuits and 4 passes. Each of the
    // later calls changes one of them and is accepted.
    EXPECT_FALSE(CheckCircuitsPasses("YS", 0.168f, "2", "4", message));
    EXPECT_EQ(message, "The current model with 2 circuits cannot be selected with 4 refrigerant passes.");
    EXPECT_TRUE(CheckCircuitsPasses("YS", 0.219f, "2", "4", message));
    EXPECT_TRUE(CheckCircuitsPasses("YS", 0.168f, "2", "2", message));
    EXPECT_TRUE(CheckCircuitsPasses("YS", 0.168f, "1", "4", message));
}

}  // namespace
}  // namespace evaporator
