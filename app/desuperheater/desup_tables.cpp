#include "desuperheater/desup_tables.h"

namespace desuperheater {

const std::vector<condenser::ResultColumnDefinition>& DesupResultColumns() {
    using S = condenser::ResultSource;
    static const std::vector<condenser::ResultColumnDefinition> columns = {
        {"Model", 18, S::Model, 0, "", false, false},
        {"---", 18, S::Sign, 0, "", false, false},
        {"  Margin  ", 25, S::Margin, 0, "", false, false},
        {"wDP", 30, S::Slot, 40, "", false, false},
        {"wVel", 16, S::Slot, 28, "", false, false},
        {"rDP", 30, S::Slot, 57, "", false, false},
        {"rVel IN", 16, S::Slot, 50, "", false, false},
        {"rVel OUT", 16, S::Slot, 52, "", false, false},
        {"Kglob", 10, S::Slot, 62, "", false, true},
        {"DTeff", 0, S::Slot, 24, "", false, true},
        {"Sext", 9, S::Slot, 7, "", false, false},
        {"wNP", 18, S::Slot, 153, "0", true, false},
        {"ODshell", 11, S::ShellDiameter, 0, "", false, false},
        {"LTot", 11, S::OverallLength, 0, "", false, false},
        {"LT", 11, S::Slot, 156, "", false, true},
        {"NT", 18, S::Slot, 154, "0", true, true},
        {"rVol", 34, S::RefrigerantVolume, 0, "", false, false},
        {"wVol", 42, S::SecondaryVolume, 0, "", false, false},
        {"NBaffles", 18, S::Slot, 161, "0", true, true},
        {"Pitch", 11, S::Slot, 151, "", false, true},
        {"rDPin", 30, S::Slot, 54, "", false, true},
        {"rDPsh", 30, S::Slot, 56, "", false, true},
        {"rDPout", 30, S::Slot, 55, "", false, true},
        {"wAlfa", 10, S::Slot, 61, "", false, true},
        {"rAlfa", 10, S::Slot, 60, "", false, true},
    };
    return columns;
}

}  // namespace desuperheater
