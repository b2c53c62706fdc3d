/*
 * Carries a rating window's inputs to and from a job file through the JobInputs interface, and
 * builds the line tables and value checks this needs. An import reads the whole file, has the
 * window check the values, keeps the present inputs and only then applies the new ones; if
 * applying fails, the kept inputs are put back. A number its box refuses travels as
 * JobValueRefused from CheckLine up to ImportJobValues, which names the file line in its message.
 * Both export and import report their failures to the user and return false.
 */
#include "rating/job_inputs.h"

#include <cmath>
#include <deque>
#include <exception>
#include <utility>

#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "frame/job_stamp.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "rating/concentration_box.h"

namespace rating {

using namespace user_fluid_line;

namespace {

// The flag back to its value on every way out of the import.
class FlagScope {
  public:
    FlagScope(bool& flag, bool value) : flag_(flag), before_(flag) { flag_ = value; }
    // The value from before the scope is written back even when the code in between has changed
    // the flag again, as ImportJobValues does before it puts the inputs back.
    ~FlagScope() { flag_ = before_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
    bool before_;
};

// The line of the file that holds line `index` of the table: the stamp and the tag come first,
// and a line the file does not hold is not counted.
size_t FileLine(const JobFormat& format, const std::vector<JobValue>& values, size_t index) {
    size_t line = 2;
    for (size_t i = 0; i <= index; ++i)
        if (JobLinePresent(format, values, i)) ++line;
    return line;
}

std::string RefusedValueText(const JobValueRefused& refused, const JobFormat& format,
                             const std::vector<JobValue>& values) {
    return "Line " + std::to_string(FileLine(format, values, refused.line)) + " of the file holds " +
           refused.texts.value + ", which its box does not take (" + refused.texts.bound +
           "). Importing data is not possible!";
}

// The first number of the lines its box refuses, raised as JobValueRefused.
void CheckLine(size_t line, double number, const ValueBoxDefinition& definition, int16_t unitTag,
               int16_t unitSystem) {
    int16_t unitError = 0;
    // A number beyond a Single's range is beyond the box's too.
    const float kept =
        basic::FitsSingle(number) ? static_cast<float>(number) : std::copysign(HUGE_VALF, number);
    const frame::EntryVerdict verdict = KeptValueVerdict(kept, {}, definition, unitSystem, unitError);
    if (!verdict.failure) return;
    const std::string label = RefusalUnitLabel(definition, unitTag, unitSystem);
    const RefusedValueTexts texts = RefusedTexts(number, definition, *verdict.failure, unitSystem, label);
    // The exception carries the index in the table, not the line of the file, because counting
    // file lines needs the format and all the values; RefusedValueText does that later.
    throw JobValueRefused(line, number, *verdict.failure, label, texts);
}

}  // namespace

void SetJobLines(JobFormat& format, size_t first, size_t count, JobLineKind kind) {
    // A count of 0 changes nothing, and a run past the end of the table throws at the first line
    // outside it. Lines no run covers keep the default kind, Text.
    for (size_t i = first; i < first + count; ++i) format.lines.at(i).kind = kind;
}

void SetUserFluidLines(JobFormat& format, size_t first, size_t codeLine) {
    SetJobLines(format, first + OK, 1, JobLineKind::Integer);
    SetJobLines(format, first + Name, 1, JobLineKind::Text);
    SetJobLines(format, first + Density, Count - Density, JobLineKind::Real);
    // The whole block depends on one fluid code, so it is either in the file complete or not at
    // all. `codeLine` must come before `first`, because the reader decides on each line from the
    // values read so far.
    for (size_t i = first; i < first + Count; ++i) {
        format.lines[i].presentWhenLine = static_cast<int>(codeLine);
        format.lines[i].presentWhenValue = calc::kUserFluid;
    }
}

const JobFormat& RegisteredJobFormat(const JobLayout& layout) {
    // Every table made stays where it is for the registry's pointer to it.
    static std::deque<JobFormat> tables;
    // Adding to a deque leaves references to its elements valid, where a growing vector would move
    // the tables and break the registry's pointers. Each call adds a table, even for a tag used
    // before, and the registry then points to the newer one.
    JobFormat& f = tables.emplace_back();
    f.tag = layout.tag;
    f.lines.resize(layout.count);
    const JobFluidLines& fluid = layout.fluid;
    // The fluid lines follow each other without gaps. With brineBox0 at 10, the boxes take 10 to
    // 15, the brine code 16 and the user fluid starts at 17; the refrigerant code comes right
    // after that block and its boxes after the code.
    const size_t brineCode = fluid.brineBox0 + 6, userFluid = brineCode + 1;
    const size_t refCode = userFluid + user_fluid_line::Count;
    SetJobLines(f, fluid.brineBox0, 6, JobLineKind::RealOrEmpty);
    // Must follow the call for all six boxes, which has just made this line RealOrEmpty. As Text,
    // the concentration keeps its digits exactly as written.
    SetJobLines(f, fluid.brineBox0 + 1, 1, JobLineKind::Text);
    SetJobLines(f, brineCode, 1, JobLineKind::Real);
    SetUserFluidLines(f, userFluid, brineCode);
    SetJobLines(f, refCode, 1, JobLineKind::Real);
    SetJobLines(f, refCode + 1, fluid.refBoxes, JobLineKind::RealOrEmpty);
    // Applied last, so a window's own runs override the kinds set above; the conditions on the
    // user fluid lines stay as they are.
    for (const JobLineRun& run : layout.kinds) SetJobLines(f, run.first, run.count, run.kind);
    RegisterJobFormat(f);
    return f;
}

void PutUserFluidLines(std::vector<JobValue>& values, size_t first, const frame::tOtherFluidData& fluid) {
    // True is stored as -1, and UserFluidOfLines takes any number but 0 as true. The lines are
    // filled whatever fluid is chosen, since JobFileText needs a value for each table line and
    // leaves out the absent ones itself.
    values.at(first + OK) = JobValue::Number(fluid.boOK ? -1 : 0);
    values.at(first + Name) = JobValue::Text(fluid.sName);
    values.at(first + Density) = JobValue::Number(fluid.sngDensity);
    values.at(first + SpHeat) = JobValue::Number(fluid.sngSpHeat);
    values.at(first + ThCond) = JobValue::Number(fluid.sngThCond);
    values.at(first + Viscosity) = JobValue::Number(fluid.sngViscosity);
    values.at(first + FPoint) = JobValue::Number(fluid.sngFPoint);
}

frame::tOtherFluidData UserFluidOfLines(const std::vector<JobValue>& values, size_t first) {
    // When the file held no user fluid, the values are defaults, so the result has boOK false, an
    // empty name and zeros.
    frame::tOtherFluidData fluid;
    fluid.boOK = values.at(first + OK).number != 0;
    fluid.sName = values.at(first + Name).text;
    fluid.sngDensity = static_cast<float>(values.at(first + Density).number);
    fluid.sngSpHeat = static_cast<float>(values.at(first + SpHeat).number);
    fluid.sngThCond = static_cast<float>(values.at(first + ThCond).number);
    fluid.sngViscosity = static_cast<float>(values.at(first + Viscosity).number);
    fluid.sngFPoint = static_cast<float>(values.at(first + FPoint).number);
    return fluid;
}

void RaiseInvalidPropertyValue() {
    basic::raise(380, "Invalid property value");
}

void CheckListIndex(double index, int count) {
    // A count of 3 accepts 0 to 2. An index of -1, a list with nothing chosen, is refused, and an
    // empty list refuses every index.
    if (index < 0 || index >= count) RaiseInvalidPropertyValue();
}

void CheckCheckValue(double value) {
    if (value != 0 && value != 1 && value != 2) RaiseInvalidPropertyValue();
}

void CheckNumberText(const JobValue& value) {
    double number = 0;
    // The reader takes a Text line without asking whether it is a number, so a concentration such
    // as "abc" is caught here. An empty text passes as an empty box.
    if (!value.text.empty() && !basic::ParseDouble(value.text, number))
        basic::raise(basic::err::TypeMismatch);
}

JobValueRefused::JobValueRefused(size_t line_, double number_, frame::RangeFailure failure_,
                                 std::string unit_, RefusedValueTexts texts_)
    : std::runtime_error("job value refused"),
      line(line_),
      number(number_),
      failure(std::move(failure_)),
      unit(std::move(unit_)),
      texts(std::move(texts_)) {}

void CheckJobBoxValues(const std::vector<JobValue>& values, const std::vector<JobBoxLine>& boxes,
                       int16_t unitSystem) {
    for (const JobBoxLine& box : boxes) {
        const JobValue& value = values.at(box.line);
        // CheckLine throws at the first refusal, so the order of `boxes` decides which one is
        // reported. An empty box is passed over because its stored 0 was never entered.
        if (!value.empty) CheckLine(box.line, value.number, box.definition, box.unitTag, unitSystem);
    }
}

void CheckConcentrationLine(const std::vector<JobValue>& values, size_t line, const frame::tFluidEntry* brine,
                            int16_t unitSystem) {
    const JobValue& value = values.at(line);
    // Comes before the early return, so a text that is no number is refused even when no brine is
    // known or its concentration has no range to test.
    CheckNumberText(value);
    if (value.text.empty() || !brine || brine->iConcType <= 0) return;
    double number = 0;
    // The result needs no test, as CheckNumberText has already parsed the same text.
    basic::ParseDouble(value.text, number);
    CheckLine(line, number, ConcentrationBox(brine), frame::kPercentage, unitSystem);
}

std::string NotAvailableToImport(const std::string& kind, const std::string& value) {
    // The two parts are joined directly, so `kind` must bring its own blank at the end.
    return kind + value + " is not available to calculate. Importing data is not possible!";
}

std::string DefaultJobPath(const std::string& ceCodeName, const std::string& asmeCodeName) {
    // Nothing is put between the folder and "data/", so gsAppPath has to end in a separator.
    return frame::g.gsAppPath + "data/" + (frame::g.giProductsVersion != 0 ? asmeCodeName : ceCodeName);
}

std::string ProgramStamp() {
    const frame::tPgmInfo& p = frame::g.gtPgmInfo;
    return p.sPgmName + "/" + p.sPgmVersion + "/" + p.sPgmDate;
}

bool ExportJobValues(const std::string& path, const JobFormat& format, const JobInputs& window) {
    try {
        // The values are gathered inside the try, so an error raised while the window collects
        // them is reported like a file error.
        WriteJobFile(path, format, ProgramStamp(), window.JobValues());
        return true;
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "Export2File", {}, 1);
        return false;
    }
}

bool ImportJobValues(const std::string& path, const JobFormat& format, JobInputs& window, bool& importing,
                     bool chosenByUser) {
    // The flag can only be raised here, not cleared: a caller already importing stays so when it
    // passes a path of its own.
    const FlagScope scope(importing, importing || chosenByUser);
    JobReadResult read;
    try {
        read = ReadJobFile(path, format, frame::BadImportedFile);
        // A refused stamp or tag leaves the values empty, so the window is asked to check them
        // only after a complete read.
        if (read.outcome == JobReadOutcome::Read) window.CheckJobValues(read.values);
    } catch (const JobValueRefused& refused) {
        frame::ShowMessage(0, RefusedValueText(refused, format, read.values), "Warning!");
        return false;
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "ImportFromFile", {}, 1);
        return false;
    }
    if (read.outcome == JobReadOutcome::BadStamp) {
        frame::ShowMessage(0, "The imported file is not compatible with the current program version!",
                           "Warning!");
        return false;
    }
    if (read.outcome == JobReadOutcome::BadTag) {
        frame::ShowMessage(0, "The imported file is not compatible with the current application!",
                           "Warning!");
        return false;
    }
    try {
        // A failure here returns without PutInputsBack, because no new value has been applied yet.
        window.KeepInputs();
    } catch (const std::exception&) {
        frame::ReportError(basic::currentErrorInfo(), "ImportFromFile", {}, 1);
        return false;
    }
    std::string failure;
    basic::ErrorInfo error;
    try {
        // Applying can fail in two ways: by returning false with a text in `failure`, or by
        // raising, which fills `error`. An error number of 0 below means that nothing was raised.
        if (window.ApplyJobValues(read.values, false, failure)) return true;
    } catch (const std::exception&) {
        error = basic::currentErrorInfo();
    }
    // The window goes back as it was, still importing, so no dialog opens on the way.
    importing = true;
    try {
        window.PutInputsBack();
    } catch (const std::exception&) {
        // The first error is the one reported. One raised while putting back is kept only if
        // applying had merely returned false, and it then takes the place of the `failure`
        // message.
        if (error.number == 0) error = basic::currentErrorInfo();
    }
    if (error.number != 0)
        frame::ReportError(error, "ImportFromFile", {}, 1);
    else
        frame::ShowMessage(1, failure, "Warning!");
    return false;
}

}  // namespace rating
