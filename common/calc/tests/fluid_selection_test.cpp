#include "calc/fluid_selection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "basic/run_error.h"
#include "calc/status.h"

namespace {

// Writes down what the library is told, and fails on demand.
struct RecordingSetting : fluxen::PhysPropGlobalSetting {
    std::vector<std::string> log;
    int32_t failWith = 0;
    void fail() {
        if (failWith) basic::raise(failWith, "setting failed");
    }
    void SetPhysPropFluid(int16_t iSide, int32_t code, float concentration) override {
        fail();
        log.push_back("fluid " + std::to_string(iSide) + " " + std::to_string(code) + " " +
                      std::to_string(concentration));
    }
    void SetPhysPropWorkingDrive(const std::string& drive) override {
        fail();
        log.push_back("drive " + drive);
    }
    void SetPhysPropWorkingFolder(const std::string& folder) override {
        fail();
        log.push_back("folder " + folder);
    }
};

// A library whose sides hold the fluids the test says, and tells their codes where the test gives them.
struct SidesSetting : fluxen::PhysPropGlobalSetting {
    bool shell = false, tube = false;
    std::optional<int32_t> shellCode, tubeCode;
    void SetPhysPropFluid(int16_t, int32_t, float) override {}
    bool PhysPropFluidSelected(int16_t iSide) const override {
        return iSide == 1 ? shell : iSide == 2 && tube;
    }
    std::optional<int32_t> PhysPropFluidCode(int16_t iSide) const override {
        return iSide == 1 ? shellCode : iSide == 2 ? tubeCode : std::nullopt;
    }
    void SetPhysPropWorkingDrive(const std::string&) override {}
    void SetPhysPropWorkingFolder(const std::string&) override {}
};

// BlockWithoutFluids on the shell side named `shellCode` in slot 3 and the tube side `tubeCode` in
// slot 1, a list holding one warning before: `item` the list it restarts with, "" no block.
void ExpectJudged(const SidesSetting& set, int32_t shellCode, int32_t tubeCode, const std::string& item) {
    int32_t lngErr = 0;
    std::string sErrMsg = "W0032_1_2_18/";
    const bool blocked =
        calc::BlockWithoutFluids(&set, {{1, shellCode, 3}, {2, tubeCode, 1}}, lngErr, sErrMsg);
    EXPECT_EQ(blocked, !item.empty());
    EXPECT_EQ(lngErr, item.empty() ? 0 : calc::kBlocking);
    EXPECT_EQ(sErrMsg, item.empty() ? "W0032_1_2_18/" : item);
}

// A side without a fluid blocks with the one item naming it, its values unset; the sides are judged
// in the order given, a side named with the user-defined fluid (9999) not at all; a side that holds
// a fluid leaves the status pair as it was.
TEST(FluidSelection, ASideWithoutAFluidBlocks) {
    const std::string shellItem = "W5595_-1E+35_-1E+35_18_-1E+35_1 (the shell side)/";
    const std::string tubeItem = "W5595_-1E+35_-1E+35_18_-1E+35_2 (the tube side)/";
    const struct {
        const char* what;
        bool shell, tube;
        int32_t shellCode, tubeCode;
        std::string item;  // empty: no block
    } cases[] = {
        {"both held", true, true, 81, 1, ""},
        {"tube side empty", true, false, 81, 1, tubeItem},
        {"shell side empty", false, true, 81, 1, shellItem},
        {"both empty: the first named", false, false, 81, 1, shellItem},
        {"empty shell side with the user-defined fluid", false, true, 9999, 1, ""},
        {"empty tube side with the user-defined fluid", true, false, 81, 9999, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SidesSetting set;
        set.shell = c.shell;
        set.tube = c.tube;
        ExpectJudged(set, c.shellCode, c.tubeCode, c.item);
    }
    // One side alone, and a side the library has no place for.
    SidesSetting set;
    int32_t lngErr = 0;
    std::string sErrMsg;
    EXPECT_TRUE(calc::BlockWithoutFluid(&set, 3, lngErr, sErrMsg));
    EXPECT_EQ(sErrMsg, "W5595_-1E+35_-1E+35_18_-1E+35_3/");
    set.tube = true;
    lngErr = 0;
    sErrMsg.clear();
    EXPECT_FALSE(calc::BlockWithoutFluid(&set, 2, lngErr, sErrMsg));
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(sErrMsg, "");
}

// A side that holds another fluid than the code a method names there (slot 3 the shell side's code,
// slot 1 the tube side's) blocks with the domain item of that slot: the code named, the one the side
// holds as both ends of its range.  Each side is judged whole in order; a side named with the
// user-defined fluid or a code below 1, or whose library tells no code, is not compared.
TEST(FluidSelection, ASideHoldingAnotherFluidBlocks) {
    const struct {
        const char* what;
        std::optional<int32_t> shellHeld, tubeHeld;
        int32_t shellCode, tubeCode;
        std::string item;  // empty: no block
    } cases[] = {
        {"both as named", 81, 1, 81, 1, ""},
        {"the tube side holds potassium acetate, water named", 81, 19, 81, 1,
         "W5594_1_19_18_19_1_at least_at most/"},
        {"the tube side holds water, sea water named", 81, 1, 81, 10001,
         "W5594_10001_1_18_1_1_at least_at most/"},
        {"the shell side holds R600a, R134a named", 53, 1, 81, 1, "W5594_81_53_18_53_3_at least_at most/"},
        {"both sides another: the first named", 53, 19, 81, 1, "W5594_81_53_18_53_3_at least_at most/"},
        {"the user-defined fluid named", 81, 19, 81, 9999, ""},
        {"a code below 1 named: left to the slot's domain", 81, 1, 81, 0, ""},
        {"no code told", std::nullopt, std::nullopt, 81, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SidesSetting set;
        set.shell = set.tube = true;
        set.shellCode = c.shellHeld;
        set.tubeCode = c.tubeHeld;
        ExpectJudged(set, c.shellCode, c.tubeCode, c.item);
    }
    // The sides in order, each judged whole: an empty side after one holding the fluid named is named
    // as empty; a side holding another fluid before an empty one is named with its code.
    SidesSetting set;
    set.shell = true;
    set.shellCode = 81;
    ExpectJudged(set, 81, 1, "W5595_-1E+35_-1E+35_18_-1E+35_2 (the tube side)/");
    set.shellCode = 53;
    ExpectJudged(set, 81, 1, "W5594_81_53_18_53_3_at least_at most/");
}

TEST(FluidSelection, PassesTheSelectionToTheLibrary) {
    RecordingSetting set;
    int32_t lngErr = 7;  // cleared on entry
    std::string sErrMsg = "W0032_1_2_18/";
    calc::SetFluid_CAS(set, 1004, -1e35f, 2, lngErr, sErrMsg);
    calc::SetWorkingFolder_CAS(set, "/opt/arvento/veltrop/", lngErr, sErrMsg);  // no drive: folder only
    calc::SetWorkingFolder_CAS(set, "veltrop/", lngErr, sErrMsg, "D:");
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(sErrMsg, "W0032_1_2_18/");
    const std::vector<std::string> expected = {"fluid 2 1004 -" + std::to_string(1e35f),
                                               "folder /opt/arvento/veltrop/", "drive D:", "folder veltrop/"};
    EXPECT_EQ(set.log, expected);
}

TEST(FluidSelection, LibraryFailureBecomesTheStatusPair) {
    RecordingSetting set;
    set.failWith = -2147220474;  // fluid not set
    int32_t lngErr = 0;
    std::string sErrMsg = "W0032_1_2_18/";
    calc::SetWorkingFolder_CAS(set, "veltrop/", lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 1030);
    EXPECT_EQ(sErrMsg, "[FLUXEN.DLL] Fluid not set!\r\nSetWorkingFolder_CAS");

    set.failWith = 53;
    int16_t side = 1;
    calc::SetFluid_CAS(set, 14, 30.0f, side, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 53);
    EXPECT_EQ(sErrMsg, "setting failed\r\nSetFluid_CAS");
}

}  // namespace
