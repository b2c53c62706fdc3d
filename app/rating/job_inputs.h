// The rating windows' side of their job files, without widgets: building a window's line table,
// the user-defined fluid's lines, the checks a read file passes before anything is applied, and
// the import and export each window runs over its own inputs.
//
// An import reads and checks the whole file first; only then does the window keep its inputs,
// apply the lines through its controls and, when a list lookup fails on the way, put every kept
// input back while still importing (so no dialog opens), then show why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/entry_validation.h"
#include "frame/types.h"
#include "rating/job_file.h"
#include "rating/refused_value.h"
#include "rating/value_boxes.h"

namespace rating {

// ---------------------------------------------------------------------------------------------
// Line tables

// Lines first .. first + count - 1 of the table are of one kind.
void SetJobLines(JobFormat& format, size_t first, size_t count, JobLineKind kind);
// The seven lines of the user-defined fluid, in this order from the first one on, in every
// window's table.
namespace user_fluid_line {
inline constexpr size_t OK = 0, Name = 1, Density = 2, SpHeat = 3, ThCond = 4, Viscosity = 5, FPoint = 6;
inline constexpr size_t Count = 7;
}  // namespace user_fluid_line
// The seven lines of the user-defined fluid from `first` on (valid flag, name, density, specific
// heat, conductivity, viscosity, freezing point), present only when line `codeLine` holds the
// user-defined fluid's code.
void SetUserFluidLines(JobFormat& format, size_t first, size_t codeLine);
// One run of a window's table: lines first .. first + count - 1, of one kind.
struct JobLineRun {
    size_t first = 0, count = 0;
    JobLineKind kind = JobLineKind::Text;
};
// The fluid lines every window's table holds in one order from `brineBox0` on: the six
// secondary-fluid boxes (box 1, the concentration, a text), the secondary fluid's code, the
// user-defined fluid's seven lines (present when that code is the user-defined fluid's), the
// refrigerant's code and its `refBoxes` boxes.
struct JobFluidLines {
    size_t brineBox0 = 0, refBoxes = 0;
};
// A window's line table: its application tag, its number of lines, the fluid lines and the kind
// of each of its own lines (the rest Text).
struct JobLayout {
    const char* tag = "";
    size_t count = 0;
    JobFluidLines fluid;
    std::span<const JobLineRun> kinds;
};
// Makes the table of a layout and registers it by its tag for FindJobFormat; the table lives to
// the program's end.  Each window makes its own once, on its first use.
const JobFormat& RegisteredJobFormat(const JobLayout& layout);
// The user-defined fluid as its seven lines, and back.
void PutUserFluidLines(std::vector<JobValue>& values, size_t first, const frame::tOtherFluidData& fluid);
frame::tOtherFluidData UserFluidOfLines(const std::vector<JobValue>& values, size_t first);

// ---------------------------------------------------------------------------------------------
// Checks of a read file, before anything is applied

// What a control answers to a value it cannot take: error 380.
[[noreturn]] void RaiseInvalidPropertyValue();
// A list position must name one of the `count` items of its list.
void CheckListIndex(double index, int count);
// A check box takes 0, 1 or 2.
void CheckCheckValue(double value);
// A text line standing for a number (the concentration) is empty or a number: else Type mismatch.
void CheckNumberText(const JobValue& value);

// A line of a read file that a value box takes, with the box's definition for the file's choices.
struct JobBoxLine {
    size_t line = 0;  // index in the window's line table
    ValueBoxDefinition definition;
    int16_t unitTag = -1;  // the quantity whose unit label the box carries
};

// A number of a read file that the box of its line refuses: the file is refused whole.
class JobValueRefused : public std::runtime_error {
  public:
    JobValueRefused(size_t line, double number, frame::RangeFailure failure, std::string unit,
                    RefusedValueTexts texts);
    size_t line;  // index in the window's line table
    double number;
    frame::RangeFailure failure;  // as the box's range message names it, in the unit system shown
    std::string unit;             // the unit label of the value and the bound, or empty
    RefusedValueTexts texts;      // the value and the box's range message, each with the label
};

// Each number of the lines judged as its box judges the value it keeps, in the unit system shown
// (KeptValueVerdict); an empty line keeps nothing and passes.  Raises JobValueRefused for the
// first one refused, its value and bound written as RefusedTexts writes them.
void CheckJobBoxValues(const std::vector<JobValue>& values, const std::vector<JobBoxLine>& boxes,
                       int16_t unitSystem);

// The concentration line (a text, empty or a number: else Type mismatch) judged as its box judges
// a typed text, against the concentration range of the file's secondary fluid `brine` (nothing for
// a fluid the window's list does not hold, refused later by name, and for one without a
// concentration, whose box takes none and is cleared).  Raises JobValueRefused with the per cent
// label.
void CheckConcentrationLine(const std::vector<JobValue>& values, size_t line, const frame::tFluidEntry* brine,
                            int16_t unitSystem);

// The message of a list that lacks what the file names ("The series ", "X").
std::string NotAvailableToImport(const std::string& kind, const std::string& value);

// ---------------------------------------------------------------------------------------------
// Import and export

// What a window does for an import of a job file.
class JobInputs {
  public:
    virtual ~JobInputs() = default;
    // The inputs as the lines of a job file; may raise when a box holds no number.
    virtual std::vector<JobValue> JobValues() const = 0;
    // Raises when a value of the read file is one the window's controls cannot take.
    virtual void CheckJobValues(const std::vector<JobValue>& values) const = 0;
    // Keeps every input an import may change (the lines, box texts, kept values, fluid records).
    virtual void KeepInputs() = 0;
    // Applies the lines through the controls; false, with the message in `failure`, when a list
    // lacks what the file names.  `restoring`: the kept inputs going back, where nothing fails.
    virtual bool ApplyJobValues(const std::vector<JobValue>& values, bool restoring,
                                std::string& failure) = 0;
    // Puts back what KeepInputs kept.
    virtual void PutInputsBack() = 0;
};

// The default input file of the products version in the program's data folder: the CE-code
// file, or the ASME-code one when the products version asks for it.
std::string DefaultJobPath(const std::string& ceCodeName, const std::string& asmeCodeName);

// The stamp of this program version, the first line of every job file.
std::string ProgramStamp();

// Writes the window's inputs to the path in the table's form; a failure, reading the inputs
// included, is reported ("Export2File") and answered false, the old file staying whole.
bool ExportJobValues(const std::string& path, const JobFormat& format, const JobInputs& window);

// Reads, checks and applies a job file to the window; false after a reported refusal or failure,
// the window's inputs as before.  A number a box refuses (JobValueRefused from the window's
// checks) is named with its line of the file and the box's bound.  `importing` (the window's flag) is set
// during the import of a file the user chose, so the imported fluid record is kept; for the default file it
// stays as the caller set it, so the fluid choice may ask for the fluid.  It is set while the inputs go back,
// and returns to its value afterwards.
bool ImportJobValues(const std::string& path, const JobFormat& format, JobInputs& window, bool& importing,
                     bool chosenByUser);

}  // namespace rating
