// The handler habit of a list whose choice fills the next list: an index that list cannot take
// (error 380) ends the handler without a message; any other error shows the convention box.
#pragma once

#include <exception>
#include <string>

#include "basic/run_error.h"
#include "frame/message.h"

namespace rating {

template <class F>
void GuardedListClick(const std::string& routine, const std::string& form, F&& procedure) {
    try {
        procedure();
    } catch (const std::exception&) {
        const basic::ErrorInfo info = basic::currentErrorInfo();
        if (info.number != 380) frame::ReportError(info, routine, form);
    }
}

}  // namespace rating
