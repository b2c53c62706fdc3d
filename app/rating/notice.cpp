#include "rating/notice.h"

namespace rating {

std::string ErrorText(int32_t number, const std::string& description) {
    return "Error " + std::to_string(number) + "\r\n" + description;
}

}  // namespace rating
