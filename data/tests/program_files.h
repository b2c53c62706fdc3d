// Test helpers: the laid-out program folder, its settings and the item syntax of the plain
// settings files (items separated by commas or line breaks, an item may be in double quotes).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scramble/program_settings.h"
#include "scramble/shift_scheme.h"
#include "scramble/text_lines.h"

namespace runtime_test {

inline std::filesystem::path ProgramFile(const std::string& relative) {
    return std::filesystem::path(PROGRAM_DIR) / relative;
}

inline std::filesystem::path SourceFile(const std::string& relative) {
    return std::filesystem::path(DATA_SOURCE_DIR) / relative;
}

inline scramble::ProgramSettings Settings() {
    scramble::ProgramSettings settings;
    const basic::ErrorInfo e = scramble::ReadProgramSettings(ProgramFile("data/arvento.cfg"), settings);
    EXPECT_EQ(e.number, 0) << e.description;
    return settings;
}

inline std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    const basic::ErrorInfo e = scramble::ReadTextLines(path, lines);
    EXPECT_EQ(e.number, 0) << path << ": " << e.description;
    return lines;
}

// The plain lines of a shipped shift-scrambled file, read as the program reads it.
inline std::vector<std::string> ShiftFileLines(const std::string& relative) {
    std::vector<std::string> lines;
    const basic::ErrorInfo e = scramble::ReadShiftFile(ProgramFile(relative), Settings().dataShift, lines);
    EXPECT_EQ(e.number, 0) << relative << ": " << e.description;
    return lines;
}

inline std::vector<std::string> SplitAt(const std::string& text, char separator) {
    return scramble::SplitText(text, separator);
}

// The items of a file read as a stream: separated by commas or line ends; blanks around an
// unquoted item dropped; a quoted item keeps its commas and loses its quotes.
inline std::vector<std::string> Items(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> items;
    std::size_t i = 0;
    const auto atEnd = [&] { return i >= text.size(); };
    while (!atEnd()) {
        while (!atEnd() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::string item;
        if (!atEnd() && text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            item = text.substr(i + 1, close - i - 1);
            i = close == std::string::npos ? text.size() : close + 1;
            while (!atEnd() && text[i] != ',' && text[i] != '\n') ++i;
        } else {
            while (!atEnd() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') item += text[i++];
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
            while (!atEnd() && text[i] == '\r') ++i;
        }
        items.push_back(item);
        if (atEnd()) break;
        ++i;  // the separator
        if (text[i - 1] == '\n' && atEnd()) break;
    }
    return items;
}

}  // namespace runtime_test
