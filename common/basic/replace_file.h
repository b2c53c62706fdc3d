// Writing a whole file safely: the text goes to a temporary file in the same folder, which is then
// renamed over the target, so that a failure never leaves a half-written file and an existing
// file stays as it was.
#pragma once

#include <filesystem>
#include <string>

namespace basic {

// Raises "Path not found" when the target's folder does not exist and "Path/File access error"
// for any other failure to write or rename; the temporary file never stays behind.
void ReplaceFile(const std::filesystem::path& target, const std::string& text);

}  // namespace basic
