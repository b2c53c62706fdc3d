// The shift scheme of the data files (fluid lists, check values, the oil-heater switch): every
// byte of a line is stored lowered by a fixed shift and read back raised by it; line ends are
// stored plain (CR LF); the last line is the terminator "*,*", stored shifted like the others.
// A reader stops at the first line whose first byte unshifts to "*".
//
// This is a silent core: it shows nothing and returns its failure as error number and
// description (number 0 on success).  The program's own reader and writer, with their messages,
// sit on top of it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "basic/run_error.h"

namespace scramble {

inline constexpr char kShiftTerminator[] = "*,*";

// The lines before the terminator, unshifted.  Failures, with every file closed:
//   53 the file does not exist, 75 it cannot be read,
//   62 the end of the file comes before a terminator line,
//   5  an empty line before the terminator, or a byte whose raised code passes 255,
//   9  the terminator is the first line (there are no lines to give),
//   5  a shift outside 1 to 127.
basic::ErrorInfo ReadShiftFile(const std::filesystem::path& path, int shift, std::vector<std::string>& lines);

// Why the line could not be stored so that it reads back unchanged, or an empty text when it can:
// empty, beginning with "*" (it would read as the terminator), holding CR or LF, or holding a
// byte that the shift would move below 0 or onto CR or LF.
std::string ShiftLineProblem(const std::string& line, int shift);

// Stores the lines and the terminator, each followed by CR LF, under a temporary name in the same
// folder, then renames it over path.  A line with a problem (above) is refused with error 5,
// its number in the description, and the old file stays as it was; so are an empty list of lines
// (it would not read back), a shift outside 1 to 127 and a failure to write (75, or 76 for a
// missing folder).
basic::ErrorInfo WriteShiftFile(const std::filesystem::path& path, int shift,
                                const std::vector<std::string>& lines);

}  // namespace scramble
