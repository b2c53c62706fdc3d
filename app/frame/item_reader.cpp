/*
 * Reads a text file as a run of items separated by commas or line ends. ItemReader holds the whole
 * text and a position: readText takes one item and moves past its separator, and the number
 * readers convert what it returns. The two ParseFile functions serve single fields instead and
 * accept a decimal comma, which the item reader cannot, as a comma ends its item.
 */
#include "frame/item_reader.h"

#include <cmath>

#include "basic/parse.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "scramble/text_lines.h"

namespace frame {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// A number field with "," taken as the decimal mark as well.
std::string pointDecimals(std::string_view field) {
    std::string text(field);
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

}  // namespace

std::vector<std::string> ReadFileLines(const std::string& path) {
    std::vector<std::string> lines;
    basic::ErrorInfo e = scramble::ReadTextLines(path, lines);
    if (e.number != 0) basic::raise(e.number, e.description);
    return lines;
}

bool ParseFileNumber(std::string_view field, double& out) {
    return basic::ParseDouble(pointDecimals(field), out);
}

bool ParseFileSingle(std::string_view field, float& out) {
    return basic::ParseSingle(pointDecimals(field), out);
}

ItemReader ItemReader::fromFile(const std::string& path) {
    std::string text;
    // Each line gets a plain line feed, the last one too, so line ends still separate items.
    for (const std::string& line : ReadFileLines(path)) text += line + "\n";
    return ItemReader(std::move(text));
}

bool ItemReader::atEnd() const {
    for (size_t i = pos_; i < text_.size(); ++i)
        if (!isBlank(text_[i]) && !isLineEnd(text_[i])) return false;
    return true;
}

std::string ItemReader::readText() {
    // Skip blanks and line ends before the item.
    while (pos_ < text_.size() && (isBlank(text_[pos_]) || isLineEnd(text_[pos_]))) ++pos_;
    // Only blanks and line ends were left. Callers can test atEnd() first to avoid this error.
    if (pos_ >= text_.size()) basic::raise(62);
    std::string item;
    if (text_[pos_] == '"') {
        ++pos_;
        // Commas and line ends between quotes belong to the item: "Pump, A" is one item. Without a
        // closing quote the rest of the text is taken.
        size_t close = text_.find('"', pos_);
        if (close == std::string::npos) close = text_.size();
        item = text_.substr(pos_, close - pos_);
        pos_ = std::min(close + 1, text_.size());
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    } else {
        size_t end = pos_;
        while (end < text_.size() && text_[end] != ',' && !isLineEnd(text_[end])) ++end;
        item = text_.substr(pos_, end - pos_);
        while (!item.empty() && isBlank(item.back())) item.pop_back();
        pos_ = end;
    }
    // One separator ends the item: a comma, or a line end (CR LF counts once).
    if (pos_ < text_.size()) {
        if (text_[pos_] == ',') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        } else if (text_[pos_] == '\n') {
            ++pos_;
        }
    }
    return item;
}

double ItemReader::readNumber() {
    std::string item = readText();
    // An empty item counts as zero: "1,,3" reads as 1, 0, 3. An empty line gives no item, since
    // readText skips it.
    if (item.empty()) return 0;
    double v = 0;
    if (!basic::ParseDouble(item, v)) basic::raise(basic::err::TypeMismatch);
    return v;
}

float ItemReader::readSingle() {
    const double v = readNumber();
    // Checked before the cast, because converting a double outside the range of float is
    // undefined.
    if (!basic::FitsSingle(v)) basic::raise(basic::err::TypeMismatch);
    return static_cast<float>(v);
}

int16_t ItemReader::readInteger() {
    return basic::CInt(readNumber());
}

}  // namespace frame
