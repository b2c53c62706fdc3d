// The checks of the evaporator and heat-pump inputs before a calculation: steel-only refrigerants,
// completeness, the fouling advice, the refrigerant-side temperatures and the application limits
// of three series.  The verdicts name the messages and the box that gets the focus; the window
// shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "evaporator/value_box_table.h"

namespace evaporator {

// Boxes in check order: txtBrine 0 to 5, then txtRef 0 to 6.
inline constexpr int kBrineBoxes = static_cast<int>(kBrineBoxCount);
inline constexpr int kRefBoxes = static_cast<int>(ref::kCount);
inline constexpr int kRefBox = kBrineBoxes;
inline constexpr int kOutletBox = 4;   // txtBrine 4, the secondary fluid's outlet temperature
inline constexpr int kFoulingBox = 5;  // txtBrine 5, the shell side fouling factor

// What the checks judge: the values the window keeps (modules' units), whichever unit system its
// boxes show them in and with whatever decimals, and whether each box holds a value.  No box text:
// a check cannot judge a value rounded for the display.
struct InputCheckData {
    bool boEvaporator = true;
    float refrigerantCode = 0;
    std::string sTubeMaterial;
    std::array<bool, kBrineBoxes + kRefBoxes> filled{};    // the box shows a value
    std::array<bool, kBrineBoxes + kRefBoxes> required{};  // enabled and visible
    std::array<bool, kOilBoxCount> oilFilled{};            // "Oil mass", "Oil viscosity"
    float minimumFouling = 0;                              // element 0 of the mode's table, m2 K/W
    int16_t unitSystem = 0;                                // of the messages
    std::string sSeries;
    bool rndMode = false;
    // The kept values.
    float sngBrineTout = 0;
    float sngBrineFouling = 0;
    std::array<float, ref::kCount> refValues{};
};

struct InputCheckVerdict {
    bool ok = true;
    std::vector<std::string> notices;  // shown in order before the refusal, the checks going on
    std::string message;               // refusal ("" when the series notice was the reason or none)
    int focusBox = -1;                 // box of the refusal (index as in InputCheckData::filled)
    // The texts of the empty oil boxes the evaporator's run fills ("0", "1"); "" leaves a box.
    std::array<std::string, kOilBoxCount> oilTexts;
    float vapourVelocityFactor = 1;  // applied to check value 6
};

InputCheckVerdict CheckInputData(const InputCheckData& data);

// The series limits of the nominal point: GLAVION above 0 degrees C of wall temperature, YR from
// -30 to 0 (the smallest vapour velocity then times 1.5), YS from -20 degrees C of dew
// temperature.  Each limit judged by the one rule (rating::Beyond): a temperature written as its limit
// in SI is within it.  After a limit message (into `message`) the answer is the R&D flag.
bool CheckSeriesVSTMin(float& sngVapourVelocityMin, const std::string& sSeries, float sngTdew,
                       float sngBrineTout, bool rndMode, int16_t unitSystem, std::string& message);

}  // namespace evaporator
