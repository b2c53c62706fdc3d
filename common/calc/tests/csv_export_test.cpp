#include "calc/csv_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

class WriteArrayToCSV : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("csv_export_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The names in the folder, to see that no temporary file is left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(WriteArrayToCSV, WritesIndicesAndValues) {
    struct Case {
        std::vector<float> values;
        std::string filter;
        std::string expected;
    };
    std::vector<float> thirteen(13, 2.0f);
    thirteen[1] = 0.1f;
    thirteen[3] = 42.0f;
    thirteen[12] = -3.25f;
    const Case cases[] = {
        // every slot in the general number text, the unset marker in exponent form
        {{1.5f, -1e35f, 0.1f, 123456789.0f, 4.3e-5f},
         "",
         "0,1,2,3,4,\r\n1.5,-1E+35,0.1,1.234568E+08,4.3E-05,\r\n"},
        // one slot between slashes: slots 11 and 12 do not match "/1/"
        {thirteen, "/1/", "0,1,2,3,4,5,6,7,8,9,10,11,12,\r\n-,0.1,-,-,-,-,-,-,-,-,-,-,-,\r\n"},
        // the last entry may end the text without a slash; "/12" does not select slot 1
        {thirteen, "/3/12", "0,1,2,3,4,5,6,7,8,9,10,11,12,\r\n-,-,-,42,-,-,-,-,-,-,-,-,-3.25,\r\n"},
        // a filter naming no slot writes a dash everywhere
        {{7.0f, 8.0f}, "/5/", "0,1,\r\n-,-,\r\n"},
    };
    for (const auto& c : cases) {
        const fs::path file = folder_ / "out.csv";
        int32_t lngErr = -1;
        std::string sErrMsg = "W0032_1_2_18/";
        calc::WriteArrayToCSV(c.values, file.string(), lngErr, sErrMsg, c.filter);
        EXPECT_EQ(lngErr, 0) << c.filter;
        EXPECT_EQ(sErrMsg, "W0032_1_2_18/");
        EXPECT_EQ(Read(file), c.expected) << c.filter;
        EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
    }
}

TEST_F(WriteArrayToCSV, ReplacesAnExistingFileWhole) {
    const fs::path file = folder_ / "out.csv";
    std::ofstream(file) << std::string(500, 'x');
    int32_t lngErr = 0;
    std::string sErrMsg;
    calc::WriteArrayToCSV({1.0f}, file.string(), lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(Read(file), "0,\r\n1,\r\n");
}

TEST_F(WriteArrayToCSV, KeepsTheUsersFilesAndLongNames) {
    // A file of the user's that carries the name a temporary file might have is left alone.
    std::ofstream(folder_ / "out.csv.tmp") << "mine";
    int32_t lngErr = -1;
    std::string sErrMsg;
    calc::WriteArrayToCSV({2.0f}, (folder_ / "out.csv").string(), lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_EQ(Read(folder_ / "out.csv.tmp"), "mine");
    EXPECT_EQ(Read(folder_ / "out.csv"), "0,\r\n2,\r\n");

    // Names up to the longest the file system takes (255 bytes).
    for (std::size_t length : {252, 253, 254, 255}) {
        const std::string name = std::string(length - 4, 'n') + ".csv";
        calc::WriteArrayToCSV({3.0f}, (folder_ / name).string(), lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0) << length << " " << sErrMsg;
        EXPECT_EQ(Read(folder_ / name), "0,\r\n3,\r\n") << length;
    }
    EXPECT_EQ(Names().size(), 6u);  // no temporary file stays behind
}

TEST_F(WriteArrayToCSV, AReadOnlyTargetIsRefusedNotReplaced) {
    const fs::path file = folder_ / "out.csv";
    std::ofstream(file) << "kept";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    int32_t lngErr = 0;
    std::string sErrMsg;
    calc::WriteArrayToCSV({1.0f}, file.string(), lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 75);
    EXPECT_EQ(sErrMsg, "Path/File access error\r\nWriteArrayToCSV");
    EXPECT_EQ(Read(file), "kept");
    EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
}

TEST_F(WriteArrayToCSV, ConcurrentExportsToOneTarget) {
    // Sixteen writers, each with an output of its own, export to one target while a reader
    // watches it: the file is always one writer's whole output and every writer that reports
    // success has had its whole output in place.
    constexpr int kWriters = 16, kRounds = 5, kSlots = 400;
    const fs::path file = folder_ / "out.csv";
    auto text = [&](int writer) {
        std::string indices, values;
        for (int j = 0; j < kSlots; ++j) {
            indices += std::to_string(j) + ",";
            values += std::to_string(writer + 1) + ",";
        }
        return indices + "\r\n" + values + "\r\n";
    };
    std::vector<std::string> texts;
    for (int w = 0; w < kWriters; ++w) texts.push_back(text(w));
    std::ofstream(file) << texts[0];

    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    std::thread reader([&] {
        while (!done) {
            const std::string seen = Read(file);
            if (std::find(texts.begin(), texts.end(), seen) == texts.end()) ++mixed;
        }
    });
    std::vector<int32_t> outcomes(kWriters * kRounds, -1);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            const std::vector<float> values(kSlots, static_cast<float>(w + 1));
            for (int r = 0; r < kRounds; ++r) {
                std::string sErrMsg;
                calc::WriteArrayToCSV(values, file.string(), outcomes[w * kRounds + r], sErrMsg);
            }
        });
    for (auto& t : writers) t.join();
    done = true;
    reader.join();

    EXPECT_EQ(mixed, 0);
    for (int32_t outcome : outcomes) EXPECT_EQ(outcome, 0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), Read(file)), texts.end());
    EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
}

TEST_F(WriteArrayToCSV, EmptyFileNameWritesNothing) {
    int32_t lngErr = 7;
    std::string sErrMsg;
    calc::WriteArrayToCSV({1.0f}, "", lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(sErrMsg, "");
    EXPECT_TRUE(Names().empty());
}

TEST_F(WriteArrayToCSV, FailuresLeaveNoFileBehind) {
    struct Case {
        std::string name;
        fs::path target;
        std::vector<float> values;
        int32_t lngErr;
        std::string text;
    };
    fs::create_directories(folder_ / "taken");  // a folder where the file should go
    const Case cases[] = {
        {"missing folder", folder_ / "nowhere" / "out.csv", {1.0f}, 76, "Path not found"},
        {"target is a folder", folder_ / "taken", {1.0f}, 75, "Path/File access error"},
        {"array without elements", folder_ / "out.csv", {}, 9, "Subscript out of range"},
    };
    for (const auto& c : cases) {
        int32_t lngErr = 0;
        std::string sErrMsg = "W0032_1_2_18/";
        calc::WriteArrayToCSV(c.values, c.target.string(), lngErr, sErrMsg);
        EXPECT_EQ(lngErr, c.lngErr) << c.name;
        EXPECT_EQ(sErrMsg, c.text + "\r\nWriteArrayToCSV") << c.name;
        EXPECT_EQ(Names(), std::vector<std::string>{"taken"}) << c.name;
        EXPECT_TRUE(fs::is_directory(folder_ / "taken"));
    }
}

}  // namespace
