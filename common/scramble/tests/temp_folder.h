// A fresh folder per test under the system's temporary folder, removed at the end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace scramble::test {

// Owns one folder on disk for as long as the object lives. Create it inside a running test, since
// the folder name includes the name of the current one.
class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The random number keeps apart several folders made by the same test, as in loops over
        // cases.
        path_ = std::filesystem::temp_directory_path() /
                (std::string("scramble_") + info->name() + "_" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Binary mode keeps CR LF as stored. A file that cannot be opened gives empty text, not an error.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace scramble::test
