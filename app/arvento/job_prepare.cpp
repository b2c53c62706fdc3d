// Build tool that makes the default input files of the rating windows in the job format:
//
//   job_prepare RELEASE SOURCE OUT
//
// RELEASE is the release source (program name, version, date, one a line) that gives the stamp;
// SOURCE holds the file from its application tag on, one value a line.  The tool finds the line
// table registered under that tag, reads SOURCE back through the job reader with it, so a default file that
// the window would refuse stops the build, and writes OUT through the job writer (CR LF lines, the numbers in
// the program's own number text).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "basic/run_error.h"
#include "condenser/job_lines.h"
#include "desuperheater/job_lines_d.h"
#include "evaporator/job_lines_e.h"
#include "rating/job_file.h"
#include "scramble/text_lines.h"

namespace {

int Fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "job_prepare: %s: %s\n", where.c_str(), what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage", "job_prepare RELEASE SOURCE OUT");
    std::vector<std::string> release;
    if (basic::ErrorInfo e = scramble::ReadTextLines(argv[1], release); e.number != 0)
        return Fail(argv[1], e.description);
    if (release.size() < 3) return Fail(argv[1], "program name, version and date expected");
    const std::string stamp = release[0] + "/" + release[1] + "/" + release[2];

    std::ifstream in(argv[2], std::ios::binary);
    if (!in) return Fail(argv[2], "cannot be read");
    std::ostringstream source;
    source << in.rdbuf();

    // The tables of the rating windows, registered as they are made, found by the tag on the first
    // line of SOURCE.
    condenser::CondenserJobFormat();
    desuperheater::DesupJobFormat();
    evaporator::EvaporatorJobFormat();
    const std::string text = source.str();
    const std::string tag = rating::JobLineItem(text.substr(0, text.find_first_of("\r\n")));
    const rating::JobFormat* found = rating::FindJobFormat(tag);
    if (!found) return Fail(argv[2], "no line table for the tag \"" + tag + "\"");
    const rating::JobFormat& format = *found;
    try {
        const rating::JobReadResult read =
            rating::ParseJobFile(stamp + "\n" + text, format, [](const std::string&) { return false; });
        if (read.outcome != rating::JobReadOutcome::Read)
            return Fail(argv[2], "not a " + format.tag + " file");
        rating::WriteJobFile(argv[3], format, stamp, read.values);
    } catch (const basic::RunError& e) {
        return Fail(argv[2], "error " + std::to_string(e.number()) + " " + e.description());
    }
    return 0;
}
