// Result records of a flooded evaporator and of an oil heater, as a rating window would hand them
// to the printing: the fixture models of the module's own tests rated by name through the program
// folder's libmeridel.so, the results copied, the catalogue data, volumes, connections, margin and
// the status from the warning list filled in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/types.h"

namespace sheettest {

// The flooded evaporator: R134a boiling on the shell side, water from 12 to 7 C in the tubes,
// 300 kW.  The record prints with code 6.
struct FloodedCase {
    std::string series = "HVQ";
    std::string model = "HVQ_420";
    std::string nc = "2";
    // Liquid feeds of the second circuit (0: one circuit) and their diameter (m).
    float secondFeeds = 0;
    float secondFeedDiameter = -1;
    // Inputs changed after the fixture's (slot, value).
    std::vector<std::pair<int, float>> inputs;
};
// False with the module's message when the module cannot be opened.
bool RateFlooded(const FloodedCase& c, frame::tResultRecord& record, std::string& message);

// The oil heater: Dowtherm Q from 40 to 80 C on the shell side, steam at 150 C (fluid code 46)
// or Therminol 66 from 200 to 170 C in the tubes.  The record prints with code 5.
enum class OilRating { Effectiveness, Surface };  // MakeOilHeaterRating_NTU, MakeOilHeaterRating
inline constexpr int32_t kSteam = 46;
inline constexpr int32_t kTherminol66 = 30;
// The shell-side working pressure given to the rating (Pa absolute) and the tube-side pressure.
inline constexpr float kShellPressure = 400000;
inline constexpr float kTubePressure = 500000;
bool RateOilHeater(int32_t tubeFluid, OilRating rating, frame::tResultRecord& record, std::string& message);

// The model's tube surfaces per metre and geometry, for the hand calculations of the tests.
struct OilGeometry {
    double tubeLength, deadLength, tubeCount, dOut, dIn;
};
OilGeometry OilHeaterGeometry();

}  // namespace sheettest
