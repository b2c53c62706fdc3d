// The result list of a rating window filled from its column table: the head of the columns (the
// R&D columns blank outside R&D mode) and one row per record, its status sign coloured, its
// margin red when negative, every value column "-" for a record without usable results.
#pragma once

#include <vector>

#include "frame/types.h"
#include "rating/result_columns.h"

#include "frame/result_list.h"

namespace rating {

// The list's column of a definition, as the list shows it in R&D mode or outside it.
frame::ResultColumn ListColumnOf(const ResultColumnDefinition& definition, bool rndMode);

void SetResultColumns(frame::ResultList* list, const std::vector<ResultColumnDefinition>& columns,
                      bool rndMode);

// The rows of the records; false when the records hold no rated model (one empty record).
bool ListResults(frame::ResultList* list, const std::vector<ResultColumnDefinition>& columns,
                 const std::vector<frame::tResultRecord>& records);

}  // namespace rating
