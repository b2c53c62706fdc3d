#include "basic/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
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

// A name for a temporary file in the target's folder that no other writer, thread or process, is
// likely to pick: short, whatever the length of the target's own name.
std::filesystem::path TemporaryName(const std::filesystem::path& folder) {
    thread_local std::mt19937_64 random{std::random_device{}() ^ (static_cast<uint64_t>(::getpid()) << 32)};
    static const char digits[] = "0123456789abcdef";
    std::string name = ".~";
    for (uint64_t bits = random(), i = 0; i < 16; ++i, bits >>= 4) name += digits[bits & 15];
    return folder / (name + ".tmp");
}

// Writes all of text to fd and flushes it to the disk.
bool WriteAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

}  // namespace

void ReplaceFile(const std::filesystem::path& target, const std::string& text) {
    // An existing target must be a file the user may write: a read-only file is refused, not
    // replaced behind the user's back.  Its permissions carry over to the new file.
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && (S_ISDIR(existing.st_mode) || (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                   ::access(target.c_str(), W_OK) != 0))
        raise(err::PathFileAccess);

    // The temporary file is created exclusively, so that concurrent writers never share one and a
    // file of the user's that happens to carry the name is never touched.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = TemporaryName(folder);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) RaiseFileError(target);

    bool written = WriteAll(fd, text);
    if (written && exists) written = ::fchmod(fd, existing.st_mode & 07777) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        RaiseFileError(target);
    }
}

}  // namespace basic
