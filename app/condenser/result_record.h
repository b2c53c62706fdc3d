// A rated condenser model stored as a result record: status, margins, a copy of the outputs,
// warnings and the catalogue data to show and print it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/recordset.h"
#include "frame/types.h"

namespace condenser {

// Fills results[index] (growing the array to that index) from the rating of the model on which
// rs stands; the warning texts come from the product database's message table, and the status
// looks for the stop codes of the condenser and the customer codes given.  A failure of the record (a missing
// field or a Null) gives status 2 with "Error ..." as the first warning text, so the run stops once with that
// message.
void SaveResultNEW_C(const std::string& configuration, const std::string& version, const frame::RecordSet& rs,
                     int16_t index, const std::vector<float>& sngOUT, const std::string& stdMarker,
                     bool customNozzles, int32_t lngErr, std::string& sErrMsg,
                     std::vector<frame::tResultRecord>& results,
                     const std::vector<std::string>& customerCodes, int16_t productsVersion);
// The catalogue-fitting variant: one margin, no version, marker or version warning, the
// refrigerant connections always from the record.
void SaveResult_C(const std::string& configuration, const frame::RecordSet& rs, int16_t index,
                  const std::vector<float>& sngOUT, int32_t lngErr, std::string& sErrMsg,
                  std::vector<frame::tResultRecord>& results, const std::vector<std::string>& customerCodes,
                  int16_t productsVersion);

// Series QA: the version warning W0045 ("HP") or W0046 ("T") joins the warning list of a rating
// (status lngErr 0 or blocked) once; without a version both are removed.  Other series, and the
// error text of a rating that failed: the text stays as it is.
void AddQAVersionWarning_C(const std::string& series, const std::string& version, int32_t lngErr,
                           std::string& sErrMsg);

}  // namespace condenser
