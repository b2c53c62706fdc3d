// The number a rating's warning item shows against the number the result list shows for the same
// quantity of the same record: an item whose value restates one of the list's value columns (the
// column of its quantity whose value, written with the item's decimals, is the item's value) shows
// in every unit system the number the list shows (one value, one number).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/types.h"
#include "rating/result_columns.h"
#include "sweep_support.h"

namespace sweep {

// The items of a usable record (shown with its results in the list) that restate one column of
// the list and show another number than it in the program's unit system now, each as "item text
// against the list's cell text (column title)"; `compared` counts the items compared.
std::vector<std::string> ItemsShownOtherwise(const frame::tResultRecord& record,
                                             const std::vector<rating::ResultColumnDefinition>& columns,
                                             int64_t& compared);

// Every record's items judged in every unit system of the program, counted into the tally with
// the inputs for the lines of the items shown otherwise.
void JudgeItemsAgainstList(const std::vector<frame::tResultRecord>& records,
                           const std::vector<rating::ResultColumnDefinition>& columns, Tally& tally,
                           const std::string& inputs);

}  // namespace sweep
