#include "combined/combined_warnings.h"

#include "print/print_dictionary.h"
#include "print/report_blocks.h"

namespace print::combined {

namespace {

bool Holds(const std::string& text, const char* code) {
    return text.find(code) != std::string::npos;
}

// The customer walk of one record: with iStatus 0 every printable code each warning text holds,
// translated and filled from the record's items; else, after an error, every text as stored.
void PrintRecordWarnings(ReportDocument& doc, const frame::TranslationDictionary& dict,
                         const frame::tResultRecord& rec, const std::string& tag) {
    if (rec.iStatus == 0) {
        const std::vector<std::string> items = frame::SplitText(rec.sErrText, '/');
        for (const std::string& text : rec.sWarnings)
            for (const char* code : kPrintableCodes)
                if (Holds(text, code)) doc.paragraph(tag + frame::GetTranslatedMessage(items, dict, code));
    } else if (rec.lngErrCode > 0) {
        for (const std::string& text : rec.sWarnings) doc.paragraph(tag + text);
    }
}

void PrintSection(ReportDocument& doc, const frame::TranslationDictionary& dict,
                  const frame::tResultRecord& rec, const std::string& tag, bool optionsLine) {
    PrintRecordWarnings(doc, dict, rec, tag);
    if (optionsLine && gboPrintInternalDetails && !rec.sOptions.empty()) {
        doc.setFontSize(8);
        doc.paragraph(tag + rec.sOptions);
    }
}

}  // namespace

std::string RefConnLabel(const frame::TranslationDictionary& dict) {
    const std::string text = DictText(dict, "RefConn");
    return text.substr(0, text.find('('));
}

void PrintVersionNotes(ReportDocument& doc, const frame::TranslationDictionary& dict,
                       const frame::tResultRecord& rec, const std::vector<std::string>& items) {
    for (const std::string& text : rec.sWarnings)
        for (const char* code : {"W0045", "W0046"})
            if (Holds(text, code)) doc.paragraph(frame::GetTranslatedMessage(items, dict, code));
}

void PrintTaggedWarnings(ReportDocument& doc, const frame::TranslationDictionary& dict,
                         const frame::tResultRecord& evaporator, const frame::tResultRecord& heatPump,
                         bool optionsLines) {
    PrintSection(doc, dict, evaporator, kEvaporatorTag, optionsLines);
    PrintSection(doc, dict, heatPump, kHeatPumpTag, optionsLines);
}

}  // namespace print::combined
