// The program's message routine, its trace log errlog.csv and the error-handler convention.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "basic/run_error.h"

namespace frame {

// Styles of ShowMessage: 0 OK with the information icon, 1 OK with the critical icon,
// 2 Yes/No/Cancel with the critical icon.  Form, table, query and routine names that are not
// empty are added as lines "FORM: ", "TABLE: ", "QUERY: ", "ROUTINE: ".  Returns the button
// pressed (1 OK, 2 Cancel, 6 Yes, 7 No).
int16_t ShowMessage(int16_t style, const std::string& text, const std::string& title,
                    const std::string& form = {}, const std::string& table = {},
                    const std::string& query = {}, const std::string& routine = {});

// "ME53", "ME76", else "ME0" and the number.
std::string GetFileErrorCode(int32_t number);

// "open" (any letter case) creates gsAppPath + "errlog.csv" anew, "close" closes it; any other
// action does nothing.  Failures are ignored: without a log the program goes on.
void ManageLogFile(const std::string& action);
// One line "name,message" into the open log; nothing when no log is open.
void WriteLog(const std::string& name, const std::string& message);

// Line break inside message texts.
inline constexpr const char* kCrLf = "\r\n";

// The error-handler convention: "Error <number>", a line break and the description, style 0
// unless given, title "Warning!".
void ReportError(const basic::ErrorInfo& error, const std::string& routine, const std::string& form = {},
                 int16_t style = 0);

// Runs a procedure under one handler: on an error the rest of the procedure is skipped and the
// convention box names the routine (and form).  Returns false when the procedure failed.
template <class F>
bool Guarded(const std::string& routine, const std::string& form, F&& procedure) {
    try {
        procedure();
        return true;
    } catch (const std::exception&) {
        ReportError(basic::currentErrorInfo(), routine, form);
        return false;
    }
}
template <class F>
bool Guarded(const std::string& routine, F&& procedure) {
    return Guarded(routine, std::string(), std::forward<F>(procedure));
}

}  // namespace frame
