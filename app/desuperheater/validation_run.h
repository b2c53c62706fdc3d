// The validation run of the desuperheater rating: every measured test of the tests file rated
// with MakeRatingDesuperheater on the geometry of its model from the models file, one CSV line
// per test with the measured values, the calculated ones and the deviations of the calculated
// secondary-fluid flow, refrigerant mass flow and refrigerant pressure drop from the measured ones.
//
// Models file: three header lines, then one model a line: its name, then the values of input
// slots 1 to 100.  Tests file: one header line, then one test a line (19 fields, see
// ValidationColumns).  Numbers in both with "." as decimal separator; the result file is written
// the same way, its numbers in the print form (a blank before a number that is not negative and
// one after every number), each line ended by CR LF.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "rating/notice.h"

namespace desuperheater {

inline constexpr const char* kValidationModelsFile = "DesupDatiModelli_test.csv";
inline constexpr const char* kValidationTestsFile = "DesupPrestazioni_test.csv";

// The 38 column names of the result file, in order.
const std::vector<std::string>& ValidationColumns();

// The row whose name equals the model name, letter case aside; -1 when no row has it.
int FindModelRow(const std::string& model, const std::vector<std::vector<std::string>>& models);

// The print form of a number: " 35 ", "-0.5 ".
std::string PrintForm(float x);
std::string PrintForm(double x);

// One result line (without its line end) of a rated test.  A measured value of 0 under a
// deviation raises Division by zero, a deviation beyond the range of a Single Overflow.  A slot
// the rating left unset is written as the unset value, and so is its deviation.
std::string ValidationLine(const std::vector<std::string>& test, const std::vector<float>& sngOUT,
                           int32_t lngErr, const std::string& sErrMsg);
// The line of a test the run could not rate: the measured values, no calculated ones, the reason.
// Both lines hold a message on one line, its line breaks turned into blanks.
std::string UnratedValidationLine(const std::vector<std::string>& test, int32_t code,
                                  const std::string& reason);

// Why the result file cannot take this name, or "" when it can.  The file goes into the folder of
// the two input files, so the name is a plain file name: not empty, no folder ("/", "\" or ".."),
// no control character, not an input file's name (in any letter case) and not too long for the
// file system.
std::string OutputNameRefusal(const std::string& outputName);

struct ValidationHooks {
    rating::NoticeSink notify;                              // the run's message boxes
    std::function<void(const std::string& text)> progress;  // "<counter> - <model>" before each rating
};

struct ValidationRunResult {
    bool completed = false;  // every test read; false when an error ended the run
    int tests = 0;           // tests handled
};

// Rates the tests of the folder's two files and writes folder/<outputName>.csv (replacing it
// whole).  A name OutputNameRefusal refuses is reported (title "Warning") before anything is read
// or written.  storedCheckValues are the desuperheater check values.  An error that ends the run
// ("Err <n>" and its description, title "Error") or a failed fluid selection (its message) keeps
// the lines written so far; a number beyond the Single range where the module takes a Single (a
// model field, a test field that goes into a slot or argument, the inlet pressure) is such an
// error (Overflow).  Each test's line holds the outputs of its own rating only.  Ends with "done!".
ValidationRunResult RunDesupValidation(const std::filesystem::path& folder, const std::string& outputName,
                                       const automation::Object& module,
                                       const std::vector<float>& storedCheckValues,
                                       const ValidationHooks& hooks);

}  // namespace desuperheater
