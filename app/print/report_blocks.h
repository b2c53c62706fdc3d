// The building blocks every data sheet is made of, and the skeleton a report generator follows:
//
//   SetPrintInternalDetails();                         // at entry
//   return RunReportGenerator("GenerateDoc_X", [&] {
//       StartReport(doc, dict, boSaveToWord);         // size 10 Arial, start, page header
//       PrintReportTitle(doc, dict, "CondOut");
//       PrintProgramLine(doc, dict);
//       PrintCustomerTable(doc, dict);
//       ... the sheet's own tables: rows from MakeTableRow, values through
//           CellValue(routine, [&] { return ResultValueText(rec, slot, quantity); }) and UnitLabel ...
//       PrintNotes(doc, dict, rec);
//       EndReport(doc, boAddDrawing, imaDraw, rec, dict, boSaveToWord);   // page count, drawing page
//   });
#pragma once

#include <QDate>
#include <functional>
#include <optional>
#include <string>

#include "frame/types.h"
#include "frame/warning_texts.h"
#include "print/report_document.h"

namespace print {

// True while a data sheet prints the rows meant for internal use.
extern bool gboPrintInternalDetails;
// What every data sheet does at entry: False, then True only when gboDevelopmentMode and
// gboRnDVersion are both set.
void SetPrintInternalDetails();

// A text in upper case (the headings and the notes title).
std::string UpperText(const std::string& text);

// Margins: top and bottom "1.5 cm", left and right "2 cm".
void SetPageMargins(ReportDocument& document);
// Left aligned, italic, bold, 8 points, stored as the style "Header".
void SetHeaderStyle(ReportDocument& document);
// The page-header block: the company lines (CE- or ASME-code layout by giProductsVersion), the
// contact line, two empty lines and, unless boSaveToWord is set, the logo draw/logo.jpg of the
// program folder at 15.5 cm, 1.5 cm, 30 %.  Each step's failure shows its message (routine
// "FillHeader") and the block goes on: a missing logo costs the logo and one message.
void FillHeader(ReportDocument& document, const frame::TranslationDictionary& dictionary, bool boSaveToWord);
// The contact line: name, "Tel " phone, "Fax " fax and e-mail, joined by ", ".
std::string ContactLine(const frame::TranslationDictionary& dictionary);
// The text of the page-header block (lines separated by CR LF).
std::string HeaderBlockText(const frame::TranslationDictionary& dictionary);

// `count` empty paragraphs (taken to a 16-bit integer); one without a count; none below 1.
void PrintEmptyLines(ReportDocument& document, std::optional<double> count = std::nullopt);

// The cells of a table row: cell 1 and each further cell that is given (a missing cell adds
// nothing, an empty one adds an empty cell).
using OptionalCell = std::optional<std::string>;
TableRow MakeTableRow(const std::string& cell1, const OptionalCell& cell2 = std::nullopt,
                      const OptionalCell& cell3 = std::nullopt, const OptionalCell& cell4 = std::nullopt,
                      const OptionalCell& cell5 = std::nullopt, const OptionalCell& cell6 = std::nullopt);

// Writes a text in the font given; when x (centimetres) is above 0 the text starts x right of the
// left margin, else at the current position.
void PrintTextAt(ReportDocument& document, const std::string& text, float x, const std::string& fontName,
                 bool bold, bool italic, bool underlineFlag, float size);

// The closing drawing page: new page, page header, program line, "series : model", the drawing at
// 3 cm, 5 cm, 35 % unless boSaveToWord is set; ends the document.
void PrintDrawingPage(ReportDocument& document, const Picture& drawing, const std::string& series,
                      const std::string& model, const frame::TranslationDictionary& dictionary,
                      bool boSaveToWord);
// The drawing file to print: none is ever named.
std::string GetDrawingFileName();

// The skeleton's steps.
void StartReport(ReportDocument& document, const frame::TranslationDictionary& dictionary, bool boSaveToWord);
void PrintReportTitle(ReportDocument& document, const frame::TranslationDictionary& dictionary,
                      const std::string& titleKey);
// The title line of a sheet whose title is its own text ("OIL HEATER"): bold, 14 points, centred.
void PrintTitleText(ReportDocument& document, const std::string& title);
// Program name and upper-cased version in 12 points, then size 10, left, bold off, one empty line.
void PrintProgramLine(ReportDocument& document, const frame::TranslationDictionary& dictionary);
// Customer, reference and date (dd.mm.yyyy) in a table of two columns, then one empty line.
void PrintCustomerTable(ReportDocument& document, const frame::TranslationDictionary& dictionary,
                        const QDate& today = QDate::currentDate());
// A result slot in the user's units with the display format of its quantity; an unset value
// (at or below kUnsetThreshold) is "-".  A slot outside the results raises subscript (9).
std::string ResultValueText(const frame::tResultRecord& record, int slot, int16_t quantity);
// A number in the user's units of a quantity, formatted as ResultValueText does.
std::string ConvertedValueText(float value, int16_t quantity);
// The same with a fixed pattern ("0.0") in place of the quantity's display format.
std::string ConvertedValueText(float value, int16_t quantity, const std::string& pattern);
// The unit label of a quantity in the user's unit system.
std::string UnitLabel(int16_t quantity);
// A count without quantity ("0").
std::string CountText(float value);
// An empty line, "NOTES" in bold, then every note line that is not empty.
void PrintNotes(ReportDocument& document, const frame::TranslationDictionary& dictionary,
                const frame::tResultRecord& record);
// Its two parts, for a sheet that prints lines of its own between them: the empty line and the
// heading (bold off after it, kept with the first line after it), and the note lines that are not
// empty.
void PrintNotesHeading(ReportDocument& document, const frame::TranslationDictionary& dictionary);
void PrintNoteLines(ReportDocument& document, const frame::tResultRecord& record);
// Stores the page count into giPrintPageCount and ends the document, through the drawing page
// when boAddDrawing is set (the page count stored again after it).
void EndReport(ReportDocument& document, bool boAddDrawing, const Picture& drawing,
               const frame::tResultRecord& record, const frame::TranslationDictionary& dictionary,
               bool boSaveToWord);

// The opening of a data sheet: StartReport, the title of titleKey, the program line and the
// customer table.
void PrintSheetHeading(ReportDocument& document, const frame::TranslationDictionary& dictionary,
                       bool boSaveToWord, const std::string& titleKey);
// The close of a data sheet: PrintNotes, then EndReport.
void FinishSheet(ReportDocument& document, bool boAddDrawing, const Picture& drawing,
                 const frame::tResultRecord& record, const frame::TranslationDictionary& dictionary,
                 bool boSaveToWord);

// The error scheme of every report generator.  RunReportGenerator runs the body: any error that
// reaches it shows number " - " description under "ERROR" with the routine, stops the generator
// and gives false ("build failed": the document is not ended, no RTF is written, nothing may be
// printed or saved); a type mismatch reaching it shows "Attention: type mismatch" under
// "Warning!" and stops it too.  CellValue computes one cell: a type mismatch shows "Attention:
// type mismatch" (style 1, "Warning!", the routine) and the cell prints "-", so the row stays and
// nothing shifts; any other error goes on to RunReportGenerator.
bool RunReportGenerator(const std::string& routine, const std::function<void()>& body);
std::string CellValue(const std::string& routine, const std::function<std::string()>& compute);

}  // namespace print
