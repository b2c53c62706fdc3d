// Reading plain-text data files as the program stores them.
//
// ItemReader: a stream of items separated by commas or line ends alike; an item may be a text in
// double quotes (which may hold commas); blanks around an item are dropped; numbers use "." as
// decimal separator whatever the locale.  Reading past the last item raises error 62.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frame {

class ItemReader {
  public:
    explicit ItemReader(std::string text) : text_(std::move(text)) {}
    // The whole file; raises 53 when it does not exist, 75 when it cannot be read.
    static ItemReader fromFile(const std::string& path);

    // True when nothing but blanks and line ends is left.
    bool atEnd() const;
    std::string readText();
    // An empty item reads 0; a text that is no number raises type mismatch 13.
    double readNumber();
    // A number a Single holds; an empty item reads 0; a text that is no number or a value
    // beyond the Single range raises type mismatch 13.
    float readSingle();
    // A whole number, taken to the nearest integer (halves to even); raises 6 beyond 16 bits.
    int16_t readInteger();

  private:
    std::string text_;
    size_t pos_ = 0;
};

// The lines of a text file (CR LF or LF ended); raises 53 when it does not exist, 75 when it
// cannot be read.
std::vector<std::string> ReadFileLines(const std::string& path);

// A number field of a data file: "." (or the other separator) as decimal mark, blanks around it
// allowed.  False for anything that is no number.
bool ParseFileNumber(std::string_view field, double& out);
// The same for a value a Single holds: false as well beyond the Single range.
bool ParseFileSingle(std::string_view field, float& out);

}  // namespace frame
