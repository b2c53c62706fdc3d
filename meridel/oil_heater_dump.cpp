// The internal results file of the oil-heater rating: every slot of sngOUT beside the same slot of
// sngIN, for looking at a rating in a spreadsheet.  Nothing in the system reads it back.
#include <string>

#include "basic/number_text.h"
#include "basic/replace_file.h"
#include "calc/library_binding.h"
#include "calc/status.h"
#include "oil_heater_rating.h"

namespace meridel {

namespace {

// The file, in the folder of the module file.
constexpr const char* kDumpFile = "oilh_dati.csv";
// Written in place of an input for a slot beyond the caller's sngIN.
constexpr const char* kNoInput = "999";
// Warning: the file could not be written; the rating stands.
constexpr const char* kDumpNotWritten = "W0560";
using calc::kind::kNumber;

// A number as a print statement writes it: a blank (or the minus sign), the general number text
// with "." as decimal separator, and a trailing blank.
std::string PrintText(float x) {
    return (x < 0 ? "" : " ") + basic::SingleText(x) + " ";
}
std::string PrintText(int index) {
    return " " + std::to_string(index) + " ";
}

}  // namespace

void OilHeaterEngine::WriteDump() {
    std::string text;
    for (int i = 0; i < static_cast<int>(out_.size()); ++i) {
        const bool hasInput = i < static_cast<int>(in_.size());
        text += PrintText(i) + "," + (hasInput ? PrintText(in_[i]) : std::string(kNoInput)) + "," +
                PrintText(out_[i]) + "\r\n";
    }
    // A file that cannot be written costs the rating nothing but this warning.
    try {
        basic::ReplaceFile(calc::ModuleFolder() + kDumpFile, text);
    } catch (...) {
        sErrMsg = calc::AddWarning(sErrMsg, kDumpNotWritten, calc::kUnset, calc::kUnset, kNumber);
    }
}

}  // namespace meridel
