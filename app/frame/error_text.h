// The text of the error-handler convention: "Error <number>", a line break (CR LF) and the
// description, as every error box and module-status box writes it.
#pragma once

#include <cstdint>
#include <string>

namespace frame {

std::string ErrorText(int32_t number, const std::string& description);

}  // namespace frame
