// The report document engine: the model document painted on the preview (a recording paint
// device at zoom 100 and 150), written as PDF and printed to a PDF file gives the same pages and
// text positions as the layout; the layout rules; the RTF export; the MS Word output through
// LibreOffice.
#include <QFontInfo>
#include <QPaintEngine>
#include <QPrinter>
#include <QtTest>
#include <chrono>

#include "basic/run_error.h"
#include "frame/program_state.h"
#include "model_document.h"
#include "pdf_tools.h"
#include "print/document_view.h"
#include "print/font_metrics.h"
#include "print/office_conversion.h"
#include "print/page_dump.h"
#include "print/page_painter.h"
#include "print/printer_output.h"
#include "print/report_blocks.h"
#include "print/rtf_writer.h"
#include "print/text_wrap.h"
#include "stand_in_office.h"
#include "test_support.h"

using frametest::ScriptedSink;
using print::ReportDocument;

namespace {

// A paint device that records where each text lands, in device pixels at 96 dpi.
class RecordingEngine : public QPaintEngine {
  public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) transform = state.transform();
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
        pictures.push_back(transform.mapRect(r));
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        pictures.push_back(transform.mapRect(r));
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        texts.push_back({transform.map(p), item.text()});
    }
    Type type() const override { return QPaintEngine::User; }

    QTransform transform;
    std::vector<std::pair<QPointF, QString>> texts;
    std::vector<QRectF> pictures;
};

class RecordingDevice : public QPaintDevice {
  public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return 2000;
            case PdmHeight:
                return 3000;
            case PdmWidthMM:
                return 529;
            case PdmHeightMM:
                return 794;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }
};

// Every word of the layout is on the same page of the PDF, within 1 pt of its place.
void CompareWithPdf(const ReportDocument& doc, const QString& pdf) {
    const auto layout = printtest::LayoutWords(doc);
    const auto words = printtest::PdfWords(pdf);
    QCOMPARE(words.size(), layout.size());
    for (size_t p = 0; p < layout.size(); ++p) {
        std::vector<bool> used(words[p].size(), false);
        for (const printtest::LayoutWord& w : layout[p]) {
            bool found = false;
            for (size_t k = 0; k < words[p].size() && !found; ++k) {
                const printtest::PdfWord& pw = words[p][k];
                // The PDF's box of a word spans the font's ascent above and descent below the baseline.
                if (used[k] || pw.text != w.text) continue;
                if (qAbs(pw.xMin * 20 - w.x) <= 20 && qAbs(pw.yMax * 20 - (w.baseline + w.descent)) <= 20) {
                    used[k] = found = true;
                }
            }
            QVERIFY2(found, qPrintable(QString("page %1: \"%2\" at %3, %4 twips")
                                           .arg(p + 1)
                                           .arg(w.text)
                                           .arg(w.x)
                                           .arg(w.baseline)));
        }
        QCOMPARE(static_cast<size_t>(std::count(used.begin(), used.end(), true)), words[p].size());
    }
}

// Starts the document with the sheets' margins and fills its page with lines of "filler" until
// less than `lines` lines are left below the last one; the room left there, twips.
double FillPage(ReportDocument& doc, int lines) {
    const double lh = print::MetricsOf(print::FontSpec{}).lineHeight;
    print::SetPageMargins(doc);
    doc.startDoc();
    const double bottom = print::kPageHeight - doc.marginBottom();
    const auto room = [&] {
        const auto& t = doc.pages().back().texts.back();
        return bottom - (t.baseline - t.ascent + lh);
    };
    doc.paragraph("filler");
    while (room() >= lines * lh) doc.paragraph("filler");
    return room();
}

}  // namespace

class DocumentTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    frame::TranslationDictionary dict_;
    QString path(const QString& name) const { return dir_.filePath(name); }

  private slots:
    void init() { printtest::PrepareProgram(dict_); }
    void cleanup() { frame::ResetProgramState(); }

    void arialIsLiberationSans() {
        const QFontInfo info(print::TwipsFont({QStringLiteral("Arial"), 10, false, false}));
        QCOMPARE(info.family(), QString("Liberation Sans"));
        QVERIFY(!info.bold() && !info.italic());
        QVERIFY(QFontInfo(print::TwipsFont({QStringLiteral("Arial"), 10, true, true})).bold());
    }

    void modelDocument() {
        ScriptedSink sink;
        ReportDocument doc;
        printtest::BuildModelDocument(doc, dict_);
        QCOMPARE(sink.boxes().size(), size_t(0));
        QVERIFY(doc.isEnded());
        // Two pages of sheet and the drawing page; the count is stored as the sheet ends.
        QCOMPARE(doc.pageCount(), 3);
        QCOMPARE(frame::g.giPrintPageCount, int16_t(3));
        const QString dump = QString::fromStdString(print::PageDump(doc));
        QVERIFY(dump.contains(QString::fromUtf8(printtest::kCustomerName)));
        QVERIFY(dump.contains("2\t") && dump.contains("Quantity 64"));
        QVERIFY(dump.contains("Arial 14 bold\tCONDENSER DATA SHEET"));
        QVERIFY(dump.contains("Arial 10 bold italic\tGENERAL DATA"));
        QVERIFY(dump.contains("picture 1350x450"));  // the logo on every page
    }

    void previewPaintAtTwoZooms() {
        ScriptedSink sink;
        ReportDocument doc;
        printtest::BuildModelDocument(doc, dict_);
        const auto layout = printtest::LayoutWords(doc);
        for (double zoom : {100.0, 150.0}) {
            for (int p = 0; p < doc.pageCount(); ++p) {
                RecordingDevice device;
                {
                    QPainter painter(&device);
                    print::PaintPageAtZoom(painter, doc, p, zoom);
                }
                const double scale = zoom / 100.0 * 96 / 1440;
                const auto& texts = device.engine.texts;
                const auto& words = layout[static_cast<size_t>(p)];
                QCOMPARE(texts.size(), words.size());
                for (size_t k = 0; k < words.size(); ++k) {
                    QCOMPARE(texts[k].second, words[k].text);
                    QVERIFY(qAbs(texts[k].first.x() / scale - words[k].x) <= 20);
                    QVERIFY(qAbs(texts[k].first.y() / scale - words[k].baseline) <= 20);
                }
                QCOMPARE(device.engine.pictures.size(), doc.pages()[static_cast<size_t>(p)].pictures.size());
            }
        }
    }

    void previewWidgetShowsEveryPageAtTheZoom() {
        ScriptedSink sink;
        ReportDocument doc;
        printtest::BuildModelDocument(doc, dict_);
        print::DocumentView view;
        view.resize(900, 1000);
        view.setDocument(&doc);
        view.setZoom(100);
        QWidget* pages = view.widget();
        // A4 at 96 dpi is 794 x 1123 pixels; three pages with 12-pixel gaps.
        QCOMPARE(pages->size(), QSize(794 + 24, 3 * (1123 + 12) + 12));
        view.setZoom(150);
        QCOMPARE(pages->width(), 1191 + 24);
        view.setZoom(100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        frametest::SaveScreenshot(&view, "print_preview_zoom_100");
    }

    void printerDialogThroughTheSink() {
        ScriptedSink sink;
        sink.dialogScripts.push_back([](QDialog&) { return int(QDialog::Accepted); });
        sink.dialogScripts.push_back([](QDialog&) { return int(QDialog::Rejected); });
        QPrinter printer;
        QCOMPARE(print::DocumentView::PrinterDialog(printer), 1);  // confirmed: the caller rebuilds
        QCOMPARE(print::DocumentView::PrinterDialog(printer), 0);
        QCOMPARE(sink.unscripted, 0);
    }

    void pdfHasTheLayoutsPagesAndWords() {
        ScriptedSink sink;
        ReportDocument doc;
        printtest::BuildModelDocument(doc, dict_);
        const QString pdf = path("model.pdf");
        print::WritePdf(doc, pdf.toStdString());
        QCOMPARE(printtest::PdfPageCount(pdf), 3);
        CompareWithPdf(doc, pdf);
        const QString text = printtest::PdfText(pdf);
        for (const char* s :
             {"CONDENSER DATA SHEET", printtest::kCustomerName, printtest::kOptionsText, "QA : QA 323-20",
              "Offer 2026/117", "13.12.2026", "Spanning label over the value column"})
            QVERIFY2(text.contains(QString::fromUtf8(s)), s);
        // The fonts are embedded.
        QByteArray fonts;
        QVERIFY(printtest::RunTool("pdffonts", {pdf}, &fonts));
        QVERIFY(fonts.contains("LiberationSans"));
        const QStringList fontLines = QString::fromLatin1(fonts).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fontLines.isEmpty());
        for (const QString& line : fontLines) {
            const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
            QVERIFY2(fields.size() >= 5 && fields[fields.size() - 5] == "yes", qPrintable(line));  // embedded
        }
        // Each page as a picture for review.
        QDir().mkpath(SCREENSHOT_DIR);
        QVERIFY(printtest::RunTool(
            "pdftoppm", {"-r", "72", "-png", pdf, QString(SCREENSHOT_DIR) + "print_model_document"}));
    }

    void printerToPdfGivesTheSamePages() {
        ScriptedSink sink;
        ReportDocument doc;
        printtest::BuildModelDocument(doc, dict_);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = path("printed.pdf");
        printer.setOutputFileName(pdf);
        print::PrintDocument(doc, printer);
        QCOMPARE(printtest::PdfPageCount(pdf), 3);
        CompareWithPdf(doc, pdf);
    }

    void aDeviceThatCannotBeOpenedFails() {
        ScriptedSink sink;
        ReportDocument doc;
        doc.startDoc();
        doc.paragraph("text");
        doc.endDoc();
        const auto number = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const basic::RunError& e) {
                return e.number();
            }
            return 0;
        };
        QCOMPARE(number([&] { print::WritePdf(doc, path("no/folder/x.pdf").toStdString()); }),
                 basic::err::PathNotFound);
        QDir().mkpath(path("locked"));
        QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(path("locked")).isWritable() == false && ::geteuid() != 0)
            QCOMPARE(number([&] { print::WritePdf(doc, path("locked/x.pdf").toStdString()); }),
                     basic::err::PathFileAccess);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path("no/folder/printed.pdf"));
        QCOMPARE(number([&] { print::PrintDocument(doc, printer); }), basic::err::PrinterError);
        // An existing file stays whole when the new one cannot be written.
        QVERIFY(!QFile::exists(path("no/folder/x.pdf")));
    }

    // ---- layout rules ----
    void lengths_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("twips");  // -1: invalid call
        QTest::newRow("2 cm") << "2 cm" << 2 * 1440 / 2.54;
        QTest::newRow("1.5cm") << "1.5cm" << 1.5 * 1440 / 2.54;
        QTest::newRow("14 cm") << "14 cm" << 14 * 1440 / 2.54;
        QTest::newRow("10 mm") << "10 mm" << 1440 / 2.54;
        QTest::newRow("1 in") << "1 in" << 1440.0;
        QTest::newRow("72pt") << "72pt" << 1440.0;
        QTest::newRow("twips") << "567" << 567.0;
        QTest::newRow("unknown unit") << "2 px" << -1.0;
        QTest::newRow("no number") << "cm" << -1.0;
        QTest::newRow("empty") << "" << -1.0;
    }
    void lengths() {
        QFETCH(QString, text);
        QFETCH(double, twips);
        try {
            const double v = print::ParseLength(text.toStdString());
            QVERIFY(twips >= 0);
            QVERIFY(qAbs(v - twips) < 1e-6);
        } catch (const basic::RunError& e) {
            QCOMPARE(twips, -1.0);
            QCOMPARE(e.number(), basic::err::InvalidCall);
        }
    }

    void paragraphsWrapAndMoveWhole() {
        ReportDocument doc;
        print::SetPageMargins(doc);
        doc.startDoc();
        const double bottom = print::kPageHeight - doc.marginBottom();
        const double right = print::kPageWidth - doc.marginRight();
        const double lh = print::MetricsOf(doc.font()).lineHeight;
        // A long paragraph wraps at the right margin, every word kept.
        QString longText;
        for (int i = 0; i < 60; ++i) longText += QString("word%1 ").arg(i);
        doc.paragraph(longText.toStdString());
        QVERIFY(doc.pages()[0].texts.size() > 2);
        int words = 0;
        for (const auto& t : doc.pages()[0].texts) {
            QVERIFY(t.x + t.width <= right + 0.01);
            words += static_cast<int>(t.words.size());
        }
        QCOMPARE(words, 60);
        // Fill the page until less than three lines are left: a paragraph of three lines moves whole.
        const auto nextTop = [&] {
            const auto& t = doc.pages().back().texts.back();
            return t.baseline - t.ascent + lh;
        };
        while (bottom - nextTop() >= 3 * lh) doc.paragraph("filler");
        QVERIFY(bottom - nextTop() >= 2 * lh);
        QCOMPARE(doc.pageCount(), 1);
        doc.paragraph("one\r\ntwo\nthree");
        QCOMPARE(doc.pageCount(), 2);  // the page count is exact at once
        QCOMPARE(doc.pages()[1].texts.size(), size_t(3));
        QVERIFY(qAbs(doc.pages()[1].texts[0].baseline -
                     (doc.marginTop() + print::MetricsOf(doc.font()).ascent)) < 0.01);
        // A paragraph taller than a page breaks between its lines; nothing is lost or clipped.
        QString tall;
        for (int i = 0; i < 150; ++i) tall += QString("line %1\n").arg(i);
        doc.paragraph(tall.toStdString());
        doc.endDoc();
        int lines = 0;
        for (const auto& page : doc.pages())
            for (const auto& t : page.texts) {
                if (t.text.startsWith("line ")) ++lines;
                QVERIFY(t.baseline + t.descent <= bottom + 0.01);
            }
        QCOMPARE(lines, 150);
        QVERIFY(doc.pageCount() >= 4);
    }

    void tablesWrapSpanAndMoveWhole() {
        ReportDocument doc;
        print::SetPageMargins(doc);
        doc.startDoc();
        const double lh = print::MetricsOf(doc.font()).lineHeight;
        const double bottom = print::kPageHeight - doc.marginBottom();
        const double colLeft = doc.marginLeft() + print::ParseLength("1cm");
        const std::string format = "<+1cm|<+2cm|<+2cm";
        // A table outside start/end is laid out at once; a cell wider than its column wraps in it.
        doc.addTable(format, "", {"a", "a long text in a narrow column", "b"});
        QCOMPARE(doc.tableRowCount(), 1);
        const auto& texts = doc.pages()[0].texts;
        int inColumn = 0;
        for (const auto& t : texts)
            if (t.x >= colLeft && t.x < colLeft + print::ParseLength("2cm")) {
                ++inColumn;
                QVERIFY(t.x + t.width <= colLeft + print::ParseLength("2cm"));
            }
        QVERIFY(inColumn >= 3);
        // A spanning cell wraps over both columns.
        doc.startTable();
        const std::string wide = "wider than a column";
        const double inner = print::ParseLength("2cm") - 2 * 57;
        QVERIFY(print::TextWidth(doc.font(), QString::fromStdString(wide)) > inner);
        QVERIFY(print::TextWidth(doc.font(), QString::fromStdString(wide)) < 2 * inner);
        doc.addTable(format, "", {"", wide});
        doc.setCellSpan(print::CellRange::Cell(1, 2), 2);
        QCOMPARE(doc.tableRowCount(), 1);
        doc.endTable();
        QCOMPARE(doc.blocks().back().rows[0].lineCount, 1);
        // An empty format is one column the body's width.
        doc.addTable("", "", {"one column"});
        QCOMPARE(doc.blocks().back().columns.size(), size_t(1));
        QVERIFY(qAbs(doc.blocks().back().columns[0].width -
                     (print::kPageWidth - doc.marginLeft() - doc.marginRight())) < 0.01);
        // Fill the page; a row of three lines that does not fit moves whole to the next page.
        const auto nextTop = [&] {
            const auto& t = doc.pages().back().texts.back();
            return t.baseline - t.ascent + lh;
        };
        while (bottom - nextTop() >= 3 * lh) doc.paragraph("filler");
        QVERIFY(bottom - nextTop() >= 2 * lh);
        doc.startTable();
        doc.addTable(format, "", {"x", "first\nsecond\nthird", "y"});
        QCOMPARE(doc.pageCount(), 1);  // rows wait for the table's end
        doc.endTable();
        QCOMPARE(doc.pageCount(), 2);
        QCOMPARE(doc.pages()[1].texts.size(), size_t(5));
        // A row taller than a page breaks between lines.
        QString tall;
        for (int i = 0; i < 120; ++i) tall += QString("cell line %1\n").arg(i);
        doc.addTable(format, "", {"", tall.toStdString(), "end"});
        doc.endDoc();
        int lines = 0;
        for (const auto& page : doc.pages())
            for (const auto& t : page.texts) {
                if (t.text.startsWith("cell line")) ++lines;
                QVERIFY(t.baseline + t.descent <= bottom + 0.01);
            }
        QCOMPARE(lines, 120);
    }

    // A cell's text breaks only after a blank, "/", "·" or "-" (not before a digit); the width
    // is that of the text named plus one twip; the lines follow from the rule and the advance widths
    // of Liberation Sans (per 1000 em: "passes" 3168 is wider than "Shell-" 2556 and "side" 1834).
    // (Unit labels and numbers with their units stay whole: unitLabelsShrinkBeforeTheyBreak.)
    void cellTextBreaksOnlyAfterBlanksAndMarks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widthOf");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("whole") << "kcal/(kg·°C)"
                               << "kcal/(kg·°C)" << QStringList{"kcal/(kg·°C)"};
        QTest::newRow("after the slash") << "inlet/outlet"
                                         << "inlet/outl" << QStringList{"inlet/", "outlet"};
        QTest::newRow("hyphen") << "Shell-side passes"
                                << "passes" << QStringList{"Shell-", "side", "passes"};
        QTest::newRow("a fraction holds") << "1 5/8\" ODS"
                                          << "ODS" << QStringList{"1", "5/8\"", "ODS"};
        QTest::newRow("a minus sign holds") << "-3.3 / -4.1"
                                            << "-3.3 /" << QStringList{"-3.3 /", "-4.1"};
        QTest::newRow("line breaks kept") << "m³/h\ngpm"
                                          << "m³/h gpm" << QStringList{"m³/h", "gpm"};
        QTest::newRow("a number keeps its unit")
            << "ODS 33 mm - ODS 63 mm"
            << "ODS 33 mm - ODS 63" << QStringList{"ODS 33 mm - ODS", "63 mm"};
        QTest::newRow("a number keeps its compound unit")
            << "12.5 kg/(m²·s) at 3 m/s"
            << "12.5 kg/(m²·s) at 3 m/" << QStringList{"12.5 kg/(m²·s) at", "3 m/s"};
    }
    void cellTextBreaksOnlyAfterBlanksAndMarks() {
        QFETCH(QString, text);
        QFETCH(QString, widthOf);
        QFETCH(QStringList, lines);
        const print::FontSpec font;
        QStringList got;
        for (const print::CellLine& line :
             print::WrapCellText(font, text, print::TextWidth(font, widthOf) + 1)) {
            got << print::TrimmedRight(line.text);
            QVERIFY(line.font == font);
        }
        QCOMPARE(got, lines);
    }

    // A paragraph breaks at blanks, but not between a number and its unit (when the two fit the
    // width together).
    void paragraphsKeepANumberWithItsUnit() {
        const print::FontSpec font;
        const QString text = "Calculation note: the vapour velocity is below the recommended 8 m/s.";
        const auto lines =
            print::WrapText(font, text, print::TextWidth(font, text.left(text.indexOf(" m/s"))) + 1);
        QCOMPARE(lines.size(), size_t(2));
        QCOMPARE(print::TrimmedRight(lines[0]),
                 "Calculation note: the vapour velocity is below the recommended");
        QCOMPARE(lines[1], "8 m/s.");
        // Too narrow for the two together: the number alone, as before.
        const auto narrow = print::WrapText(font, "8 m/s", print::TextWidth(font, "8 m") - 1);
        QCOMPARE(narrow.front(), "8");
    }

    // A unit label wider than its cell is drawn smaller, the largest half point that fits, down to
    // 6 pt, on one line; only where it does not fit even at 6 pt does it break after its marks.
    // The widths: the 1.8 cm unit column of the combined sheets, and far narrower ones.
    void unitLabelsShrinkBeforeTheyBreak_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("width");
        const double unitColumn = print::ParseLength("1.8 cm") - 2 * 57;
        for (const char* label : {"Btu/(lb·°F)", "Btu/(h·ft·°F)", "h·ft²·°F/Btu", "lb/(ft·h)", "kcal/(kg·°C)",
                                  "kcal/(h·m²·°C)", "lb/(ft²·h)"})
            QTest::newRow(label) << QString::fromUtf8(label) << unitColumn;
        // Narrower than the label at 6 pt: the pieces after the marks.
        print::FontSpec six;
        six.size = 6;
        QTest::newRow("too narrow even at 6 pt") << "kcal/(kg·°C)" << print::TextWidth(six, "kcal/(kg·") + 1;
    }
    void unitLabelsShrinkBeforeTheyBreak() {
        QFETCH(QString, label);
        QFETCH(double, width);
        const print::FontSpec font;
        print::FontSpec six = font;
        six.size = print::kSmallestCellFontSize;
        const std::vector<print::CellLine> lines = print::WrapCellText(font, label, width);
        if (print::TextWidth(six, label) <= width) {
            QCOMPARE(lines.size(), size_t(1));
            QCOMPARE(lines[0].text, label);
            const print::FontSpec& drawn = lines[0].font;
            QVERIFY(drawn.size >= 6 && drawn.size <= 10);
            QVERIFY(print::TextWidth(drawn, label) <= width);
            print::FontSpec larger = drawn;
            larger.size += 0.5f;
            if (drawn.size < 10) QVERIFY(print::TextWidth(larger, label) > width);
        } else {
            QVERIFY(lines.size() > 1);
            QString joined;
            for (const print::CellLine& line : lines) {
                if (!joined.isEmpty()) QVERIFY2(QString("/·").contains(joined.back()), qPrintable(joined));
                QVERIFY(print::TextWidth(line.font, print::TrimmedRight(line.text)) <= width ||
                        line.font.size == 6.0f);
                joined += line.text;
            }
            QCOMPARE(joined, label);
        }
    }

    // A piece wider than its cell gets a line of its own at the largest half point that fits,
    // never below 6 pt; in a table it stays whole in its column.
    void aPieceWiderThanItsCellIsDrawnSmaller() {
        const print::FontSpec font;
        const QString word = QStringLiteral("Therminol");
        const double width = 0.8 * print::TextWidth(font, word);
        const std::vector<print::CellLine> lines = print::WrapCellText(font, "Oil " + word + " 66", width);
        QCOMPARE(lines.size(), size_t(3));
        QCOMPARE(print::TrimmedRight(lines[1].text), word);
        const print::FontSpec small = lines[1].font;
        QVERIFY(small.size < 10 && small.size >= 6);
        QVERIFY(print::TextWidth(small, word) <= width);
        print::FontSpec larger = small;
        larger.size += 0.5f;
        QVERIFY(print::TextWidth(larger, word) > width);
        QCOMPARE(lines[0].font.size, 10.0f);
        QCOMPARE(lines[2].font.size, 10.0f);
        // Far too narrow: 6 pt, the text still whole.
        const std::vector<print::CellLine> tiny = print::WrapCellText(font, word, 100);
        QCOMPARE(tiny.size(), size_t(1));
        QCOMPARE(tiny[0].text, word);
        QCOMPARE(tiny[0].font.size, 6.0f);

        // The unit column of 1.8 cm: the US labels stay whole on one line inside the column, on
        // the baseline of the row.
        for (const QString label :
             {"Btu/(lb·°F)", "Btu/(h·ft·°F)", "h·ft²·°F/Btu", "lb/(ft·h)", "kcal/(kg·°C)"}) {
            ReportDocument doc;
            print::SetPageMargins(doc);
            doc.startDoc();
            doc.addTable("<+5.07 cm|<+2 cm|<+1.8 cm", "", {"x", "1.0", label.toStdString()});
            doc.endDoc();
            const double left = doc.marginLeft() + print::ParseLength("7.07 cm");
            const double right = left + print::ParseLength("1.8 cm");
            std::vector<print::PlacedText> inColumn;
            double rowBaseline = 0;
            for (const print::PlacedText& t : doc.pages()[0].texts) {
                if (t.text == "1.0") rowBaseline = t.baseline;
                if (t.x >= left) inColumn.push_back(t);
            }
            QCOMPARE(inColumn.size(), size_t(1));
            QCOMPARE(inColumn[0].text, label);
            QVERIFY2(inColumn[0].x + inColumn[0].width <= right + 0.01, qPrintable(label));
            QCOMPARE(inColumn[0].baseline, rowBaseline);
        }
    }

    // A heading kept with what follows goes to the next page with it rather than end a page:
    // a paragraph heading before a paragraph or a table, a heading row before its next row.
    void headingsStayWithWhatFollows() {
        const double lh = print::MetricsOf(print::FontSpec{}).lineHeight;
        // A page filled until between one and two lines are left.
        const auto filled = [&](ReportDocument& doc) { QVERIFY(FillPage(doc, 2) >= lh - 0.01); };
        const auto pageOf = [](const ReportDocument& doc, const QString& text) {
            for (size_t p = 0; p < doc.pages().size(); ++p)
                for (const auto& t : doc.pages()[p].texts)
                    if (t.text == text) return static_cast<int>(p);
            return -1;
        };
        {
            ReportDocument doc;
            filled(doc);
            doc.paragraph("NOTES", true);
            doc.paragraph("first note");
            doc.endDoc();
            QCOMPARE(pageOf(doc, "NOTES"), 1);
            QCOMPARE(pageOf(doc, "first note"), 1);
            QVERIFY(QString::fromStdString(print::RtfText(doc)).contains("\\keepn"));
        }
        {
            ReportDocument doc;
            filled(doc);
            doc.paragraph("NOTES", true);
            doc.addTable("<+4cm|<+4cm", "", {"a", "b"});
            doc.endDoc();
            QCOMPARE(pageOf(doc, "NOTES"), 1);
            QCOMPARE(pageOf(doc, "a"), 1);
        }
        {
            // Nothing after it: the heading stays where it fits.
            ReportDocument doc;
            filled(doc);
            doc.paragraph("NOTES", true);
            doc.endDoc();
            QCOMPARE(pageOf(doc, "NOTES"), 0);
        }
        {
            // Empty lines at the foot of the page: one that does not fit opens no page, and those
            // above the heading give way to it; the heading ends inside the body.
            ReportDocument doc;
            filled(doc);
            doc.paragraph("");
            doc.paragraph("");
            doc.paragraph("NOTES", true);
            doc.endDoc();
            QCOMPARE(doc.pageCount(), 1);
            QCOMPARE(pageOf(doc, "NOTES"), 0);
            const auto& notes = doc.pages()[0].texts.back();
            QCOMPARE(notes.text, QString("NOTES"));
            QVERIFY(notes.baseline + notes.descent <= print::kPageHeight - doc.marginBottom() + 0.01);
        }
        {
            // A heading and its first line that do not fit even over the empty lines: both on the
            // next page, which opens with them, not with an empty line.
            ReportDocument doc;
            filled(doc);
            doc.paragraph("");
            doc.paragraph("");
            doc.paragraph("NOTES", true);
            doc.paragraph("first note");
            doc.paragraph("second note");
            doc.endDoc();
            QCOMPARE(doc.pageCount(), 2);
            QCOMPARE(doc.pages()[1].texts.front().text, QString("NOTES"));
            QCOMPARE(doc.pages()[1].texts.front().baseline,
                     doc.marginTop() + print::MetricsOf(print::FontSpec{}).ascent);
        }
        {
            ReportDocument doc;
            filled(doc);
            doc.startTable();
            doc.addTable("<+4cm|<+4cm", "", {"SHELL SIDE", ""});
            doc.setRowKeepWithNext(doc.tableRowCount());
            doc.addTable("<+4cm|<+4cm", "", {"Fluid", "R134a"}, true);
            doc.endTable();
            doc.endDoc();
            QCOMPARE(pageOf(doc, "SHELL SIDE"), 1);
            QCOMPARE(pageOf(doc, "Fluid"), 1);
        }
        {
            // Without the mark the heading row stays at the foot of the page.
            ReportDocument doc;
            filled(doc);
            doc.startTable();
            doc.addTable("<+4cm|<+4cm", "", {"SHELL SIDE", ""});
            doc.addTable("<+4cm|<+4cm", "", {"Fluid", "R134a"}, true);
            doc.endTable();
            doc.endDoc();
            QCOMPARE(pageOf(doc, "SHELL SIDE"), 0);
            QCOMPARE(pageOf(doc, "Fluid"), 1);
        }
    }

    // The count read before the end (what a data sheet stores) includes the page that what still
    // waits opens at the end: a heading kept with what follows that gets nothing and has no room
    // left, the rows of an open table.  Reading it changes nothing of the layout.
    void pageCountAtEndCountsWhatWaits() {
        // A page filled until less than a line is left.
        const auto full = [](ReportDocument& doc) { FillPage(doc, 1); };
        std::string untouched;
        {
            ReportDocument doc;
            full(doc);
            doc.paragraph("NOTES", true);
            doc.endDoc();
            untouched = print::PageDump(doc);
        }
        {
            ReportDocument doc;
            full(doc);
            QCOMPARE(doc.pageCountAtEnd(), 1);
            doc.paragraph("NOTES", true);
            QCOMPARE(doc.pageCount(), 1);
            QCOMPARE(doc.pageCountAtEnd(), 2);
            doc.endDoc();
            QCOMPARE(doc.pageCount(), 2);
            QCOMPARE(doc.pageCountAtEnd(), 2);
            QCOMPARE(doc.pages()[1].texts.size(), size_t(1));
            QCOMPARE(print::PageDump(doc), untouched);
        }
        {
            ReportDocument doc;
            full(doc);
            doc.startTable();
            doc.addTable("<+4cm|<+4cm", "", {"Fluid", "R134a"});
            QCOMPARE(doc.pageCount(), 1);  // rows wait for the table's end
            QCOMPARE(doc.pageCountAtEnd(), 2);
            doc.addTable("<+4cm|<+4cm", "", {"Flow", "1.5"}, true);
            QCOMPARE(doc.tableRowCount(), 2);
            doc.endTable();
            QCOMPARE(doc.pageCount(), 2);
            QCOMPARE(doc.pages()[1].texts.size(), size_t(4));
        }
    }

    void textAtAPositionWrapsAtTheRightMargin() {
        ReportDocument doc;
        print::SetPageMargins(doc);
        doc.startDoc();
        const double right = print::kPageWidth - doc.marginRight();
        print::PrintTextAt(doc, "one two three four five six seven eight nine ten", 14.0f, "Arial", false,
                           false, false, 10);
        doc.paragraph("below");
        doc.endDoc();
        const auto& texts = doc.pages()[0].texts;
        QVERIFY(texts.size() >= 3);
        QVERIFY(qAbs(texts[0].x - (doc.marginLeft() + 14 * 1440 / 2.54)) < 0.01);
        QString joined;
        for (size_t k = 0; k + 1 < texts.size(); ++k) {
            QVERIFY(texts[k].x + texts[k].width <= right + 0.01);
            if (k > 0) QVERIFY(qAbs(texts[k].x - doc.marginLeft()) < 0.01);  // the rest goes on below
            joined += texts[k].text + " ";
        }
        QCOMPARE(joined.simplified(), QString("one two three four five six seven eight nine ten"));
        QVERIFY(texts.back().baseline > texts[texts.size() - 2].baseline);  // the paragraph starts below
    }

    void tableBorders() {
        ReportDocument doc;
        doc.startDoc();
        doc.setTableBorder(0);
        doc.addTable("<+2cm|<+2cm", "", {"a", "b"});
        QVERIFY(doc.pages()[0].rules.empty());
        doc.setTableBorder(1);
        doc.addTable("<+2cm|<+2cm", "", {"a", "b"});
        QVERIFY(!doc.pages()[0].rules.empty());
    }

    void cellSettingsAndInvalidCalls() {
        ReportDocument doc;
        const auto number = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const basic::RunError& e) {
                return e.number();
            }
            return 0;
        };
        QCOMPARE(number([&] { doc.paragraph("x"); }), basic::err::InvalidCall);  // no document
        doc.startDoc();
        QCOMPARE(number([&] { doc.setCellBold(print::CellRange::Row(1), true); }), basic::err::InvalidCall);
        doc.startTable();
        doc.addTable("<+2cm|<+2cm|<+2cm", "", {"a", "b", "c"});
        doc.addTable("<+2cm|<+2cm|<+2cm", "", {"d"}, true);  // fewer cells: the last columns stay empty
        QCOMPARE(doc.tableRowCount(), 2);
        doc.setCellBold(print::CellRange::Row(1), true);
        doc.setCellBold(print::CellRange::Cell(1, 2), false);
        doc.setCellItalic(print::CellRange::Columns(2, 1, 2), true);
        QCOMPARE(number([&] { doc.setCellBold(print::CellRange::Row(3), true); }), basic::err::InvalidCall);
        QCOMPARE(number([&] { doc.setCellBold(print::CellRange::Columns(1, 2, 4), true); }),
                 basic::err::InvalidCall);
        doc.endTable();
        doc.endDoc();
        std::vector<std::pair<QString, QString>> styles;
        for (const auto& t : doc.pages()[0].texts)
            styles.emplace_back(t.text, QString(t.font.bold ? "b" : "") + (t.font.italic ? "i" : ""));
        QCOMPARE(styles,
                 (std::vector<std::pair<QString, QString>>{{"a", "b"}, {"b", ""}, {"c", "b"}, {"d", "i"}}));
    }

    // ---- RTF ----
    void rtfEscapes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rtf");
        QTest::newRow("backslash") << "a\\b"
                                   << "a\\\\b";
        QTest::newRow("braces") << "{x}"
                                << "\\{x\\}";
        QTest::newRow("degree") << "7 °C"
                                << "7 \\u176?C";
        QTest::newRow("umlaut") << "Kälte"
                                << "K\\u228?lte";
        QTest::newRow("euro") << "€"
                              << "\\u8364?";
        QTest::newRow("above 32767") << QString(QChar(0xFFFD)) << "\\u-3?";
        QTest::newRow("bar stays") << "a | b"
                                   << "a | b";
        QTest::newRow("line break") << "a\r\nb"
                                    << "a\\line b";
    }
    void rtfEscapes() {
        QFETCH(QString, text);
        QFETCH(QString, rtf);
        QCOMPARE(QString::fromStdString(print::RtfEscape(text)), rtf);
    }

    void rtfExportOfTheModelDocument() {
        ScriptedSink sink;
        const QString rtfPath = path("export.rtf");
        ReportDocument doc;
        doc.setRtfExport(rtfPath.toStdString());
        printtest::BuildModelDocument(doc, dict_, true);
        QFile file(rtfPath);
        QVERIFY(file.open(QIODevice::ReadOnly));  // written as the document ended
        const QString rtf = QString::fromLatin1(file.readAll());
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QCOMPARE(rtf.count("\\pagebb"), doc.pageCount() - 1);  // a page break where the layout began a page
        QVERIFY(rtf.contains("K\\u228?lte | Nord \\{S\\u252?d\\} 7 \\u176?C"));
        QVERIFY(rtf.contains("\\paperw11906\\paperh16838"));
        // Bold and italic heading, and the spanning row with one cell less.
        QVERIFY(rtf.contains("\\b\\i GENERAL DATA\\cell"));
        const int span = rtf.indexOf("Spanning label");
        const int rowStart = rtf.lastIndexOf("\\trowd", span);
        QCOMPARE(rtf.mid(rowStart, span - rowStart).count("\\cellx"), 3);
        // No pictures for the word processor: the document drew none.
        QVERIFY(!rtf.contains("\\pict"));
        // Unended, a document writes nothing.
        QFile::remove(rtfPath);
        ReportDocument cut;
        cut.setRtfExport(rtfPath.toStdString());
        cut.startDoc();
        cut.paragraph("cut");
        QVERIFY(!QFile::exists(rtfPath));
    }

    void rtfCarriesPicturesAtTheirPlace() {
        ScriptedSink sink;
        ReportDocument doc;
        printtest::BuildModelDocument(doc, dict_, false);
        print::AnchoredPicture logo;
        logo.page = 2;
        logo.line = 3;
        logo.left = 7600;
        logo.top = -400;
        logo.width = 2400;
        logo.height = 800;
        logo.picture = std::make_shared<const print::Picture>(
            print::LoadPicture(std::string(PROGRAM_DIR) + "draw/logo.jpg"));
        const QString rtf = QString::fromStdString(print::RtfText(doc, {logo}));
        // The logos of the two page headers and the drawing, placed on their pages, and one anchored
        // logo with square wrap.
        QCOMPARE(rtf.count("\\pict\\jpegblip"), 4);
        QCOMPARE(rtf.count("\\shpbxpage"), 3);
        QVERIFY(rtf.contains("\\shpleft8787\\shptop850\\shpright10137\\shpbottom1300"));
        QVERIFY(
            rtf.contains("\\shpleft7600\\shptop-400\\shpright10000\\shpbottom400\\shpfhdr0\\shpbxcolumn"));
        QVERIFY(rtf.contains("\\shpwr2\\shpwrk0"));
        // The anchored logo sits in the header paragraph of page 2 (after the first page break).
        QVERIFY(rtf.indexOf("\\shpbxcolumn") > rtf.indexOf("\\pagebb"));
    }

    // ---- MS Word output through LibreOffice ----
    void wordDocumentThroughLibreOffice() {
        if (QStandardPaths::findExecutable("soffice").isEmpty())
            QFAIL("LibreOffice is not installed: scripts/setup --office installs it");
        ScriptedSink sink;
        printtest::GiveOfficeTheToolsTime();
        const QString rtf = path("word.rtf");
        ReportDocument doc;
        doc.setRtfExport(rtf.toStdString());
        printtest::BuildModelDocument(doc, dict_, true);
        const QString target = path("sheet.doc");
        QVERIFY(print::ConvertRtfToDoc(rtf.toStdString(), target.toStdString()));
        QCOMPARE(sink.boxes().size(), size_t(0));
        QFile doc97(target);
        QVERIFY(doc97.open(QIODevice::ReadOnly));
        QCOMPARE(doc97.read(4), QByteArray("\xD0\xCF\x11\xE0", 4));
        // Back to PDF: the engine's page count and the same strings.
        const QString back = path("back.pdf");
        QVERIFY(print::ConvertWithOffice(target.toStdString(), back.toStdString(), "pdf"));
        QCOMPARE(printtest::PdfPageCount(back), doc.pageCount());
        const QString text = printtest::PdfText(back);
        for (const char* s : {"CONDENSER DATA SHEET", printtest::kCustomerName, printtest::kOptionsText,
                              "QA : QA 323-20", "Quantity 64", "GENERAL DATA"})
            QVERIFY2(text.contains(QString::fromUtf8(s)), s);
    }

    void withoutLibreOfficeOneMessageAndNoFile() {
        ScriptedSink sink;
        const QString rtf = path("plain.rtf");
        QFile f(rtf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 plain\\par}");
        f.close();
        const QByteArray oldPath = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());
        const bool ok = print::ConvertRtfToDoc(rtf.toStdString(), path("none.doc").toStdString());
        qputenv("PATH", oldPath);
        QVERIFY(!ok);
        QCOMPARE(sink.boxes().size(), size_t(1));
        QVERIFY(sink.boxes()[0].text.contains("libreoffice-writer-nogui"));
        QVERIFY(sink.boxes()[0].text.contains("PDF"));
        QVERIFY(!QFile::exists(path("none.doc")));
    }

    void aHangingOrFailingConverterIsStoppedAndReported_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");
        QTest::newRow("hangs") << "#!/bin/sh\nsleep 60\n"
                               << "was stopped";
        QTest::newRow("no output") << "#!/bin/sh\nexit 0\n"
                                   << "could not convert";
        QTest::newRow("error exit") << "#!/bin/sh\nexit 3\n"
                                    << "exit code 3";
    }
    void aHangingOrFailingConverterIsStoppedAndReported() {
        QFETCH(QString, script);
        QFETCH(QString, message);
        ScriptedSink sink;
        const QString rtf = path("plain.rtf");
        QFile f(rtf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 plain\\par}");
        f.close();
        bool ok = false;
        double seconds = 0;
        {
            printtest::StandInOffice office(script);
            print::SetOfficeTimeoutMs(1000);
            const auto start = std::chrono::steady_clock::now();
            ok = print::ConvertRtfToDoc(rtf.toStdString(), path("hung.doc").toStdString());
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            print::SetOfficeTimeoutMs(0);
        }
        QVERIFY(!ok);
        QVERIFY(seconds < 20);
        QCOMPARE(sink.boxes().size(), size_t(1));
        QVERIFY2(sink.boxes()[0].text.contains(message), qPrintable(sink.boxes()[0].text));
        QVERIFY(!QFile::exists(path("hung.doc")));
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
