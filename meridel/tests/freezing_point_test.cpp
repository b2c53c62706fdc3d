#include <gtest/gtest.h>

#include "brine_table.h"
#include "declare.h"
#include "fluid_library_double.h"
#include "input_checks.h"
#include "limit_item_support.h"

namespace {

using meridel::test::Query;
using meridel::test::RecordingCalculator;

const std::string kEarlier = "W0032_1_2_18/";
constexpr int32_t kUserFluid = 9999;

// Installs a fluid library for the checks of this thread and takes it away afterwards.
class FreezingPoint : public ::testing::Test {
  protected:
    void TearDown() override { meridel::gCalc.reset(); }

    std::shared_ptr<RecordingCalculator> Install(RecordingCalculator::Answer answer) {
        auto calc = std::make_shared<RecordingCalculator>(std::move(answer));
        meridel::gCalc = calc;
        return calc;
    }
};

struct Switches {
    bool blockingOnly, belowBlocks, altCodes;
};

struct Case {
    const char* name;
    double T;
    Switches s;
    int32_t lngErr;
    std::string sErrMsg;
};

// A user fluid freezing at -10 C: at or below it, and less than 1 K above it.
const Case kUserFluidCases[] = {
    {"blocking only, at", -10, {true, false, false}, 500000, "W5567_-10_-10.00_1/"},
    {"blocking only, below", -12.5, {true, false, false}, 500000, "W5567_-12.5_-10.00_1/"},
    {"blocking only, near", -9.5, {true, false, false}, 0, kEarlier},
    {"below blocks, at", -10, {false, true, false}, 500000, "W5569_-10_-10.00_1/"},
    {"below blocks, near", -9.5, {false, true, false}, 0, kEarlier + "W0572_-9.5_-9.00_1/"},
    {"plain, at", -10, {false, false, false}, 0, kEarlier + "W0571_-10_-10.00_1/"},
    {"plain, near", -9.01, {false, false, false}, 0, kEarlier + "W0570_-9.01_-9.00_1/"},
    {"plain, 1 K above", -9, {false, false, false}, 0, kEarlier},
    {"below blocks, 1 K above", -9, {false, true, false}, 0, kEarlier},
    {"alternative codes, at", -10, {false, false, true}, 0, kEarlier + "W0574_-10_-10.00_1/"},
    {"alternative codes, near", -9.5, {false, false, true}, 0, kEarlier + "W0573_-9.5_-9.00_1/"},
    // the temperature restated with its own digits, as the result list shows it, not rounded to
    // two decimals (which another unit system would convert to another number)
    {"alternative codes, near, four decimals",
     -9.4965,
     {false, false, true},
     0,
     kEarlier + "W0573_-9.4965_-9.00_1/"},
    // -9.004 is written -9.00, as 1 K above the freezing point: at that limit, no warning
    {"below blocks, written 1 K above", -9.004, {false, true, false}, 0, kEarlier},
    {"plain, written 1 K above", -9.004, {false, false, false}, 0, kEarlier},
    // three float steps below -10 (-10 - 3 x 2^-20) is written -10.00 too, yet at or below the
    // freezing point: refused, its item writes the temperature with the digits that tell it apart
    {"below blocks, a few steps below",
     meridel::test::FloatSteps(-10, 3, -11),
     {false, true, false},
     500000,
     "W5569_-10.000003_-10.00_1/"},
    {"plain, a few steps below",
     meridel::test::FloatSteps(-10, 3, -11),
     {false, false, false},
     0,
     kEarlier + "W0571_-10.000003_-10.00_1/"},
};

TEST_F(FreezingPoint, UserFluidOnTheShellSide) {
    auto calc = Install([](const Query&, int) { return 0.0; });
    for (const auto& c : kUserFluidCases) {
        int32_t lngErr = 0;
        std::string sErrMsg = kEarlier;
        meridel::CheckFreezingPointShell(c.T, kUserFluid, -10.0, c.s.blockingOnly, lngErr, sErrMsg,
                                         c.s.belowBlocks, c.s.altCodes);
        EXPECT_EQ(lngErr, c.lngErr) << c.name;
        EXPECT_EQ(sErrMsg, c.sErrMsg) << c.name;
    }
    EXPECT_TRUE(calc->queries.empty());  // the user's freezing point, never the library's
}

TEST_F(FreezingPoint, UserFluidInTheTubes) {
    auto calc = Install([](const Query&, int) { return 0.0; });
    for (const auto& c : kUserFluidCases) {
        if (c.s.altCodes) continue;  // the tube check has no alternative codes
        int32_t lngErr = 0;
        std::string sErrMsg = kEarlier;
        meridel::CheckFreezingPointTube(c.T, kUserFluid, -10.0, c.s.blockingOnly, lngErr, sErrMsg,
                                        c.s.belowBlocks);
        EXPECT_EQ(lngErr, c.lngErr) << c.name;
        EXPECT_EQ(sErrMsg, c.sErrMsg) << c.name;
    }
    EXPECT_TRUE(calc->queries.empty());
}

// A temperature a rating's own balance estimates: at or below the freezing point of -10 C it
// blocks with W5569, with the freezing point itself; above it, where the fluid has properties,
// and for a fluid without a freezing point nothing changes.
TEST_F(FreezingPoint, EstimateOfARatingsOwnBalance) {
    auto calc = Install([](const Query&, int) { return -300.0; });
    const struct {
        const char* name;
        double T;
        int32_t code;
        bool blocked;
        std::string sErrMsg;
    } cases[] = {
        {"below", -10.5, kUserFluid, true, "W5569_-10.5_-10.00_1/"},
        {"at", -10, kUserFluid, true, "W5569_-10_-10.00_1/"},
        {"just above", -9.99, kUserFluid, false, kEarlier},
        {"near", -9.5, kUserFluid, false, kEarlier},
        {"1 K above", -9, kUserFluid, false, kEarlier},
        {"no freezing point", -50, 14, false, kEarlier},
    };
    for (const auto& c : cases) {
        int32_t lngErr = 0;
        std::string sErrMsg = kEarlier;
        EXPECT_EQ(meridel::CheckEstimateFreezing(c.T, c.code, -10.0, lngErr, sErrMsg), c.blocked) << c.name;
        EXPECT_EQ(lngErr, c.blocked ? 500000 : 0) << c.name;
        EXPECT_EQ(sErrMsg, c.sErrMsg) << c.name;
    }
    EXPECT_EQ(calc->queries.size(), 1u);  // the library only for its own fluid
}

TEST_F(FreezingPoint, LibraryFluidIsAskedOnItsSide) {
    // Code 20 at T = 0, no pressure, quality 0; the shell check asks side 1, the tube check side 2.
    auto calc = Install([](const Query& q, int) { return q.iSide == 1 ? -4.0 : -20.0; });
    int32_t lngErr = 0;
    std::string sErrMsg;
    meridel::CheckFreezingPointShell(-3.5, 14, 30.0, false, lngErr, sErrMsg, false, false);
    meridel::CheckFreezingPointTube(-19.5, 14, 30.0, false, lngErr, sErrMsg, false);
    EXPECT_EQ(sErrMsg, "W0570_-3.5_-3.00_1/");  // the first item of a code wins
    ASSERT_EQ(calc->queries.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const Query& q = calc->queries[i];
        EXPECT_EQ(q.property, 20);
        EXPECT_EQ(q.T, 0.0f);
        EXPECT_EQ(q.P, -1e35f);
        EXPECT_EQ(q.X, 0.0f);
        EXPECT_EQ(q.iSide, i + 1);
    }
}

TEST_F(FreezingPoint, WaterAndGlycolFromTheLibrary) {
    // Water on the shell side, 30 % ethylene glycol in the tubes; their freezing points as the
    // reference tables give them: 0 C and about -14.58 C.
    fluxen::LibraryObjects library = fluxen::CreateLibraryObjects();
    library.setting->SetPhysPropWorkingFolder(std::string(PROGRAM_DIR) + "veltrop/");
    library.setting->SetPhysPropFluid(1, 1, -1e35f);
    library.setting->SetPhysPropFluid(2, 14, 30.0f);
    meridel::gCalc = library.calculator;
    const double water = meridel::test::BrineTable("Water", 0.0).at(20, "T_freeze");
    const double glycol = meridel::test::BrineTable("MEG", 0.3).at(20, "T_freeze");
    ASSERT_EQ(water, 0.0);
    ASSERT_NEAR(glycol, -14.576, 0.001);

    struct Case {
        bool shell;
        double T;
        std::string sErrMsg;
    };
    const Case cases[] = {
        {true, water, kEarlier + "W0571_0_0.00_1/"},
        {true, water + 0.5, kEarlier + "W0570_0.5_1.00_1/"},
        {true, water + 1.0, kEarlier},
        {false, -14.6, kEarlier + "W0571_-14.6_-14.58_1/"},
        {false, -14.08, kEarlier + "W0570_-14.08_-13.58_1/"},
        {false, glycol + 1.05, kEarlier},
    };
    for (const auto& c : cases) {
        int32_t lngErr = 0;
        std::string sErrMsg = kEarlier;
        if (c.shell)
            meridel::CheckFreezingPointShell(c.T, 1, 0, false, lngErr, sErrMsg, false, false);
        else
            meridel::CheckFreezingPointTube(c.T, 14, 0, false, lngErr, sErrMsg, false);
        EXPECT_EQ(lngErr, 0) << c.T;
        EXPECT_EQ(sErrMsg, c.sErrMsg) << c.T;
    }
}

TEST_F(FreezingPoint, FluidWithoutFreezingPointNeverWarns) {
    Install([](const Query&, int) { return -999.0; });
    for (const Switches s :
         {Switches{true, false, false}, Switches{false, true, false}, Switches{false, false, false}}) {
        int32_t lngErr = 0;
        std::string sErrMsg = kEarlier;
        meridel::CheckFreezingPointShell(-300, 48, 0, s.blockingOnly, lngErr, sErrMsg, s.belowBlocks, false);
        meridel::CheckFreezingPointTube(-300, kUserFluid, -276, s.blockingOnly, lngErr, sErrMsg,
                                        s.belowBlocks);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, kEarlier);
    }
}

TEST_F(FreezingPoint, LibraryFailureIsRaisedToTheRating) {
    Install([](const Query&, int) -> double { basic::raise(-2147220474, "Fluid not set"); });
    int32_t lngErr = 0;
    std::string sErrMsg = kEarlier;
    try {
        meridel::CheckFreezingPointShell(5, 1, 0, true, lngErr, sErrMsg, false, false);
        ADD_FAILURE();
    } catch (const basic::RunError& e) {
        EXPECT_EQ(e.number(), -2147220474);
    }
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(sErrMsg, kEarlier);
}

}  // namespace
