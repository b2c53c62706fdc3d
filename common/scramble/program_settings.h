// The program's settings file data/arvento.cfg: the keys of the scrambled data files and the
// fixed code words and addresses the program compares with or opens.  Nothing of this sits in
// source code; the build prepares the shipped scrambled files from the same file.
//
// Format: plain text, one "name = value" per line; blank lines and lines starting with "#" are
// comments; blanks around name and value are dropped; names the program does not know are
// ignored, so the file can grow.  Every name below must be present:
//
//   release_seed_key    five characters reading as a whole number in -32768..32767  (stream scheme)
//   release_range_key   one digit 1..9                                              (stream scheme)
//   rnd_seed_key        as release_seed_key, for the R&D file
//   rnd_range_key       as release_range_key, for the R&D file
//   data_shift          the shift of the data files, 1..127                         (shift scheme)
//   rnd_code_word       eight upper-case letters A..Z: line 1 of the R&D file that offers R&D mode
//   oil_heater_code_word  line 1 of data/OH.dat that enables the oil-heater applications
//   technical_information_url  the maker's technical-information web page
#pragma once

#include <filesystem>
#include <string>

#include "basic/run_error.h"

namespace scramble {

struct ProgramSettings {
    std::string releaseSeedKey;
    std::string releaseRangeKey;
    std::string rndSeedKey;
    std::string rndRangeKey;
    int dataShift = 0;
    std::string rndCodeWord;
    std::string oilHeaterCodeWord;
    std::string technicalInformationUrl;
};

// The settings file name inside the program folder.
inline constexpr char kProgramSettingsFile[] = "data/arvento.cfg";

// Reads and checks the file.  Failures: 53 missing, 75 unreadable, 5 a line that is not
// "name = value", a missing name or a value without its form (the description names it);
// settings is left unchanged after a failure.
basic::ErrorInfo ReadProgramSettings(const std::filesystem::path& path, ProgramSettings& settings);

}  // namespace scramble
