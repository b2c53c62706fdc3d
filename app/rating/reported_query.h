// A saved query of the product database run for a routine that reports its failure: the
// failure goes to the sink as the routine's critical "Error" message, and the caller's
// recordset is replaced by the result (an empty one after a failure).
#pragma once

#include <string>
#include <vector>

#include "database/product_database.h"
#include "database/recordset.h"
#include "rating/notice.h"

namespace rating {

// True when there was no failure; otherwise the failure goes to the sink under the routine.
bool Reported(const frame::DbError& err, const std::string& routine, const NoticeSink& sink);

// True when the query ran.
bool RunReportedQuery(const frame::ProductDatabase& db, const char* query,
                      const std::vector<frame::QueryParameter>& parameters, frame::RecordSet& rs,
                      const std::string& routine, const NoticeSink& sink);

}  // namespace rating
