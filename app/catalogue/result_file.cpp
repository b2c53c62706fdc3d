/*
 * Builds the comma-separated text of a catalogue result and puts it on disk. A ResultLine forms
 * one data line from chained calls, so the order of the calls is the order of the columns.
 * WriteResultFile forms the whole text in memory first and then hands it to basic::ReplaceFile in
 * one piece.
 */
#include "catalogue/result_file.h"

#include "basic/format_shown.h"
#include "basic/number_text.h"
#include "basic/replace_file.h"

namespace catalogue {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}

void ResultLine::add(std::string_view field) {
    // The flag, not an empty line_, decides on the comma, because the first field may itself be
    // empty: "" then "a" must give ",a".
    if (!first_) line_ += ',';
    first_ = false;
    line_ += field;
}

ResultLine& ResultLine::text(const std::string& s) {
    add(s);
    return *this;
}

ResultLine& ResultLine::general(float x) {
    add(basic::SingleText(x));
    return *this;
}

ResultLine& ResultLine::pattern(double x, std::string_view digits) {
    add(basic::FormatShown(x, digits));
    return *this;
}

ResultLine& ResultLine::integer(int32_t x) {
    add(std::to_string(x));
    return *this;
}

ResultLine& ResultLine::warnings(const std::vector<std::string>& sWarnings) {
    add("");
    // Keeps the column count at two or more: after "a", no warnings give "a,,", and one warning
    // "x" gives "a,,x".
    if (sWarnings.empty()) add("");
    for (const std::string& w : sWarnings) add(w);
    return *this;
}

std::string TitleLine(const frame::tPgmInfo& info) {
    return info.sPgmName + " " + info.sPgmVersion + " - " + info.sPgmDate;
}

std::vector<std::string> ToleranceLines(const std::string& tolQ, const std::string& tolDP) {
    return {"Tolerance on capacity (%) = " + tolQ, "Tolerance on brine DP (%) = " + tolDP};
}

std::string ResultFileText(const ResultFileContent& content) {
    std::string text;
    auto line = [&](const std::string& s) {
        text += s;
        text += kLineEnd;
    };
    line(content.title);
    for (const std::string& h : content.headerLines) line(h);
    for (const std::string& d : content.dataLines) line(d);
    line({});
    for (const std::string& t : content.trailer) line(t);
    return text;
}

void WriteResultFile(const std::filesystem::path& path, const ResultFileContent& content) {
    basic::ReplaceFile(path, ResultFileText(content));
}

double QuotientOrOpen(double value, double divisor) {
    return divisor == 0 ? -999.0 : value / divisor;
}

}  // namespace catalogue
