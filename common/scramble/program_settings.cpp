/*
 * Reads a text file of "name = value" lines into a ProgramSettings. The lines are first gathered
 * into a map, then the required names are looked up and checked, and the first problem met ends
 * the read with an error. Success is an ErrorInfo whose number is 0, and the caller's settings
 * change only then.
 */
#include "scramble/program_settings.h"

#include <map>
#include <vector>

#include "scramble/stream_scheme.h"
#include "scramble/text_lines.h"

namespace scramble {

namespace {

bool IsCodeWord(const std::string& word) {
    if (word.size() != 8) return false;
    for (char c : word)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

basic::ErrorInfo Bad(const std::string& what) {
    return {basic::err::InvalidCall, "Settings file: " + what};
}

}  // namespace

basic::ErrorInfo ReadProgramSettings(const std::filesystem::path& path, ProgramSettings& settings) {
    std::vector<std::string> lines;
    if (basic::ErrorInfo failure = ReadTextLines(path, lines); failure.number != 0) return failure;

    std::map<std::string, std::string> values;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = TrimBlanks(lines[i]);
        // A '#' opens a comment only at the start of a line; after a value it stays part of that
        // value.
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            return Bad("line " + std::to_string(i + 1) + " is not \"name = value\"");
        // The split is at the first '=', so "a = b=c" gives "b=c". A repeated name keeps its last
        // value, and an unknown name is ignored.
        values[TrimBlanks(line.substr(0, equals))] = TrimBlanks(line.substr(equals + 1));
    }

    ProgramSettings read;
    for (const char* name :
         {"release_seed_key", "release_range_key", "rnd_seed_key", "rnd_range_key", "data_shift",
          "rnd_code_word", "oil_heater_code_word", "technical_information_url"}) {
        // operator[] adds an empty entry for an absent name, so a missing line and an empty value
        // fail alike.
        if (values[name].empty()) return Bad(std::string("no value for ") + name);
    }
    read.releaseSeedKey = values["release_seed_key"];
    read.releaseRangeKey = values["release_range_key"];
    read.rndSeedKey = values["rnd_seed_key"];
    read.rndRangeKey = values["rnd_range_key"];
    read.rndCodeWord = values["rnd_code_word"];
    read.oilHeaterCodeWord = values["oil_heater_code_word"];
    read.technicalInformationUrl = values["technical_information_url"];

    // Both numbers are discarded: the parse only proves the form, and the texts are what is kept.
    int32_t seed = 0, range = 0;
    if (!ParseStreamKeys(read.releaseSeedKey, read.releaseRangeKey, seed, range))
        return Bad("release_seed_key or release_range_key without its form");
    if (!ParseStreamKeys(read.rndSeedKey, read.rndRangeKey, seed, range))
        return Bad("rnd_seed_key or rnd_range_key without its form");
    const std::string& shift = values["data_shift"];
    // With one to three digits, std::stoi can neither throw nor overflow; "-5" stops here, while
    // "128" passes and fails the range check below.
    if (shift.size() > 3 || shift.find_first_not_of("0123456789") != std::string::npos)
        return Bad("data_shift is not a whole number");
    read.dataShift = std::stoi(shift);
    if (read.dataShift < 1 || read.dataShift > 127) return Bad("data_shift is not between 1 and 127");
    if (!IsCodeWord(read.rndCodeWord)) return Bad("rnd_code_word is not eight upper-case letters");

    settings = std::move(read);
    return {};
}

}  // namespace scramble
