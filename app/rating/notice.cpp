/*
 * Passes notices to the message routine and error texts to the frame's formatter; the sink
 * captures nothing, so it may outlive its maker.
 */
#include "rating/notice.h"

#include "frame/error_text.h"
#include "frame/message.h"

namespace rating {

void ShowNotice(const Notice& notice) {
    frame::ShowMessage(notice.style, notice.text, notice.title, {}, {}, {}, notice.routine);
}

NoticeSink ShowingSink() {
    return [](const Notice& notice) { ShowNotice(notice); };
}

std::string ErrorText(int32_t number, const std::string& description) {
    return frame::ErrorText(number, description);
}

}  // namespace rating
