#include "rating/warning_classes.h"

namespace rating {

namespace {
bool ContainsAny(const std::string& list, const std::vector<std::string>& codes) {
    for (const std::string& code : codes)
        if (!code.empty() && list.find(code) != std::string::npos) return true;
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
