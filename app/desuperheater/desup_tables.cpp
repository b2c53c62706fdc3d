#include "desuperheater/desup_tables.h"

#include "condenser/condenser_tables.h"

namespace desuperheater {

const std::vector<rating::ResultColumnDefinition>& DesupResultColumns() {
    using S = rating::ResultSource;
    using namespace condenser::result_values;
    static const std::vector<rating::ResultColumnDefinition> columns = {
        {"Model", 18, S::Model, {}},
        {"---", 18, S::Sign, {}},
        {"  Margin  ", 25, S::Margin, {}},
        {"wDP", 30, S::Value, rating::SlotOf(40), "", false, false},
        {"wVel", 16, S::Value, rating::SlotOf(28), "", false, false},
        {"rDP", 30, S::Value, rating::SlotOf(57), "", false, false},
        {"rVel IN", 16, S::Value, rating::SlotOf(50), "", false, false},
        {"rVel OUT", 16, S::Value, rating::SlotOf(52), "", false, false},
        {"Kglob", 10, S::Value, rating::SlotOf(62), "", false, true},
        {"DTeff", 0, S::Value, rating::SlotOf(24), "", false, true},
        {"Sext", 9, S::Value, rating::SlotOf(7), "", false, false},
        {"wNP", 18, S::Value, rating::SlotOf(153), "0", true, false},
        {"ODshell", 11, S::Value, ShellDiameter, "", false, false},
        {"LTot", 11, S::Value, OverallLength, "", false, false},
        {"LT", 11, S::Value, rating::SlotOf(156), "", false, true},
        {"NT", 18, S::Value, rating::SlotOf(154), "0", true, true},
        {"rVol", 34, S::Value, RefrigerantVolume, "", false, false},
        {"wVol", 42, S::Value, SecondaryVolume, "", false, false},
        {"NBaffles", 18, S::Value, rating::SlotOf(161), "0", true, true},
        {"Pitch", 11, S::Value, rating::SlotOf(151), "", false, true},
        {"rDPin", 30, S::Value, rating::SlotOf(54), "", false, true},
        {"rDPsh", 30, S::Value, rating::SlotOf(56), "", false, true},
        {"rDPout", 30, S::Value, rating::SlotOf(55), "", false, true},
        {"wAlfa", 10, S::Value, rating::SlotOf(61), "", false, true},
        {"rAlfa", 10, S::Value, rating::SlotOf(60), "", false, true},
    };
    return columns;
}

}  // namespace desuperheater
