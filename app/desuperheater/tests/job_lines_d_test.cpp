// The desuperheater job file read and written through its line table: golden files written by
// hand, with and without the user-defined secondary fluid.
#include "desuperheater/job_lines_d.h"

#include <gtest/gtest.h>

#include "basic/run_error.h"

namespace desuperheater {
namespace {

namespace L = desup_job;

// Both golden files open with this same text. JobFileText writes the stamp it is handed, so
// changing one without the other breaks the comparison in the round trip.
const char* const kStamp = "Arvento/1.0/2026-12-01";

// Water, 2 passes, counter-current, QA, every model; capacity and mass flow left to the balance.
const std::string kWater =
    "Arvento/1.0/2026-12-01\r\n"
    "Desup\r\n"
    "1\r\n"
    " 0 \r\n"
    " 0 \r\n"
    "CU\r\n"
    "QA\r\n"
    "-- ALL --\r\n"
    "\r\n"
    "\r\n"
    "0.0009596\r\n"
    "40\r\n"
    "45\r\n"
    "4.3E-05\r\n"
    "1\r\n"
    "1004\r\n"
    "2000000\r\n"
    "50.25\r\n"
    "85\r\n"
    "60\r\n"
    "\r\n"
    "0\r\n"
    " 1 \r\n"
    "-1 \r\n"
    "-1 \r\n"
    "-1 \r\n";

// The user-defined fluid: seven lines after the second fluid code; typed nozzles.
const std::string kUserFluid =
    "Arvento/1.0/2026-12-01\r\n"
    "Desup\r\n"
    "9999\r\n"
    " 1 \r\n"
    " 1 \r\n"
    "CU\r\n"
    "VKA\r\n"
    "VKA417-3\r\n"
    "20000\r\n"
    "\r\n"
    "\r\n"
    "40\r\n"
    "45\r\n"
    "4.3E-05\r\n"
    "9999\r\n"
    "-1 \r\n"
    "Thermal oil\r\n"
    "870\r\n"
    "2100\r\n"
    "0.13\r\n"
    "0.012\r\n"
    "-20\r\n"
    "1004\r\n"
    "2000000\r\n"
    "50.25\r\n"
    "85\r\n"
    "\r\n"
    "0.4\r\n"
    "0\r\n"
    " 3 \r\n"
    "42.5\r\n"
    "35.355\r\n"
    "2\r\n";

// Counts LF characters, so a last line without its line end would not be counted.
size_t LineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Parsing and writing back must give the same bytes, which pins the padding of values such as " 0
// ", the form "4.3E-05" and the CR LF ends along with the values themselves.
TEST(DesupJobLines, GoldenFilesReadAndWrittenAgain) {
    auto accept = [](const std::string&) { return false; };
    EXPECT_EQ(LineCount(kWater), 26u);
    // 33 - 26 = 7: the user-defined fluid adds its seven lines and nothing else changes the
    // length.
    EXPECT_EQ(LineCount(kUserFluid), 33u);
    for (const std::string* golden : {&kWater, &kUserFluid}) {
        const rating::JobReadResult read = rating::ParseJobFile(*golden, DesupJobFormat(), accept);
        ASSERT_EQ(read.outcome, rating::JobReadOutcome::Read);
        EXPECT_EQ(rating::JobFileText(DesupJobFormat(), kStamp, read.values), *golden);
    }
    const rating::JobReadResult water = rating::ParseJobFile(kWater, DesupJobFormat(), accept);
    EXPECT_TRUE(water.values[L::BrineBox0].empty);
    EXPECT_EQ(water.values[L::BrineBox0 + 1].text, "");
    EXPECT_FLOAT_EQ(static_cast<float>(water.values[L::BrineBox0 + 2].number), 0.0009596f);
    EXPECT_EQ(water.values[L::RefCode].number, 1004);
    EXPECT_TRUE(water.values[L::RefBox0 + 4].empty);
    EXPECT_EQ(water.values[L::CorrIndex].number, 1);
    // The nozzle line holds "-1 " and reads as empty, while the same text on the OtherFluidOK line
    // below reads as the number -1: the meaning depends on the line.
    EXPECT_TRUE(water.values[L::NozzleDin].empty);
    const rating::JobReadResult user = rating::ParseJobFile(kUserFluid, DesupJobFormat(), accept);
    EXPECT_EQ(user.values[L::OtherFluidOK].number, -1);
    EXPECT_EQ(user.values[L::OtherFluidOK + rating::user_fluid_line::Name].text, "Thermal oil");
    EXPECT_FLOAT_EQ(static_cast<float>(user.values[L::OtherFluidOK + rating::user_fluid_line::FPoint].number),
                    -20);
    // The nozzle lines stand seven lines lower in this file than in kWater, yet the same set of
    // constants finds them.
    EXPECT_FLOAT_EQ(static_cast<float>(user.values[L::NozzleDout].number), 35.355f);
    EXPECT_EQ(user.values[L::NozzleNConn].number, 2);
}

// The tag on the second line decides whose file it is. Letter case does not count, so "DESUP" is
// read, while another tag is reported as an outcome and not thrown.
TEST(DesupJobLines, FilesOfOtherApplicationsAndShortFiles) {
    auto accept = [](const std::string&) { return false; };
    std::string condenser = kWater;
    condenser.replace(condenser.find("Desup"), 5, "CondOut");
    EXPECT_EQ(rating::ParseJobFile(condenser, DesupJobFormat(), accept).outcome,
              rating::JobReadOutcome::BadTag);
    std::string lower = kWater;
    lower.replace(lower.find("Desup"), 5, "DESUP");
    EXPECT_EQ(rating::ParseJobFile(lower, DesupJobFormat(), accept).outcome, rating::JobReadOutcome::Read);
    // The last line is "-1 " with CR LF, five characters, so 25 whole lines remain. A missing line
    // throws, unlike a wrong tag.
    const std::string shortFile = kWater.substr(0, kWater.size() - 5);  // the last line missing
    EXPECT_THROW(rating::ParseJobFile(shortFile, DesupJobFormat(), accept), basic::RunError);
}

}  // namespace
}  // namespace desuperheater
