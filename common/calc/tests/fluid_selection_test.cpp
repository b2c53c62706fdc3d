#include "calc/fluid_selection.h"

#include <gtest/gtest.h>

#include <vector>

#include "basic/run_error.h"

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
