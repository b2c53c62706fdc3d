// The check-value files the ratings read (data/cchk.dat, echk.dat, hchk.dat) as their editors
// see them: which entry each box shows, how a box shows it, and the lines a save writes.
//
// A file holds one line per entry, entry i on line i: the index, "," and the value with "."
// decimals.  -999 marks an entry the file does not supply.  Fouling factors are stored in m2K/W
// and shown x 10000.  Reading parses the whole file before anything changes; saving writes the
// file first and gives the program's array the entries as the file then holds them.  No widgets.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "basic/run_error.h"

namespace tools {

enum class CheckApplication { Condenser, Evaporator, HeatPump };

struct CheckValueLayout {
    std::string file;             // in the program's data folder
    std::string factoryFile;      // the factory copy beside it
    size_t lines = 0;             // entries a file must hold
    std::vector<size_t> shown;    // the entry of box k
    std::vector<size_t> fouling;  // entries shown x 10000
    std::vector<size_t> unset;    // entries always written as -999 (the rating sets them per model)
};

const CheckValueLayout& LayoutOf(CheckApplication application);
// The program's array of the application, which the ratings copy at every calculation.
std::vector<float>& CheckValuesInMemory(CheckApplication application);
std::string CheckValuePath(const std::string& file);  // gsAppPath + "data/" + file

// One entry as read: its value and the value text after the comma, kept so that an entry
// nobody changed is written back as it stood.
struct CheckValueEntry {
    float value = 0;
    std::string text;
};

// Every line "index,value" with a number after the first comma ("," or "." decimals) that a
// Single holds, at least `needed` lines.  Error 13 names the first line without one, 9 a short file.
basic::ErrorInfo ParseCheckValueLines(const std::vector<std::string>& lines, const std::string& fileName,
                                      size_t needed, std::vector<CheckValueEntry>& entries);

// The text box k shows for the entry: the value (x 10000 for fouling) as a 32-bit general
// number with the user's decimal separator.
std::string ShownCheckValue(const CheckValueLayout& layout, size_t box, float value);
std::vector<std::string> ShownCheckValues(const CheckValueLayout& layout,
                                          const std::vector<CheckValueEntry>& entries);

struct CheckValueSave {
    std::vector<std::string> lines;        // to write
    std::vector<CheckValueEntry> entries;  // the file's entries after the save
    int refusedBox = -1;  // a box that holds no number a Single holds: nothing is to be written
};

// The lines of a save, as many as the program's array has entries (at least layout.lines,
// else error 9 is raised): a box whose text is what it was shown with keeps the text read; a
// changed box gets the general text of its 32-bit value ("/ 10000" for fouling); the unset
// entries "-999"; every other entry its value in memory, as read when it still equals it.
CheckValueSave BuildCheckValueSave(const CheckValueLayout& layout, const std::vector<CheckValueEntry>& read,
                                   const std::vector<std::string>& boxTexts,
                                   const std::vector<float>& memory);

// Reads and parses the application's file; false after a failure, which has been reported
// (the reader's own message, or "Error n" with routine "ReadCheckValues").
bool ReadCheckValueFile(CheckApplication application, std::vector<CheckValueEntry>& entries);

// Saves the boxes: false with nothing changed when a box holds no number that a Single holds
// (refusedBox set, no message), when the program's array is short (raised, for the caller's
// handler) or when the writer fails (its own message).  On success the file holds the lines, `read` the
// entries written and the program's array the shown entries.
bool SaveCheckValues(CheckApplication application, std::vector<CheckValueEntry>& read,
                     const std::vector<std::string>& boxTexts, int& refusedBox);

// Replaces the working file by the factory copy after reading and checking it; the program's
// array takes every entry of it.  A missing or bad factory file raises its error for the
// caller's handler; a failed write is reported by the writer.  Nothing changes on failure.
bool ResetCheckValues(CheckApplication application, std::vector<CheckValueEntry>& read);

}  // namespace tools
