// The result list of a rating window filled from its column table: the head of the columns (the
// R&D columns blank outside R&D mode) and one row per record, its status sign coloured, its
// margin red when negative, every value column "-" for a record without usable results.
#pragma once

#include <vector>

#include "frame/types.h"
#include "rating/result_columns.h"

namespace frame {
class ResultList;
}

namespace rating {

void SetResultColumns(frame::ResultList* list, const std::vector<ResultColumnDefinition>& columns,
                      bool rndMode);

// The rows of the records; false when the records hold no rated model (one empty record).
bool ListResults(frame::ResultList* list, const std::vector<ResultColumnDefinition>& columns,
                 const std::vector<frame::tResultRecord>& records);

}  // namespace rating
