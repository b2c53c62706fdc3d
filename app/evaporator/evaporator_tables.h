// The evaporator application's own code lists: the blocking codes that end the model loop of
// its ratings, and the codes every evaporator result shows customers beside the program's list.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/types.h"

namespace evaporator {

// The 29 blocking codes of the evaporator and heat-pump ratings.
const std::vector<std::string>& EvaporatorStopCodes();

// The two version warnings shown to customers whatever the customer list holds.
const std::vector<std::string>& EvaporatorShownVersionCodes();

// What a column of the result list shows of a record.
enum class ResultSource { Model, Sign, Margin, Configuration, Value };

// A column of the result list, described once: its title, the quantity of its values, what it
// shows, for a Value column the value of a record in the modules' units (the unset marker when the
// record has none, or a ratio of two slots cannot be formed), its display pattern ("" the units
// table's pattern of the quantity in the unit system shown), whether the value is shown as it
// stands (a count), and whether it is an R&D column.
struct ResultColumnDefinition {
    const char* title;
    int16_t quantity;
    ResultSource source;
    std::function<float(const frame::tResultRecord&)> value;
    const char* pattern = "";
    bool unconverted = false;
    bool rndOnly = false;
};

// The 23 columns, the same in both modes.
const std::vector<ResultColumnDefinition>& EvaporatorResultColumns();

}  // namespace evaporator
