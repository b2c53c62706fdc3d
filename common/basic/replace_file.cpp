#include "basic/replace_file.h"

#include <fstream>
#include <system_error>

#include "basic/run_error.h"

namespace basic {

namespace {

// The error a failed open or write stands for: a missing folder is "Path not found", anything
// else "Path/File access error".
[[noreturn]] void RaiseFileError(const std::filesystem::path& target) {
    std::error_code ec;
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) raise(err::PathNotFound);
    raise(err::PathFileAccess);
}

}  // namespace

void ReplaceFile(const std::filesystem::path& target, const std::string& text) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) RaiseFileError(target);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            RaiseFileError(target);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        RaiseFileError(target);
    }
}

}  // namespace basic
