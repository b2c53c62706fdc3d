// The unit labels of the windows: a label whose Tag holds a quantity code shows the unit of that
// quantity in the unit system shown.
#pragma once

#include <cstdint>

class QLabel;

namespace frame {

// Shows the unit of the label's quantity (its Tag) in `unitSystem`; a label without a Tag is left
// as it is, a Tag that is no quantity of the unit table raises Subscript.  The label keeps the room
// of its quantity's widest unit in any unit system, measured as the label measures its own text
// (once for its font), so that a change of units moves no box and widens no window, whatever the
// font metrics of the platform.
void ShowUnitLabel(QLabel* label, int16_t unitSystem);

}  // namespace frame
