/*
 * Reads and writes scrambled text files and hands their lines to the rest of the program. The
 * shift-scheme routines first load the program settings, since the shift comes from there, and
 * report a failure in a box; the stream-scheme reader takes its keys from the caller and only
 * hands back an error code.
 */
#include "frame/scrambled_files.h"

#include "frame/message.h"
#include "frame/program_state.h"
#include "scramble/shift_scheme.h"
#include "scramble/stream_scheme.h"

namespace frame {

namespace {

void reportCrptFailure(const basic::ErrorInfo& e, const std::string& routine) {
    ShowMessage(1, "Error " + std::to_string(e.number) + kCrLf + e.description, "Warning!", {}, {}, {},
                routine);
}

}  // namespace

basic::ErrorInfo LoadProgramSettings(scramble::ProgramSettings& settings) {
    return scramble::ReadProgramSettings(g.gsAppPath + scramble::kProgramSettingsFile, settings);
}

void ReadScrambledFile(const std::string& path, const std::string& seedKey, const std::string& rangeKey,
                       std::vector<std::string>& lines, std::string& errorCode) {
    errorCode.clear();
    // Reading goes into a local list first, so the caller's lines keep their old content when the
    // file cannot be read.
    std::vector<std::string> read;
    basic::ErrorInfo e = scramble::ReadStreamFile(path, seedKey, rangeKey, read);
    if (e.number != 0) {
        errorCode = GetFileErrorCode(e.number);
        return;
    }
    lines = std::move(read);
}

void ReadCrptDataFile(const std::string& path, std::vector<std::string>& lines, bool& failed) {
    failed = false;
    scramble::ProgramSettings settings;
    basic::ErrorInfo e = LoadProgramSettings(settings);
    std::vector<std::string> read;
    // Without settings there is no shift, so the data file is then not touched and e still holds
    // the settings' own error.
    if (e.number == 0) e = scramble::ReadShiftFile(path, settings.dataShift, read);
    if (e.number != 0) {
        reportCrptFailure(e, "ReadCrptDataFile");
        failed = true;
        return;
    }
    lines = std::move(read);
}

void WriteCrptDataFile(const std::string& path, const std::vector<std::string>& lines, bool& failed) {
    scramble::ProgramSettings settings;
    basic::ErrorInfo e = LoadProgramSettings(settings);
    if (e.number == 0) e = scramble::WriteShiftFile(path, settings.dataShift, lines);
    if (e.number != 0) {
        reportCrptFailure(e, "WriteCrptDataFile");
        failed = true;
    }
}

}  // namespace frame
