#include "rating/notice.h"

#include "basic/run_error.h"
#include "frame/message.h"

namespace rating {

void ShowNotice(const Notice& notice) {
    frame::ShowMessage(notice.style, notice.text, notice.title, {}, {}, {}, notice.routine);
}

NoticeSink ShowingSink() {
    return [](const Notice& notice) { ShowNotice(notice); };
}

std::string ErrorText(int32_t number, const std::string& description) {
    return "Error " + std::to_string(number) + "\r\n" + description;
}

void KeepCaughtError(const std::exception& error, int16_t style, const std::string& routine, int32_t& lngErr,
                     std::string& sErrMsg, const NoticeSink& sink) {
    const basic::ErrorInfo info = basic::errorInfoOf(error);
    lngErr = info.number;
    sErrMsg = info.description;
    if (sink) sink({style, ErrorText(info.number, info.description), "Warning!", routine});
}

}  // namespace rating
