// The checks of the condenser inputs before a calculation: completeness and limits of the entered
// values, and the plausibility of the balanced secondary-fluid temperatures.  The verdicts name
// the message and the box that gets the focus; the window shows them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace condenser {

// The twelve value boxes in check order: txtBrine(0) .. txtBrine(5), then txtRef(0) .. txtRef(5).
inline constexpr int kBrineBox = 0;
inline constexpr int kRefBox = 6;

struct InputCheckData {
    float brineCode = 0;  // code of the chosen secondary-fluid entry
    std::function<bool()> isMarineSeries;
    // Whether each box holds a value.  A box must hold a value when it is enabled and the user can
    // see it; the box of the computed quantity, a concentration the fluid does not take, the
    // derived temperatures and, outside R&D mode, the refrigerant fouling factor are not asked for.
    std::array<bool, 12> filled{};
    std::array<bool, 12> required{};
    // The values the window keeps for the boxes judged, in the modules' units (m2 K/W, degrees C,
    // K): the checks judge these, whatever unit system their boxes show them in.
    float brineFouling = 0;
    float vapourInlet = 0;
    float dewTemperature = 0;
    float subcooling = 0;
    float minimumFouling = 0;        // check value 5, m2 K/W
    float maxVapourInlet = 0;        // check value 10, degrees C
    float maxVapourInletSecond = 0;  // check value 21, used when check value 10 is unset
    int16_t unitSystem = 0;          // of the messages
};

struct InputCheckVerdict {
    bool ok = true;
    std::string message;        // refusal, style 0, "Warning!"
    int focusBox = -1;          // box of the refusal (index as in InputCheckData::filled)
    std::string foulingAdvice;  // shown before the verdict; the checks go on
};

InputCheckVerdict CheckInputData(const InputCheckData& data);

// The refusal of balanced temperatures (internal units), or "" when they are plausible.
std::string CheckBalanceInputData(float brineTin, float brineTout, float dewTemperature, bool counterCurrent,
                                  int16_t unitSystem);

}  // namespace condenser
