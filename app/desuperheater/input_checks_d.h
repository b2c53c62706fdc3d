// The checks of the desuperheater inputs before a rating: completeness and consistency of the
// entered values, then, after the heat balance, the plausibility of the balanced values.  The
// verdicts name the message and the box that gets the focus; the window shows them.  Which
// quantity the heat balance computes on each side follows from the boxes left empty.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "condenser/input_checks.h"
#include "desuperheater/kept_values_d.h"

namespace desuperheater {

// The twelve value boxes are checked in the condenser's order: txtBrine(0) .. txtBrine(5), then
// txtRef(0) .. txtRef(5).
using condenser::InputCheckVerdict;
using condenser::kBrineBox;
using condenser::kRefBox;

struct DesupCheckData {
    float brineCode = 0;  // code of the chosen secondary-fluid entry
    std::function<bool()> isMarineSeries;
    std::array<bool, 12> filled{};      // whether each box holds a value
    bool concentrationEnabled = false;  // txtBrine(1) takes a value for this fluid
    bool refFoulingShown = false;       // txtRef(5) is enabled and visible (R&D mode)
    float minimumFouling = 0;           // stored check value 5, m2 K/W
    float maxVapourInlet = 0;           // the run's check value 10, degrees C
    float dewTemperature = 0;           // degrees C, at the inlet pressure
    // The values the window keeps for the boxes judged, in the modules' units (m2 K/W, degrees C):
    // the checks judge these, whatever unit system their boxes show them in.
    float brineFouling = 0;
    float vapourInlet = 0;
    float vapourOutlet = 0;
    int16_t unitSystem = 0;  // of the messages
};

InputCheckVerdict CheckInputData_D(const DesupCheckData& data);

// The refusal of the values after the balance (modules' units), or "" when they are plausible.
// minimumApproach is stored check value 13, the least difference between the vapour outlet and the
// secondary-fluid outlet (K); a difference equal to it passes.
std::string CheckBalanceInputData_D(const DesupValues& v, float minimumApproach, int16_t unitSystem);

// What the heat balance computes: capacity 0 given, 1 from the secondary side, 2 from the
// refrigerant side; the index 2, 3 or 4 of the txtBrine and txtRef box it fills (0 none).
struct BalanceCase {
    int16_t capacity = 0;
    int16_t brineBox = 0;
    int16_t refBox = 0;
};

// From which of txtBrine(2..4) and txtRef(2..4) hold a value (index 0 of each array = box 2).
BalanceCase BalanceCaseOf(const std::array<bool, 3>& brineFilled, const std::array<bool, 3>& refFilled);

}  // namespace desuperheater
