/*
 * Carries check values between the scrambled data files, the text boxes of an editor and the
 * program's arrays in frame::g. A layout per application maps box numbers to entry numbers, and
 * the reading, showing and saving code all go through it. The caller keeps the entries that
 * ReadCheckValueFile fills in and hands them back to SaveCheckValues, which compares against them
 * to tell edited boxes from untouched ones. Saving and resetting both write the working file
 * before they change the array and the caller's entries, so a failed write leaves these two as
 * they were.
 */
#include "tools/check_value_files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "basic/number_text.h"
#include "basic/parse.h"
#include "frame/item_reader.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/scrambled_files.h"

namespace tools {

namespace {

// A stored fouling factor of 0.0001 m2K/W is shown as 1.
constexpr float kFoulingScale = 10000.0f;
constexpr const char* kUnsetText = "-999";

bool Contains(const std::vector<size_t>& entries, size_t entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// The value of a line's text after its first comma: the field up to the next comma; a value
// beyond the Single range is no number.
bool ValueOf(const std::string& text, float& value) {
    return frame::ParseFileSingle(text.substr(0, text.find(',')), value);
}

// The value is parsed back from the text, so it equals what a later read of the written file
// gives.
CheckValueEntry Written(const std::string& text) {
    CheckValueEntry entry{0, text};
    ValueOf(text, entry.value);  // texts written here are numbers by construction
    return entry;
}

// The text and value of one entry of memory: as read when the value still is the one read.
CheckValueEntry FromMemory(const std::vector<CheckValueEntry>& read, size_t entry, float value) {
    // The comparison is exact on purpose: an entry read as "0.50" keeps that text while memory
    // still holds 0.5, where formatting it anew could change its digits. The size test covers an
    // array longer than the file that was read.
    if (entry < read.size() && read[entry].value == value) return read[entry];
    return Written(basic::SingleText(value));
}

}  // namespace

const CheckValueLayout& LayoutOf(CheckApplication application) {
    // Box 1 shows entry 5, not entry 1, because entries 1 to 4 are unset ones. Entries 16 to 21
    // are neither shown nor unset, so a save takes them from memory.
    static const CheckValueLayout condenser{
        "cchk.dat", "cchkdef.dat", 22, {0, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}, {5, 6}, {1, 2, 3, 4, 9}};
    // Every entry has a box here, and box and entry numbers coincide.
    static const CheckValueLayout evaporator{
        "echk.dat", "echkdef.dat",
        20,         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
        {0, 1},     {}};
    // Copied from the evaporator's layout, so a change to its boxes or fouling entries applies to
    // heat pumps too.
    static const CheckValueLayout heatPump = [] {
        CheckValueLayout l = evaporator;
        l.file = "hchk.dat";
        l.factoryFile = "hchkdef.dat";
        return l;
    }();
    switch (application) {
        case CheckApplication::Condenser:
            return condenser;
        case CheckApplication::Evaporator:
            return evaporator;
        default:
            return heatPump;
    }
}

std::vector<float>& CheckValuesInMemory(CheckApplication application) {
    switch (application) {
        case CheckApplication::Condenser:
            return frame::g.gsngCondCheckValues;
        case CheckApplication::Evaporator:
            return frame::g.gsngEvapCheckValues;
        default:
            return frame::g.gsngHPCheckValues;
    }
}

std::string CheckValuePath(const std::string& file) {
    // Plain concatenation: gsAppPath has to end with a separator.
    return frame::g.gsAppPath + "data/" + file;
}

// An entry's number is its line's position; the index before the comma is not compared with it.
// The output vector is assigned only after all checks pass, so a failure leaves the caller's
// entries intact.
basic::ErrorInfo ParseCheckValueLines(const std::vector<std::string>& lines, const std::string& fileName,
                                      size_t needed, std::vector<CheckValueEntry>& entries) {
    std::vector<CheckValueEntry> parsed;
    parsed.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t comma = lines[i].find(',');
        CheckValueEntry entry;
        // The text keeps all that follows the first comma, while ValueOf stops at the next one:
        // "4,0.5,x" gives the text "0.5,x" and the value 0.5.
        if (comma != std::string::npos) entry.text = lines[i].substr(comma + 1);
        if (comma == std::string::npos || !ValueOf(entry.text, entry.value))
            return {basic::err::TypeMismatch, "Type mismatch: " + fileName + ", line " +
                                                  std::to_string(i + 1) + " holds no index and number."};
        parsed.push_back(std::move(entry));
    }
    // Only a short file fails; lines beyond the needed count are kept as further entries.
    if (parsed.size() < needed)
        return {basic::err::Subscript, "Subscript out of range: " + fileName + " holds " +
                                           std::to_string(parsed.size()) + " lines, " +
                                           std::to_string(needed) + " are needed."};
    entries = std::move(parsed);
    return {};
}

std::string ShownCheckValue(const CheckValueLayout& layout, size_t box, float value) {
    // The fouling list holds entry numbers, so the box is translated through shown first.
    if (Contains(layout.fouling, layout.shown[box])) value *= kFoulingScale;
    return frame::LocalNumberText(value);
}

std::vector<std::string> ShownCheckValues(const CheckValueLayout& layout,
                                          const std::vector<CheckValueEntry>& entries) {
    std::vector<std::string> texts;
    for (size_t k = 0; k < layout.shown.size(); ++k)
        texts.push_back(ShownCheckValue(layout, k, entries.at(layout.shown[k]).value));
    return texts;
}

// Touches neither disk nor memory, so the caller can still drop the result.
CheckValueSave BuildCheckValueSave(const CheckValueLayout& layout, const std::vector<CheckValueEntry>& read,
                                   const std::vector<std::string>& boxTexts,
                                   const std::vector<float>& memory) {
    CheckValueSave save;
    // Every box first: one that holds no number stops the save before anything is built.
    std::vector<CheckValueEntry> boxes;
    for (size_t k = 0; k < layout.shown.size(); ++k) {
        const size_t entry = layout.shown[k];
        const std::string& text = boxTexts.at(k);
        // An untouched box skips the trip through the shown text, where scaling by 10000 and back
        // could alter the last digits.
        if (entry < read.size() && text == ShownCheckValue(layout, k, read[entry].value)) {
            boxes.push_back(read[entry]);
            continue;
        }
        double typed = 0;
        // The range is tested on the double, before the cast to float. The first refused box ends
        // the loop, so later ones are not examined.
        if (!frame::ParseLocalNumber(text, typed) || !basic::FitsSingle(typed)) {
            save.refusedBox = static_cast<int>(k);
            return save;
        }
        float value = static_cast<float>(typed);
        if (Contains(layout.fouling, entry)) value /= kFoulingScale;
        boxes.push_back(Written(basic::SingleText(value)));
    }
    if (memory.size() < layout.lines)
        basic::raise(basic::err::Subscript, "Subscript out of range: the program holds " +
                                                std::to_string(memory.size()) + " check values, " +
                                                std::to_string(layout.lines) + " are needed.");
    // Runs over the array, not layout.lines, so entries beyond the layout also reach the file.
    for (size_t entry = 0; entry < memory.size(); ++entry) {
        const auto box = std::find(layout.shown.begin(), layout.shown.end(), entry);
        // The boxes were collected in the order of shown, so a position in one is the position in
        // the other.
        if (box != layout.shown.end())
            save.entries.push_back(boxes[static_cast<size_t>(box - layout.shown.begin())]);
        else if (Contains(layout.unset, entry))
            save.entries.push_back(Written(kUnsetText));
        else
            save.entries.push_back(FromMemory(read, entry, memory[entry]));
        save.lines.push_back(std::to_string(entry) + "," + save.entries.back().text);
    }
    return save;
}

bool ReadCheckValueFile(CheckApplication application, std::vector<CheckValueEntry>& entries) {
    const CheckValueLayout& layout = LayoutOf(application);
    std::vector<std::string> lines;
    bool failed = false;
    frame::ReadCrptDataFile(CheckValuePath(layout.file), lines, failed);
    if (failed) return false;
    const basic::ErrorInfo e = ParseCheckValueLines(lines, layout.file, layout.lines, entries);
    if (e.number != 0) frame::ReportError(e, "ReadCheckValues");
    return e.number == 0;
}

bool SaveCheckValues(CheckApplication application, std::vector<CheckValueEntry>& read,
                     const std::vector<std::string>& boxTexts, int& refusedBox) {
    const CheckValueLayout& layout = LayoutOf(application);
    std::vector<float>& memory = CheckValuesInMemory(application);
    CheckValueSave save = BuildCheckValueSave(layout, read, boxTexts, memory);
    refusedBox = save.refusedBox;
    if (refusedBox >= 0) return false;
    bool failed = false;
    frame::WriteCrptDataFile(CheckValuePath(layout.file), save.lines, failed);
    if (failed) return false;
    // Only shown entries go to memory: the unset ones become -999 in the file but keep their
    // present value in the array. This must come before the move below, which empties
    // save.entries.
    for (size_t entry : layout.shown) memory[entry] = save.entries[entry].value;
    read = std::move(save.entries);
    return true;
}

bool ResetCheckValues(CheckApplication application, std::vector<CheckValueEntry>& read) {
    const CheckValueLayout& layout = LayoutOf(application);
    const std::string factory = CheckValuePath(layout.factoryFile);
    // A missing factory copy is the handler's own failure, named under its routine.
    if (!std::filesystem::exists(factory))
        basic::raise(basic::err::FileNotFound, "File not found: " + layout.factoryFile);
    std::vector<std::string> lines;
    bool failed = false;
    frame::ReadCrptDataFile(factory, lines, failed);
    if (failed) return false;
    std::vector<CheckValueEntry> entries;
    const basic::ErrorInfo e = ParseCheckValueLines(lines, layout.factoryFile, layout.lines, entries);
    // Raised before the write, so a bad factory copy cannot replace the working file.
    if (e.number != 0) basic::raise(e.number, e.description);
    // The lines go out as read, not rebuilt from the parsed values, so the factory texts are
    // preserved.
    frame::WriteCrptDataFile(CheckValuePath(layout.file), lines, failed);
    if (failed) return false;
    std::vector<float>& memory = CheckValuesInMemory(application);
    // The array only grows; if it is longer than the factory file, its remaining entries stay as
    // they are.
    if (memory.size() < entries.size()) memory.resize(entries.size());
    // Unlike a save, this also copies entries that no box shows.
    for (size_t entry = 0; entry < entries.size(); ++entry) memory[entry] = entries[entry].value;
    read = std::move(entries);
    return true;
}

}  // namespace tools
