// Every saved query the program runs: its parameters in the order the callers append them, a
// run on the sample catalogue of both databases, and every field the program reads from it
// (non-Null where the program reads it as a number or a text).
#include <gtest/gtest.h>

#include <QStringList>

#include "products.h"

namespace {

using frame::QueryParameter;
using products_test::RunQuery;

// Runs the saved queries by name on database versions 0 and 1 and checks the records they return.
// A table of cases drives the first test, which compares each query's declaration with the table,
// runs the query with the same parameters, reads its fields in every record and finally matches
// the table against the stored names. The other tests call RunQuery directly and pin down record
// counts and texts: inputs that must find nothing, sea water, the matching of model names,
// messages and fluid groups. Each test takes the version from GetParam, and the instantiation at
// the end supplies it.
struct QueryCase {
    const char* name;
    // Compared by position with the stored declaration, so two swapped parameters fail even when
    // both names are right. The same list is then passed to the run.
    std::vector<QueryParameter> parameters;  // in the callers' order, with values of the sample
    // An empty list leaves only the record count to check, as for C_CheckMarineSeries and
    // GetPEDFluid1, where finding a record is the answer.
    QStringList fields;                      // read by the program, never Null
    // Only the presence of the column is tested, so a record may leave it without a value.
    QStringList nullable;                    // read by the program, Null allowed
};

// Checked in every record of the C_CollectModelData case, which asks for all QA models; one Null
// in one model is enough to fail.
const QStringList kCondenserModelFields = {
    // model input assembly
    "NPRef", "NPASSES", "NTUBES", "NTALIGNED", "LTUBE", "DLTUBE", "DEXT", "Thickness", "RefNozzleCfg",
    "FAreaBaffle", "BaffleNumber", "CONDUCTIVITY", "DistanceRIP", "DistanceROP", "refin", "refout", "BRINEIN",
    "BRINEOUT", "sRatio", "TubePitch", "TubeDisposition", "SextM", "DEbase", "DEtip", "FinHE", "FinThE",
    "Theta", "FinPitch", "Gamma", "ExtSurfaceFlag", "SintM", "DIbase", "DItip", "NSTART", "FinHI", "Alfa",
    "IntSurfaceFlag", "FFenh", "HL1", "NTLINE",
    // result record and rating windows
    "Series", "Model", "ASME", "VolumeB", "VolumeR", "ReserveR", "Length", "REFIN_String", "REFOUT_String",
    "BRINEIN_String", "BRINEOUT_String", "ID_STD", "ID_TUBE", "CFG", "TubeMaterial", "CorrDP", "CommCorrDP",
    "WMAX", "FlagDPI", "FlagDPE", "FlagALFAI", "FlagALFAE", "FlagBell"};

// Each field is looked up by name, so the order here has no effect on the test; it only eases
// comparison with the input assembly.
const QStringList kEvaporatorModelFields = {
    "Model", "PSMAX", "PSMAXHP", "DEXT", "NPRef", "NPBRINE", "CorrDPBRINE", "VREF", "WMAX", "VH2O", "Length",
    "RCONNIN_String", "RCONNOUT_String", "BRINEIN_String", "BRINEOUT_String", "ASME",
    // the geometry the input assembly copies, in slot order
    "refin", "refout", "BRINEIN", "BRINEOUT", "sRatio", "DINT", "TubePitch", "TubeDisposition", "UTUBE",
    "CONDUCTIVITY", "LT", "DL", "DEend", "SextM", "DEbase", "DEtip", "FinHE", "FinThE", "ThetaE", "NFinE",
    "FinPitchE", "AlfaE", "NstartE", "ExtSurfaceFlag", "DIend", "SintM", "DIbase", "DItip", "FinHI", "FinThI",
    "ThetaI", "NFinI", "FinPitchI", "AlfaI", "NstartI", "IntSurfaceFlag", "DBAFFLE", "DHOLE", "HW", "NBAFFLE",
    "L1", "L2", "L3", "L4", "L5", "LPASSLANE", "THBAFFLE", "DOTL", "NT", "NTW", "NSS", "NCREF", "NPASSLANE",
    "FFenhI", "FlagALFAE", "FlagDPE", "FlagALFAIvap", "FlagDPIvap", "FlagALFAIcon", "FlagDPIcon",
    "FlagALFAIgas", "FlagDPIgas"};

// Built once on the first call and shared by both versions. A query added to or removed from the
// databases needs the same change here, because the first test compares the names in both
// directions.
const std::vector<QueryCase>& Cases() {
    static const std::vector<QueryCase> cases = {
        {"C_GetMaxPressure",
         {{"[SERIES?]", "QA"}},
         {"DESIGNPRESSURE", "DESIGNTEMP_SHELL", "DESIGNTEMP_TUBES", "HIGHPRESSURE", "HIGHTEMP_PRESSURE",
          "HIGHTEMP_TEMP_SHELL", "HIGHTEMP_TEMP_TUBES"},
         {}},
        {"C_GetModels", {{"[CFG?]", "2P"}, {"[SERIES?]", "VKA"}}, {"MODEL"}, {}},
        {"C_CollectModelData",
         {{"[Model?]", "%"}, {"[Series?]", "QA"}, {"[CFG?]", "2P"}, {"[TubeMaterial?]", "CU"}},
         kCondenserModelFields,
         {"FAreaBaffleM", "NTTxP"}},
        {"C_GetDataBrineDP",
         {{"[Model?]", "%"}, {"[Series?]", "VQT"}, {"[CFG?]", "4P"}, {"[TubeMaterial?]", "CU"}},
         {"Series",    "Model",           "ID_TUBE",        "NPASSES", "NTUBES",     "LTUBE",
          "TubePitch", "TubeDisposition", "sRatio",         "DIbase",  "FinHI",      "Alfa",
          "NSTART",    "FFenh",           "FlagDPI",        "CorrDP",  "CommCorrDP", "BRINEIN",
          "BRINEOUT",  "BRINEIN_String",  "BRINEOUT_String"},
         {}},
        {"C_GetComboTubeMaterials", {{"[CFG?]", "2P"}, {"[BrineCode?]", -1}}, {"TubeMaterial"}, {}},
        {"C_CheckMarineSeries", {{"[Series?]", "VKB"}, {"[CFG?]", "2P"}, {"[BrineCode?]", 10001}}, {}, {}},
        {"C_GetSeries",
         {{"[CFG?]", "2P"}, {"[BrineCode?]", -1}, {"[TubeMaterial?]", "CU"}},
         {"SERIES", "QRANGE"},
         {}},
        {"C_GetTubeDescription",
         {{"[ID_TUBE?]", 1}, {"[TubeMaterial?]", "CU"}},
         {"TubeDescription", "TubeMaterial", "de"},
         {}},
        {"C_GetRefNozzle",
         {{"[Series?]", "VKA"}, {"[Model?]", "VKA417-3"}},
         {"refin", "refout", "RefNozzleCfg"},
         {}},
        {"C_GetVelocityRange",
         {{"[ID_TUBE?]", 1}, {"[CFG?]", "2P"}, {"[TubeMaterial?]", "CU"}},
         {"Vmin1", "Vmin2", "Vmax1", "Vmax2"},
         {}},
        {"C_GetCorrectiveFactors_M",
         {{"[SERIES?]", "QA"}, {"[MODEL?]", "QA 273-15"}},
         {"REFCODE", "Factor", "ALL"},
         {}},
        {"C_GetCorrectiveFactors_T",
         {{"[SERIES?]", "VKA"}, {"[MODEL?]", "VKA417-3"}},
         {"REFCODE", "Factor", "ALL"},
         {}},
        {"C_GetCorrectiveFactors_C",
         {{"[SERIES?]", "VQT"}, {"[MODEL?]", "VQT 50"}},
         {"REFCODE", "Factor", "ALL"},
         {}},
        {"E_GetSeries", {}, {"Series"}, {}},
        {"E_GetPossibleTubeMaterial", {{"[Series?]", "YS"}}, {"TubeMaterial"}, {}},
        {"E_GetComboModels",
         {{"[NC?]", "%2%"}, {"[Series?]", "YS"}, {"[TubeMaterial?]", "CU"}, {"[HP?]", 0}},
         {"MODEL"},
         {}},
        {"E_CollectModelData",
         {{"[Model?]", "%"},
          {"[NC?]", "%%"},
          {"[Series?]", "GLAVION"},
          {"[TubeMaterial?]", "CU"},
          {"[HP?]", 1}},
         kEvaporatorModelFields,
         {}},
        {"E_GetChkValues", {{"[SERIES?]", "GLAVION"}}, {"DtSupe_SF", "OutWApprMin"}, {}},
        {"E_GetCorrectiveFactors_E",
         {{"[SERIES?]", "SELBAR3"}, {"[MODEL?]", "SELBAR3 110"}},
         {"REFCODE", "Factor", "Comm_CF", "ALL"},
         {}},
        {"E_GetCorrectiveFactors_C",
         {{"[SERIES?]", "YS"}, {"[MODEL?]", "YS 219-_"}},
         {"REFCODE", "Factor", "Comm_CF", "ALL"},
         {}},
        {"E_GetCorrFactorsRef_E", {}, {"REFCODE", "Factor", "ALL"}, {}},
        {"E_GetCorrFactorsRef_C", {}, {"REFCODE", "Factor", "ALL"}, {}},
        {"Get_Message", {{"[CODE?]", "W0045"}}, {"Message"}, {}},
        {"GetPEDFluid1", {{"[Code?]", 48}}, {}, {}},
    };
    return cases;
}

class SavedQueries : public ::testing::TestWithParam<int> {};

// An ASSERT that fails ends the test for this version, so the later cases and the comparison of
// names are not reached; a failed EXPECT lets the run go on and collects further differences.
TEST_P(SavedQueries, DeclareTheCallersParametersAndGiveEveryFieldRead) {
    const int version = GetParam();
    frame::DbError err;
    QStringList expectedNames;
    for (const QueryCase& c : Cases()) {
        // Adds the query's name to every failure reported within this pass of the loop, since most
        // of the checks below do not print it.
        SCOPED_TRACE(c.name);
        expectedNames << c.name;
        const frame::SavedQuery declared = products_test::Database(version).savedQuery(c.name, err);
        ASSERT_FALSE(err.failed()) << err.description.toStdString();
        // Must stop on a mismatch: the loop below indexes the declared parameters up to the size
        // of the expected list and would read past the end of a shorter one.
        ASSERT_EQ(declared.parameters.size(), c.parameters.size());
        for (size_t i = 0; i < c.parameters.size(); ++i) {
            // Exactly as the callers spell them, letter case included.
            EXPECT_EQ(declared.parameters[i].name, c.parameters[i].name);
        }
        frame::RecordSet rs = RunQuery(version, c.name, c.parameters);
        // Without a record the field loop below would not run at all, and the field checks would
        // pass with nothing tested.
        ASSERT_GT(rs.recordCount(), 0);
        for (; !rs.eof(); rs.moveNext()) {
            for (const QString& field : c.fields) {
                EXPECT_FALSE(rs.isNull(field, err))
                    << field.toStdString() << " record " << rs.absolutePosition();
            }
            for (const QString& field : c.nullable) EXPECT_TRUE(rs.hasField(field)) << field.toStdString();
        }
        // One check after the loop covers the error object handed to each isNull call above.
        EXPECT_FALSE(err.failed()) << err.description.toStdString();
    }
    // No saved query that no caller runs.
    QStringList stored = products_test::Database(version).savedQueryNames(err);
    // Storage order and table order may differ, so both lists are sorted alike before they are
    // compared. The sort ignores letter case but the comparison does not: a name stored with
    // different capitals still fails.
    stored.sort(Qt::CaseInsensitive);
    expectedNames.sort(Qt::CaseInsensitive);
    EXPECT_EQ(stored, expectedNames);
}

// Here zero records is the right answer, because that is the caller's cue to use its default. The
// defaults noted beside the cases are not compared, only the empty result.
TEST_P(SavedQueries, EmptyCasesFallBackOnTheProgramsDefaults) {
    const int version = GetParam();
    const std::pair<const char*, std::vector<QueryParameter>> empty[] = {
        // a series without design limits (none of the catalogue): 28 bar absolute
        {"C_GetMaxPressure", {{"[SERIES?]", "ZZ"}}},
        // tube without velocity range: 0.5, 1.2, 2 and 2.5 m/s
        {"C_GetVelocityRange", {{"[ID_TUBE?]", 5}, {"[CFG?]", "2P"}, {"[TubeMaterial?]", "CU"}}},
        // "No description found"
        {"C_GetTubeDescription", {{"[ID_TUBE?]", 4}, {"[TubeMaterial?]", "CU"}}},
        // a model without factors: 1.0
        {"C_GetCorrectiveFactors_T", {{"[SERIES?]", "QB"}, {"[MODEL?]", "QB 356-25"}}},
        {"E_GetCorrectiveFactors_E", {{"[SERIES?]", "YR"}, {"[MODEL?]", "YR-210"}}},
        // a series without its own check values keeps the table's
        {"E_GetChkValues", {{"[SERIES?]", "YS"}}},
        // fluid group 2
        {"GetPEDFluid1", {{"[Code?]", 81}}},
        // a code without text: shown as the bracketed code
        {"Get_Message", {{"[CODE?]", "W0999"}}},
        // a tube material offered nowhere with sea water
        {"C_GetSeries", {{"[CFG?]", "2P"}, {"[BrineCode?]", 10001}, {"[TubeMaterial?]", "CU"}}},
    };
    for (const auto& [name, parameters] : empty) {
        EXPECT_EQ(RunQuery(version, name, parameters).recordCount(), 0) << name;
    }
}

TEST_P(SavedQueries, MarineSeriesAndSeaWater) {
    const int version = GetParam();
    // Returns the number of records found, so that each check below reads as one combination of
    // series, configuration and brine code.
    auto marine = [&](const char* series, const char* cfg, double brine) {
        return RunQuery(version, "C_CheckMarineSeries",
                        {{"[Series?]", series}, {"[CFG?]", cfg}, {"[BrineCode?]", brine}})
            .recordCount();
    };
    EXPECT_EQ(marine("VKB", "2P", 10001), 1);
    // Lower case and the four-pass configuration still match; the three checks that follow each
    // change one value of the first combination and must find nothing.
    EXPECT_EQ(marine("vkb", "4P", 10001), 1);
    EXPECT_EQ(marine("VKB", "2P", -1), 0);
    EXPECT_EQ(marine("VKA", "2P", 10001), 0);
    EXPECT_EQ(marine("VKB", "1P", 10001), 0);

    frame::DbError err;
    // The same query with plain CU finds no record in the empty cases above, so the two together
    // show that the tube material narrows the series offered for sea water.
    frame::RecordSet sea = RunQuery(
        version, "C_GetSeries", {{"[CFG?]", "2P"}, {"[BrineCode?]", 10001}, {"[TubeMaterial?]", "CU/NI"}});
    // The text below is read from the current record, so there must be exactly one before its
    // value means anything.
    ASSERT_EQ(sea.recordCount(), 1);
    EXPECT_EQ(sea.text("SERIES", err), "VKB");
    frame::RecordSet materials =
        RunQuery(version, "C_GetComboTubeMaterials", {{"[CFG?]", "2P"}, {"[BrineCode?]", 10001}});
    ASSERT_EQ(materials.recordCount(), 1);
    EXPECT_EQ(materials.text("TubeMaterial", err), "CU/NI");
}

TEST_P(SavedQueries, ModelNamesMatchExactlyAndPercentAloneMeansEvery) {
    const int version = GetParam();
    // Series and material stay fixed while model, circuit pattern and heat-pump flag vary. The
    // material is given as "cu" so that each count also depends on letter case being ignored.
    auto models = [&](const char* model, const char* nc, int hp) {
        return RunQuery(version, "E_CollectModelData",
                        {{"[Model?]", model},
                         {"[NC?]", nc},
                         {"[Series?]", "GLAVION"},
                         {"[TubeMaterial?]", "cu"},
                         {"[HP?]", hp}})
            .recordCount();
    };
    EXPECT_EQ(models("%", "%%", 1), 6);
    EXPECT_EQ(models("%", "%%", 0), 5);   // one model for the heat pump only
    EXPECT_EQ(models("%", "%2%", 1), 3);  // circuits as the program's pattern
    // The underscore belongs to the model's name and is matched as a plain character; the capitals
    // are ignored.
    EXPECT_EQ(models("glavion 40_", "%%", 0), 1);
    // As a wildcard pattern this would match "GLAVION 40_", the model found just above, so zero
    // proves that the underscore stands for itself.
    EXPECT_EQ(models("GLAVION 4__", "%%", 0), 0);
    // A percent sign has its special meaning only when it is the whole model parameter. Read as a
    // pattern, this would find the same 5 models as "%".
    EXPECT_EQ(models("GLAVION%", "%%", 0), 0);
    EXPECT_EQ(models("GLAVION 240_", "%%", 0), 0);

    // The same matching rules on the condenser query, with series, configuration and material held
    // fixed.
    auto condensers = [&](const char* model) {
        return RunQuery(
                   version, "C_CollectModelData",
                   {{"[Model?]", model}, {"[Series?]", "VKA"}, {"[CFG?]", "2P"}, {"[TubeMaterial?]", "CU"}})
            .recordCount();
    };
    EXPECT_EQ(condensers("%"), 7);
    EXPECT_EQ(condensers("vka417-3"), 1);
    // Differs from the name above only in "_" for "-"; a wildcard would find VKA417-3 and give 1.
    EXPECT_EQ(condensers("VKA417_3"), 0);
    EXPECT_EQ(condensers("VKA%"), 0);
}

TEST_P(SavedQueries, MessagesAndFluidGroups) {
    const int version = GetParam();
    frame::DbError err;
    // The code is given in lower case on purpose: the lookup must not depend on capitals.
    frame::RecordSet text = RunQuery(version, "Get_Message", {{"[CODE?]", "w5015"}});
    ASSERT_EQ(text.recordCount(), 1);
    // The text needs both "%V" placeholders, one for each value put into the message.
    EXPECT_EQ(text.text("Message", err).count("%V"), 2);
    // Group 1: ammonia, hydrocarbons and the A2L refrigerants; group 2 the others.
    for (int code : {48, 52, 53, 55, 58, 63, 145, 5118, 5130, 5131, 5141, 5143, 5145, 5158}) {
        // Membership is shown by the record count alone: one record means group 1, none means
        // group 2, as the next loop expects.
        EXPECT_EQ(RunQuery(version, "GetPEDFluid1", {{"[Code?]", code}}).recordCount(), 1) << code;
    }
    for (int code : {1, 79, 81, 1004, 5075, 5127, 5132}) {
        EXPECT_EQ(RunQuery(version, "GetPEDFluid1", {{"[Code?]", code}}).recordCount(), 0) << code;
    }
}

// Every test of the suite runs once for each value, so a further database version is added here.
INSTANTIATE_TEST_SUITE_P(BothDatabases, SavedQueries, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The parameter indexes kVersionName, so each value above needs an
                             // entry there. The names become part of the test names and must be
                             // unique and made of letters, digits or underscores.
                             return std::string(products_test::kVersionName[info.param]);
                         });

}  // namespace
