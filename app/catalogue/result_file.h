// The result file of both catalogue windows, a comma-separated text for a spreadsheet: the
// program's title line, the input file's nine header lines as they were read, one data line per
// rated model, an empty line and the window's trailer lines (the tolerances and what else the
// window adds).  UTF-8, CR LF after every line, no byte-order mark and no heading line.  Fields
// are joined by "," and never quoted: a text holding "," or a line break goes in as it is.
// Numbers always use "." whatever the locale: the general text of a 32-bit float (-1E+35 for the
// unset marker) or a digit pattern ("0.00", "0.00#").
// The file is written whole to a temporary name and renamed over the target, so that a failure
// keeps an earlier file of that name whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "frame/types.h"

namespace catalogue {

// One data line built column by column.
class ResultLine {
  public:
    ResultLine& text(const std::string& s);
    // The general number text of a 32-bit float.
    ResultLine& general(float x);
    // A value in a digit pattern, formed in 64 bits so that a product of an unset slot
    // (-1E35 x 3600) is written like any other number.
    ResultLine& pattern(double x, std::string_view digits);
    ResultLine& integer(int32_t x);
    // An empty column, then every warning text of the record (at least one, perhaps empty).
    ResultLine& warnings(const std::vector<std::string>& sWarnings);

    const std::string& str() const { return line_; }

  private:
    void add(std::string_view field);
    std::string line_;
    bool first_ = true;
};

struct ResultFileContent {
    std::string title;                     // TitleLine
    std::vector<std::string> headerLines;  // the input's header lines 0 to 8
    std::vector<std::string> dataLines;
    std::vector<std::string> trailer;  // after the empty line
};

// "<name> <version> - <date>".
std::string TitleLine(const frame::tPgmInfo& info);
// The tolerance lines of the trailer, with the box texts as they stand.
std::vector<std::string> ToleranceLines(const std::string& tolQ, const std::string& tolDP);

// The text of the file, every line ended by CR LF.
std::string ResultFileText(const ResultFileContent& content);
// Writes the file (raises the file errors of basic::ReplaceFile; an earlier file stays whole).
void WriteResultFile(const std::filesystem::path& path, const ResultFileContent& content);

// Value / divisor in 64 bits when the divisor is not zero, else -999 (the value left open).
double QuotientOrOpen(double value, double divisor);

}  // namespace catalogue
