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

struct InputCheckData {
    bool boEvaporator = true;
    float refrigerantCode = 0;
    std::string sTubeMaterial;
    std::array<std::string, kBrineBoxes + kRefBoxes> texts;  // as typed, in the user's units
    std::array<bool, kBrineBoxes + kRefBoxes> required{};    // enabled and visible
    std::array<std::string, kOilBoxCount> oilTexts;          // "Oil mass", "Oil viscosity"
    float minimumFouling = 0;                                // element 0 of the mode's table, m2 K/W
    int16_t unitSystem = 0;
    // The series limits.
    std::string sSeries;
    float sngTdew = 0;       // modules' units
    float sngBrineTout = 0;  // modules' units
    bool rndMode = false;
    // The values the window keeps for the refrigerant boxes, modules' units: the checks that
    // compare them judge these, whatever unit system their texts are shown in.
    std::array<float, ref::kCount> refValues{};
};

struct InputCheckVerdict {
    bool ok = true;
    std::vector<std::string> notices;  // shown in order before the refusal, the checks going on
    std::string message;               // refusal ("" when the series notice was the reason or none)
    int focusBox = -1;                 // box of the refusal (index as in InputCheckData::texts)
    std::array<std::string, kOilBoxCount> oilTexts;  // the oil boxes as they are to show
    float vapourVelocityFactor = 1;                  // applied to check value 6
};

// Box texts that are not numbers raise Type mismatch.
InputCheckVerdict CheckInputData(const InputCheckData& data);

// The series limits of the nominal point: GLAVION above 0 degrees C of wall temperature, YR from
// -30 to 0 (the smallest vapour velocity then times 1.5), YS from -20 degrees C of dew
// temperature.  After a limit message (into `message`) the answer is the R&D flag.
bool CheckSeriesVSTMin(float& sngVapourVelocityMin, const std::string& sSeries, float sngTdew,
                       float sngBrineTout, bool rndMode, int16_t unitSystem, std::string& message);

}  // namespace evaporator
