// The validation run on small files in the form of the program's desuph folder: the result file's
// header, the deviations, the pressure at the inlet, and the tests the run cannot rate.
#include "desuperheater/validation_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desup_fixture.h"
#include "frame/warning_texts.h"

namespace desuperheater {
namespace {

namespace fs = std::filesystem;

// Stored desuperheater check values (data/checks/dchk.txt).
const std::vector<float> kStored = {3000, 0.5f, 1.2f, 2,     2.5f, 0.00002f, 0.0005f, 20,   65,   -999, 140,
                                    0.8f, 0.5f, 5,    0.01f, 1,    3,        3.5f,    -999, -999, -999, 140};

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
    std::string line;
    for (const std::string& x : f) line += (line.empty() ? "" : ",") + x;
    return line;
}

struct Files {
    // One folder per test: the tests of this program may run at the same time.
    fs::path folder =
        fs::temp_directory_path() /
        (std::string("desuph_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Files(const std::vector<std::string>& tests) {
        fs::create_directories(folder);
        std::ofstream m(folder / kValidationModelsFile, std::ios::binary);
        m << "models\r\nslots\r\nModel,IN1\r\n"
          << ModelLine("DSH-1") << "\r\n"
          << ModelLine("DSH-2") << "\r\n";
        std::ofstream t(folder / kValidationTestsFile, std::ios::binary);
        t << "NOTE,NPbrine,Test n.,Item,Code,Oil separator,Brine,Conc,Refr,Twie,Twoe,Tri,Tro,Wwds[m3/h],"
             "dprds[kPa],Kds[W/m²K],Qwds[W],Tc,Wrm[kg/s]\r\n";
        for (const std::string& line : tests) t << line << "\r\n";
    }
    ~Files() { fs::remove_all(folder); }
    std::vector<std::vector<std::string>> Result(const std::string& name) const {
        std::ifstream in(folder / (name + ".csv"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        std::vector<std::vector<std::string>> rows;
        std::string text = s.str();
        size_t start = 0;
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            rows.push_back(frame::SplitText(text.substr(start, end - start), ','));
        EXPECT_EQ(start, text.size());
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
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].size(), 38u) << i;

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
