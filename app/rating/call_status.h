// The status pair (lngErr, sErrMsg) of the rating runs' silent routines and module calls: an
// error caught in a routine kept as its status pair, and the status of a module call shown as
// the rating windows show it.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "rating/notice.h"

namespace rating {

// An error caught in a silent routine: kept as the routine's status pair (number, description)
// and handed to the sink as its ErrorText in the style given (title "Warning!", the routine's
// name).
void KeepCaughtError(const std::exception& error, int16_t style, const std::string& routine, int32_t& lngErr,
                     std::string& sErrMsg, const NoticeSink& sink);

// The status of a module call shown as the rating windows show it (frame::CalcErrorPrompt: the
// warning texts of a blocking list, else "Error ..."; style 1, "Warning!"): true when the call
// failed and the caller stops.
bool CalcErrorShown(int32_t lngErr, std::string& sErrMsg, const NoticeSink& notify);

}  // namespace rating
