/*
 * Stores and restores text lines whose bytes are moved by a fixed shift. Reading takes the raw
 * lines from ReadTextLines, raises each byte and hands over the plain lines once a line beginning
 * with "*" turns up. Writing runs the other way: ShiftLineProblem judges each line by what the
 * reader can take, then the lowered lines and the end mark go to ReplaceWithLines together. No
 * state is kept between calls, so both sides must be given the same shift.
 */
#include "scramble/shift_scheme.h"

#include "scramble/text_lines.h"

namespace scramble {

namespace {

bool IsValidShift(int shift) {
    return shift >= 1 && shift <= 127;
}

basic::ErrorInfo Failure(int32_t number, std::string description = {}) {
    if (description.empty()) description = basic::errorDescription(number);
    return {number, std::move(description)};
}

// Expects a line that ShiftLineProblem has passed: with shift 7, a code of 3 would wrap to 252,
// which the reader refuses.
std::string Lowered(const std::string& line, int shift) {
    std::string out = line;
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) - shift);
    return out;
}

}  // namespace

basic::ErrorInfo ReadShiftFile(const std::filesystem::path& path, int shift,
                               std::vector<std::string>& lines) {
    lines.clear();
    if (!IsValidShift(shift))
        return Failure(basic::err::InvalidCall, "The shift of the data files is not valid");
    std::vector<std::string> stored;
    if (basic::ErrorInfo failure = ReadTextLines(path, stored); failure.number != 0) return failure;

    // Gathered apart from the caller's list, which stays empty unless the end mark is reached.
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const std::string& line = stored[i];
        const std::string where = " (line " + std::to_string(i + 1) + ")";
        // This also guards the front() call below, which needs at least one byte.
        if (line.empty()) return Failure(basic::err::InvalidCall, "Empty line before the end mark" + where);
        std::string text = line;
        for (char& c : text) {
            // The cast matters where char is signed, as bytes from 128 up would count as negative.
            // With shift 7, a stored 248 gives 255 and passes; 249 gives 256 and is refused.
            const unsigned code = static_cast<unsigned char>(c) + static_cast<unsigned>(shift);
            if (code > 255) return Failure(basic::err::InvalidCall, "Character out of range" + where);
            c = static_cast<char>(code);
        }
        if (text.front() == '*') {
            if (plain.empty())
                return Failure(basic::err::Subscript, "The file holds no lines before its end mark");
            lines = std::move(plain);
            return {};
        }
        plain.push_back(std::move(text));
    }
    // The lines ran out without an end mark, which includes a file of no bytes.
    return Failure(basic::err::InputPastEnd);
}

std::string ShiftLineProblem(const std::string& line, int shift) {
    if (line.empty()) return "it is empty";
    if (line.front() == '*') return "it begins with \"*\"";
    if (HoldsLineBreak(line)) return "it holds a line break";
    for (char c : line) {
        const int code = static_cast<unsigned char>(c) - shift;
        // With shift 7, codes 0 to 6 fall below zero, 17 lands on LF and 20 on CR.
        if (code < 0 || code == '\r' || code == '\n') return "it holds a character that cannot be stored";
    }
    return {};
}

basic::ErrorInfo WriteShiftFile(const std::filesystem::path& path, int shift,
                                const std::vector<std::string>& lines) {
    if (!IsValidShift(shift))
        return Failure(basic::err::InvalidCall, "The shift of the data files is not valid");
    if (lines.empty()) return Failure(basic::err::InvalidCall, "There are no lines to write");
    std::vector<std::string> stored;
    stored.reserve(lines.size() + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The whole list is checked before anything is written, so a refused line leaves the file
        // on disk untouched.
        if (std::string problem = ShiftLineProblem(lines[i], shift); !problem.empty())
            return Failure(basic::err::InvalidCall,
                           "Line " + std::to_string(i + 1) + " cannot be written: " + problem);
        stored.push_back(Lowered(lines[i], shift));
    }
    stored.push_back(Lowered(kShiftTerminator, shift));
    return ReplaceWithLines(path, stored);
}

}  // namespace scramble
