// The nominal-capacity range of each listed series as the rating windows show it: the stored
// range ("50000-100000 W", bounds in the modules' capacity unit, the rest of the text not read)
// converted into a unit system, "50-100 kW".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;

namespace rating {

// One item per stored range, in order: lower bound, "-", upper bound, a blank and the unit label
// of the capacity in the target column.  Bounds without decimals for kW and kBtu/h, one decimal
// for tons, else the capacity's display pattern.  A range without "-" or with a bound that is not
// a number raises Type mismatch.
std::vector<std::string> CapacityRangeItems(const std::vector<std::string>& storedRanges, int16_t fromColumn,
                                            int16_t toColumn, int16_t& unitError);

// Rebuilds the combo box from the stored ranges and selects its previous index again (the n-th
// range belongs to the n-th series).
void FillCapacityRangeCombo(QComboBox* combo, const std::vector<std::string>& storedRanges,
                            int16_t fromColumn, int16_t toColumn, int16_t& unitError);

}  // namespace rating
