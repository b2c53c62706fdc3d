// The paragraphs under a data sheet's table: the series-version notes (W0045, W0046), the
// record's warnings as a customer may see them, and the internal options line.  Every translated
// text comes from frame::GetTranslatedMessage on the record's warning items, so it reads "[code]"
// and the printout language's text with its values in the user's units.
//
//   const std::vector<std::string> items = WarningItems(rec);
//   PrintVersionNotes(doc, rec, items, dict, VersionNoteWalk::FirstW0045);
//   PrintRecordWarnings(doc, rec, items, dict, frame::g.gsCondCustomerWarnings);
//   PrintOptionsLine(doc, rec);
//
// A text contains a code when a case-sensitive search finds the code anywhere in it.  The
// paragraphs take the font in force (the table leaves size 10, regular, left).
#pragma once

#include <string>
#include <vector>

#include "frame/types.h"
#include "frame/warning_texts.h"
#include "print/report_document.h"

namespace print {

// The record's warning items: sErrText split at every "/" (an empty text gives none; a closing
// "/" gives a last, empty item).
std::vector<std::string> WarningItems(const frame::tResultRecord& rec);

// How the series-version notes are found in sWarnings.
enum class VersionNoteWalk {
    // Text by text: a text holding W0045 prints the W0045 note and ends the walk; else a text
    // holding W0046 prints the W0046 note and the walk goes on (the current condenser sheet).
    FirstW0045,
    // The W0045 note once when any text holds W0045, then the W0046 note once when any text holds
    // W0046 (the legacy condenser and the evaporator sheets).
    Any,
    // Text by text: the W0045 note when the text holds W0045, then the W0046 note when it holds
    // W0046 (the combined sheet).
    EachText,
};

// The version notes of the record, translated, untagged.
void PrintVersionNotes(ReportDocument& doc, const frame::tResultRecord& rec,
                       const std::vector<std::string>& items, const frame::TranslationDictionary& dict,
                       VersionNoteWalk walk);

// The record's warnings, each paragraph led by `tag` ("[E] ", "[HP] " or nothing):
// - iStatus 0: for each text of sWarnings in order and, within it, each code of `codes` in list
//   order that the text contains, the translated text of that code (a text holding two codes
//   gives two paragraphs; a code in two texts prints twice);
// - otherwise, lngErrCode above 0: every text of sWarnings as it stands (for a failed rating its
//   error text);
// - otherwise nothing.
void PrintRecordWarnings(ReportDocument& doc, const frame::tResultRecord& rec,
                         const std::vector<std::string>& items, const frame::TranslationDictionary& dict,
                         const std::vector<std::string>& codes, const std::string& tag = {});

// With the internal details on and sOptions not empty: font size 8 and sOptions as a paragraph,
// led by `tag` as the record's warnings are.  True when it printed (the size stays 8 for what
// follows).
bool PrintOptionsLine(ReportDocument& doc, const frame::tResultRecord& rec, const std::string& tag = {});

}  // namespace print
