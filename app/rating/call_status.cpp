/*
 * Turns errors into notices for a sink: one routine unpacks a caught exception, the other words a
 * status number that is not zero.
 */
#include "rating/call_status.h"

#include "basic/run_error.h"
#include "frame/warning_texts.h"

namespace rating {

void KeepCaughtError(const std::exception& error, int16_t style, const std::string& routine, int32_t& lngErr,
                     std::string& sErrMsg, const NoticeSink& sink) {
    const basic::ErrorInfo info = basic::errorInfoOf(error);
    lngErr = info.number;
    sErrMsg = info.description;
    if (sink) sink({style, ErrorText(info.number, info.description), "Warning!", routine});
}

bool CalcErrorShown(int32_t lngErr, std::string& sErrMsg, const NoticeSink& notify) {
    if (lngErr == 0) return false;
    if (notify) notify({1, frame::CalcErrorPrompt(lngErr, sErrMsg), "Warning!", {}});
    // True even without a sink, so a silent caller stops as well.
    return true;
}

}  // namespace rating
