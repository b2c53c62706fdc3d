/*
 * Turns job values into the text of a job file and back, one table line at a time. Writing builds
 * the complete text through JobFileText and LineText before the disk is touched; reading from a
 * file or from a string ends in ParseJobLines, where LineValue is the counterpart of LineText.
 * Both directions ask JobLinePresent which lines exist, and that depends on the values of earlier
 * lines. A refused stamp or tag comes back as an outcome, while other failures are raised.
 */
#include "rating/job_file.h"

#include <map>

#include "basic/checked.h"
#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/replace_file.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "frame/item_reader.h"
#include "scramble/text_lines.h"

namespace rating {

namespace {

std::string IntegerText(double x) {
    // The conversion to 16 bits comes first, so the sign test and the digits both belong to the
    // converted number. The reader drops the blanks again.
    const int16_t n = basic::CInt(x);
    return (n < 0 ? "" : " ") + std::to_string(n) + " ";
}

// A text line holds neither a comma nor a double quote (nor a line end): the reader would take
// such a text differently from how it stands in the file.
bool FitsTextLine(const std::string& text) {
    return text.find_first_of(",\"\r\n") == std::string::npos;
}

// The text of a Real line: the Single's text that gives it back.  A number no Single holds (beyond
// about 3.4E+38, an infinity, not a number) would be written as a text the reader refuses: the job
// is refused before anything is written, with the line (counted from 1) and the number named.
std::string RealText(double x, size_t fileLine) {
    if (!basic::FitsSingle(x))
        basic::raise(basic::err::Overflow, "Line " + std::to_string(fileLine) + " of the job holds " +
                                               basic::DoubleText(x) +
                                               ", a number a job file cannot hold: the job is not saved.");
    // The range test above must come first, because casting a double beyond a float's range is
    // undefined.
    return basic::SingleTextReadBack(static_cast<float>(x));
}

std::string LineText(const JobLine& line, const JobValue& value, size_t fileLine) {
    switch (line.kind) {
        case JobLineKind::Text:
            if (!FitsTextLine(value.text)) basic::raise(basic::err::InvalidCall);
            return value.text;
        case JobLineKind::Integer:
            return IntegerText(value.number);
        case JobLineKind::Real:
            return RealText(value.number, fileLine);
        case JobLineKind::RealOrEmpty:
            return value.empty ? std::string() : RealText(value.number, fileLine);
        case JobLineKind::RealOrMinusOne:
            // A number is written as it stands, but LineValue gives Empty for 0 or below: a value
            // of -5 is written and read back as an empty box. This kind therefore suits boxes
            // whose numbers are above 0.
            return value.empty ? IntegerText(-1) : RealText(value.number, fileLine);
    }
    return {};
}

// The number of a numeric item: an empty item reads 0.
double ItemNumber(const std::string& item) {
    if (item.empty()) return 0;
    double x = 0;
    if (!basic::ParseDouble(item, x)) basic::raise(basic::err::TypeMismatch);
    return x;
}

JobValue LineValue(const JobLine& line, const std::string& item) {
    switch (line.kind) {
        case JobLineKind::Text:
            return JobValue::Text(item);
        case JobLineKind::Integer:
            return JobValue::Number(basic::CInt(ItemNumber(item)));
        case JobLineKind::Real:
            return JobValue::Number(basic::ToSingle(ItemNumber(item)));
        case JobLineKind::RealOrMinusOne: {
            const float x = basic::ToSingle(ItemNumber(item));
            return x > 0 ? JobValue::Number(x) : JobValue::Empty();
        }
        case JobLineKind::RealOrEmpty:
            // The item is tested before ItemNumber sees it, since that would turn an empty line
            // into 0 and an empty box could no longer be told from one holding 0.
            return item.empty() ? JobValue::Empty() : JobValue::Number(basic::ToSingle(ItemNumber(item)));
    }
    return {};
}

std::string Upper(std::string s) {
    // Changes the letters a to z alone, whatever the locale. Registry keys and the tag comparison
    // both go through here, so they agree on what counts as the same tag.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::map<std::string, const JobFormat*>& Registry() {
    // Built on first use, so a table registered while another file's static objects are being set
    // up still finds the map ready.
    static std::map<std::string, const JobFormat*> formats;
    return formats;
}

}  // namespace

void RegisterJobFormat(const JobFormat& format) {
    Registry()[Upper(format.tag)] = &format;
}

const JobFormat* FindJobFormat(const std::string& tag) {
    const auto it = Registry().find(Upper(tag));
    return it == Registry().end() ? nullptr : it->second;
}

bool JobLinePresent(const JobFormat& format, const std::vector<JobValue>& values, size_t i) {
    const JobLine& line = format.lines[i];
    if (line.presentWhenLine < 0) return true;
    const auto j = static_cast<size_t>(line.presentWhenLine);
    // An Empty value carries the number 0, so without the last test an empty box would satisfy a
    // line that depends on 0. The comparison is exact, which suits codes and switches rather than
    // computed numbers.
    return j < values.size() && values[j].number == line.presentWhenValue && !values[j].empty;
}

std::string JobFileText(const JobFormat& format, const std::string& stamp,
                        const std::vector<JobValue>& values) {
    // Absent lines need a value too: one index serves both the table and the values.
    if (values.size() != format.lines.size()) basic::raise(basic::err::InvalidCall);
    std::string text = stamp + "\r\n" + format.tag + "\r\n";
    size_t fileLine = 2;
    for (size_t i = 0; i < format.lines.size(); ++i) {
        if (!JobLinePresent(format, values, i)) continue;
        text += LineText(format.lines[i], values[i], ++fileLine);
        text += "\r\n";
    }
    return text;
}

void WriteJobFile(const std::filesystem::path& path, const JobFormat& format, const std::string& stamp,
                  const std::vector<JobValue>& values) {
    basic::ReplaceFile(path, JobFileText(format, stamp, values));
}

std::string JobLineItem(const std::string& line) {
    // A blank line is answered here as an empty item and does not reach the item reader.
    if (scramble::TrimBlanks(line).empty()) return {};
    return frame::ItemReader(line).readText();
}

namespace {

JobReadResult ParseJobLines(const std::vector<std::string>& lines, const JobFormat& format,
                            const std::function<bool(const std::string&)>& badStamp) {
    JobReadResult result;
    size_t next = 0;
    // Each call uses up one whole line, so the calls must follow the order of the file. Whatever
    // stands after a comma is dropped with its line: "1,2" gives "1", and the next call starts on
    // the next line.
    auto item = [&]() {
        if (next >= lines.size()) basic::raise(basic::err::InputPastEnd);
        return JobLineItem(lines[next++]);
    };
    if (badStamp(item())) {
        result.outcome = JobReadOutcome::BadStamp;
        return result;
    }
    if (Upper(item()) != Upper(format.tag)) {
        result.outcome = JobReadOutcome::BadTag;
        return result;
    }
    // Sized before the loop so that JobLinePresent can look at the lines already read. An absent
    // line uses up nothing from the file and keeps its default value.
    result.values.resize(format.lines.size());
    for (size_t i = 0; i < format.lines.size(); ++i) {
        if (!JobLinePresent(format, result.values, i)) continue;
        // A text line the writer would refuse is refused whole, quotes or not.
        if (format.lines[i].kind == JobLineKind::Text && next < lines.size() && !FitsTextLine(lines[next]))
            basic::raise(basic::err::TypeMismatch);
        result.values[i] = LineValue(format.lines[i], item());
    }
    return result;
}

}  // namespace

JobReadResult ParseJobFile(const std::string& text, const JobFormat& format,
                           const std::function<bool(const std::string&)>& badStamp) {
    std::vector<std::string> lines = scramble::SplitText(text, '\n');
    // A text ending in a line end leaves one empty piece after the split, which is no line of the
    // file. Just one is removed, so an empty last line that stands for an empty box survives.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return ParseJobLines(lines, format, badStamp);
}

JobReadResult ReadJobFile(const std::filesystem::path& path, const JobFormat& format,
                          const std::function<bool(const std::string&)>& badStamp) {
    std::vector<std::string> lines;
    const basic::ErrorInfo e = scramble::ReadTextLines(path, lines);
    // The file error arrives as a returned value and is raised here, so callers meet it the same
    // way as a parsing error.
    if (e.number != 0) basic::raise(e.number, e.description);
    return ParseJobLines(lines, format, badStamp);
}

}  // namespace rating
