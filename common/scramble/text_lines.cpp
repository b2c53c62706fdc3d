/*
 * Turns files into lines and lines into files for the schemes built on top, and holds small text
 * helpers. Reading loads the whole file before splitting it; writing joins all lines first and
 * passes them on in one call. Failures come back as number and description, including those that
 * the replace step throws.
 */
#include "scramble/text_lines.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "basic/replace_file.h"

namespace scramble {

basic::ErrorInfo ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    lines.clear();
    std::error_code ec;
    // A folder under this name fails the test as well; exists then tells it, as an access error,
    // from a missing file.
    if (!std::filesystem::is_regular_file(path, ec)) {
        const int32_t number =
            std::filesystem::exists(path, ec) ? basic::err::PathFileAccess : basic::err::FileNotFound;
        return {number, basic::errorDescription(number)};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return {basic::err::PathFileAccess, basic::errorDescription(basic::err::PathFileAccess)};
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {basic::err::PathFileAccess, basic::errorDescription(basic::err::PathFileAccess)};

    std::size_t start = 0;
    // "a\r\nb" gives "a" and "b", "a\n" gives just "a", a lone "\n" gives one empty line, and an
    // empty file gives none.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos) end = text.size();
        std::size_t stop = end;
        // Only one CR belongs to the line end: "a\r\r\n" yields "a" with a CR still attached.
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text, start, stop - start);
        start = next;
    }
    return {};
}

basic::ErrorInfo ReplaceWithLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).append("\r\n");
    try {
        basic::ReplaceFile(path, text);
    } catch (const basic::RunError& e) {
        return {e.number(), e.description()};
    }
    return {};
}

std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Neighbouring separators give empty parts: "a,,b" split at "," becomes "a", "" and "b". Empty
    // text gives one empty part.
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // The second search cannot fail, since a non-blank was found above. For " ab " the positions
    // are 1 and 2, so the length is 2.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool HoldsLineBreak(const std::string& line) {
    return line.find_first_of("\r\n") != std::string::npos;
}

}  // namespace scramble
