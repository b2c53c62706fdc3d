// Writing a whole file safely: the text goes to a temporary file in the same folder, which is then
// renamed over the target, so that a failure never leaves a half-written file and an existing
// file stays as it was.
#pragma once

#include <filesystem>
#include <string>

namespace basic {

// The temporary file has a unique name of its own, created exclusively, so that writers racing for
// one target each replace it whole, the last rename winning.  A read-only target (or a folder)
// raises "Path/File access error" and stays as it is.  Raises "Path not found" when the target's
// folder does not exist and "Path/File access error" for any other failure to write or rename;
// the temporary file never stays behind.
void ReplaceFile(const std::filesystem::path& target, const std::string& text);

}  // namespace basic
