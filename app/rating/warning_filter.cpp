/*
 * Settles whether one warning is shown by asking the status and mode first, and only then
 * searching its text for the codes of the two lists.
 */
#include "rating/warning_filter.h"

#include <QString>

namespace rating {

namespace {
bool ContainsCode(const std::string& text, const std::string& code) {
    // QString finds an empty text in any other, so an empty code would show every warning.
    return !code.empty() &&
           QString::fromStdString(text).contains(QString::fromStdString(code), Qt::CaseInsensitive);
}
}  // namespace

bool IsWarningShown(const std::string& warning, int16_t status, bool rndMode,
                    const std::vector<std::string>& customerCodes,
                    const std::vector<std::string>& extraCodes) {
    if (status > 0 || rndMode) return true;
    for (const std::string& code : customerCodes)
        if (ContainsCode(warning, code)) return true;
    for (const std::string& code : extraCodes)
        if (ContainsCode(warning, code)) return true;
    return false;
}

}  // namespace rating
