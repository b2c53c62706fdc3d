// Reading a text file as lines, the one way every reader of the scrambled and settings files
// does it: lines end with CR LF or with LF alone, the line end is not part of the line, and a last
// line without a line end still counts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "basic/run_error.h"

namespace scramble {

// The lines of the file.  Fails with "File not found" (53) when the file does not exist and
// "Path/File access error" (75) when it cannot be read; number 0 on success.
basic::ErrorInfo ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines);

// Writes the lines, each followed by CR LF as the scrambled files are stored, under a temporary
// name and renames it over path; 75 or 76 (missing folder) on failure, the old file kept.
basic::ErrorInfo ReplaceWithLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// The text split at every separator: n separators give n + 1 parts.
std::vector<std::string> SplitText(const std::string& text, char separator);

// The text without blanks (spaces and tabs) at either end.
std::string TrimBlanks(const std::string& text);

// True when the line holds a carriage return or a line feed, which a line-by-line reader would
// split or drop.
bool HoldsLineBreak(const std::string& line);

}  // namespace scramble
