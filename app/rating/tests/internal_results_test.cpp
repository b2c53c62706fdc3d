#include "rating/internal_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "basic/run_error.h"
#include "condenser/condenser_tables.h"
#include "scramble/text_lines.h"

namespace rating {
namespace {

using condenser::CondenserInternalResultsTable;

namespace fs = std::filesystem;

constexpr float kUnset = -1E35f;

// A condenser output array (slots 0 to 201) left unset but for the slots named.
std::vector<float> Outputs(std::initializer_list<std::pair<int, float>> set) {
    std::vector<float> out(202, kUnset);
    for (auto [slot, value] : set) out[static_cast<size_t>(slot)] = value;
    return out;
}

struct ThreeModels {
    std::vector<float> a = Outputs({{7, 12.5f}, {67, 250000}, {69, 4.25f}, {70, 1500}, {134, 12.5f}});
    std::vector<float> b = Outputs({{7, 15}, {67, 310000.5f}});
    std::vector<float> c = Outputs({});
    std::vector<InternalResultsRecord> records{
        {"QA 273-15", "2P", -1, "12.5", &a, ""},
        {"QA 273-20", "2P", 0, "-999", &b, "W0045 velocity low"},
        {"QA 323-20", "2P", 2, "", &c, "W5510 no length"},
    };
};

TEST(InternalResults, ThreeRatedModelsGiveSixLinesInTheTableLayout) {
    ThreeModels m;
    const std::string text =
        InternalResultsText("Arvento 4.0.2 - December 2026", CondenserInternalResultsTable(), m.records);
    std::vector<std::string> lines = scramble::SplitText(text, '\n');
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.back(), "");  // the last line ends with CR LF too
    lines.pop_back();
    for (std::string& l : lines) {
        ASSERT_EQ(l.back(), '\r');
        l.pop_back();
    }
    EXPECT_EQ(lines[0], "Arvento 4.0.2 - December 2026");

    // Titles: 34 titled columns, then 1 .. 201, each followed by ",".
    const std::vector<std::string> titles = scramble::SplitText(lines[1], ',');
    ASSERT_EQ(titles.size(), 34u + 201u + 1u);
    EXPECT_EQ(titles[0], "N");
    EXPECT_EQ(titles[4], "Margin");
    EXPECT_EQ(titles[19], "Margin");
    EXPECT_EQ(titles[33], "wVel");
    EXPECT_EQ(titles[34], "1");
    EXPECT_EQ(titles[234], "201");
    EXPECT_EQ(titles[235], "");

    // Units: 34 of the table and 200 of the slots; slot 201 and the last column have none.
    const std::vector<std::string> units = scramble::SplitText(lines[2], ',');
    ASSERT_EQ(units.size(), 34u + 200u);
    EXPECT_EQ(units[7], "°C");
    EXPECT_EQ(units[34 + 6 - 1], "°C");  // slot 6
    EXPECT_EQ(units[34 + 67 - 1], "W");  // slot 67
    EXPECT_EQ(units[34 + 188 - 1], "deg °");
    EXPECT_EQ(units.back(), "-");

    // Result lines: index, texts as held, slots in the general number text, the warnings last.
    for (size_t i = 0; i < 3; ++i) {
        const std::vector<std::string> f = scramble::SplitText(lines[3 + i], ',');
        ASSERT_EQ(f.size(), 34u + 201u + 1u) << i;
        EXPECT_EQ(f[0], std::to_string(i));
        EXPECT_EQ(f[1], m.records[i].sModel);
        EXPECT_EQ(f[235], m.records[i].sErrText);
    }
    const std::vector<std::string> first = scramble::SplitText(lines[3], ',');
    EXPECT_EQ(first[3], "-1");
    EXPECT_EQ(first[5], "250000");  // slot 67
    EXPECT_EQ(first[7], "4.25");    // slot 69
    EXPECT_EQ(first[8], "12.5");    // slot 7 three times: columns 9, 24 and 41
    EXPECT_EQ(first[23], "12.5");
    EXPECT_EQ(first[40], "12.5");
    EXPECT_EQ(first[34], "-1E+35");  // slot 1 unset
    const std::vector<std::string> second = scramble::SplitText(lines[4], ',');
    EXPECT_EQ(second[4], "-999");  // the stored margin text
    EXPECT_EQ(second[5], "310000.5");
}

// A margin text shown with "," as decimal separator goes into the file with "." and does not
// split its line; a text with "." and the no-margin mark stay as they are.
TEST(InternalResults, TheMarginColumnKeepsThePointWhateverTheSeparatorShown) {
    const struct {
        std::string shown, written;
    } cases[] = {{"+14,2", "+14.2"}, {"-3,3", "-3.3"}, {"0,0", "0.0"}, {"+14.2", "+14.2"}, {"-999", "-999"}};
    std::vector<float> out = Outputs({});
    for (const auto& c : cases) {
        const std::string text = InternalResultsText("P", CondenserInternalResultsTable(),
                                                     {{"QA 273-15", "2P", -1, c.shown, &out, ""}});
        const std::vector<std::string> lines = scramble::SplitText(text, '\n');
        ASSERT_GE(lines.size(), 4u);
        const std::vector<std::string> f = scramble::SplitText(lines[3], ',');
        ASSERT_EQ(f.size(), 34u + 201u + 1u) << c.shown;
        EXPECT_EQ(f[4], c.written) << c.shown;
    }
}

TEST(InternalResults, AFailedWriteLeavesTheOldFileAndARecordWithoutOutputsIsRefused) {
    ThreeModels m;
    const fs::path dir = fs::path(testing::TempDir()) / "internal_results_write";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path path = dir / "results.csv";
    WriteInternalResults(path, "P", CondenserInternalResultsTable(), m.records);
    const auto size = fs::file_size(path);

    std::vector<float> none;
    std::vector<InternalResultsRecord> broken = m.records;
    broken[1].sngResults = &none;
    EXPECT_THROW(WriteInternalResults(path, "P", CondenserInternalResultsTable(), broken), basic::RunError);
    EXPECT_EQ(fs::file_size(path), size);
    EXPECT_THROW(
        WriteInternalResults(dir / "missing" / "r.csv", "P", CondenserInternalResultsTable(), m.records),
        basic::RunError);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rating
