// The validation sample of the program folder (desuph/) as the validation run reads it: every test
// rated without an error, the calculated secondary-fluid flow, refrigerant mass flow and pressure
// drop within 30 % of the measured values the sample gives.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desup_fixture.h"
#include "desuperheater/validation_run.h"
#include "frame/warning_texts.h"
#include "text_files.h"

namespace desuperheater {
namespace {

namespace fs = std::filesystem;

// The stored desuperheater check values of the program folder's sources (data/checks/dchk.txt).
std::vector<float> StoredCheckValues() {
    std::vector<float> values;
    std::ifstream in(SOURCE_ROOT "data/checks/dchk.txt");
    for (std::string line; std::getline(in, line);) {
        const size_t comma = line.find(',');
        if (comma != std::string::npos) values.push_back(std::stof(line.substr(comma + 1)));
    }
    return values;
}

std::vector<std::vector<std::string>> Rows(const fs::path& file) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : frametest::CrLfLines(frametest::ReadAll(file)))
        rows.push_back(frame::SplitText(line, ','));
    return rows;
}

TEST(DesupValidationSample, EveryTestRatesWithinThirtyPercent) {
    const QTemporaryDir root;  // the test's own folder: runs at the same time do not meet
    ASSERT_TRUE(root.isValid()) << root.errorString().toStdString();
    const fs::path folder = root.path().toStdString();
    for (const char* name : {kValidationModelsFile, kValidationTestsFile})
        fs::copy_file(fs::path(PROGRAM_DIR "desuph") / name, folder / name);
    desup_test::DesupWindow w;
    ValidationHooks hooks;
    hooks.notify = [](const rating::Notice&) {};
    hooks.progress = [](const std::string&) {};
    const ValidationRunResult r = RunDesupValidation(folder, "sample", w.o, StoredCheckValues(), hooks);
    EXPECT_TRUE(r.completed);
    const auto rows = Rows(folder / "sample.csv");
    const auto tests = Rows(folder / kValidationTestsFile);
    ASSERT_GT(tests.size(), 1u);
    ASSERT_EQ(rows.size(), tests.size());
    // Measured, calculated and deviation columns of the flow, the mass flow and the pressure drop.
    struct Column {
        const char* what;
        size_t calculated, deviation;
    };
    const Column columns[] = {{"flow", 19, 20}, {"mass flow", 22, 23}, {"pressure drop", 25, 26}};
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        ASSERT_EQ(row.size(), ValidationColumns().size()) << i;
        EXPECT_EQ(row[36], " 0 ") << "test " << i << ": " << row[37];
        for (const Column& c : columns) {
            std::string shown = row[c.calculated];
            EXPECT_LE(std::abs(std::stod(row[c.deviation])), 30.0)
                << "test " << i << " " << c.what << " calculated" << shown << "deviation "
                << row[c.deviation];
        }
    }
}

// The tests file heads every field it gives with the name the result file repeats, but the
// measured pressure drop with the unit the run reads it in: bar (the result file writes it times
// 100 under "dprds[kPa]").
TEST(DesupValidationSample, HeaderNamesTheUnitTheRunReads) {
    const auto tests = Rows(fs::path(PROGRAM_DIR "desuph") / kValidationTestsFile);
    ASSERT_FALSE(tests.empty());
    const std::vector<std::string>& results = ValidationColumns();
    const std::vector<std::string>& header = tests[0];
    ASSERT_EQ(header.size(), 19u);
    for (size_t k = 0; k < header.size(); ++k)
        EXPECT_EQ(header[k], k == 14 ? "dprds[bar]" : results[k]) << "field " << k;
    EXPECT_EQ(results[14], "dprds[kPa]");
}

}  // namespace
}  // namespace desuperheater
