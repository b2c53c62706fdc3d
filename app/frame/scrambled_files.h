// The program's routines on the scrambled data files and its settings file data/arvento.cfg.
#pragma once

#include <string>
#include <vector>

#include "basic/run_error.h"
#include "scramble/program_settings.h"

namespace frame {

// The settings file of the program folder; the error of reading it (53 when it is missing).
basic::ErrorInfo LoadProgramSettings(scramble::ProgramSettings& settings);

// Stream scheme, silent: the lines and an empty code text, or the file error code ("ME53" ...).
void ReadScrambledFile(const std::string& path, const std::string& seedKey, const std::string& rangeKey,
                       std::vector<std::string>& lines, std::string& errorCode);

// Shift scheme with its messages: a failure shows style 1, "Error <n>", the description, title
// "Warning!", routine "ReadCrptDataFile" / "WriteCrptDataFile", and sets the flag.  The writer
// leaves the flag untouched after a success and keeps the old file after a failure.
void ReadCrptDataFile(const std::string& path, std::vector<std::string>& lines, bool& failed);
void WriteCrptDataFile(const std::string& path, const std::vector<std::string>& lines, bool& failed);

}  // namespace frame
