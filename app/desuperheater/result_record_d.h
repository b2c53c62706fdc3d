// A rated desuperheater model stored as a result record: the copy of the outputs, margin,
// catalogue data to show and print it, warning texts and the status that decides whether the
// run stops, whether the model is listed and whether it may be printed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/recordset.h"
#include "frame/types.h"

namespace desuperheater {

// The blocking codes that end the desuperheater model loop.
const std::vector<std::string>& DesupStopCodes();

// -1, 0, 1 or 2 (rating::status): with lngErr not 0, 2 for a stop code in the list and else 1;
// with lngErr 0, 0 for a customer code in the list and else -1.
int16_t ClassifyWarningCode_D(int32_t lngErr, const std::string& sErrMsg,
                              const std::vector<std::string>& customerCodes);

// Whether the user sees a warning text of a record with this status.
bool IsWarningShown_D(const std::string& warning, int16_t status, bool rndMode,
                      const std::vector<std::string>& customerCodes);

// Fills results[index] (growing the array to that index) from the rating of the model on which
// rs stands; the warning texts come from the product database's message table.  A failure of
// the record (a missing field or a Null) gives status 2 with "Error ..." as the first warning
// text, so the run stops once with that message.
void SaveResult_D(const std::string& configuration, const std::string& version, const frame::RecordSet& rs,
                  int16_t index, const std::vector<float>& sngOUT, int32_t lngErr, std::string& sErrMsg,
                  std::vector<frame::tResultRecord>& results, const std::vector<std::string>& customerCodes,
                  int16_t productsVersion);

}  // namespace desuperheater
