// The secondary fluid's viscosity at the tube wall against the reference tables of calcium
// chloride 20 %: a wall inside the tables, beyond their top (40 C) and below the freezing point.
#include "wall_viscosity.h"

#include <gtest/gtest.h>

#include "basic/run_error.h"
#include "brine_table.h"
#include "declare.h"
#include "fluid_library_double.h"
#include "fluxen/fluxen.h"

namespace {

constexpr int32_t kCalciumChloride = 18;

class WallViscosity : public ::testing::Test {
  protected:
    void SetUp() override {
        fluxen::LibraryObjects library = fluxen::CreateLibraryObjects();
        library.setting->SetPhysPropWorkingFolder(std::string(PROGRAM_DIR) + "veltrop/");
        library.setting->SetPhysPropFluid(1, kCalciumChloride, 20.0f);
        meridel::gCalc = library.calculator;
        fluid_.dblTFreeze = table_.at(20, "T_freeze");
    }
    void TearDown() override { meridel::gCalc.reset(); }

    // The table's viscosity in Pa s (it lists mPa s).
    double Mu(double T) const { return table_.at(T, "mu") / 1000; }

    const meridel::test::BrineTable table_{"MCA", 0.2};
    meridel::tRefPhysProps fluid_;
};

TEST_F(WallViscosity, WallInsideTheTablesTakesItsOwnTemperature) {
    // A row of the table: 39.2401375 C.
    EXPECT_NEAR(meridel::WallViscosity(39.2401375, 35, fluid_), Mu(39.2401375), Mu(39.2401375) * 1e-6);
}

TEST_F(WallViscosity, WallAboveTheTablesTakesTheirTop) {
    // The tables end at 40 C; a heat-pump wall at 42.25 C with the water at 34 C takes the
    // viscosity there, 1.28515465 mPa s, whichever wall beyond the top is asked.
    ASSERT_NEAR(Mu(40), 1.28515465e-3, 1e-12);
    for (double wall : {40.01, 42.25, 60.0})
        EXPECT_NEAR(meridel::WallViscosity(wall, 34, fluid_), Mu(40), Mu(40) * 1e-4) << wall;
}

// The top of the tables comes from the library's own upper limit: a wall beyond it costs the
// library one refusal (the wall itself), not a search of some twenty-five.
TEST_F(WallViscosity, WallAboveTheTablesAsksTheLibraryForTheirTop) {
    const std::shared_ptr<fluxen::PhysPropCalculator> library = meridel::gCalc;
    int refused = 0;
    meridel::gCalc = std::make_shared<meridel::test::RecordingCalculator>([&](const auto& q, int) {
        std::string message;
        try {
            return library->GetPhysProp(q.property, q.T, q.P, q.X, q.iSide, message);
        } catch (...) {
            ++refused;
            throw;
        }
    });
    EXPECT_NEAR(meridel::WallViscosity(42.25, 34, fluid_), Mu(40), Mu(40) * 1e-4);
    EXPECT_EQ(refused, 1);
}

TEST_F(WallViscosity, WallBelowTheFreezingPointTakesTheLiquidJustAboveIt) {
    // 0.2 K above the freezing point -18.26 C, in the strip below the first row (freezing point
    // + 0.5 K) that continues the first kelvin's slope.
    const double T0 = fluid_.dblTFreeze + 0.5, T = fluid_.dblTFreeze + 0.2;
    const double expected = Mu(T0) + (Mu(T0 + 1) - Mu(T0)) * (T - T0);
    EXPECT_NEAR(meridel::WallViscosity(fluid_.dblTFreeze - 3, -10, fluid_), expected, expected * 1e-6);
}

TEST_F(WallViscosity, BulkBeyondTheTablesIsTheLibrarysRefusal) {
    try {
        meridel::WallViscosity(45, 41, fluid_);
        ADD_FAILURE() << "no refusal";
    } catch (const basic::RunError& e) {
        EXPECT_EQ(e.number(), fluxen::errc::InvalidProperty);
    }
}

}  // namespace
