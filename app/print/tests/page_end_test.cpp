// Data sheets whose content ends at the foot of a page.  For every sheet the lines a rating adds
// under its table (its warnings; on the sheets that print none, the notes) grow one line at a
// time until they run onto the next page.  At every step the page count the sheet stores, the
// document's pages, the pages the preview shows and the PDF (pdfinfo; each page with the
// characters the layout put on it) agree.  The combined evaporator and heat-pump sheet in US units
// is also taken through the preview window as a user does: its heat-pump warnings filling the
// page to the last lines leave the notes heading alone on a second page, and that page is
// counted, shown and written.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flooded_records.h"
#include "frame/program_state.h"
#include "frame/warning_texts.h"
#include "pdf_tools.h"
#include "print/combined/combined_sheets.h"
#include "print/document_view.h"
#include "print/evaporator/evap_sheet.h"
#include "print/f_printout.h"
#include "print/flooded/flooded_sheets.h"
#include "print/page_painter.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "print/report_dispatch.h"
#include "sheet_fixture.h"
#include "sheet_records.h"
#include "test_support.h"

using frame::g;
using frame::tResultRecord;

namespace {

// The preview at this zoom: an A4 page is 397 x 561 pixels (96 dpi), 12 pixels around and between.
constexpr double kPreviewZoom = 50;
constexpr int kPreviewGap = 12;

// The pages the preview widget lays out and paints with text on them: every page frame of the
// widget holds dark pixels.  -1 when a frame shows nothing.
int PreviewPagesShown(const print::DocumentView& view) {
    const QImage image = view.widget()->grab().toImage();
    const QSize page(static_cast<int>(std::lround(print::kPageWidth / 1440 * 96 * kPreviewZoom / 100)),
                     static_cast<int>(std::lround(print::kPageHeight / 1440 * 96 * kPreviewZoom / 100)));
    if (image.width() != page.width() + 2 * kPreviewGap) return -1;
    const int frames = (image.height() - kPreviewGap) / (page.height() + kPreviewGap);
    for (int i = 0; i < frames; ++i) {
        const int top = kPreviewGap + i * (page.height() + kPreviewGap);
        bool ink = false;
        for (int y = top; y < top + page.height() && !ink; ++y)
            for (int x = kPreviewGap; x < kPreviewGap + page.width() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 128;
        if (!ink) return -1;
    }
    return frames;
}

// The records a sheet prints and how its lines grow.
struct SheetCase {
    const char* name;
    int printType;
    std::function<tResultRecord()> record;
    std::function<tResultRecord()> record2;  // the kept evaporator record of the combined sheets
    // The warning code whose lines grow; none: the notes grow.
    const char* warning;
};

tResultRecord WithCode(tResultRecord r, int16_t code) {
    r.iApplicationCode = code;
    return r;
}

tResultRecord Rated(bool flooded) {
    tResultRecord r;
    std::string message;
    const bool rated = flooded ? sheettest::RateFlooded({}, r, message)
                               : sheettest::RateOilHeater(sheettest::kSteam,
                                                          sheettest::OilRating::Effectiveness, r, message);
    if (!rated) qWarning("%s", message.c_str());
    return r;
}

const std::vector<SheetCase>& Sheets() {
    using condsheettest::CondenserRecord;
    using condsheettest::DesupRecord;
    using evapsheettest::EvaporatorRecord;
    using evapsheettest::HeatPumpRecord;
    static const std::vector<SheetCase> sheets = {
        {"1 condenser, older", 0, [] { return WithCode(CondenserRecord(), 1); }, {}, "W0010"},
        {"8 condenser", 0, CondenserRecord, {}, "W0010"},
        {"4 desuperheater", 0, DesupRecord, {}, "W0035"},
        {"2 evaporator, older", 0, [] { return WithCode(EvaporatorRecord(), 2); }, {}, "W0508"},
        {"7 evaporator", 0, EvaporatorRecord, {}, "W0508"},
        {"3 heat pump, older", 0, [] { return WithCode(HeatPumpRecord(), 3); }, {}, "W0508"},
        {"9 heat pump", 0, HeatPumpRecord, {}, "W0508"},
        {"3 evaporator and heat pump, older", 2, [] { return WithCode(HeatPumpRecord(), 3); },
         EvaporatorRecord, "W0508"},
        {"9 evaporator and heat pump", 2, HeatPumpRecord, EvaporatorRecord, "W0508"},
        {"5 oil heater", 0, [] { return Rated(false); }, {}, nullptr},
        {"6 flooded evaporator", 0, [] { return Rated(true); }, {}, nullptr},
    };
    return sheets;
}

// The warning item a module writes for `code` (no values).
std::string Item(const std::string& code) {
    return code + "_-1E+35_-1E+35_18";
}

// `count` warning lines of `code` in the record, as a rating that ended with warnings leaves them.
void SetWarnings(tResultRecord& rec, const std::string& code, int count) {
    rec.iStatus = count > 0 ? 0 : rec.iStatus;
    rec.sErrText = Item(code);
    rec.sWarnings.assign(static_cast<size_t>(count), "[" + code + "]");
    if (rec.sWarnings.empty()) rec.sWarnings = {""};
}

// The page (0-based) of the last paragraph holding `text`; -1 when none does.
int LastPageOf(const print::ReportDocument& doc, const std::string& text) {
    int page = -1;
    for (const print::Block& b : doc.blocks())
        if (b.kind == print::Block::Paragraph && b.lineCount > 0 && b.text.find(text) != std::string::npos)
            page = b.page;
    return page;
}

// The texts of the document's last page.
QStringList LastPageTexts(const print::ReportDocument& doc) {
    QStringList texts;
    for (const print::PlacedText& t : doc.pages().back().texts) texts << t.text.trimmed();
    return texts;
}

// What one step shows: the count the sheet stored, the document's pages, the preview's pages, the
// PDF's pages and where the PDF departs from the layout.
struct Counts {
    int stored = 0;
    int document = 0;
    int preview = 0;
    int pdf = 0;
    QString departure;
};

Counts CountsOf(const print::ReportDocument& doc, const print::DocumentView& view, const QString& pdf) {
    Counts c;
    c.stored = g.giPrintPageCount;
    c.document = doc.pageCount();
    c.preview = PreviewPagesShown(view);
    c.pdf = printtest::PdfPageCount(pdf);
    c.departure = printtest::PdfPageDeparture(doc, pdf);
    return c;
}

QString Describe(const Counts& c) {
    return QStringLiteral("stored %1, document %2, preview %3, PDF %4 %5")
        .arg(c.stored)
        .arg(c.document)
        .arg(c.preview)
        .arg(c.pdf)
        .arg(c.departure);
}

bool Agree(const Counts& c) {
    return c.stored == c.document && c.preview == c.document && c.pdf == c.document && c.departure.isEmpty();
}

constexpr int kMostLines = 150;

}  // namespace

class PageEndTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    frame::TranslationDictionary dict_;

  private slots:
    void init() {
        condsheettest::PrepareSheets(dict_);
        print::RegisterEvaporatorSheets();
        print::combined::RegisterCombinedSheets();
        print::RegisterFloodedSheets();
    }
    void cleanup() { frame::ResetProgramState(); }

    void everySheetAgreesAsItsLinesCrossThePageEnd_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < Sheets().size(); ++i)
            if (frametest::RowInPart(i)) QTest::newRow(Sheets()[i].name) << static_cast<int>(i);
    }

    void everySheetAgreesAsItsLinesCrossThePageEnd() {
        QFETCH(int, index);
        const SheetCase& sheet = Sheets()[static_cast<size_t>(index)];
        frametest::ScriptedSink sink;
        tResultRecord rec = sheet.record();
        const tResultRecord rec2 = sheet.record2 ? sheet.record2() : tResultRecord{};
        QVERIFY(!rec.sngResults.empty());
        rec.sNotes.clear();
        const std::string line =
            sheet.warning ? frame::GetTranslatedMessage({Item(sheet.warning)}, dict_, sheet.warning)
                          : "Note line";
        QVERIFY(!line.empty());
        const QString pdf = dir_.filePath(QString("sheet%1.pdf").arg(index));
        int firstOnNextPage = -1;
        for (int n = 0; n <= kMostLines && firstOnNextPage < 0; ++n) {
            if (sheet.warning)
                SetWarnings(rec, sheet.warning, n);
            else
                rec.sNotes.assign(static_cast<size_t>(n), line);
            print::ReportDocument doc;
            print::SetPageMargins(doc);
            g.giPrintPageCount = 0;
            QVERIFY(print::ShowReport(doc, dict_, rec, rec2, sheet.printType, false, {}, false));
            print::DocumentView view;
            view.setDocument(&doc);
            view.setZoom(kPreviewZoom);
            print::WritePdf(doc, pdf.toStdString());
            const Counts counts = CountsOf(doc, view, pdf);
            QVERIFY2(Agree(counts), qPrintable(QString("%1 lines: %2").arg(n).arg(Describe(counts))));
            if (n > 0 && LastPageOf(doc, line) > 0) firstOnNextPage = n;
        }
        QVERIFY2(firstOnNextPage > 0, "the lines never reached the next page");
        QCOMPARE(sink.boxes().size(), size_t(0));
    }

    // The combined sheet as a user meets it: code 9, print type 2, US units, no notes; the
    // heat-pump warnings grow until they run onto the next page.  On the way there is a step where
    // the notes heading alone opens the second page.
    void combinedSheetInUsUnitsThroughThePreview() {
        // The step after the sheets' rows: one part of a run split in parts takes it.
        if (!frametest::RowInPart(Sheets().size())) return;
        frametest::ScriptedSink sink;
        evapsheettest::PrepareProgram(dict_, condsheettest::kUs);
        g.gsPrintNotes = {"", "", ""};
        g.gtPrintResultEvap = evapsheettest::EvaporatorRecord();
        tResultRecord hp = evapsheettest::HeatPumpRecord();
        const std::string heading = print::UpperText(print::DictText(dict_, "Notes"));
        const std::string line = "[HP] " + frame::GetTranslatedMessage({Item("W0508")}, dict_, "W0508");
        const QString pdf = dir_.filePath("combined_us.pdf");
        std::optional<Counts> headingAlone;  // the step whose second page holds the heading alone
        bool crossed = false;
        for (int n = 0; n <= kMostLines && !crossed; ++n) {
            SetWarnings(hp, "W0508", n);
            g.gtPrintResult = hp;
            print::FPrintout preview;
            preview.sFileName = "steng.txt";
            preview.iPrintType = 2;
            QVERIFY(preview.Load());
            QFile::remove(pdf);
            preview.SaveDocument(pdf.toStdString(), "pdf");
            preview.view()->setZoom(kPreviewZoom);
            const print::ReportDocument& doc = preview.document();
            const Counts counts = CountsOf(doc, *preview.view(), pdf);
            QVERIFY2(Agree(counts), qPrintable(QString("%1 warnings: %2").arg(n).arg(Describe(counts))));
            if (LastPageTexts(doc) == QStringList{QString::fromStdString(heading)}) headingAlone = counts;
            crossed = n > 0 && LastPageOf(doc, line) > 0;
        }
        QVERIFY(crossed);
        QVERIFY(headingAlone);
        QCOMPARE(headingAlone->stored, 2);
        QCOMPARE(headingAlone->pdf, 2);
        QCOMPARE(sink.boxes().size(), size_t(0));
    }
};

QTEST_MAIN(PageEndTest)
#include "page_end_test.moc"
