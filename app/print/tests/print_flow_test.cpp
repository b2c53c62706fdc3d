// From the condenser window to the data sheet: a rated series, Print, the print dialog filled as a
// user does, the preview, the PDF and the printer, with the program's condenser data sheet.
#include <QDate>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "cond_window_support.h"
#include "condenser/f_cond.h"
#include "frame/f_prn_setup.h"
#include "frame/program_state.h"
#include "pdf_tools.h"
#include "print/condenser/condenser_sheets.h"
#include "print/f_print.h"
#include "print/f_printout.h"
#include "print/page_dump.h"
#include "print/report_blocks.h"
#include "print/report_dispatch.h"
#include "rating/print_hand_off.h"

namespace fs = std::filesystem;
using frame::g;

// A single slot covers the whole path, because each stage uses what the one before left: the rated
// row, the dialog's texts, the preview's page count.
class PrintFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void condenserWindowToPdfAndPrinter();
};

// The dialogs are answered by scripts queued in program.sink before the click that opens them. The
// code inside the lambdas therefore runs later than its place suggests, during the click on
// cmdPrint.
void PrintFlowTest::condenserWindowToPdfAndPrinter() {
    condtest::CondenserProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    condenser::FCond* w = program.openCondenser();
    if (!condtest::ModuleRates(w)) QFAIL("the condenser rating of the module is not built yet");
    print::cond_sheets::RegisterCondenserSheets();
    print::InstallPrintDialog();
    // A local whose address is handed to the program, so it has to stay alive until
    // SetPrinterSource(nullptr) at the end.
    frame::PrinterSource printers{[] {
                                      return std::vector<frame::PrinterEntry>{{"Test printer", "PDF"}};
                                  },
                                  [] { return std::string("Test printer,PDF,"); }};
    frame::SetPrinterSource(&printers);
    const std::string printed = g.gsAppPath + "printed.pdf";
    // Each call makes a new printer that writes to printed.pdf, which lets the pages sent to the
    // printer be counted afterwards. The path is captured by value, so the factory does not depend
    // on this function's locals.
    print::SetPrinterFactory([printed] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString(printed));
        return p;
    });

    QVERIFY(frametest::Choose(w, "cboSeries", "VKA"));
    QVERIFY(frametest::Choose(w, "cboModel", "-- ALL --"));
    // 300 kW with water warming from 30 to 35 degrees C.
    QVERIFY(frametest::Type(w, "txtBrine0", "300"));
    QVERIFY(frametest::Type(w, "txtBrine3", "30"));
    QVERIFY(frametest::Type(w, "txtBrine4", "35"));
    w->findChild<QPushButton*>("cmdCalculate")->click();
    // The list has to hold a record before the selected one is indexed.
    QVERIFY(w->Calculated() && !w->Results().empty());
    // A copy, so the later checks compare with the row as it was before printing.
    const frame::tResultRecord row = w->Results()[static_cast<size_t>(w->SelectedResult())];
    QVERIFY(row.iStatus != 1 && row.iStatus != 2);

    const std::string pdf = g.gsAppPath + "jobs/sheet.pdf";
    // The folder is made before the save dialog is answered with a path inside it.
    fs::create_directories(g.gsAppPath + "jobs");
    // Both are filled by the preview's script and read after the click on cmdPrint has returned.
    std::string previewText;
    int previewPages = 0;
    // The print dialog: texts typed, Preview, Save as PDF, Print, Close.
    program.sink.dialogScripts.push_back([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("Text10")->setText("Offer 2026/311");
        dialog.findChild<QLineEdit*>("Text11")->setText("Frigo Nord S.p.A.");
        dialog.findChild<QLineEdit*>("Text12")->setText("Delivery in week 12");
        // Queued from inside the first script, just before CmdPreview is clicked, so that the
        // preview is the next dialog to take a script.
        program.sink.dialogScripts.push_back([&](QDialog& preview) {
            // The cast is unchecked: it holds only while the dialog opened by CmdPreview is an
            // FPrintout.
            auto& f = static_cast<print::FPrintout&>(preview);
            // Text and page count are taken while the preview is open, since its document is
            // reached through the dialog.
            previewText = print::PageDump(f.document());
            previewPages = f.document().pageCount();
            f.setZoom(100);
            f.resize(900, 1200);
            f.show();
            frametest::SaveScreenshot(&f, "print_flow_preview");
            f.reject();
            return f.result();
        });
        dialog.findChild<QPushButton*>("CmdPreview")->click();
        // The file dialog's answer has to be waiting before CmdSave asks for a name.
        frametest::AnswerFileDialog(program.sink, pdf);
        dialog.findChild<QPushButton*>("CmdSave")->click();
        dialog.findChild<QPushButton*>("CmdPrint")->click();
        dialog.findChild<QPushButton*>("CmdClose")->click();
        return dialog.result();
    });
    // Counted just before printing, so that message boxes shown earlier, while rating, do not
    // matter.
    const size_t boxes = program.sink.boxes().size();
    w->findChild<QPushButton*>("cmdPrint")->click();
    QCOMPARE(program.sink.boxes().size(), boxes);
    for (const std::string& text : {row.sSeries, std::string("Offer 2026/311"),
                                    std::string("Frigo Nord S.p.A."), std::string("Delivery in week 12")})
        QVERIFY2(previewText.find(text) != std::string::npos, text.c_str());
    const QString sheet = printtest::PdfText(QString::fromStdString(pdf));
    for (const QString& text :
         {QString("CONDENSER DATA SHEET"), QString("Required capacity"), QString::fromStdString(row.sSeries),
          QString("Offer 2026/311"), QString("Frigo Nord S.p.A."),
          QDate::currentDate().toString("dd.MM.yyyy"), QString("Delivery in week 12")})
        QVERIFY2(sheet.contains(text), qPrintable(text));
    // The printer's file must have as many pages as the preview; PdfPageCount gives -1 when it
    // cannot read the file, which fails here too.
    QCOMPARE(printtest::PdfPageCount(QString::fromStdString(printed)), previewPages);
    // The window's snapshot is as the window left it.
    QCOMPARE(g.gtPrintResult.sModel, row.sModel);
    // Scripts or answers covered each request the program made of the sink.
    QCOMPARE(program.sink.unscripted, 0);

    // These hooks belong to the whole program, not to this window, so they are emptied before the
    // locals they refer to go away.
    rating::SetPrintDialogCall({});
    print::SetPrinterFactory({});
    frame::SetPrinterSource(nullptr);
    print::SetReportGenerator(print::ReportSlot::CondOutNEW, {});
}

QTEST_MAIN(PrintFlowTest)
#include "print_flow_test.moc"
