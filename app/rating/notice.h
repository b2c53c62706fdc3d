// A message that a silent routine of the rating windows hands to its caller instead of showing
// it: the style, text and title of the message routine and the routine's own name.  The window
// passes each one on to the program's message routine; a test keeps them to look at.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace rating {

struct Notice {
    int16_t style = 0;  // 0 information, 1 critical
    std::string text;
    std::string title;
    std::string routine;
};

using NoticeSink = std::function<void(const Notice&)>;

// Shows a notice through the program's message routine.
void ShowNotice(const Notice& notice);
// A sink that shows every notice.
NoticeSink ShowingSink();

// "Error <number>", CR LF and the description: the text of the error-handler convention.
std::string ErrorText(int32_t number, const std::string& description);

}  // namespace rating
