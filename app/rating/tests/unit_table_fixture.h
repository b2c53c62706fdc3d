// A small units table for tests without a program folder: column -1 the modules' units, column 0
// an SI system (degrees C, kW, m3/h), column 1 a US system (degrees F, Btu/h, gpm) and column 2 a
// system whose capacity is in tons of refrigeration.
#pragma once

#include <gtest/gtest.h>

#include "frame/program_state.h"
#include "frame/quantity_codes.h"

namespace ratingtest {

inline void InstallUnitTable() {
    auto& t = frame::g.gtUnitStrings;
    t.resize(2);
    for (int column = -1; column <= 2; ++column)
        for (int q = 0; q < frame::kQuantityCount; ++q) t.at(column, q) = {"-", 1.0f, ""};
    auto row = [&](int q, const char* format, frame::tUnitString m, frame::tUnitString si,
                   frame::tUnitString us, frame::tUnitString other) {
        t.at(-1, q) = m;
        t.at(0, q) = si;
        t.at(1, q) = us;
        t.at(2, q) = other;
        for (int c = -1; c <= 2; ++c) t.at(c, q).sFormat = format;
    };
    row(frame::kTemperatureDifference, "0.00", {"K", 1, ""}, {"K", 1, ""}, {"°F", 0.5555556f, ""},
        {"K", 1, ""});
    row(frame::kTemperature, "0.00", {"°C", 1, ""}, {"°C", 1, ""}, {"°F", 1, ""}, {"°C", 1, ""});
    row(frame::kFoulingFactor, "", {"m²·K/W", 1, ""}, {"m²·K/W", 1, ""}, {"h·ft²·°F/Btu", 0.1761102f, ""},
        {"m²·K/W", 1, ""});
    row(frame::kVolumeFlowRate, "", {"m³/s", 1, ""}, {"m³/h", 0.0002777778f, ""}, {"gpm", 0.0000630902f, ""},
        {"m³/h", 0.0002777778f, ""});
    row(frame::kCapacity, "", {"W", 1, ""}, {"kW", 1000, ""}, {"Btu/h", 0.2930711f, ""},
        {"ton", 3516.853f, ""});
    row(frame::kPercentage, "0.0", {"%", 1, ""}, {"%", 1, ""}, {"%", 1, ""}, {"%", 1, ""});
}

// A test on the small units table, the program state reset after it.
class UnitTableTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallUnitTable(); }
    void TearDown() override { frame::ResetProgramState(); }
};

}  // namespace ratingtest
