// Job files of the rating windows: what the user entered, one value per line, each line ended by
// CR LF.  A window describes its lines as a table (JobFormat); the writer turns the window's
// values into the file and the reader reads and checks the whole file against the same table
// before the window applies anything.
//
// Kinds of line:
//   Text            the text itself, without quotes (it may hold neither "," nor a double quote)
//   Integer         a whole number with a blank before a number that is not negative and a
//                   trailing blank: " 1 ", "-1 "
//   Real            the general number text of a 32-bit float with "." as decimal separator
//   RealOrEmpty     a Real, or an empty line for an empty box
//   RealOrMinusOne  a Real, or the Integer -1 for an empty box; read back, 0 or below is
//                   nothing for the box (Empty)
//
// Every line is read as one item: it ends at a comma or at the line end, blanks around it are
// dropped and double quotes delimit it.  A Text line holding a comma or a double quote is
// refused, as the writer refuses such a text.  Numbers are read with "." whatever the locale.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace rating {

enum class JobLineKind { Text, Integer, Real, RealOrEmpty, RealOrMinusOne };

struct JobLine {
    JobLineKind kind = JobLineKind::Text;
    // The line is in the file only when the number of an earlier line of the table (its index
    // in JobFormat::lines) equals presentWhenValue; -1: always present.
    int presentWhenLine = -1;
    double presentWhenValue = 0;
};

// The lines after the stamp (line 1) and the application tag (line 2).
struct JobFormat {
    std::string tag;
    std::vector<JobLine> lines;
};

// The value of one line of the table.
struct JobValue {
    std::string text;    // Text lines
    double number = 0;   // Integer and Real lines
    bool empty = false;  // RealOrEmpty and RealOrMinusOne lines: the box is empty

    static JobValue Text(std::string t) { return {std::move(t), 0, false}; }
    static JobValue Number(double x) { return {{}, x, false}; }
    static JobValue Empty() { return {{}, 0, true}; }
};

// The registry of job-line tables by application tag: each window's library registers its table
// (the object stays where it is, so it must live as long as the program), and a tool that meets a
// file by its tag finds the table here.  A second table with a tag already registered replaces
// the first.
void RegisterJobFormat(const JobFormat& format);
// The table registered under the tag (letter case aside, as files compare it), or nullptr.
const JobFormat* FindJobFormat(const std::string& tag);

// True when line i of the table is in a file holding these values.
bool JobLinePresent(const JobFormat& format, const std::vector<JobValue>& values, size_t i);

// The whole file: stamp, tag, then one line per present line of the table.  A Text value
// holding "," or a double quote would shift every later line: it raises Invalid procedure call.
// A Real value no Single holds (beyond about 3.4E+38, infinite or not a number), which the reader
// would refuse, raises Overflow with the line and the number named.
std::string JobFileText(const JobFormat& format, const std::string& stamp,
                        const std::vector<JobValue>& values);

// Writes the file under a temporary name in the same folder and renames it over the path, so a
// failure leaves the old file as it was.  Raises the file error.
void WriteJobFile(const std::filesystem::path& path, const JobFormat& format, const std::string& stamp,
                  const std::vector<JobValue>& values);

enum class JobReadOutcome {
    Read,      // every line read and checked: the values are complete
    BadStamp,  // the stamp was refused
    BadTag,    // the file belongs to another application
};

struct JobReadResult {
    JobReadOutcome outcome = JobReadOutcome::Read;
    std::vector<JobValue> values;  // one per line of the table; absent lines stay default
};

// The item of one line: up to a comma or the line end, blanks around it dropped, a text in
// double quotes taken up to the closing quote (the program's item reader on a single line).
std::string JobLineItem(const std::string& line);

// Reads and checks the whole text (CR LF or LF lines).  badStamp decides on line 1; the tag is
// compared without regard to case.  Raises Input past end of file (62) when the file ends early,
// Type mismatch (13) for a number line that holds no number and for a Text line holding a comma
// or a double quote, Overflow (6) for an Integer beyond 16 bits or a Real beyond a Single.
JobReadResult ParseJobFile(const std::string& text, const JobFormat& format,
                           const std::function<bool(const std::string&)>& badStamp);
// The same from a file; raises File not found (53) or Path/File access error (75) as well.
JobReadResult ReadJobFile(const std::filesystem::path& path, const JobFormat& format,
                          const std::function<bool(const std::string&)>& badStamp);

}  // namespace rating
