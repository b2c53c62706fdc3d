// The refrigerant connections of the flooded-evaporator data sheet: the diameter rows (per
// circuit for the model "HVQ530", whose two circuits are explained under the notes heading) and
// the connection counts.
//
// The diameters are stored in millimetres and printed as stored, "0.0", under the unit text "mm"
// whatever the user's unit system (its length label would call them inches or feet outside SI).
#pragma once

#include <string>
#include <vector>

#include "frame/types.h"

namespace print::flooded {

// The model with two refrigerant circuits of their own (exact comparison with the resolved
// designation).
inline constexpr const char* kTwoCircuitModel = "HVQ530";
inline constexpr const char* kDiameterUnit = "mm";

struct ConnectionRow {
    std::string labelKey;  // "RefConnOD" or "RefConnODS"
    std::string suffix;    // " Circ. 1", " Circ. 2" or ""
    float inlet = 0;
    float outlet = 0;
};

bool IsTwoCircuitModel(const std::string& designation);

// The diameter rows of a model: for "HVQ530" OD and ODS of circuit 1 (inlet sizes 1 and 2) and
// of circuit 2 (inlet sizes 3 and 4), each beside the outlet sizes 5 and 6; for any other model
// OD and ODS of the one circuit.
std::vector<ConnectionRow> ConnectionRows(const std::string& designation,
                                          const frame::tConnections& connections);

// Two diameters "0.0" joined by " / "; an unset one prints "-".
std::string DiameterPairText(float inlet, float outlet);

// The liquid-feed count of both circuits (slots 76 + 165, a 32-bit sum), " / ", the suction
// count (slot 78), each in the general number text with the user's decimal separator; a count
// built from an unset slot prints "-".  A result array without these slots raises subscript (9).
std::string ConnectionCountText(const frame::tResultRecord& record);

// The lines under the notes heading that explain the circuits of "HVQ530"; none for another model.
std::vector<std::string> CircuitNotes(const std::string& designation);

}  // namespace print::flooded
