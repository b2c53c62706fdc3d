/*
 * Writes the parts that data sheets have in common into a ReportDocument, taking texts from the
 * print dictionary and units and program settings from the global state. A sheet runs from
 * PrintSheetHeading through its own tables to FinishSheet, normally inside RunReportGenerator,
 * which turns an exception into a message and false. Font and alignment settings stay on the
 * document from one block to the next, so several blocks rely on what the block before them has
 * set. CellValue handles a type mismatch in a single cell, so that the rest of the sheet can go
 * on.
 */
#include "print/report_blocks.h"

#include <QString>

#include "basic/rounding.h"
#include "basic/run_error.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/qt_text.h"
#include "frame/unit_conversion.h"
#include "print/print_dictionary.h"

namespace print {

using frame::Q;
using frame::S;

bool gboPrintInternalDetails = false;

namespace {

void ShowTypeMismatch(const std::string& routine) {
    frame::ShowMessage(1, "Attention: type mismatch", "Warning!", {}, {}, {}, routine);
}

void ShowError(const basic::ErrorInfo& e, const std::string& routine) {
    frame::ShowMessage(1, std::to_string(e.number) + " - " + e.description, "ERROR", {}, {}, {}, routine);
}

// One step of the page header: its failure is shown and the header goes on.
template <class F>
void HeaderStep(F&& step) {
    // Each step has its own try block, so an exception in one does not keep the next from running.
    try {
        step();
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        if (e.number == basic::err::TypeMismatch)
            ShowTypeMismatch("FillHeader");
        else
            ShowError(e, "FillHeader");
    }
}

}  // namespace

std::string UpperText(const std::string& text) {
    // The conversion goes through QString so that letters beyond ASCII are raised too, which a
    // bytewise conversion would miss.
    return S(Q(text).toUpper());
}

void SetPrintInternalDetails() {
    // Reset first, so that a true from an earlier sheet does not outlive a change of the two
    // settings.
    gboPrintInternalDetails = false;
    if (frame::g.gboDevelopmentMode && frame::g.gboRnDVersion) gboPrintInternalDetails = true;
}

void SetPageMargins(ReportDocument& document) {
    document.setMarginTop("1.5 cm");
    document.setMarginBottom("1.5 cm");
    document.setMarginLeft("2 cm");
    document.setMarginRight("2 cm");
}

// Besides storing the style, this leaves italic, bold and 8 points switched on; the header
// paragraph of FillHeader prints with them, and later blocks must set their own.
void SetHeaderStyle(ReportDocument& document) {
    document.setTextAlign(0);
    document.setFontItalic(true);
    document.setFontBold(true);
    document.setFontSize(8);
    document.addStyle("Header", 7);
}

std::string ContactLine(const frame::TranslationDictionary& dictionary) {
    std::string line = DictText(dictionary, "UName");
    auto append = [&line](const std::string& value, const std::string& joined, const std::string& alone) {
        if (value.empty()) return;
        // The separator depends on whether anything stands before it: "Sales" with phone 12 gives
        // "Sales, Tel 12", and without a name the line is "Tel 12". Empty values leave no
        // separator behind.
        line += line.empty() ? alone + value : joined + value;
    };
    append(DictText(dictionary, "UPhone"), ", Tel ", "Tel ");
    append(DictText(dictionary, "UFax"), ", Fax ", "Fax ");
    append(DictText(dictionary, "UEMail"), ", ", "");
    return line;
}

std::string HeaderBlockText(const frame::TranslationDictionary& dictionary) {
    const auto d = [&](const char* key) { return DictText(dictionary, key); };
    // The two layouts differ in where the address and the zip stand; both end with the contact
    // line.
    if (frame::g.giProductsVersion != 0)
        return d("UCompany") + " - " + d("UAddress") + frame::kCrLf + d("UCity") + ", " + d("UCountry") +
               " " + d("UZip") + frame::kCrLf + ContactLine(dictionary);
    return d("UCompany") + frame::kCrLf + d("UAddress") + " " + d("UZip") + " " + d("UCity") + "  " +
           d("UCountry") + frame::kCrLf + ContactLine(dictionary);
}

void FillHeader(ReportDocument& document, const frame::TranslationDictionary& dictionary, bool boSaveToWord) {
    HeaderStep([&] { SetHeaderStyle(document); });
    HeaderStep([&] { document.paragraph(HeaderBlockText(dictionary)); });
    HeaderStep([&] { PrintEmptyLines(document, 2); });
    if (!boSaveToWord)
        HeaderStep([&] {
            // The path is joined without a separator, so gsAppPath has to end with one.
            const Picture logo = LoadPicture(frame::g.gsAppPath + "draw/logo.jpg");
            document.drawPicture(logo, "15.5 cm", "1.5 cm", "30%", "30%");
        });
}

void PrintEmptyLines(ReportDocument& document, std::optional<double> count) {
    // Zero or a negative count prints nothing, as the loop does not start.
    const int16_t n = count ? basic::CInt(*count) : int16_t{1};
    for (int16_t i = 0; i < n; ++i) document.paragraph("");
}

TableRow MakeTableRow(const std::string& cell1, const OptionalCell& cell2, const OptionalCell& cell3,
                      const OptionalCell& cell4, const OptionalCell& cell5, const OptionalCell& cell6) {
    TableRow row{cell1};
    // The list holds pointers, so the cell texts are not copied just to be looped over. An absent
    // cell is skipped and later ones move left: "a", none, "c" gives two cells. A column that
    // should stay blank needs an empty text.
    for (const OptionalCell* cell : {&cell2, &cell3, &cell4, &cell5, &cell6})
        if (*cell) row.push_back(**cell);
    return row;
}

void PrintTextAt(ReportDocument& document, const std::string& text, float x, const std::string& fontName,
                 bool bold, bool italic, bool underlineFlag, float size) {
    document.setFontBold(bold);
    document.setFontItalic(italic);
    document.setFontSize(size);
    document.setFontUnderlineFlag(underlineFlag);
    document.setFontName(fontName);
    // The offset counts from the left margin: x = 2 lies about 1134 twips to its right. With x at
    // 0 the position is left alone, so the text follows what was printed before.
    if (x > 0) document.setCurrentX(static_cast<double>(x) * kTwipsPerCm + document.marginLeft());
    document.text(text);
}

void PrintDrawingPage(ReportDocument& document, const Picture& drawing, const std::string& series,
                      const std::string& model, const frame::TranslationDictionary& dictionary,
                      bool boSaveToWord) {
    document.newPage();
    FillHeader(document, dictionary, boSaveToWord);
    // FillHeader leaves left alignment, italic and 8 points behind, so the heading sets its own
    // values first.
    document.setTextAlign(1);
    document.setFontItalic(false);
    document.setFontSize(12);
    document.setFontBold(true);
    document.paragraph(UpperText(DictText(dictionary, "PgmName")) + " " +
                       UpperText(DictText(dictionary, "PgmVersion")));
    PrintTextAt(document, series + " : " + model, 0, "Arial", true, false, false, 10);
    if (!boSaveToWord) document.drawPicture(drawing, "3 cm", "5 cm", "35%", "35%");
    // The document ends here, so a caller must neither end it again nor print after this page.
    document.endDoc();
}

std::string GetDrawingFileName() {
    return {};
}

void StartReport(ReportDocument& document, const frame::TranslationDictionary& dictionary,
                 bool boSaveToWord) {
    document.setFontSize(10);
    document.setFontName("Arial");
    document.startDoc();
    // The header changes size and style again, so the 10 points set above do not hold for what
    // follows it.
    FillHeader(document, dictionary, boSaveToWord);
}

void PrintReportTitle(ReportDocument& document, const frame::TranslationDictionary& dictionary,
                      const std::string& titleKey) {
    PrintTitleText(document, DictText(dictionary, titleKey));
}

void PrintTitleText(ReportDocument& document, const std::string& title) {
    document.setFontBold(true);
    document.setFontSize(14);
    // Switches off the italic left by the page header; the program line after the title would
    // otherwise inherit it.
    document.setFontItalic(false);
    document.setTextAlign(1);
    document.paragraph(title);
}

// Sets only the size, and takes bold and centring from the title printed just before it.
// Afterwards it puts the document back to 10 points, left and not bold, the state in which the
// tables start.
void PrintProgramLine(ReportDocument& document, const frame::TranslationDictionary& dictionary) {
    document.setFontSize(12);
    document.paragraph(DictText(dictionary, "PgmName") + " " + UpperText(DictText(dictionary, "PgmVersion")));
    document.setFontSize(10);
    document.setTextAlign(0);
    document.setFontBold(false);
    PrintEmptyLines(document, 1);
}

void PrintCustomerTable(ReportDocument& document, const frame::TranslationDictionary& dictionary,
                        const QDate& today) {
    const auto d = [&](const char* key) { return DictText(dictionary, key); };
    // All three rows use this one format, so their columns line up.
    const std::string format = std::string("<+") + "2.5cm" + "|<+" + "14 cm";
    document.startTable();
    document.setTableBorder(0);
    document.addTable(format, "", MakeTableRow(d("Customer"), d("CustomerName")));
    document.addTable(format, "", MakeTableRow(d("Reference"), d("CustomerReference")), true);
    // The date comes in as a parameter, so a caller can pass a fixed day and get the same sheet
    // again.
    document.addTable(format, "", MakeTableRow(d("Date"), S(today.toString(QStringLiteral("dd.MM.yyyy")))),
                      true);
    document.endTable();
    PrintEmptyLines(document, 1);
}

std::string ConvertedValueText(float value, int16_t quantity) {
    return ConvertedValueText(value, quantity,
                              frame::g.gtUnitStrings.at(frame::g.giUnitSystem, quantity).sFormat);
}

std::string ConvertedValueText(float value, int16_t quantity, const std::string& pattern) {
    // The test comes before the conversion because the threshold applies to the stored value; once
    // converted, an unset value could land above it and print as a number.
    if (value <= frame::kUnsetThreshold) return "-";
    return frame::FormatNumber(frame::UnitCoversion(value, -1, frame::g.giUnitSystem, quantity), pattern);
}

std::string ResultValueText(const frame::tResultRecord& record, int slot, int16_t quantity) {
    // A negative slot has to be caught before the cast below, which would turn it into a huge
    // index. The error is not a type mismatch, so CellValue passes it on and the sheet stops.
    if (slot < 0 || slot >= static_cast<int>(record.sngResults.size())) basic::raise(basic::err::Subscript);
    return ConvertedValueText(record.sngResults[static_cast<size_t>(slot)], quantity);
}

std::string UnitLabel(int16_t quantity) {
    return frame::g.gtUnitStrings.at(frame::g.giUnitSystem, quantity).sLabel;
}

std::string CountText(float value) {
    // There is no test for an unset value here, unlike in ConvertedValueText, so the caller must
    // pass a value that is set.
    return frame::FormatNumber(value, "0");
}

void PrintNotes(ReportDocument& document, const frame::TranslationDictionary& dictionary,
                const frame::tResultRecord& record) {
    PrintNotesHeading(document, dictionary);
    PrintNoteLines(document, record);
}

void PrintNotesHeading(ReportDocument& document, const frame::TranslationDictionary& dictionary) {
    document.paragraph("");
    document.setFontBold(true);
    document.setFontSize(10);
    document.setTextAlign(0);
    document.paragraph(UpperText(DictText(dictionary, "Notes")), true);
    document.setFontBold(false);
}

void PrintNoteLines(ReportDocument& document, const frame::tResultRecord& record) {
    // The notes keep the order of the record, and empty entries leave no gap between the lines.
    for (const std::string& note : record.sNotes)
        if (!note.empty()) document.paragraph(note);
}

void EndReport(ReportDocument& document, bool boAddDrawing, const Picture& drawing,
               const frame::tResultRecord& record, const frame::TranslationDictionary& dictionary,
               bool boSaveToWord) {
    // The heading of the notes may still wait for a line to keep with; the count is that of the
    // pages the document has once it ends.
    frame::g.giPrintPageCount = static_cast<int16_t>(document.pageCountAtEnd());
    // Only this branch ends the document itself; with a drawing, PrintDrawingPage does so.
    if (!boAddDrawing) {
        document.endDoc();
        return;
    }
    PrintDrawingPage(document, drawing, record.sSeries, record.sModel, dictionary, boSaveToWord);
    // The drawing page has been added since the first count, so the stored number is renewed. The
    // document has ended by now, and the plain page count is final.
    frame::g.giPrintPageCount = static_cast<int16_t>(document.pageCount());
}

void PrintSheetHeading(ReportDocument& document, const frame::TranslationDictionary& dictionary,
                       bool boSaveToWord, const std::string& titleKey) {
    // The order is fixed by the settings each block leaves behind: the title clears the header's
    // italic, and the program line restores the plain text that the customer table prints in.
    StartReport(document, dictionary, boSaveToWord);
    PrintReportTitle(document, dictionary, titleKey);
    PrintProgramLine(document, dictionary);
    PrintCustomerTable(document, dictionary);
}

void FinishSheet(ReportDocument& document, bool boAddDrawing, const Picture& drawing,
                 const frame::tResultRecord& record, const frame::TranslationDictionary& dictionary,
                 bool boSaveToWord) {
    // The notes go first, because EndReport closes the document.
    PrintNotes(document, dictionary, record);
    EndReport(document, boAddDrawing, drawing, record, dictionary, boSaveToWord);
}

bool RunReportGenerator(const std::string& routine, const std::function<void()>& body) {
    try {
        // An exception leaves the body at the point where it was raised; what is already in the
        // document stays there, unfinished, so the caller has to check the result before using it.
        body();
        return true;
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        if (e.number == basic::err::TypeMismatch)
            ShowTypeMismatch(routine);
        else
            ShowError(e, routine);
        return false;
    }
}

std::string CellValue(const std::string& routine, const std::function<std::string()>& compute) {
    try {
        return compute();
    } catch (const std::exception&) {
        // A plain rethrow passes the original exception on unchanged, so RunReportGenerator can
        // still show its number and description.
        if (basic::currentErrorInfo().number != basic::err::TypeMismatch) throw;
        ShowTypeMismatch(routine);
        return "-";
    }
}

}  // namespace print
