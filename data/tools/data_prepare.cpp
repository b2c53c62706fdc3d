// Build tool that turns the plain sources under data/ into the runtime files of the program
// folder: the scrambled data files (with the keys of the settings file) and the unit files.
//
//   data_prepare shift   SETTINGS PLAIN OUT   shift-scrambled file from plain lines
//   data_prepare release SETTINGS PLAIN OUT   release file (stream scheme, release keys)
//   data_prepare rnd     SETTINGS OUT         R&D file: its one line is the R&D code word
//   data_prepare units   UNITS SYSTEMS OUTDIR dll.dat and one unit file per unit system
//
// Every failure is printed with the source's name and ends the tool with status 1, so that the
// build stops instead of laying out a program folder with a broken file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "basic/parse.h"
#include "scramble/program_settings.h"
#include "scramble/shift_scheme.h"
#include "scramble/stream_scheme.h"
#include "scramble/text_lines.h"

namespace {

using scramble::ProgramSettings;

int Fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "data_prepare: %s: %s\n", where.c_str(), what.c_str());
    return 1;
}

int Fail(const std::string& where, const basic::ErrorInfo& e) {
    return Fail(where, "error " + std::to_string(e.number) + " " + e.description);
}

int LoadSettings(const std::string& path, ProgramSettings& settings) {
    if (basic::ErrorInfo e = scramble::ReadProgramSettings(path, settings); e.number != 0)
        return Fail(path, e);
    return 0;
}

int ReadPlain(const std::string& path, std::vector<std::string>& lines) {
    if (basic::ErrorInfo e = scramble::ReadTextLines(path, lines); e.number != 0) return Fail(path, e);
    if (lines.empty()) return Fail(path, "no lines");
    return 0;
}

int Shift(const std::string& settingsPath, const std::string& plain, const std::string& out) {
    ProgramSettings settings;
    std::vector<std::string> lines;
    if (LoadSettings(settingsPath, settings) || ReadPlain(plain, lines)) return 1;
    if (basic::ErrorInfo e = scramble::WriteShiftFile(out, settings.dataShift, lines); e.number != 0)
        return Fail(plain, e);
    return 0;
}

int Release(const std::string& settingsPath, const std::string& plain, const std::string& out) {
    ProgramSettings settings;
    std::vector<std::string> lines;
    if (LoadSettings(settingsPath, settings) || ReadPlain(plain, lines)) return 1;
    if (lines.size() < 3) return Fail(plain, "the release file needs name, version and date");
    basic::ErrorInfo e =
        scramble::WriteStreamFile(out, settings.releaseSeedKey, settings.releaseRangeKey, lines);
    return e.number != 0 ? Fail(plain, e) : 0;
}

int Rnd(const std::string& settingsPath, const std::string& out) {
    ProgramSettings settings;
    if (LoadSettings(settingsPath, settings)) return 1;
    basic::ErrorInfo e =
        scramble::WriteStreamFile(out, settings.rndSeedKey, settings.rndRangeKey, {settings.rndCodeWord});
    return e.number != 0 ? Fail(out, e) : 0;
}

// Unit systems: records of code and quoted name; the code must equal the record's position,
// because the program selects a column of the units table by code but fills it by position.
int ReadUnitSystems(const std::string& path, std::vector<std::string>& names) {
    std::vector<std::string> lines;
    if (ReadPlain(path, lines)) return 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> fields = scramble::SplitText(lines[i], ',');
        std::string name = fields.size() == 2 ? scramble::TrimBlanks(fields[1]) : "";
        if (fields.size() != 2 || scramble::TrimBlanks(fields[0]) != std::to_string(i) || name.size() < 3 ||
            name.front() != '"' || name.back() != '"')
            return Fail(path, "line " + std::to_string(i + 1) + " is not " + std::to_string(i) + ",\"name\"");
        names.push_back(name.substr(1, name.size() - 2));
    }
    return 0;
}

int Units(const std::string& unitsPath, const std::string& systemsPath, const std::string& outDir) {
    std::vector<std::string> names, lines;
    if (ReadUnitSystems(systemsPath, names) || ReadPlain(unitsPath, lines)) return 1;
    const std::size_t columns = names.size() + 1;
    std::vector<std::vector<std::string>> files(columns);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = scramble::TrimBlanks(lines[i]);
        if (line.empty() || line.front() == '#') continue;
        const std::string where = unitsPath + ":" + std::to_string(i + 1);
        const std::vector<std::string> fields = scramble::SplitText(line, '|');
        if (fields.size() != columns + 2)
            return Fail(where, "expected code, pattern and one unit per column");
        const std::string code = scramble::TrimBlanks(fields[0]);
        if (code != std::to_string(files[0].size()))
            return Fail(where, "codes must run 0, 1, 2 ... in order");
        const std::string pattern = scramble::TrimBlanks(fields[1]);
        for (std::size_t c = 0; c < columns; ++c) {
            const std::vector<std::string> unit = scramble::SplitText(fields[c + 2], '@');
            double factor = 0;
            if (unit.size() != 2 || scramble::TrimBlanks(unit[0]).empty() ||
                !basic::ParseDouble(unit[1], factor) || factor <= 0)
                return Fail(where, "a unit is \"label @ factor\" with a factor above 0");
            files[c].push_back(code + ",\"" + scramble::TrimBlanks(unit[0]) + "\"," +
                               scramble::TrimBlanks(unit[1]) + ",\"" + pattern + "\"");
        }
    }
    if (files[0].size() != 47) return Fail(unitsPath, "the units table needs 47 quantities, codes 0 to 46");
    for (std::size_t c = 0; c < columns; ++c) {
        const std::filesystem::path out =
            std::filesystem::path(outDir) / (c == 0 ? std::string("dll") : names[c - 1]).append(".dat");
        if (basic::ErrorInfo e = scramble::ReplaceWithLines(out, files[c]); e.number != 0)
            return Fail(out, e);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 4 && a[0] == "shift") return Shift(a[1], a[2], a[3]);
    if (a.size() == 4 && a[0] == "release") return Release(a[1], a[2], a[3]);
    if (a.size() == 3 && a[0] == "rnd") return Rnd(a[1], a[2]);
    if (a.size() == 4 && a[0] == "units") return Units(a[1], a[2], a[3]);
    std::fprintf(stderr,
                 "usage: data_prepare shift|release SETTINGS PLAIN OUT | rnd SETTINGS OUT | "
                 "units UNITS SYSTEMS OUTDIR\n");
    return 2;
}
