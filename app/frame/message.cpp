/*
 * Builds message texts and shows them through MessageBox, and keeps a separate trace log.
 * ReportError formats an error with ErrorText and hands it to ShowMessage, which appends the
 * context lines and maps the style to icon and buttons. The log functions share the stream
 * g.logFile: ManageLogFile must have opened it before WriteLog has an effect.
 */
#include "frame/message.h"

#include <algorithm>
#include <cctype>

#include "frame/error_text.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"

namespace frame {

int16_t ShowMessage(int16_t style, const std::string& text, const std::string& title, const std::string& form,
                    const std::string& table, const std::string& query, const std::string& routine) {
    std::string body = text;
    const std::pair<const char*, const std::string*> lines[] = {
        {"FORM: ", &form}, {"TABLE: ", &table}, {"QUERY: ", &query}, {"ROUTINE: ", &routine}};
    for (auto& [label, value] : lines)
        if (!value->empty()) body += std::string(kCrLf) + label + *value;
    // Any style other than 0 gets the critical icon, and any other than 2 the single OK button.
    BoxIcon icon = style == 0 ? BoxIcon::Information : BoxIcon::Critical;
    BoxButtons buttons = style == 2 ? BoxButtons::YesNoCancel : BoxButtons::Ok;
    return static_cast<int16_t>(
        MessageBox(icon, buttons, QString::fromStdString(body), QString::fromStdString(title)));
}

std::string GetFileErrorCode(int32_t number) {
    if (number == basic::err::FileNotFound) return "ME53";
    if (number == basic::err::PathNotFound) return "ME76";
    // The zero is a fixed prefix, not padding: 5 gives ME05 and 70 gives ME070.
    return "ME0" + std::to_string(number);
}

void ManageLogFile(const std::string& action) {
    std::string upper = action;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (upper == "OPEN") {
        // Opening a stream that is still open fails, so it is closed first and old error flags are
        // dropped.
        if (g.logFile.is_open()) g.logFile.close();
        g.logFile.clear();
        g.logFile.open(g.gsAppPath + "errlog.csv", std::ios::out | std::ios::trunc | std::ios::binary);
    } else if (upper == "CLOSE") {
        if (g.logFile.is_open()) g.logFile.close();
    }
}

void WriteLog(const std::string& name, const std::string& message) {
    if (!g.logFile.is_open()) return;
    g.logFile << name << ',' << message << "\r\n";
    // Hands each line to the system at once, so it does not wait in the stream's buffer if the
    // program ends abruptly.
    g.logFile.flush();
}

std::string ErrorText(int32_t number, const std::string& description) {
    return "Error " + std::to_string(number) + kCrLf + description;
}

void ReportError(const basic::ErrorInfo& error, const std::string& routine, const std::string& form,
                 int16_t style) {
    ShowMessage(style, ErrorText(error.number, error.description), "Warning!", form, {}, {}, routine);
}

}  // namespace frame
