/*
 * Turns the text of a catalogue file into a checked CatalogueInput, and derives and checks the
 * path of the result file. ReadInputFile loads the bytes and hands them to ParseInputText, which
 * cuts them into lines, drops the blank tail, and then checks the header lines before the data
 * lines. The first fault ends the parse with a fresh verdict from Refuse, so what was filled in up
 * to then is dropped with the local verdict. Lines and fields are counted from 0 inside and turned
 * to counting from 1 only in messages.
 */
#include "catalogue/input_file.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "basic/parse.h"
#include "basic/run_error.h"

namespace catalogue {

namespace {

constexpr std::string_view kRefused = "The input file cannot be used:\r\n";
constexpr size_t kShownFieldLength = 40;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A field as the message quotes it: control characters shown as "?", long texts cut.
std::string Shown(std::string_view field) {
    std::string s;
    // Without the cast, a plain char that is signed would make each byte of a UTF-8 letter
    // negative, hence below 32, and show it as "?".
    for (char c : field.substr(0, kShownFieldLength))
        s += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
    if (field.size() > kShownFieldLength) s += "...";
    return "\"" + s + "\"";
}

std::string Where(size_t line, size_t field) {
    return "line " + std::to_string(line + 1) + ", field " + std::to_string(field + 1);
}

// A number written with "." that a 32-bit float holds.
bool ParseNumber(std::string_view text, float& value) {
    double d = 0;
    // The comparison is negated so that a NaN, for which it is false, is refused together with
    // numbers too large for the narrowing below, such as 1e39. On refusal the caller's value stays
    // untouched.
    if (!basic::ParseDouble(text, d) || !(std::fabs(d) <= FLT_MAX)) return false;
    value = static_cast<float>(d);
    return true;
}

// Expects fields from SplitFields, already trimmed, so a line of blanks and commas such as " , ,"
// counts as blank too.
bool AllBlank(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
}

InputVerdict Refuse(std::string reason) {
    InputVerdict v;
    v.message = std::string(kRefused) + reason;
    return v;
}

}  // namespace

// Text that is no number also gives 0, so only the lines named in the layout's numericHeaderLines
// are sure to give a value that was read. A line index of 9 or more makes at() throw.
float CatalogueInput::headerNumber(size_t line) const {
    float value = 0;
    return ParseNumber(header.at(line), value) ? value : 0.0f;
}

// Returns one field more than there are commas: "a,,b" gives "a", "" and "b", and an empty line
// gives one empty field. Callers may therefore read element 0 without a check.
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        fields.emplace_back(
            Trim(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

InputVerdict ParseInputText(std::string_view text, const InputLayout& layout) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first header line and travel with it into
    // the result file.
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    std::vector<std::string> lines;
    // The test is <= so that text after the last LF still becomes a line, even an empty one; "a\n"
    // gives "a" and "". The tail loop below drops such an empty line when it follows the headers.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Every CR before the line end goes (CR CR LF as some converters write it), so that no
        // line, and no header line copied into the result file, keeps one.
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    if (lines.size() < kHeaderLines)
        return Refuse("it holds fewer than the 9 header lines; they and at least one data line are needed.");
    // Number of lines in use. The loop stops at the header count, so blank header lines stay and
    // keep their positions.
    size_t last = lines.size();
    while (last > kHeaderLines && AllBlank(SplitFields(lines[last - 1]))) --last;
    if (last == kHeaderLines) return Refuse("it holds no data line after the 9 header lines.");

    // A CR left inside a line would split it in the result file, which copies the header lines.
    for (size_t k = 0; k < last; ++k)
        if (lines[k].find('\r') != std::string::npos)
            return Refuse("line " + std::to_string(k + 1) +
                          " holds a carriage return inside it: the line ends must be CR LF or LF.");

    InputVerdict v;
    CatalogueInput& in = v.input;
    for (size_t k = 0; k < kHeaderLines; ++k) {
        const std::vector<std::string> fields = SplitFields(lines[k]);
        // A header line without a comma has no value and is stored as ""; fields after the second
        // survive only in the copied lines.
        in.header[k] = fields.size() > 1 ? fields[1] : std::string();
    }
    for (size_t k : layout.numericHeaderLines) {
        float value = 0;
        if (!ParseNumber(in.header.at(k), value))
            return Refuse(Where(k, 1) + " (" + Shown(in.header[k]) + ") is not a number.");
    }
    auto unread = [&](size_t field) {
        return std::find(layout.unreadFields.begin(), layout.unreadFields.end(), field) !=
               layout.unreadFields.end();
    };
    for (size_t k = kHeaderLines; k < last; ++k) {
        DataLine d;
        d.fileLine = k;
        d.fields = SplitFields(lines[k]);
        // Blank lines at the end are already cut off, so a blank line met here has a data line
        // somewhere below it.
        if (AllBlank(d.fields))
            return Refuse("line " + std::to_string(k + 1) + " is blank between data lines.");
        if (d.fields.size() < layout.dataFields)
            return Refuse("line " + std::to_string(k + 1) + " holds " + std::to_string(d.fields.size()) +
                          " fields; " + std::to_string(layout.dataFields) + " are needed.");
        // With 16 fields, a number written "0,45" moves the rest one place right and makes 17
        // fields; if the last of them holds text, it is refused as field 17, although the comma
        // stands further left.
        for (size_t f = layout.dataFields; f < d.fields.size(); ++f)
            if (!d.fields[f].empty())
                return Refuse(Where(k, f) + " (" + Shown(d.fields[f]) + ") is one more than the " +
                              std::to_string(layout.dataFields) +
                              " fields of a data line: numbers must be written with \".\".");
        // Only empty extra fields are left here; cutting them gives fields and values the same
        // length and the same column index.
        d.fields.resize(layout.dataFields);
        d.model = d.fields[0];
        if (d.model.empty()) return Refuse(Where(k, 0) + " holds no model.");
        double number = 0;
        // Only whether the text parses matters; the number itself is not used.
        d.everyModel = basic::ParseDouble(d.model, number);
        d.values.assign(layout.dataFields, 0.0f);
        for (size_t f = 1; f < layout.dataFields; ++f) {
            if (unread(f)) continue;
            if (!ParseNumber(d.fields[f], d.values[f]))
                return Refuse(Where(k, f) + " (" + Shown(d.fields[f]) + ") is not a number.");
        }
        in.data.push_back(std::move(d));
    }
    // Done after the loop, which still reads the lines by index, and before the move that empties
    // the local list.
    lines.resize(last);
    in.lines = std::move(lines);
    // Set last, so that ok is true only when every check has passed.
    v.ok = true;
    return v;
}

InputVerdict ReadInputFile(const std::filesystem::path& path, const InputLayout& layout) {
    std::error_code ec;
    // Asked separately because on Linux a folder can be opened as a stream and would fail only
    // when read.
    const bool folder = std::filesystem::is_directory(path, ec);
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // An empty file does not fail here; its empty text reaches ParseInputText and is refused there
    // for lacking header lines.
    if (!folder && file) text << file.rdbuf();
    if (folder || !file || file.bad()) {
        // errno must still be the one the failed open left, so put no other system call in
        // between. Reasons other than a missing file or denied access share the general path
        // error.
        const int32_t number = folder            ? basic::err::PathFileAccess
                               : errno == ENOENT ? basic::err::FileNotFound
                               : errno == EACCES ? basic::err::PermissionDenied
                                                 : basic::err::PathFileAccess;
        InputVerdict v;
        v.message = "Error " + std::to_string(number) + "\r\n" + basic::errorDescription(number) + ": " +
                    path.string();
        return v;
    }
    InputVerdict v = ParseInputText(text.str(), layout);
    // Set for a refused text as well, after the parse, because ParseInputText returns a whole new
    // verdict.
    v.input.path = path;
    return v;
}

std::filesystem::path OutputPathFor(const std::filesystem::path& input) {
    std::string name = input.filename().string();
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The search runs on the lowered copy and the replacement on the original; lowering byte by
    // byte keeps the length, so the position fits both. "Pump_in_IN.csv" is found at 7 and becomes
    // "Pump_in_OUT.csv".
    const size_t at = lower.rfind("_in");
    if (at == std::string::npos) return {};
    name.replace(at, 3, "_OUT");
    return input.parent_path() / name;
}

std::string OutputPathProblem(const std::string& output, const std::filesystem::path& input) {
    if (Trim(output).empty()) return "No result file is given: type its path in the Output file box.";
    const std::filesystem::path out(output);
    std::error_code ec;
    // A bare file name has no parent path and is checked against the current folder.
    const std::filesystem::path folder = out.has_parent_path() ? out.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, ec))
        return "The folder of the result file does not exist:\r\n" + folder.string();
    if (std::filesystem::is_directory(out, ec)) return "The result file is a folder:\r\n" + output;
    // Resolves links and ".." so that two spellings of one file compare equal; the weak form also
    // accepts a result file that does not exist yet.
    const auto a = std::filesystem::weakly_canonical(out, ec);
    // A second code is needed because a successful second call would clear the error of the first.
    std::error_code ec2;
    const auto b = std::filesystem::weakly_canonical(input, ec2);
    if (!ec && !ec2 && a == b) return "The result file must not be the input file:\r\n" + output;
    return {};
}

}  // namespace catalogue
