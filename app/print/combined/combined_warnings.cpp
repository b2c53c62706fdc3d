/*
 * Prints the warnings of the two records one after the other through a single helper: it filters a
 * record's warnings by the fixed code list, tags the lines and, when asked, adds the options line.
 * The evaporator goes first, and the font size its options line leaves behind reaches the
 * heat-pump lines, so the order of the calls shows on the page.
 */
#include "print/combined/combined_warnings.h"

#include "print/print_dictionary.h"
#include "print/sheet_warnings.h"

namespace print::combined {

namespace {

void PrintTagged(ReportDocument& doc, const frame::TranslationDictionary& dict,
                 const frame::tResultRecord& rec, const std::string& tag, bool optionsLine) {
    PrintRecordWarnings(doc, rec, WarningItems(rec), dict, PrintableCodes(), tag);
    if (optionsLine) PrintOptionsLine(doc, rec, tag);
}

}  // namespace

const std::vector<std::string>& PrintableCodes() {
    static const std::vector<std::string> codes = {"W0508", "W0510", "W0535", "W0536", "W0537",
                                                   "W0538", "W0539", "W0542", "W0543", "W0544",
                                                   "W0545", "W0546", "W0555", "W0556", "W0017"};
    return codes;
}

std::string RefConnLabel(const frame::TranslationDictionary& dict) {
    const std::string text = DictText(dict, "RefConn");
    // Without a parenthesis find returns npos, which substr takes as up to the end.
    return text.substr(0, text.find('('));
}

void PrintTaggedWarnings(ReportDocument& doc, const frame::TranslationDictionary& dict,
                         const frame::tResultRecord& evaporator, const frame::tResultRecord& heatPump,
                         bool optionsLines) {
    PrintTagged(doc, dict, evaporator, kEvaporatorTag, optionsLines);
    PrintTagged(doc, dict, heatPump, kHeatPumpTag, optionsLines);
}

}  // namespace print::combined
