// Files as the tests read and write them, without Qt: a file's bytes, and the lines of a text the
// program writes with CR LF line ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace frametest {

// A file's bytes as stored ("" when it cannot be read), and a file written with these bytes.
inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The lines of a text, each ended by CR LF; `rest` (when given) receives what follows the last
// CR LF ("" when every line ends with one).
inline std::vector<std::string> CrLfLines(const std::string& text, std::string* rest = nullptr) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (rest) *rest = text.substr(start);
    return lines;
}

}  // namespace frametest
