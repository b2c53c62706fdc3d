// The catalogue input file of both catalogue windows: nine header lines (a label and its value)
// and one data line per catalogue point, fields split at every ",".  The file is checked whole
// before anything of it is used, so that a refused file leaves nothing half-read behind:
//  - CR LF or LF line ends (any CRs before the LF go); a CR inside a line is refused; a UTF-8
//    byte-order mark is dropped; blanks around a field go;
//  - at least nine header lines and one data line; blank lines may follow the last data line,
//    never stand between two data lines;
//  - every data line holds the layout's fields (empty fields after them may follow, as a
//    spreadsheet writes them); more non-empty fields mean a decimal comma or a shifted column;
//  - every number field (all but field 0 and the layout's unread fields) is a number written
//    with "." that fits a 32-bit float; -999 is a number like any other (not given);
//  - the header lines the layout names as numbers hold a number in field 1.
// A refusal names the line and the field as an editor and a spreadsheet count them (from 1).
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

inline constexpr size_t kHeaderLines = 9;
// The value that marks a catalogue number as not given.
inline constexpr float kNotGiven = -999.0f;

// What a window's data lines hold.
struct InputLayout {
    size_t dataFields = 0;                   // fields of a data line (model and numbers)
    std::vector<size_t> unreadFields;        // data fields kept as text and not checked
    std::vector<size_t> numericHeaderLines;  // header lines whose value must be a number
};

// One catalogue point: field 0 (a model designation, or any numeric text for every model of the
// series) and the numbers of the other fields as 32-bit floats (element 0 and unread fields 0).
struct DataLine {
    size_t fileLine = 0;  // index of the line in the file (9 for the first data line)
    std::string model;
    bool everyModel = false;  // field 0 is numeric text
    std::vector<float> values;
    std::vector<std::string> fields;  // the fields as read, blanks dropped

    float value(size_t field) const { return values.at(field); }
};

struct CatalogueInput {
    std::filesystem::path path;
    std::vector<std::string> lines;                // every line up to the last data line, line ends dropped
    std::array<std::string, kHeaderLines> header;  // field 1 of each header line ("" when missing)
    std::vector<DataLine> data;

    bool empty() const { return data.empty(); }
    // Field 1 of a numeric header line as a 32-bit float (0 when the line has no value).
    float headerNumber(size_t line) const;
};

struct InputVerdict {
    bool ok = false;
    std::string message;  // why the file was refused
    CatalogueInput input;
};

// Checks and reads the text of a catalogue file.
InputVerdict ParseInputText(std::string_view text, const InputLayout& layout);
// Reads and checks the file; a file that cannot be read is refused with the system's reason.
InputVerdict ReadInputFile(const std::filesystem::path& path, const InputLayout& layout);

// The fields of a line split at every ",", blanks (space, tab) around each dropped.
std::vector<std::string> SplitFields(std::string_view line);

// The result file of an input file: its name with the last "_IN" (any letter case) replaced by
// "_OUT", in the same folder; a folder's "_IN" stays.  Empty when the name holds no "_IN".
std::filesystem::path OutputPathFor(const std::filesystem::path& input);

// Why the result file cannot be written to `output` for the input `input`: empty text, a folder
// that does not exist, or the input file itself.  Empty when the path can be used.
std::string OutputPathProblem(const std::string& output, const std::filesystem::path& input);

}  // namespace catalogue
