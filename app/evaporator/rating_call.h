// The one rating call of the evaporator application, shared by the series run and the catalogue
// run: MakeEvapRatingNEW (evaporator) or MakeCondRatingNEW (heat-pump condenser) of the window's
// module object, through its client.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "automation/object.h"

namespace evaporator {

// Rates the model the arrays describe with the rating of the mode.  MakeEvapRatingNEW arms no
// error handler of its own: a failure it raises (and a failure of the call itself) comes back in
// the status pair, error number and description, so that the model is stored as a failed record.
void CallRating(const automation::Object& module, bool boEvaporator, std::vector<float>& sngIN,
                std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                std::string& sErrMsg);

}  // namespace evaporator
