// The program stamp at the head of a job file: name/version/date of the program that wrote it,
// accepted when the name is this program's and the version and the date each stand in
// data/version.dat (lines version;date).
#pragma once

#include <string>

namespace frame {

// True when the job file is not accepted.  A failure of the check (no data/version.dat, a line
// without ";", a stamp of fewer than three fields) shows its box (routine "BadImportedFile") and
// answers False, so the import goes on.
bool BadImportedFile(const std::string& stamp);

}  // namespace frame
