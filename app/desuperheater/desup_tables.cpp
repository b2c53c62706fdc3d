#include "desuperheater/desup_tables.h"

#include "condenser/condenser_tables.h"
#include "folquin/desup_rating_slots.h"

namespace desuperheater {

namespace {

namespace in = folquin::tDesupRatingSlots::in;
namespace out = folquin::tDesupRatingSlots::out;

}  // namespace

const std::vector<rating::ResultColumnDefinition>& DesupResultColumns() {
    using S = rating::ResultSource;
    using namespace condenser::result_values;
    static const std::vector<rating::ResultColumnDefinition> columns = {
        {"Model", 18, S::Model, {}},
        {"---", 18, S::Sign, {}},
        {"  Margin  ", 25, S::Margin, {}},
        {"wDP", 30, S::Value, rating::SlotOf(out::kTubeDpTotal), "", false, false},
        {"wVel", 16, S::Value, rating::SlotOf(out::kTubeVelocity), "", false, false},
        {"rDP", 30, S::Value, rating::SlotOf(out::kShellDpTotal), "", false, false},
        {"rVel IN", 16, S::Value, rating::SlotOf(out::kRefInletNozzleVelocity), "", false, false},
        {"rVel OUT", 16, S::Value, rating::SlotOf(out::kRefOutletNozzleVelocity), "", false, false},
        {"Kglob", 10, S::Value, rating::SlotOf(out::kK), "", false, true},
        {"DTeff", 0, S::Value, rating::SlotOf(out::kEMTD), "", false, true},
        {"Sext", 9, S::Value, rating::SlotOf(out::kArea), "", false, false},
        {"wNP", 18, S::Value, rating::SlotOf(out::GeometryEcho(in::kTubePasses)), "0", true, false},
        {"ODshell", 11, S::Value, ShellDiameter, "", false, false},
        {"LTot", 11, S::Value, OverallLength, "", false, false},
        {"LT", 11, S::Value, rating::SlotOf(out::GeometryEcho(in::kTubeLength)), "", false, true},
        {"NT", 18, S::Value, rating::SlotOf(out::GeometryEcho(in::kTubeCount)), "0", true, true},
        {"rVol", 34, S::Value, RefrigerantVolume, "", false, false},
        {"wVol", 42, S::Value, SecondaryVolume, "", false, false},
        {"NBaffles", 18, S::Value, rating::SlotOf(out::GeometryEcho(in::kBaffleCount)), "0", true, true},
        {"Pitch", 11, S::Value, rating::SlotOf(out::kBaffleSpacing), "", false, true},
        {"rDPin", 30, S::Value, rating::SlotOf(out::kShellDpInletNozzle), "", false, true},
        {"rDPsh", 30, S::Value, rating::SlotOf(out::kShellDpBundle), "", false, true},
        {"rDPout", 30, S::Value, rating::SlotOf(out::kShellDpOutletNozzle), "", false, true},
        {"wAlfa", 10, S::Value, rating::SlotOf(out::kAlfaI), "", false, true},
        {"rAlfa", 10, S::Value, rating::SlotOf(out::kAlfaE), "", false, true},
    };
    return columns;
}

}  // namespace desuperheater
