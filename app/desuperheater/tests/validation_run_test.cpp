// The validation run on small files in the form of the program's desuph folder: the result file's
// header, the deviations, the pressure at the inlet, and the tests the run cannot rate.
#include "desuperheater/validation_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "automation/server.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "desup_fixture.h"
#include "frame/warning_texts.h"
#include "text_files.h"

namespace desuperheater {
namespace {

namespace fs = std::filesystem;
using frametest::CrLfLines;
using frametest::ReadAll;

// Stored desuperheater check values (data/checks/dchk.txt).
const std::vector<float> kStored = {3000, 0.5f, 1.2f, 2,     2.5f, 0.00002f, 0.0005f, 20,   65,   -999, 140,
                                    0.8f, 0.5f, 5,    0.01f, 1,    3,        3.5f,    -999, -999, -999, 140};

// The fields of a line of the input files, joined by commas.
std::string CommaJoined(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& x : fields) line += (line.empty() ? "" : ",") + x;
    return line;
}

// One model line: the desuperheater of the program's sample file, 40 finned tubes of 1.2 m.
std::string ModelLine(const std::string& name) {
    std::vector<std::string> f(101, "-1E+35");
    f[0] = name;
    const std::pair<int, const char*> set[] = {
        {15, "0.00004"}, {23, "0"},     {26, "1"},        {27, "0"},      {28, "0"},       {29, "1"},
        {30, "0"},       {31, "1"},     {35, "1"},        {36, "2"},      {37, "40"},      {38, "6"},
        {39, "1.2"},     {40, "0.06"},  {41, "0.203"},    {42, "1"},      {43, "0.25"},    {44, "4"},
        {45, "380"},     {47, "0.042"}, {48, "0.042"},    {49, "0.0508"}, {50, "0.0508"},  {51, "1"},
        {52, "0.022"},   {53, "1"},     {55, "0.19"},     {56, "0.0159"}, {57, "0.01905"}, {58, "0.0016"},
        {59, "0.0003"},  {60, "10"},    {61, "0.000977"}, {63, "1"},      {70, "0.043"},   {71, "0.0137"},
        {72, "0.0137"},  {73, "0"},     {74, "0"},        {75, "0"},      {76, "0"},       {82, "1"},
        {83, "1.5"},     {84, "1"},     {85, "1"},        {86, "1"}};
    for (const auto& [k, v] : set) f[static_cast<size_t>(k)] = v;
    return CommaJoined(f);
}

// Every file under a folder with its content.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path()] = entry.is_regular_file() ? ReadAll(entry.path()) : "<folder>";
    return files;
}

// A model line of the name with every slot 0: no geometry the rating can rate.
std::string ZeroModelLine(const std::string& name) {
    std::string line = name;
    for (int k = 1; k <= 100; ++k) line += ",0";
    return line;
}

struct Files {
    // A temporary folder of the test's own, removed with everything in it at the test's end: the
    // tests of this program may run at the same time, and nothing a failed run leaves behind meets
    // a later run.  The input files lie in its subfolder "desuph", so that a result file written
    // beside that folder stays inside the test's own.
    QTemporaryDir root{QDir::tempPath() + "/desuph_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_XXXXXX"};
    fs::path folder = fs::path(root.path().toStdString()) / "desuph";
    Files(const std::vector<std::string>& tests,
          const std::vector<std::string>& models = {ModelLine("DSH-1"), ModelLine("DSH-2")}) {
        EXPECT_TRUE(root.isValid()) << root.errorString().toStdString();
        fs::create_directories(folder);
        std::ofstream m(folder / kValidationModelsFile, std::ios::binary);
        m << "models\r\nslots\r\nModel,IN1\r\n";
        for (const std::string& line : models) m << line << "\r\n";
        std::ofstream t(folder / kValidationTestsFile, std::ios::binary);
        t << "NOTE,NPbrine,Test n.,Item,Code,Oil separator,Brine,Conc,Refr,Twie,Twoe,Tri,Tro,Wwds[m3/h],"
             "dprds[bar],Kds[W/m²K],Qwds[W],Tc,Wrm[kg/s]\r\n";
        for (const std::string& line : tests) t << line << "\r\n";
    }
    std::vector<std::vector<std::string>> Result(const std::string& name) const {
        std::vector<std::vector<std::string>> rows;
        std::string rest;
        for (const std::string& line : CrLfLines(ReadAll(folder / (name + ".csv")), &rest))
            rows.push_back(frame::SplitText(line, ','));
        EXPECT_EQ(rest, "");
        return rows;
    }
};

// Water 30 -> 35 C taking q W: the volume flow of the water tables at 32.5 C, m3/h.
double WaterFlow(double q, double tIn, double tOut) {
    const meridel::test::BrineTable water("Water", 0);
    const double tm = (tIn + tOut) / 2;
    return q / (water.at(tm, "rho") * water.at(tm, "cp") * (tOut - tIn)) * 3600;
}

double Num(const std::string& field) {
    return std::stod(field);
}

TEST(DesupValidation, RatesTheTestsAndWritesTheDeviations) {
    const double flow = WaterFlow(25000, 30, 35);
    const std::string measured = std::to_string(flow / 1.1);
    Files files({"a,2,1,DSH-1,T1,no,1,0,81,30,35,75,45," + measured + ",0.35,620,25000,40,0.80",
                 "b,2,2,dsh-2,T2,no,14,30,81,30,35,75,45,1.9,0.35,620,25000,40,0.80",
                 "c,2,3,DSH-1,T3,no,10001,0,81,30,35,75,45," + measured + ",0.35,620,25000,40,0.80",
                 "d,2,4,DSH-1,T4,no,9999,0,81,30,35,75,45,1.9,0.35,620,25000,40,0.80",
                 "e,2,5,DSH-9,T5,no,1,0,81,30,35,75,45,1.9,0.35,620,25000,40,0.80"});
    desup_test::DesupWindow w;
    std::vector<rating::Notice> notices;
    std::vector<std::string> progress;
    ValidationHooks hooks;
    hooks.notify = [&](const rating::Notice& n) { notices.push_back(n); };
    hooks.progress = [&](const std::string& p) { progress.push_back(p); };
    const ValidationRunResult r = RunDesupValidation(files.folder, "out", w.o, kStored, hooks);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.tests, 5);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().text, "done!");
    EXPECT_EQ(progress, (std::vector<std::string>{"1 - DSH-1", "2 - dsh-2", "3 - DSH-1"}));

    const auto rows = files.Result("out");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], ValidationColumns());
    EXPECT_EQ(rows[0].size(), 38u);
    for (size_t i = 1; i < rows.size(); ++i) ASSERT_EQ(rows[i].size(), 38u) << i;

    // Test 1: the rated flow is 1.1 times the measured one.
    const auto& t1 = rows[1];
    EXPECT_EQ(t1[0], "a");
    EXPECT_EQ(t1[13], measured);  // as read
    EXPECT_EQ(t1[14], " 35 ");    // bar to kPa, in print form
    EXPECT_NEAR(Num(t1[19]), flow, flow * 0.001);
    EXPECT_NEAR(Num(t1[20]), 10, 0.15);
    EXPECT_EQ(t1[20].front(), ' ');
    EXPECT_EQ(t1[20].back(), ' ');
    // The inlet pressure: saturation at Tc = 40 C from the R134a tables, plus the pressure drop.
    EXPECT_NEAR(Num(t1[35]), (1016593.02 + 0.35e5) / 1e5, 0.03);
    EXPECT_NEAR(
        Num(t1[22]),
        25000 / (desup_test::GasIsobar("R134a", 1.05e6).h(75) - desup_test::GasIsobar("R134a", 1.05e6).h(45)),
        0.01);
    EXPECT_EQ(t1[36], " 0 ");
    // Test 2: the model name matched in any letter case; glycol needs more flow than water.
    EXPECT_EQ(rows[2][36], " 0 ");
    EXPECT_GT(Num(rows[2][19]), flow * 1.02);
    // Test 3: sea water is rated as water, not as the glycol of the test before.
    EXPECT_EQ(rows[3][19], t1[19]);
    // Tests 4 and 5: not rated, the reason in the message column.
    for (size_t i : {4, 5}) {
        EXPECT_EQ(rows[i][19], "") << i;
        EXPECT_EQ(rows[i][36], "-1 ") << i;
        EXPECT_FALSE(rows[i][37].empty()) << i;
    }
    EXPECT_NE(rows[5][37].find("DSH-9"), std::string::npos);
}

TEST(DesupValidation, FailuresEndTheRunKeepingTheLinesWritten) {
    desup_test::DesupWindow w;
    std::vector<rating::Notice> notices;
    ValidationHooks hooks;
    hooks.notify = [&](const rating::Notice& n) { notices.push_back(n); };
    {
        // A measured flow of 0 under a deviation.
        Files files({"a,2,1,DSH-1,T1,no,1,0,81,30,35,75,45,1.9,0.35,620,25000,40,0.80",
                     "b,2,2,DSH-1,T2,no,1,0,81,30,35,75,45,0,0.35,620,25000,40,0.80"});
        const ValidationRunResult r = RunDesupValidation(files.folder, "out", w.o, kStored, hooks);
        EXPECT_FALSE(r.completed);
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.back().text.rfind("Err 11\r\n", 0), 0u);
        EXPECT_EQ(notices.back().title, "Error");
        EXPECT_EQ(files.Result("out").size(), 2u);  // the header and test 1
    }
    {
        // A fluid the library does not know ends the run with its message.
        notices.clear();
        Files files({"a,2,1,DSH-1,T1,no,1,0,81,30,35,75,45,1.9,0.35,620,25000,40,0.80",
                     "b,2,2,DSH-1,T2,no,1,0,77777,30,35,75,45,1.9,0.35,620,25000,40,0.80"});
        const ValidationRunResult r = RunDesupValidation(files.folder, "out", w.o, kStored, hooks);
        EXPECT_FALSE(r.completed);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].text.rfind("Error ", 0), 0u);
        EXPECT_EQ(files.Result("out").size(), 2u);
    }
    {
        // A module message on two lines stays on the test's one line.
        const std::vector<std::string> test =
            frame::SplitText("a,2,1,DSH-1,T1,no,1,0,81,30,35,75,45,1.9,0.35,620,25000,40,0.80", ',');
        const std::string line = ValidationLine(test, std::vector<float>(201, 1.0f), 11,
                                                "Division by zero\r\nMakeRatingDesuperheater");
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        EXPECT_TRUE(line.ends_with(",Division by zero MakeRatingDesuperheater"));
    }
    {
        // A test line of too few fields.
        notices.clear();
        Files files({"a,2,1,DSH-1"});
        EXPECT_FALSE(RunDesupValidation(files.folder, "out", w.o, kStored, hooks).completed);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].text.rfind("Err 9\r\n", 0), 0u);
    }
}

// A fluid code of the tests file goes to the module as a 32-bit whole number: a code beyond that
// range (2^31 = 2147483648) ends the run with Overflow, as a field that is not a number ends it
// with Type mismatch; the lines of the tests before it stay written.
TEST(DesupValidation, AFluidCodeBeyondTheIntegerRangeEndsTheRun) {
    struct Case {
        const char* what;
        const char* brine;
        const char* refrigerant;
        const char* error;
    };
    const Case cases[] = {
        {"brine code above the range", "3E9", "81", "Err 6\r\n"},
        {"brine code below the range", "-3E9", "81", "Err 6\r\n"},
        {"refrigerant code above the range", "1", "2147483648", "Err 6\r\n"},
        {"brine code not a number", "water", "81", "Err 13\r\n"},
    };
    desup_test::DesupWindow w;
    for (const Case& c : cases) {
        std::vector<rating::Notice> notices;
        ValidationHooks hooks;
        hooks.notify = [&](const rating::Notice& n) { notices.push_back(n); };
        Files files({"a,2,1,DSH-1,T1,no,1,0,81,30,35,75,45,1.9,0.35,620,25000,40,0.80",
                     std::string("b,2,2,DSH-1,T2,no,") + c.brine + ",0," + c.refrigerant +
                         ",30,35,75,45,1.9,0.35,620,25000,40,0.80"});
        const ValidationRunResult r = RunDesupValidation(files.folder, "out", w.o, kStored, hooks);
        EXPECT_FALSE(r.completed) << c.what;
        ASSERT_EQ(notices.size(), 1u) << c.what;
        EXPECT_EQ(notices[0].text.rfind(c.error, 0), 0u) << c.what << ": " << notices[0].text;
        EXPECT_EQ(notices[0].title, "Error") << c.what;
        EXPECT_EQ(files.Result("out").size(), 2u) << c.what;  // the header and test 1
    }
}

// A number a Double holds but a Single does not, in a field the module takes as a Single (a test
// field that goes into a slot or argument, a model's slot, the inlet pressure from field 14) ends
// the run with Overflow as a code beyond the integer range does: never infinity in a slot.  The
// lines of the tests before it stay written.
TEST(DesupValidation, ANumberBeyondTheSingleRangeEndsTheRun) {
    struct Field {
        const char* what;
        size_t testField;  // of test 2; 0: the model slot below
        size_t modelSlot;  // of test 2's model
    };
    const Field fields[] = {
        {"NPbrine", 1, 0},        {"Conc", 7, 0},        {"Twie", 9, 0}, {"Tri", 11, 0},
        {"Tro", 12, 0},           {"Qwds", 16, 0},       {"Tc", 17, 0},  {"inlet pressure", 14, 0},
        {"model slot 39", 0, 39}, {"model slot 1", 0, 1}};
    const char* const values[] = {"1e39", "-1e39", "3.5e38", "1e300"};
    const std::string first = "a,2,1,DSH-1,T1,no,1,0,81,30,35,75,45,1.9,0.35,620,25000,40,0.80";
    desup_test::DesupWindow w;
    auto expectOverflow = [&](const std::string& what, const Files& files) {
        std::vector<rating::Notice> notices;
        ValidationHooks hooks;
        hooks.notify = [&](const rating::Notice& n) { notices.push_back(n); };
        const ValidationRunResult r = RunDesupValidation(files.folder, "out", w.o, kStored, hooks);
        EXPECT_FALSE(r.completed) << what;
        ASSERT_EQ(notices.size(), 1u) << what;
        EXPECT_EQ(notices[0].text, "Err 6\r\nOverflow") << what;
        EXPECT_EQ(notices[0].title, "Error") << what;
        const auto rows = files.Result("out");
        ASSERT_EQ(rows.size(), 2u) << what;  // the header and test 1
        EXPECT_EQ(rows[1][0], "a") << what;
        EXPECT_EQ(rows[1][36], " 0 ") << what;
    };
    for (const Field& f : fields) {
        for (const char* value : values) {
            const std::string what = std::string(f.what) + " = " + value;
            std::vector<std::string> second = frame::SplitText(first, ',');
            second[0] = "b";
            second[3] = "DSH-2";
            if (f.testField > 0) second[f.testField] = value;
            std::vector<std::string> model = frame::SplitText(ModelLine("DSH-2"), ',');
            if (f.modelSlot > 0) model[f.modelSlot] = value;
            Files files({first, CommaJoined(second)}, {ModelLine("DSH-1"), CommaJoined(model)});
            expectOverflow(what, files);
        }
    }
    // A pressure drop a Single holds whose inlet pressure in Pa it does not: 1E+34 bar.
    Files files({first, "b,2,2,DSH-1,T2,no,1,0,81,30,35,75,45,1.9,1E34,620,25000,40,0.80"});
    expectOverflow("pressure drop 1E+34 bar", files);
}

// A stand-in for the module whose rating may end before it writes its outputs: the fluids, the
// saturation pressure and the balance succeed (flow q / 1E+7 m3/s, mass flow q / 1E+5 kg/s); the
// rating writes the flow, the mass flow and the inlet pressure it was given and a pressure drop of
// 30 kPa, but refuses a capacity above 1E+30 W with Overflow before it writes anything, as the
// module refuses an argument it cannot take.
class RefusingModule {
  public:
    void SetFluid_CAS(int32_t, float, int16_t&, int32_t& lngErr, std::string&) { lngErr = 0; }
    void CalculateTPref(float, float, float, float& value, int32_t& lngErr, std::string&) {
        value = 1000000;
        lngErr = 0;
    }
    void BalanceBrineSideDesup(int16_t&, int16_t&, int16_t&, float&, float&, int32_t, float, float, float,
                               float q, float&, float&, float&, float&, float&, float& y, float& z, int16_t&,
                               int16_t&, int32_t& lngErr, std::string&) {
        y = q / 1E7f;
        z = q / 1E5f;
        lngErr = 0;
    }
    void MakeRatingDesuperheater(std::vector<float>& in, std::vector<float>&, std::vector<float>& out,
                                 int32_t& lngErr, std::string& sErrMsg) {
        namespace I = desup_test::I;
        namespace O = desup_test::O;
        if (in[I::kCapacity] > 1E30f) {
            lngErr = basic::err::Overflow;
            sErrMsg = "Overflow\r\nMakeRatingDesuperheater";
            return;
        }
        lngErr = 0;
        out[O::kBrineFlow] = in[I::kBrineFlow];
        out[O::kRefMassFlow] = in[I::kRefMassFlow];
        out[O::kShellDpTotal] = 30000;
        out[O::kRefInletP] = in[I::kRefInletP];
    }
    static const automation::DispatchTable<RefusingModule>& dispatchTable() {
        static const auto t =
            automation::DispatchTable<RefusingModule>()
                .method("SetFluid_CAS", &RefusingModule::SetFluid_CAS)
                .method("CalculateTPref", &RefusingModule::CalculateTPref)
                .method("BalanceBrineSideDesup", &RefusingModule::BalanceBrineSideDesup)
                .method("MakeRatingDesuperheater", &RefusingModule::MakeRatingDesuperheater);
        return t;
    }
    static const automation::ClassDescription& description() {
        static const automation::ClassDescription d{"cRefusingModule", "", true, "", "", {}};
        return d;
    }
};

// A test whose rating ends before it writes its outputs is written with its error beside no
// calculated value at all: never the outputs of the test before it.  The test after it is written
// with its own.
TEST(DesupValidation, ALineNeverCarriesTheOutputsOfTheTestBefore) {
    Files files({"a,2,1,DSH-1,T1,no,1,0,81,30,35,75,45,2,0.4,620,25000,40,0.5",
                 "b,2,2,DSH-1,T2,no,1,0,81,30,35,75,45,2,0.4,620,3E38,40,0.5",
                 "c,2,3,DSH-1,T3,no,1,0,81,30,35,75,45,2,0.4,620,20000,40,0.5"});
    const automation::Object module =
        automation::Object::adopt(new automation::DispatchObject<RefusingModule>());
    std::vector<rating::Notice> notices;
    ValidationHooks hooks;
    hooks.notify = [&](const rating::Notice& n) { notices.push_back(n); };
    const ValidationRunResult r = RunDesupValidation(files.folder, "out", module, kStored, hooks);
    EXPECT_TRUE(r.completed);
    const auto rows = files.Result("out");
    ASSERT_EQ(rows.size(), 4u);
    // Test 1: 25000 W give 0.0025 m3/s (9 m3/h, +350 % of 2) and 0.25 kg/s (-50 % of 0.5).
    EXPECT_NEAR(Num(rows[1][19]), 9, 1e-5);
    EXPECT_NEAR(Num(rows[1][20]), 350, 1e-3);
    EXPECT_NEAR(Num(rows[1][22]), 0.25, 1e-7);
    EXPECT_NEAR(Num(rows[1][23]), -50, 1e-4);
    EXPECT_EQ(rows[1][36], " 0 ");
    // Test 2: the error and every calculated column unset.
    for (size_t k = 19; k < 36; ++k) EXPECT_EQ(rows[2][k], "-1E+35 ") << k;
    EXPECT_EQ(rows[2][36], " 6 ");
    EXPECT_EQ(rows[2][37], "Overflow MakeRatingDesuperheater");
    // Test 3: 20000 W give 7.2 m3/h and 0.2 kg/s.
    EXPECT_NEAR(Num(rows[3][19]), 7.2, 1e-5);
    EXPECT_NEAR(Num(rows[3][22]), 0.2, 1e-7);
    EXPECT_EQ(rows[3][36], " 0 ");
}

// The result file goes beside the two input files and nowhere else: a name that holds a folder,
// one of the input files' names (in any letter case), a character no file name holds or one too
// long for a file name is refused before anything is read, rated or written; any other name is
// written as <name>.csv in the folder.
TEST(DesupValidation, OutputNamesThatWouldWriteElsewhereAreRefused) {
    Files files({"a,2,1,DSH-1,T1,no,1,0,81,30,35,75,45,1.9,0.35,620,25000,40,0.80"});
    // A folder "a" and an absolute name beside the input folder: without the refusal both would
    // be written.
    fs::create_directories(files.folder / "a");
    const fs::path absolute = files.folder.parent_path() / (files.folder.filename().string() + "_abs");
    const fs::path escaped = files.folder.parent_path() / (files.folder.filename().string() + "_up.csv");
    const std::string folderRefusal = "without a folder";
    const struct Case {
        std::string name;
        std::string refusal;  // a part of the message; empty: written
    } cases[] = {
        {"a/b", folderRefusal},
        {"..\\x", folderRefusal},
        {"../" + files.folder.filename().string() + "_up", folderRefusal},
        {absolute.string(), folderRefusal},
        {"..", folderRefusal},
        {"DesupDatiModelli_test", "DesupDatiModelli_test.csv is an input file"},
        {"desupprestazioni_TEST", "DesupPrestazioni_test.csv is an input file"},
        {"a\tb", "cannot hold"},
        {std::string("DesupDatiModelli_test.csv\0x", 27), "cannot hold"},
        {std::string(252, 'n'), "too long"},  // 256 bytes with ".csv"
        {"", "Enter the file name to save results!"},
        {std::string(251, 'n'), ""},  // 255 bytes with ".csv"
        {"run 1", ""},
        {"DesupDatiModelli_test.csv", ""},  // DesupDatiModelli_test.csv.csv
        {"a.b", ""},
    };
    desup_test::DesupWindow w;
    for (const Case& c : cases) {
        const auto before = Contents(files.folder);
        std::vector<rating::Notice> notices;
        ValidationHooks hooks;
        hooks.notify = [&](const rating::Notice& n) { notices.push_back(n); };
        const ValidationRunResult r = RunDesupValidation(files.folder, c.name, w.o, kStored, hooks);
        EXPECT_EQ(OutputNameRefusal(c.name).empty(), c.refusal.empty()) << c.name;
        ASSERT_FALSE(notices.empty()) << c.name;
        if (!c.refusal.empty()) {
            EXPECT_FALSE(r.completed) << c.name;
            EXPECT_EQ(r.tests, 0) << c.name;
            ASSERT_EQ(notices.size(), 1u) << c.name;
            EXPECT_EQ(notices[0].title, "Warning") << c.name;
            EXPECT_NE(notices[0].text.find(c.refusal), std::string::npos)
                << c.name << ": " << notices[0].text;
            EXPECT_EQ(Contents(files.folder), before) << c.name;
        } else {
            EXPECT_TRUE(r.completed) << c.name;
            EXPECT_EQ(notices.back().text, "done!") << c.name;
            const auto rows = files.Result(c.name);
            ASSERT_EQ(rows.size(), 2u) << c.name;
            EXPECT_EQ(rows[1][0], "a") << c.name;
            auto after = Contents(files.folder);
            EXPECT_EQ(after.erase(files.folder / (c.name + ".csv")), 1u) << c.name;
            EXPECT_EQ(after, before) << c.name;  // the input files as they were
        }
    }
    EXPECT_FALSE(fs::exists(absolute.string() + ".csv"));
    EXPECT_FALSE(fs::exists(escaped));
}

// The tests a model with every slot 0 cannot rate: each rating blocks and leaves the output slots
// unset.  An unset slot is written as the unset value, in its column and under its deviation,
// never as a number out of range; a test whose saturation pressure the module cannot give (-80 C
// lies below the refrigerant's tables, whose first row is -70 C) keeps the module's block, naming the
// temperature and the range held, on its one line.
TEST(DesupValidation, TestsTheModuleCannotRateKeepTheirOneLine) {
    Files files({"n,2,1,QA-406-25-2P,T,no,1,0,81,30,35,75,45,1.73,0.05,620,10000,-80,0.30",
                 "m,2,2,QA-406-25-2P,T,no,1,0,81,30,35,75,45,1.73,0.05,620,10000,40,0.001"},
                {ZeroModelLine("QA-406-25-2P")});
    desup_test::DesupWindow w;
    std::vector<rating::Notice> notices;
    ValidationHooks hooks;
    hooks.notify = [&](const rating::Notice& n) { notices.push_back(n); };
    const ValidationRunResult r = RunDesupValidation(files.folder, "zeros", w.o, kStored, hooks);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.tests, 2);
    const std::string text = ReadAll(files.folder / "zeros.csv");
    for (const char* bad : {"INF", "inf", "NaN", "nan"}) EXPECT_EQ(text.find(bad), std::string::npos) << bad;
    const auto rows = files.Result("zeros");
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 1; i < rows.size(); ++i) ASSERT_EQ(rows[i].size(), 38u) << i;

    // Not rated: the measured values, no calculated ones, the module's error on one line.
    const auto& unrated = rows[1];
    EXPECT_EQ(unrated[0], "n");
    EXPECT_EQ(unrated[14], " 5 ");  // 0.05 bar in kPa
    for (size_t k = 19; k < 36; ++k) EXPECT_EQ(unrated[k], "") << k;
    EXPECT_EQ(unrated[36], " 500000 ");
    EXPECT_NE(unrated[37].find("W5594_-80_-70_1_"), std::string::npos) << unrated[37];

    // Rated and blocked: the flow (m3/s times 3600), the mass flow and the pressure drop with
    // their deviations, all unset; the blocking code of the rating.
    const auto& blocked = rows[2];
    EXPECT_EQ(blocked[0], "m");
    for (size_t k : {19u, 20u, 22u, 23u, 25u, 26u}) EXPECT_EQ(blocked[k], "-1E+35 ") << k;
    EXPECT_EQ(blocked[36], " 500000 ");
}

// One line of a rated test: scaled slots and deviations from hand values; an unset slot stays the
// unset value; a deviation beyond the range of a Single ends the run as an overflow.
TEST(DesupValidation, ResultLineOfSetAndUnsetSlots) {
    namespace O = desup_test::O;
    const std::vector<std::string> test =
        frame::SplitText("a,2,1,DSH-1,T1,no,1,0,81,30,35,75,45,2,0.4,620,25000,40,0.5", ',');
    std::vector<float> out(201, calc::kUnset);
    out[O::kBrineFlow] = 0.0005f;   // 1.8 m3/h: -10 % of 2
    out[O::kRefMassFlow] = 0.55f;   // +10 % of 0.5 kg/s
    out[O::kShellDpTotal] = 30000;  // 0.3 bar, 30 kPa: -25 % of 0.4 bar
    out[O::kRefInletP] = 1200000;   // 12 bar
    const auto f = frame::SplitText(ValidationLine(test, out, 0, ""), ',');
    ASSERT_EQ(f.size(), 38u);
    EXPECT_NEAR(Num(f[19]), 1.8, 1e-6);
    EXPECT_NEAR(Num(f[20]), -10, 1e-4);
    EXPECT_NEAR(Num(f[22]), 0.55, 1e-7);
    EXPECT_NEAR(Num(f[23]), 10, 1e-4);
    EXPECT_EQ(f[25], " 30 ");
    EXPECT_NEAR(Num(f[26]), -25, 1e-4);
    EXPECT_EQ(f[35], " 12 ");
    for (size_t k : {21u, 24u, 27u, 28u, 29u, 30u, 31u, 32u, 33u, 34u}) EXPECT_EQ(f[k], "-1E+35 ") << k;

    const auto unset =
        frame::SplitText(ValidationLine(test, std::vector<float>(201, calc::kUnset), 500000, ""), ',');
    ASSERT_EQ(unset.size(), 38u);
    for (size_t k = 19; k < 36; ++k) EXPECT_EQ(unset[k], "-1E+35 ") << k;
    EXPECT_EQ(unset[36], " 500000 ");

    auto tiny = test;
    tiny[13] = "1E-37";  // 1.8 m3/h is 1.8E+39 % of it
    try {
        ValidationLine(tiny, out, 0, "");
        ADD_FAILURE() << "no overflow";
    } catch (const std::exception& e) {
        EXPECT_EQ(basic::errorInfoOf(e).number, 6);
    }
}

TEST(DesupValidation, FindModelRowAndPrintForm) {
    const std::vector<std::vector<std::string>> models = {{"DSH-1"}, {"Dsh-2"}, {"DSH-2"}};
    EXPECT_EQ(FindModelRow("dsh-2", models), 1);
    EXPECT_EQ(FindModelRow("DSH-1", models), 0);
    EXPECT_EQ(FindModelRow("DSH-3", models), -1);
    EXPECT_EQ(PrintForm(35.0), " 35 ");
    EXPECT_EQ(PrintForm(-0.5f), "-0.5 ");
    EXPECT_EQ(PrintForm(0.1f), " 0.1 ");
    EXPECT_EQ(PrintForm(-1E35f), "-1E+35 ");
}

}  // namespace
}  // namespace desuperheater
