#include "rating/warning_classes.h"

namespace rating {

namespace {
// Whether any code that is not empty stands in the list.  The codes share a few first characters
// ("W" in practice): each place one of them stands in the list is found once and the codes that
// begin with it are compared there, instead of the whole list searched once per code.
bool ContainsAny(const std::string& list, const std::vector<std::string>& codes) {
    std::string firsts;
    for (const std::string& code : codes)
        if (!code.empty() && firsts.find(code[0]) == std::string::npos) firsts += code[0];
    for (const char first : firsts)
        for (size_t at = list.find(first); at != std::string::npos; at = list.find(first, at + 1))
            for (const std::string& code : codes)
                if (!code.empty() && code[0] == first && list.compare(at, code.size(), code) == 0)
                    return true;
    return false;
}
}  // namespace

int16_t ClassifyWarningCode(int32_t lngErr, const std::string& sWarningList,
                            const std::vector<std::string>& stopCodes,
                            const std::vector<std::string>& customerCodes) {
    if (lngErr != 0) return ContainsAny(sWarningList, stopCodes) ? status::kStop : status::kBlocked;
    return ContainsAny(sWarningList, customerCodes) ? status::kCustomer : status::kClean;
}

}  // namespace rating
