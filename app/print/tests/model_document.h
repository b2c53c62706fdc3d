// The model document of the printing tests and benchmarks: the page header with the logo, title,
// program line, a customer whose name holds "|", "{" and "°C", tables with highlighted, italic
// and spanning rows, text at a position, notes, two pages and the drawing page.  Built through the
// report building blocks with the program folder's English key-text file.
#pragma once

#include <string>

#include "frame/warning_texts.h"
#include "print/report_document.h"

namespace printtest {

inline constexpr const char* kCustomerName = "Kälte | Nord {Süd} 7 °C";
inline constexpr const char* kOptionsText = "Options 1/1/1/1(-1)/0";

// Puts the program state a printout needs (program folder, header, program info, customer, units)
// in place and fills the dictionary as the preview does.
void PrepareProgram(frame::TranslationDictionary& dictionary);
// Builds the model document (set up with PrepareProgram first).
void BuildModelDocument(print::ReportDocument& document, const frame::TranslationDictionary& dictionary,
                        bool boSaveToWord = false);
// Labels of the data rows, in order (every one printed).
std::string DataRowLabel(int row);
inline constexpr int kDataRows = 64;

}  // namespace printtest
