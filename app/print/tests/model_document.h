// The model document of the printing tests and benchmarks: the page header with the logo, title,
// program line, a customer whose name holds "|", "{" and "°C", tables with highlighted, italic
// and spanning rows, text at a position, notes, two pages and the drawing page.  Built through the
// report building blocks with the program folder's English key-text file.
#pragma once

#include <QImage>
#include <QString>
#include <string>

#include "frame/warning_texts.h"
#include "print/report_document.h"

namespace printtest {

inline constexpr const char* kCustomerName = "Kälte | Nord {Süd} 7 °C";
inline constexpr const char* kOptionsText = "Options 1/1/1/1(-1)/0";

// Puts the program state a printout needs (program folder, header, program info, customer, units)
// in place and fills the dictionary as the preview does.
void PrepareProgram(frame::TranslationDictionary& dictionary);
// PrepareProgram and what the data sheets read besides: the program folder's unit systems and
// units table (SI chosen), the customer warning lists, the application codes, "." as decimal
// separator and the approval box ticked.
void PrepareSheetProgram(frame::TranslationDictionary& dictionary);
// Loads a key-text file of the program folder into the dictionary as the preview does.
void LoadLanguage(frame::TranslationDictionary& dictionary, const std::string& file);
// The dictionary of such a file, and the text of one of its keys ("" for a key it lacks).
frame::TranslationDictionary Dictionary(const std::string& file);
QString Label(const frame::TranslationDictionary& dictionary, const char* key);
// Builds the model document (set up with PrepareProgram first).
void BuildModelDocument(print::ReportDocument& document, const frame::TranslationDictionary& dictionary,
                        bool boSaveToWord = false);
// Paints page `index` of the document into the image as the preview does at zoom 100 (white
// ground, text antialiasing).
void PaintPreviewPage(QImage& image, const print::ReportDocument& document, int index = 0);

// Labels of the data rows, in order (every one printed).
std::string DataRowLabel(int row);
inline constexpr int kDataRows = 64;

}  // namespace printtest
