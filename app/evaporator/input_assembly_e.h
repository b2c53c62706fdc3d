// The rating inputs that come from the window: what every model of a run shares (fluids, duty,
// temperatures, refrigerant-side conditions) and what belongs to one model record (flow
// arrangement, correlation choices, geometry, the R&D overrides of passes and circuits).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/recordset.h"
#include "evaporator/evaporator_inputs.h"
#include "rating/notice.h"

namespace evaporator {

// The subcooling (K) a heat-pump rating is given.
inline constexpr float kHeatPumpSubcooling = 3.0f;

// Slots 1 to 25 of the run.  A concentration text that is not a number sets the status pair and
// goes to the sink (style 0); the slots written before keep their values.
void AssignThermalInputData(const EvaporatorInputs& in, std::vector<float>& sngIN, int32_t& lngErr,
                            std::string& sErrMsg, const rating::NoticeSink& sink);

// Slots 26 to 100 of the model on which rs stands.  A failure sets the status pair (the run then
// skips the model) after its message.
void AssignInputData(const EvaporatorInputs& in, const frame::RecordSet& rs, std::vector<float>& sngIN,
                     int32_t& lngErr, std::string& sErrMsg, const rating::NoticeSink& sink);

}  // namespace evaporator
