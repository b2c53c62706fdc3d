// Below the data table of the combined sheets: the connection label of the refrigerant side and
// the warnings of both records, each line tagged with the record it comes from ("[E] " the kept
// evaporator result, "[HP] " the heat-pump result).  The walks themselves are the shared ones of
// sheet_warnings.h.
#pragma once

#include <string>
#include <vector>

#include "frame/types.h"
#include "frame/warning_texts.h"
#include "print/report_document.h"

namespace print::combined {

// The warning codes the combined sheets print for a record whose warnings customers may see.
const std::vector<std::string>& PrintableCodes();

inline constexpr const char* kEvaporatorTag = "[E] ";
inline constexpr const char* kHeatPumpTag = "[HP] ";

// The label of the refrigerant connections: the text of "RefConn" before its first "(" (a blank
// before the parenthesis stays), or the whole text when it holds none.
std::string RefConnLabel(const frame::TranslationDictionary& dict);

// The warnings of the kept evaporator record, then those of the heat-pump record, each section
// with its tag.  With `optionsLines` each section ends with its record's tagged options line
// (internal details only; its 8 points stay for what follows).
void PrintTaggedWarnings(ReportDocument& doc, const frame::TranslationDictionary& dict,
                         const frame::tResultRecord& evaporator, const frame::tResultRecord& heatPump,
                         bool optionsLines);

}  // namespace print::combined
