// The window's layer of the rating inputs: the thermal values, options and database flags of one
// model record into sngIN, then the model's geometry, then (R&D mode, one model) the refrigerant
// nozzles the user typed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "condenser/condenser_inputs.h"
#include "database/recordset.h"
#include "rating/notice.h"

namespace condenser {

// Fills sngIN for the model on which rs stands.  stdMarker becomes "S" for a model that is not
// standard (ID_STD below 0) or whose nozzles were customised; customNozzles tells whether typed
// nozzles went in (it keeps its value unless one model is rated in R&D mode).  A failure sets
// lngErr and sErrMsg and shows "Error ..." (style 0, routine "AssignInputData"); the model is then
// not rated.
void AssignInputData(const CondenserInputs& inputs, const frame::RecordSet& rs, std::vector<float>& sngIN,
                     int32_t& lngErr, std::string& sErrMsg, std::string& stdMarker, bool& customNozzles,
                     const rating::NoticeSink& notify);

}  // namespace condenser
