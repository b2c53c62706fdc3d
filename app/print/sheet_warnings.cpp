/*
 * Prints the paragraphs under the table from two views of one record: sWarnings decides which
 * codes are present, and the items split from sErrText supply the translated text. The caller
 * splits the items once and passes them to both printers. Codes are matched as plain substrings.
 */
#include "print/sheet_warnings.h"

#include <algorithm>

#include "print/report_blocks.h"

namespace print {

namespace {

bool Contains(const std::string& text, const std::string& code) {
    // An empty code is found in every text, so code lists must not hold one.
    return text.find(code) != std::string::npos;
}

bool AnyContains(const std::vector<std::string>& texts, const std::string& code) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return Contains(t, code); });
}

}  // namespace

std::vector<std::string> WarningItems(const frame::tResultRecord& rec) {
    return frame::SplitText(rec.sErrText, '/');
}

void PrintVersionNotes(ReportDocument& doc, const frame::tResultRecord& rec,
                       const std::vector<std::string>& items, const frame::TranslationDictionary& dict,
                       VersionNoteWalk walk) {
    const auto note = [&](const char* code) {
        doc.paragraph(frame::GetTranslatedMessage(items, dict, code));
    };
    switch (walk) {
        case VersionNoteWalk::FirstW0045:
            // For texts holding W0046, W0045 and W0046 in turn, this prints the W0046 note, then
            // the W0045 note, and stops. EachText would print three notes and Any two, W0045
            // first.
            for (const std::string& text : rec.sWarnings) {
                if (Contains(text, "W0045")) {
                    note("W0045");
                    return;
                }
                // Reached only when the text lacks W0045, so a text with both codes gives the
                // W0045 note alone.
                if (Contains(text, "W0046")) note("W0046");
            }
            return;
        case VersionNoteWalk::Any:
            if (AnyContains(rec.sWarnings, "W0045")) note("W0045");
            if (AnyContains(rec.sWarnings, "W0046")) note("W0046");
            return;
        case VersionNoteWalk::EachText:
            for (const std::string& text : rec.sWarnings) {
                if (Contains(text, "W0045")) note("W0045");
                if (Contains(text, "W0046")) note("W0046");
            }
            return;
    }
}

void PrintRecordWarnings(ReportDocument& doc, const frame::tResultRecord& rec,
                         const std::vector<std::string>& items, const frame::TranslationDictionary& dict,
                         const std::vector<std::string>& codes, const std::string& tag) {
    if (rec.iStatus == 0) {
        for (const std::string& text : rec.sWarnings)
            for (const std::string& code : codes)
                if (Contains(text, code)) doc.paragraph(tag + frame::GetTranslatedMessage(items, dict, code));
    } else if (rec.lngErrCode > 0) {
        // These texts are neither filtered by the code list nor translated.
        for (const std::string& text : rec.sWarnings) doc.paragraph(tag + text);
    }
}

bool PrintOptionsLine(ReportDocument& doc, const frame::tResultRecord& rec, const std::string& tag) {
    // Relies on the switch that RunSheet sets at entry. Returning here leaves the font size
    // untouched.
    if (!gboPrintInternalDetails || rec.sOptions.empty()) return false;
    doc.setFontSize(8);
    doc.paragraph(tag + rec.sOptions);
    return true;
}

}  // namespace print
