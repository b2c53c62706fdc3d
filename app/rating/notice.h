// A message that a silent routine of the rating windows hands to its caller instead of showing
// it: the style, text and title of the message routine and the routine's own name.  The window
// passes each one on to the program's message routine; a test keeps them to look at.
#pragma once

#include <cstdint>
#include <exception>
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

// An error caught in a silent routine: kept as the routine's status pair (number, description)
// and handed to the sink as its ErrorText in the style given (title "Warning!", the routine's
// name).
void KeepCaughtError(const std::exception& error, int16_t style, const std::string& routine, int32_t& lngErr,
                     std::string& sErrMsg, const NoticeSink& sink);

}  // namespace rating
