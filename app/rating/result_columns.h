// The columns of a rating window's result list, described once per window: the title, the
// quantity of the values, what the column shows of a record and, for a value column, the value of
// a record in the modules' units.  The widget part that fills the list from such a table is
// rating/result_rows.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "frame/types.h"

namespace rating {

// What a column of the result list shows of a record.
enum class ResultSource {
    Model,          // the model name
    Sign,           // the status sign ("-", "!!", "?")
    Margin,         // the margin text
    Configuration,  // the configuration text
    Value,          // a number of the record, from the column's value function
};

using ResultValue = std::function<float(const frame::tResultRecord&)>;

// A column of the result list: its title, the quantity of its values (-1 for a text), what it
// shows, for a Value column the value of a record in the modules' units (the unset marker when the
// record has none), its display pattern ("" the units table's pattern of the quantity in the unit
// system shown), whether the value is shown as it stands (a count), and whether it is an R&D
// column.
struct ResultColumnDefinition {
    const char* title;
    int16_t quantity;
    ResultSource source;
    ResultValue value;
    const char* pattern = "";
    bool unconverted = false;
    bool rndOnly = false;
};

// Output slot k of a record, or the unset marker when the record has no such slot.
float SlotValue(const frame::tResultRecord& record, size_t k);
// The value function of output slot k.
ResultValue SlotOf(size_t k);

// The sign of a record's status in the list: "-" clean, "!!" a customer warning, "?" blocked.
const char* StatusSign(int16_t status);

}  // namespace rating
