/*
 * Sets up the program state and dictionary that a printout reads, builds a fixed report from them
 * and paints single pages into an image. PrepareProgram has to come first, because it sets the
 * program folder in frame::g from which the language files and the drawing are loaded. That state
 * is global and shared, while the dictionary, document and image belong to the caller. Texts, date
 * and numbers of the report are constants, so each build starts from the same input.
 */
#include "model_document.h"

#include <QDate>
#include <QPainter>

#include "frame/program_state.h"
#include "frame/startup.h"
#include "print/page_painter.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"

namespace printtest {

void PrepareProgram(frame::TranslationDictionary& dictionary) {
    // The reset must precede the assignments below, or it would discard them.
    frame::ResetProgramState();
    // File names are appended directly, as in gsAppPath + "language/steng.txt", so the folder has
    // to end with a separator.
    frame::g.gsAppPath = PROGRAM_DIR;
    frame::g.gtPrintoutHeader = {"Arvento Heat Exchangers",
                                 "Via Roma 12",
                                 "20100",
                                 "Milano",
                                 "Italy",
                                 "M. Rossi",
                                 "+39 02 123456",
                                 "+39 02 654321",
                                 "info@arvento.example"};
    frame::g.gtPgmInfo = {"Arvento", "4.0.2b", "13.12.2026"};
    frame::g.gsCustomerName = kCustomerName;
    frame::g.gsCustomerReference = "Offer 2026/117";
    dictionary.clear();
    print::LoadPrintDictionary(dictionary, frame::g.gsAppPath + "language/steng.txt");
}

void PrepareSheetProgram(frame::TranslationDictionary& dictionary) {
    // Has to run first, since its state reset would undo the settings made below.
    PrepareProgram(dictionary);
    frame::GetAvailableUnitSystems();
    frame::SetStringsForUnits();
    frame::SetWarnings();
    frame::SetApplicationCode();
    frame::g.giUnitSystem = 0;
    frame::g.gsDecimalSeparator = ".";
    frame::g.gboShowApproval = true;
}

void LoadLanguage(frame::TranslationDictionary& dictionary, const std::string& file) {
    // Emptying the dictionary first keeps keys of a previously loaded language from showing
    // through where the new file lacks them.
    dictionary.clear();
    print::LoadPrintDictionary(dictionary, frame::g.gsAppPath + "language/" + file);
}

frame::TranslationDictionary Dictionary(const std::string& file) {
    frame::TranslationDictionary dictionary;
    LoadLanguage(dictionary, file);
    return dictionary;
}

QString Label(const frame::TranslationDictionary& dictionary, const char* key) {
    return QString::fromStdString(print::DictText(dictionary, key));
}

void PaintPreviewPage(QImage& image, const print::ReportDocument& document, int index) {
    // Covers whatever the image held before, so one image can be reused for several pages.
    image.fill(Qt::white);
    // The painter ends when it goes out of scope, which leaves the image free for the caller to
    // read or save.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    print::PaintPageAtZoom(painter, document, index, 100);
}

std::string DataRowLabel(int row) {
    // Rows count from 0 but labels from 1: row 0 gives "Quantity 1" and row 63 gives "Quantity
    // 64".
    return "Quantity " + std::to_string(row + 1);
}

void BuildModelDocument(print::ReportDocument& doc, const frame::TranslationDictionary& dict,
                        bool boSaveToWord) {
    using print::MakeTableRow;
    print::SetPageMargins(doc);
    print::StartReport(doc, dict, boSaveToWord);
    print::PrintReportTitle(doc, dict, "CondOut");
    print::PrintProgramLine(doc, dict);
    print::PrintCustomerTable(doc, dict, QDate(2026, 12, 13));

    // Four columns of 0.5, 7, 4 and 3 cm. The first stays empty in the filled rows and acts as an
    // indent.
    const std::string format = "<+0.5cm|<+7cm|<+4cm|<+3cm";
    doc.setFontSize(10);
    doc.setFontBold(false);
    doc.startTable();
    doc.setTableBorder(0);
    doc.addTable(format, "", MakeTableRow("", "GENERAL DATA"));
    // Table rows count from 1, so right after addTable the row count is the number of the row just
    // added. Formatting must therefore follow its row before another one is added.
    doc.setCellBold(print::CellRange::Row(doc.tableRowCount()), true);
    doc.setCellItalic(print::CellRange::Row(doc.tableRowCount()), true);
    doc.addTable(format, "", MakeTableRow("", "Spanning label over the value column", "", "kW"), true);
    // Joins columns 2 and 3 into one cell of 11 cm for the long label. The text given for column 3
    // is empty, and "kW" stays in column 4.
    doc.setCellSpan(print::CellRange::Cell(doc.tableRowCount(), 2), 2);
    for (int r = 0; r < kDataRows; ++r) {
        // The blank row shifts the numbering: data row 19 is table row 22, but data row 20 is
        // table row 24. This is why the formatting below uses tableRowCount() and not r.
        if (r == 20) doc.addTable(format, "", MakeTableRow(" "), true);
        doc.addTable(format, "", MakeTableRow("", DataRowLabel(r), std::to_string(100 + r) + ".5", "°C"),
                     true);
        // Rows 0, 10, 20 up to 60 are bold throughout, while rows 5, 15 up to 55 are bold only in
        // label and value, leaving the unit plain. Both whole-row and partial highlighting thus
        // occur in one table.
        if (r % 10 == 0) doc.setCellBold(print::CellRange::Row(doc.tableRowCount()), true);
        if (r % 10 == 5) doc.setCellBold(print::CellRange::Columns(doc.tableRowCount(), 2, 3), true);
    }
    doc.endTable();
    print::PrintTextAt(doc, kOptionsText, 2.54f, "Arial", false, false, false, 10);
    frame::tResultRecord record;
    record.sSeries = "QA";
    record.sModel = "QA 323-20";
    // The empty entry between two filled ones takes a gap in the notes through PrintNotes.
    record.sNotes = {"First note line", "", "Permanent note"};
    print::PrintNotes(doc, dict, record);
    const print::Picture drawing = print::LoadPicture(frame::g.gsAppPath + "draw/arvento.jpg");
    // Receives the same record as the notes and the same boSaveToWord as StartReport, so that both
    // ends of the report agree.
    print::EndReport(doc, true, drawing, record, dict, boSaveToWord);
}

}  // namespace printtest
