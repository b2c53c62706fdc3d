// The translation dictionary of a printout: the key-text file of the chosen language plus the
// user's company lines, the program's name, version and date, and the customer typed in the
// print dialog.
#pragma once

#include <string>

#include "frame/warning_texts.h"

namespace print {

// Replaces the dictionary's entries by the records of the key-text file at `path`: items
// separated by commas or line ends, each record a key and its text, an item in double quotes
// may hold commas; keys compare exactly.  A missing file shows "File <path> not found. String
// translation is not possible." and leaves the dictionary as it was; a key met twice shows the
// error and keeps only the records before it; a last key without its text is dropped silently.
// Every message: style 1, "ERROR", routine "GetStrings".
void GetStrings(const std::string& path, frame::TranslationDictionary& dictionary);

// GetStrings, then the fourteen entries of the program ("UCompany" ... "UEMail" from the
// printout header, "PgmName", "PgmVersion", "PgmDate", "CustomerName", "CustomerReference").
// A file holding one of these keys raises "This key is already associated..." (457) to the
// caller.
void LoadPrintDictionary(frame::TranslationDictionary& dictionary, const std::string& path);

// The text of a key; "" for a key the dictionary does not hold.
std::string DictText(const frame::TranslationDictionary& dictionary, const std::string& key);

}  // namespace print
