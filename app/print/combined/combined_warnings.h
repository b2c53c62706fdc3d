// Below the data table of the combined sheets: the connection label of the refrigerant side, the
// version notes of the heat-pump record and the warnings of both records, each line tagged with
// the record it comes from ("[E] " the kept evaporator result, "[HP] " the heat-pump result).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/types.h"
#include "frame/warning_texts.h"
#include "print/report_document.h"

namespace print::combined {

// The warning codes the combined sheets print for a record whose warnings customers may see.
inline constexpr std::array<const char*, 15> kPrintableCodes = {"W0508", "W0510", "W0535", "W0536", "W0537",
                                                                "W0538", "W0539", "W0542", "W0543", "W0544",
                                                                "W0545", "W0546", "W0555", "W0556", "W0017"};

inline constexpr const char* kEvaporatorTag = "[E] ";
inline constexpr const char* kHeatPumpTag = "[HP] ";

// The label of the refrigerant connections: the text of "RefConn" before its first "(" (a blank
// before the parenthesis stays), or the whole text when it holds none.
std::string RefConnLabel(const frame::TranslationDictionary& dict);

// The high-pressure and high-temperature version notes: for each warning text of the record in
// order, the translated W0045 when the text holds it, then the translated W0046; untagged.
void PrintVersionNotes(ReportDocument& doc, const frame::TranslationDictionary& dict,
                       const frame::tResultRecord& rec, const std::vector<std::string>& items);

// The warnings of the kept evaporator record, then those of the heat-pump record, each section
// with its tag.  With `optionsLines` and the internal details on, each section ends with its
// record's options line in 8 points (the size stays for what follows).
void PrintTaggedWarnings(ReportDocument& doc, const frame::TranslationDictionary& dict,
                         const frame::tResultRecord& evaporator, const frame::tResultRecord& heatPump,
                         bool optionsLines);

}  // namespace print::combined
