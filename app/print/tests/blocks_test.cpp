// The translation dictionary, the page-header block and the other building blocks, the value
// texts and the model designations, and the error scheme of the report generators; expected
// values written by hand from the rules of each routine.
#include <QtTest>
#include <fstream>

#include "basic/run_error.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "print/model_designation.h"
#include "print/page_dump.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "print/value_texts.h"
#include "test_support.h"

using frame::g;
using frame::TranslationDictionary;
using frametest::ScriptedSink;

namespace {

// Binary mode keeps the line ends as the test row spells them: a "\r\n" row and a "\n" row reach
// the reader as two different files. The stream is a temporary that closes at the end of its
// statement, so the text is on disk before the path is returned. A second call with the same name
// replaces the file.
std::string WriteFile(const QTemporaryDir& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Column -1 (the modules' units) and two unit systems for temperature, density and capacity.
void InstallUnits() {
    // An entry holds the label, the divisor from the modules' unit to the shown unit, and the
    // number format. Capacity in column 0 divides by 1000 and prints two decimals, so 123456 W
    // becomes 123.46 kW. The table is sized first because the loop below writes the columns up to
    // 1.
    auto& t = g.gtUnitStrings;
    t.resize(1);
    // Fill the whole table with a neutral entry before the three quantities get their own, so that
    // a cell not named below still has a label and a divisor of 1.
    for (int c = -1; c <= 1; ++c)
        for (int q = 0; q < frame::kQuantityCount; ++q) t.at(c, q) = {"-", 1.0f, ""};
    t.at(-1, frame::kTemperature) = {"°C", 1, "0.0"};
    t.at(0, frame::kTemperature) = {"°C", 1, "0.0"};
    // The divisor stays 1 although °F needs a factor and an offset. The rows of resultValues
    // expect 95.0 from 35, so the temperature conversion does not come from this entry; only the
    // label and the format do.
    t.at(1, frame::kTemperature) = {"°F", 1, "0.0"};
    t.at(-1, frame::kDensity) = {"kg/m³", 1, "0.0"};
    t.at(0, frame::kDensity) = {"kg/m³", 1, "0.0"};
    t.at(1, frame::kDensity) = {"lb/ft³", 16.01846f, "0.00"};
    t.at(-1, frame::kCapacity) = {"W", 1, ""};
    t.at(0, frame::kCapacity) = {"kW", 1000, "0.00"};
    t.at(1, frame::kCapacity) = {"Btu/h", 0.2930711f, "0"};
}

// An index past the last box gives an empty string, so a test in which no message appeared fails
// on its comparison instead of reading outside the vector.
QString BoxText(const ScriptedSink& sink, size_t i = 0) {
    return i < sink.boxes().size() ? sink.boxes()[i].text : QString();
}

}  // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The routines under test read the shared state frame::g, so a test sets
// the fields it needs before the call. Message boxes are recorded by a ScriptedSink that lives as
// long as the test function.
class BlocksTest : public QObject {
    Q_OBJECT
  private:
    // One directory serves the whole run and is removed with the test object. File names are
    // therefore shared between tests: keys.txt is rewritten for each row, and a test about an
    // absent file needs a name that no other test writes, such as nothing.txt.
    QTemporaryDir dir_;

  private slots:
    // QtTest calls init before and cleanup after each test function, and for data-driven tests
    // around each row. Fields set in frame::g by one row, such as the unit system or the products
    // version, thus do not reach the next one.
    void init() { frame::ResetProgramState(); }
    void cleanup() { frame::ResetProgramState(); }

    // ---- the translation dictionary ----
    void keyTextFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("entries");  // key=text, in any order
        QTest::addColumn<QString>("message");      // start of the one message, empty for none
        // The quotes are stripped and the comma inside them belongs to the text; only the first
        // comma separates key and text here. The "\r" of the line end must not end up in the text
        // either.
        QTest::newRow("quoted comma") << "Customer,Customer\r\nRange,\"10, 20 or 30\"\r\n"
                                      << QStringList{"Customer=Customer", "Range=10, 20 or 30"} << "";
        // Keys are compared with their letter case, so these two lines give two entries and no
        // duplicate-key message.
        QTest::newRow("one word, two letter cases") << "Notes,Notes\nnotes,remarks\n"
                                                    << QStringList{"Notes=Notes", "notes=remarks"} << "";
        // Reading stops at the second A: the first text "1" is kept, B stays because it was read
        // before, and C is not reached. The error is turned into a message box, and the entries
        // read so far remain in the dictionary.
        QTest::newRow("duplicate key")
            << "A,1\nB,2\nA,3\nC,4\n"
            << QStringList{"A=1", "B=2"}
            << "457 - This key is already associated with an element of this collection";
        // A key at the end of the file that has no text is dropped without a message. The next row
        // shows the same for a key followed by a comma alone, so a last entry needs a text to be
        // loaded.
        QTest::newRow("last key without text") << "A,1\nB,2\nC" << QStringList{"A=1", "B=2"} << "";
        QTest::newRow("last key with comma only") << "A,1\nB,\n" << QStringList{"A=1"} << "";
        // Numeric codes are plain string keys. GetFluidDescription finds a fluid's name under such
        // a key, as valueTexts shows with 10002.
        QTest::newRow("fluid code keys") << "10001,Sea water\n10002,Ethylene glycol\n"
                                         << QStringList{"10001=Sea water", "10002=Ethylene glycol"} << "";
    }
    void keyTextFiles() {
        QFETCH(QString, file);
        QFETCH(QStringList, entries);
        QFETCH(QString, message);
        ScriptedSink sink;
        const std::string path = WriteFile(dir_, "keys.txt", file.toStdString());
        // The dictionary starts with an entry that none of the files contains. The comparison
        // below lists the whole dictionary, so it also checks that a file that can be read
        // replaces the old content instead of adding to it.
        TranslationDictionary dict{{"Old", "entry"}};
        print::GetStrings(path, dict);
        QStringList got;
        for (const auto& [k, v] : dict) got << QString::fromStdString(k + "=" + v);
        got.sort();
        entries.sort();
        QCOMPARE(got, entries);
        if (message.isEmpty()) {
            QCOMPARE(sink.boxes().size(), size_t(0));
        } else {
            QCOMPARE(sink.boxes().size(), size_t(1));
            QVERIFY2(BoxText(sink).startsWith(message), qPrintable(BoxText(sink)));
            // The box text has two parts, the number with its description and then the name of the
            // routine that handled the error. Both ends are checked, and the part between them is
            // left open.
            QVERIFY(BoxText(sink).endsWith("ROUTINE: GetStrings"));
            QCOMPARE(sink.boxes()[0].title, QString("ERROR"));
            QCOMPARE(sink.boxes()[0].icon, frame::BoxIcon::Critical);
        }
    }

    // With no key text file, the dictionary holds just the entries that LoadPrintDictionary takes
    // from the program's own state. The fields of g must therefore be filled before the load. The
    // labels are missing, and a report can still be built.
    void missingKeyTextFileKeepsTheProgramsEntries() {
        ScriptedSink sink;
        g.gtPrintoutHeader.sCompany = "Arvento Heat Exchangers";
        g.gtPgmInfo = {"Arvento", "4.0.2", "13.12.2026"};
        g.gsCustomerName = "Customer & Co";
        g.gsCustomerReference = "Ref 1";
        // The subdirectory "language" is not created by the tests, so the path leads to no file
        // whatever the other tests have written to dir_.
        const std::string path = dir_.filePath("language/none.txt").toStdString();
        TranslationDictionary dict;
        print::LoadPrintDictionary(dict, path);
        QCOMPARE(sink.boxes().size(), size_t(1));
        QVERIFY(BoxText(sink).startsWith(
            QString::fromStdString("File " + path + " not found. String translation is not possible.")));
        // None of these entries can come from a file, so the count is that of the program's own
        // keys. It has to be adapted when LoadPrintDictionary gains or loses a key.
        QCOMPARE(dict.size(), size_t(14));
        QCOMPARE(print::DictText(dict, "UCompany"), std::string("Arvento Heat Exchangers"));
        QCOMPARE(print::DictText(dict, "CustomerName"), std::string("Customer & Co"));
        QCOMPARE(print::DictText(dict, "Customer"), std::string());  // a label: empty, no message
        // The count is taken again after the lookups. It is still the one box from the load, so
        // DictText answers a missing key with an empty string and reports nothing.
        QCOMPARE(sink.boxes().size(), size_t(1));

        // The sheet is built with empty labels, the header and customer still printed.
        print::ReportDocument doc;
        // The sheet's pictures are looked up below gsAppPath, so the path is set before the report
        // starts. The margins are also set before the start, as in the other tests that build a
        // page.
        g.gsAppPath = PROGRAM_DIR;
        print::SetPageMargins(doc);
        print::StartReport(doc, dict, true);
        print::PrintCustomerTable(doc, dict, QDate(2026, 12, 13));
        doc.endDoc();
        const QString dump = QString::fromStdString(print::PageDump(doc));
        QVERIFY(dump.contains("Arvento Heat Exchangers"));
        QVERIFY(dump.contains("Customer & Co"));
        QVERIFY(dump.contains("13.12.2026"));
    }

    // The counterpart to keyTextFiles, where the old entry disappears: the dictionary is emptied
    // only when there is a file to read. Callers can rely on their entries surviving an absent
    // file.
    void aMissingFileLeavesTheDictionaryAsItWas() {
        ScriptedSink sink;
        TranslationDictionary dict{{"Kept", "yes"}};
        print::GetStrings(dir_.filePath("nothing.txt").toStdString(), dict);
        QCOMPARE(dict.size(), size_t(1));
    }

    // The file's entries go in first and the program's own after them, so a file that defines
    // UCompany makes the program's insertion fail with KeyExists. Unlike a duplicate inside the
    // file, which GetStrings reports in a box, this error leaves LoadPrintDictionary as a RunError
    // that the caller has to handle.
    void aReservedKeyInTheFileFailsTheLoad() {
        ScriptedSink sink;
        const std::string path =
            WriteFile(dir_, "reserved.txt", "Customer,Customer\nUCompany,Someone else\n");
        TranslationDictionary dict;
        try {
            print::LoadPrintDictionary(dict, path);
            // Reached only if the load returns normally. Without this line the test would go on as
            // if the error had been raised.
            QFAIL("no error");
        } catch (const basic::RunError& e) {
            QCOMPARE(e.number(), basic::err::KeyExists);
        }
        // The failed insertion does not overwrite anything: the text from the file is still there
        // after the error, so the dictionary is left partly filled.
        QCOMPARE(print::DictText(dict, "UCompany"), std::string("Someone else"));
    }

    // ---- the page header ----
    void contactLines_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("fax");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("line");
        QTest::newRow("phone only") << ""
                                    << "02 123"
                                    << ""
                                    << ""
                                    << "Tel 02 123";
        QTest::newRow("all") << "M. Rossi"
                             << "02 123"
                             << "02 456"
                             << "a@b.it"
                             << "M. Rossi, Tel 02 123, Fax 02 456, a@b.it";
        QTest::newRow("none") << ""
                              << ""
                              << ""
                              << ""
                              << "";
        QTest::newRow("fax and e-mail") << ""
                                        << ""
                                        << "02 456"
                                        << "a@b.it"
                                        << "Fax 02 456, a@b.it";
        QTest::newRow("e-mail only") << ""
                                     << ""
                                     << ""
                                     << "a@b.it"
                                     << "a@b.it";
        QTest::newRow("name and e-mail") << "M. Rossi"
                                         << ""
                                         << ""
                                         << "a@b.it"
                                         << "M. Rossi, a@b.it";
    }
    void contactLines() {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, fax);
        QFETCH(QString, email);
        QFETCH(QString, line);
        // All four keys exist here, some with an empty text. headerBlocks covers the other case,
        // in which the fax and e-mail keys are absent, and the result is the same: the part is
        // left out.
        TranslationDictionary dict{{"UName", name.toStdString()},
                                   {"UPhone", phone.toStdString()},
                                   {"UFax", fax.toStdString()},
                                   {"UEMail", email.toStdString()}};
        QCOMPARE(QString::fromStdString(print::ContactLine(dict)), line);
        // The block still ends with a line break before the contact line.
        QVERIFY(QString::fromStdString(print::HeaderBlockText(dict)).endsWith("\r\n" + line));
    }

    void headerBlocks_data() {
        QTest::addColumn<int>("productsVersion");
        QTest::addColumn<QString>("block");
        // The products version selects the layout of the address. With 0 the company stands alone
        // and the zip code comes before the city, with two spaces before the country; with 1 the
        // street joins the company line and the zip code follows the country. The contact line is
        // the same in both.
        QTest::newRow("CE") << 0 << "Arvento\r\nVia Roma 12 20100 Milano  Italy\r\nM. Rossi, Tel 02 123";
        QTest::newRow("ASME") << 1 << "Arvento - Via Roma 12\r\nMilano, Italy 20100\r\nM. Rossi, Tel 02 123";
    }
    void headerBlocks() {
        QFETCH(int, productsVersion);
        QFETCH(QString, block);
        // The layout is chosen from the shared state and not from an argument, so this must be set
        // before HeaderBlockText is called.
        g.giProductsVersion = static_cast<int16_t>(productsVersion);
        TranslationDictionary dict{
            {"UCompany", "Arvento"}, {"UAddress", "Via Roma 12"}, {"UZip", "20100"},   {"UCity", "Milano"},
            {"UCountry", "Italy"},   {"UName", "M. Rossi"},       {"UPhone", "02 123"}};
        QCOMPARE(QString::fromStdString(print::HeaderBlockText(dict)), block);
    }

    void headerWithLogoAndForTheWordProcessor() {
        ScriptedSink sink;
        g.gsAppPath = PROGRAM_DIR;
        TranslationDictionary dict{{"UCompany", "Arvento"}};
        // The flag decides about the logo only. Font, stored style and number of blocks are
        // checked in both passes, so text for the word processor must keep the same paragraphs as
        // the printed page.
        for (bool word : {false, true}) {
            print::ReportDocument doc;
            print::SetPageMargins(doc);
            doc.startDoc();
            print::FillHeader(doc, dict, word);
            // Header style: left, bold, italic, 8 points, stored as "Header".
            QVERIFY(doc.font().bold && doc.font().italic);
            QCOMPARE(doc.font().size, 8.0f);
            QVERIFY(doc.hasStyle("Header"));
            // Block of three lines, then two empty lines.
            QCOMPARE(doc.blocks().size(), size_t(3));
            const auto& pictures = doc.pages()[0].pictures;
            if (word) {
                QVERIFY(pictures.empty());
            } else {
                // draw/logo.jpg: 300 x 100 pixels at 96 dpi = 4500 x 1500 twips, drawn at 30 %.
                QCOMPARE(pictures.size(), size_t(1));
                // The expected left edge is 15.5 cm, about 8787.4 twips, with no margin added.
                // This differs from PrintTextAt, whose position is counted from the left margin.
                QVERIFY(qAbs(pictures[0].rect.left() - 15.5 * 1440 / 2.54) < 0.01);
                QVERIFY(qAbs(pictures[0].rect.top() - 1.5 * 1440 / 2.54) < 0.01);
                // At 96 dpi a pixel is 1440 / 96 = 15 twips. The width is 300 x 15 x 0.3 = 1350
                // and the height 100 x 15 x 0.3 = 450. The expected sizes change if the logo file
                // is replaced by one of another size or resolution.
                QVERIFY(qAbs(pictures[0].rect.width() - 1350) < 0.01);
                QVERIFY(qAbs(pictures[0].rect.height() - 450) < 0.01);
            }
        }
        QCOMPARE(sink.boxes().size(), size_t(0));
    }

    void aMissingLogoCostsTheLogoAndOneMessage() {
        ScriptedSink sink;
        // The temporary directory has no draw/logo.jpg, which provokes the error. The slash is
        // added because file names are appended directly to the application path and QTemporaryDir
        // returns its path without one.
        g.gsAppPath = dir_.path().toStdString() + "/";
        TranslationDictionary dict{{"UCompany", "Arvento"}};
        print::ReportDocument doc;
        doc.startDoc();
        print::FillHeader(doc, dict, false);
        // FillHeader handles the file error itself and returns normally. Writing a further
        // paragraph shows that the document is still open and usable after the failed picture.
        doc.paragraph("after the header");
        QCOMPARE(sink.boxes().size(), size_t(1));
        QVERIFY2(BoxText(sink).startsWith("53 - File not found"), qPrintable(BoxText(sink)));
        QVERIFY(BoxText(sink).endsWith("ROUTINE: FillHeader"));
        QCOMPARE(sink.boxes()[0].title, QString("ERROR"));
        QVERIFY(doc.pages()[0].pictures.empty());
        QVERIFY(QString::fromStdString(print::PageDump(doc)).contains("after the header"));
    }

    // ---- rows, empty lines, text at a position, margins ----
    void tableRows() {
        using print::MakeTableRow;
        // The extra parentheses around the expected row keep the preprocessor from splitting the
        // macro's arguments at the commas inside the braces.
        QCOMPARE(MakeTableRow("a", "b"), (print::TableRow{"a", "b"}));
        QCOMPARE(MakeTableRow("", "b", "c", "d"), (print::TableRow{"", "b", "c", "d"}));
        // An argument that is not given takes no cell, so "d" moves up to the third column. An
        // empty string is a cell of its own, as the next check shows. Pass "" and not nullopt
        // where the columns after it must keep their place.
        QCOMPARE(MakeTableRow("a", "b", std::nullopt, "d"), (print::TableRow{"a", "b", "d"}));
        QCOMPARE(MakeTableRow("a", "", ""), (print::TableRow{"a", "", ""}));
        // The characters "|" and "{" pass through unchanged, and the row still has two cells.
        // Cells are kept as separate strings, so a text needs no escaping even though column
        // formats use "|" as a separator.
        QCOMPARE(MakeTableRow("Fluid", "Water | glycol {30 %}"),
                 (print::TableRow{"Fluid", "Water | glycol {30 %}"}));
        QCOMPARE(MakeTableRow("1", "2", "3", "4", "5", "6").size(), size_t(6));
    }

    void emptyLines_data() {
        // A data column holds a plain double and cannot be absent, so NaN stands for the missing
        // argument and is turned into nullopt in the call.
        QTest::addColumn<double>("count");  // NaN: no count given
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("none given") << qQNaN() << 1;
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("2") << 2.0 << 2;
        // A half is rounded to the even neighbour, so 2.5 gives two lines and not three. A plain
        // round-half-up would break this row.
        QTest::newRow("2.5 to even") << 2.5 << 2;
        QTest::newRow("negative") << -3.0 << 0;
    }
    void emptyLines() {
        QFETCH(double, count);
        QFETCH(int, paragraphs);
        print::ReportDocument doc;
        doc.startDoc();
        // No count and a count of 0 are different requests: the first prints one empty line, the
        // second none. A default of 0 for the missing count would lose that line.
        print::PrintEmptyLines(doc, qIsNaN(count) ? std::nullopt : std::optional<double>(count));
        QCOMPARE(static_cast<int>(doc.blocks().size()), paragraphs);
        for (const auto& b : doc.blocks()) QCOMPARE(b.text, std::string());
    }

    void textAtAPositionAndMargins() {
        print::ReportDocument doc;
        print::SetPageMargins(doc);
        QVERIFY(qAbs(doc.marginLeft() - 2 * 1440 / 2.54) < 0.001);  // reads back in twips
        QVERIFY(qAbs(doc.marginRight() - 2 * 1440 / 2.54) < 0.001);
        QVERIFY(qAbs(doc.marginTop() - 1.5 * 1440 / 2.54) < 0.001);
        QVERIFY(qAbs(doc.marginBottom() - 1.5 * 1440 / 2.54) < 0.001);
        doc.startDoc();
        // 2.54 cm is one inch, which is 1440 twips, and the position is counted from the left
        // margin. The text is therefore expected at marginLeft + 1440.
        print::PrintTextAt(doc, "at 2.54 cm", 2.54f, "Arial", true, false, false, 10);
        // This is a copy on purpose: the next PrintTextAt adds to the same list and may move its
        // elements, while t is still needed for the comparison after it.
        const print::PlacedText t = doc.pages()[0].texts.back();
        QVERIFY2(qAbs(t.x - (doc.marginLeft() + 1440)) < 0.01, qPrintable(QString::number(t.x)));
        QVERIFY(t.font.bold && !t.font.italic);
        QCOMPARE(t.font.size, 10.0f);
        // x 0: the current position, which follows the text written before.
        print::PrintTextAt(doc, "next", 0, "Arial", false, false, false, 10);
        // An x of 0 does not mean the left margin. The second text starts where the first one
        // ends, at t.x + t.width, and on the same baseline.
        QVERIFY(qAbs(doc.pages()[0].texts.back().x - (t.x + t.width)) < 0.01);
        QCOMPARE(doc.pages()[0].texts.back().baseline, t.baseline);
    }

    void drawingPage() {
        ScriptedSink sink;
        g.gsAppPath = PROGRAM_DIR;
        TranslationDictionary dict{{"PgmName", "Arvento"}, {"PgmVersion", "4.0.2b"}, {"UCompany", "Arvento"}};
        const print::Picture drawing = print::LoadPicture(std::string(PROGRAM_DIR) + "draw/arvento.jpg");
        for (bool word : {false, true}) {
            print::ReportDocument doc;
            print::SetPageMargins(doc);
            doc.startDoc();
            doc.paragraph("page one");
            // PrintDrawingPage starts a new page after the existing text and also ends the
            // document, so the caller must not write anything after it. The test makes no endDoc
            // call of its own.
            print::PrintDrawingPage(doc, drawing, "QA", "QA 323-20", dict, word);
            QVERIFY(doc.isEnded());
            QCOMPARE(doc.pageCount(), 2);
            const QString dump = QString::fromStdString(print::PageDump(doc));
            // Program name and version are printed in capitals: "Arvento" and "4.0.2b" become
            // "ARVENTO 4.0.2B". The dictionary keeps the original spelling.
            QVERIFY(dump.contains("2\t") && dump.contains("ARVENTO 4.0.2B"));
            QVERIFY(dump.contains("Arial 10 bold\tQA : QA 323-20"));
            const auto& pictures = doc.pages()[1].pictures;
            // Logo and drawing, or neither for the word processor.
            QCOMPARE(pictures.size(), word ? size_t(0) : size_t(2));
            if (!word) {
                // 600 x 336 pixels at 96 dpi at 35 %: 3150 x 1764 twips at 3 cm, 5 cm.
                QVERIFY(qAbs(pictures[1].rect.left() - 3 * 1440 / 2.54) < 0.01);
                // The logo is placed first, so the drawing is the second picture. Its size follows
                // from 15 twips per pixel: 600 x 15 x 0.35 = 3150 wide and 336 x 15 x 0.35 = 1764
                // high.
                QVERIFY(qAbs(pictures[1].rect.top() - 5 * 1440 / 2.54) < 0.01);
                QVERIFY(qAbs(pictures[1].rect.width() - 3150) < 0.01);
                QVERIFY(qAbs(pictures[1].rect.height() - 1764) < 0.01);
            }
        }
        QCOMPARE(print::GetDrawingFileName(), std::string());
        QCOMPARE(sink.boxes().size(), size_t(0));
    }

    void internalDetails() {
        // The two low bits of k run through the four combinations of the flags; only k = 3, with
        // both set, may switch the internal details on.
        for (int k = 0; k < 4; ++k) {
            g.gboDevelopmentMode = (k & 1) != 0;
            g.gboRnDVersion = (k & 2) != 0;
            // Starting from true makes the three other combinations meaningful:
            // SetPrintInternalDetails has to clear the flag, not merely leave it alone.
            print::gboPrintInternalDetails = true;
            print::SetPrintInternalDetails();
            QCOMPARE(print::gboPrintInternalDetails, k == 3);
        }
    }

    // ---- values of the result record ----
    void resultValues_data() {
        QTest::addColumn<int>("unitSystem");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        // The numbers in the second column are quantity codes: 1 for temperature, 2 for density
        // and 41 for capacity, the three that InstallUnits gives real units. The first column
        // selects the unit column 0 or 1.
        QTest::newRow("temperature C") << 0 << 1 << 35.0 << "35.0"
                                       << "°C";
        QTest::newRow("temperature F") << 1 << 1 << 35.0 << "95.0"
                                       << "°F";  // 35 x 1.8 + 32
        QTest::newRow("capacity kW") << 0 << 41 << 123456.0 << "123.46"
                                     << "kW";
        QTest::newRow("density lb/ft3") << 1 << 2 << 998.2 << "62.32"
                                        << "lb/ft³";  // 998.2 / 16.01846
        // An unset value prints as a dash and is not converted, but its unit label is still shown.
        QTest::newRow("unset") << 1 << 1 << -1e35 << "-"
                               << "°F";
        // The check for unset covers a range and not just the exact marker: -6e34 also prints a
        // dash. A comparison for equality with -1e35 would print this as a huge negative number.
        QTest::newRow("unset marker region") << 0 << 41 << -6e34 << "-"
                                             << "kW";
    }
    void resultValues() {
        QFETCH(int, unitSystem);
        QFETCH(int, quantity);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, unit);
        ScriptedSink sink;
        InstallUnits();
        g.giUnitSystem = static_cast<int16_t>(unitSystem);
        g.gsDecimalSeparator = ".";
        frame::tResultRecord rec;
        // The value stands at index 1, the index passed to ResultValueText, behind a filler of 0.
        // Reading the wrong element would show up as a zero.
        rec.sngResults = {0, static_cast<float>(value)};
        const auto q = static_cast<int16_t>(quantity);
        QCOMPARE(QString::fromStdString(print::ResultValueText(rec, 1, q)), text);
        QCOMPARE(QString::fromStdString(print::UnitLabel(q)), unit);
        // The flag selects which of the two values is printed: false takes the second, true the
        // first. The one not selected is 0 in both calls, so a mix-up would give a wrong text in
        // each row.
        QCOMPARE(QString::fromStdString(print::FormatPropertyValue(false, 0, static_cast<float>(value), q)),
                 text);
        QCOMPARE(QString::fromStdString(print::FormatPropertyValue(true, static_cast<float>(value), 0, q)),
                 text);
        QCOMPARE(sink.boxes().size(), size_t(0));
    }

    // ---- value texts ----
    void valueTexts() {
        ScriptedSink sink;
        g.gsDecimalSeparator = ".";
        // An empty category gives a dash, the marker "PedExempt" is replaced by the text in the
        // second argument, and other categories such as "II" are returned unchanged.
        QCOMPARE(print::GetPedCategoryText("", "Art. 4.3"), std::string("-"));
        QCOMPARE(print::GetPedCategoryText("PedExempt", "Art. 4.3"), std::string("Art. 4.3"));
        QCOMPARE(print::GetPedCategoryText("II", "Art. 4.3"), std::string("II"));
        QCOMPARE(print::GetAsmeApprovalText("QA", "NA", "Not applicable", ""), std::string("Not applicable"));
        QCOMPARE(print::GetAsmeApprovalText("QA", "U_", "Not applicable", ""), std::string("U_"));
        // The last argument replaces the placeholder "_" of the code: "2" for QA gives "UD" and
        // "3" for YS gives "U3". With an empty last argument, as in the line above, "U_" is
        // printed as it is.
        QCOMPARE(print::GetAsmeApprovalText("QA", "U_", "Not applicable", "2"), std::string("UD"));
        QCOMPARE(print::GetAsmeApprovalText("YS", "U_", "Not applicable", "3"), std::string("U3"));

        TranslationDictionary dict{{"10002", "Ethylene glycol"},
                                   {"1 pass", "1 pass"},
                                   {"2 passes", "2 passes"},
                                   {"4 passes", "4 passes"}};
        frame::tOtherFluidData user;
        // The name is set while boOK is still false, so the following checks show that a name
        // alone does not replace the fluid from the dictionary.
        user.sName = "Thermal oil X";
        QCOMPARE(print::GetFluidDescription(10002, 25, user, dict), std::string("Ethylene glycol 25.0 %"));
        QCOMPARE(print::GetFluidDescription(10002, 0, user, dict), std::string("Ethylene glycol 0.0 %"));
        // An unset concentration drops the percentage, whereas 0 is a real value and prints "0.0
        // %". The two must not be treated alike.
        QCOMPARE(print::GetFluidDescription(10002, -1e35f, user, dict), std::string("Ethylene glycol"));
        QCOMPARE(print::GetFluidDescription(10099, -1, user, dict), std::string());
        user.boOK = true;
        // Once boOK is set, the user's fluid name wins over the code, and the concentration of 25
        // is not added to it.
        QCOMPARE(print::GetFluidDescription(10002, 25, user, dict), std::string("Thermal oil X"));

        QCOMPARE(print::GetPassesText("2P", dict), std::string("2 passes"));
        // "T" is another code for two passes and "M" one for a single pass. The codes are
        // case-sensitive, so "t" further down gives an empty string, as "3P" does, and no message.
        QCOMPARE(print::GetPassesText("T", dict), std::string("2 passes"));
        QCOMPARE(print::GetPassesText("M", dict), std::string("1 pass"));
        QCOMPARE(print::GetPassesText("4P", dict), std::string("4 passes"));
        QCOMPARE(print::GetPassesText("3P", dict), std::string());
        QCOMPARE(print::GetPassesText("t", dict), std::string());

        // A quantity of 1 prints the bare name. Zero is not treated like one: it gets the prefix
        // "0 x".
        QCOMPARE(print::GetQuantityText("Nozzle", 1), std::string("Nozzle"));
        QCOMPARE(print::GetQuantityText("Nozzle", 0), std::string("0 x Nozzle"));
        QCOMPARE(print::GetQuantityText("Nozzle", 3), std::string("3 x Nozzle"));
        QCOMPARE(sink.boxes().size(), size_t(0));
    }

    void letters() {
        // These five refrigerants share the letter P, and ammonia and CO2 have their own. The
        // names must match exactly, and one without a letter gives an empty string, which adds
        // nothing to a model designation.
        for (const char* r : {"R290", "R1270", "R600a", "R600", "R1150"})
            QCOMPARE(print::GetRefrigerantLetter(r), std::string("P"));
        QCOMPARE(print::GetRefrigerantLetter("NH3"), std::string("A"));
        QCOMPARE(print::GetRefrigerantLetter("CO2"), std::string("K"));
        QCOMPARE(print::GetRefrigerantLetter("r290"), std::string());
        QCOMPARE(print::GetRefrigerantLetter("R134a"), std::string());
        QCOMPARE(print::GetBrineLetter("Sea water"), std::string("B"));
        QCOMPARE(print::GetBrineLetter("sea water"), std::string());
    }

    void seriesNames_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("tail");  // the tail starts as "old"
        // For YS the name is split by length: the first seven characters form the base and an
        // eighth goes to the tail. With seven characters the tail is not written, so it keeps the
        // caller's "old".
        QTest::newRow("YS 8 characters") << "YS"
                                         << "YS12345X"
                                         << "YS12345"
                                         << ""
                                         << "X";
        QTest::newRow("YS 7 characters") << "YS"
                                         << "YS12345"
                                         << "YS12345"
                                         << ""
                                         << "old";
        // For YR the base consists of the first two parts, "YR-100", and the third part is the
        // suffix. With two parts the suffix is empty.
        QTest::newRow("YR three parts") << "YR"
                                        << "YR-100-A"
                                        << "YR-100"
                                        << "A"
                                        << "old";
        QTest::newRow("YR two parts") << "YR"
                                      << "YR-100"
                                      << "YR-100"
                                      << ""
                                      << "old";
        // Other series are cut at the first dash: the base comes before it and the suffix is the
        // second part. A third part, here "X", is dropped.
        QTest::newRow("other with suffix") << "QE"
                                           << "QE 100-20-X"
                                           << "QE 100"
                                           << "20"
                                           << "old";
        QTest::newRow("other without dash") << "QE"
                                            << "QE 100"
                                            << "QE 100"
                                            << ""
                                            << "old";
    }
    void seriesNames() {
        QFETCH(QString, series);
        QFETCH(QString, model);
        QFETCH(QString, base);
        QFETCH(QString, suffix);
        QFETCH(QString, tail);
        // The outputs start with recognisable texts. Base and suffix have to be overwritten in
        // every row, even by an empty string, while the tail may keep its start value.
        std::string t = "old", b = "b", s = "s";
        print::SplitSeriesName(series.toStdString(), model.toStdString(), t, b, s);
        QCOMPARE(QString::fromStdString(b), base);
        QCOMPARE(QString::fromStdString(s), suffix);
        QCOMPARE(QString::fromStdString(t), tail);
    }
    // A YR base needs two parts, and "YR100" has just one. The access to the missing part is
    // reported as a Subscript RunError, which SplitSeriesName passes on to its caller.
    void aYRModelWithoutDashIsASubscriptError() {
        std::string t, b, s;
        try {
            print::SplitSeriesName("YR", "YR100", t, b, s);
            QFAIL("no error");
        } catch (const basic::RunError& e) {
            QCOMPARE(e.number(), basic::err::Subscript);
        }
    }

    void condenserDesignations_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("brine");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("circuits");
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("markerAfter");
        QTest::addColumn<QString>("suffixAfter");
        QTest::newRow("plain name") << "QA323"
                                    << "R134a"
                                    << "Water"
                                    << ""
                                    << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "QA323"
                                    << ""
                                    << "";
        // The type letter R calls for the marker S on this base, giving QA323 + R + S + "-20". The
        // marker is input and output: the incoming "X" is discarded, and the caller gets "S" back.
        QTest::newRow("type letter, no K: marker S") << "QA323-20"
                                                     << "R134a"
                                                     << "Water"
                                                     << "R"
                                                     << ""
                                                     << "X"
                                                     << ""
                                                     << ""
                                                     << "QA323RS-20"
                                                     << "S"
                                                     << "20";
        QTest::newRow("type letter, no suffix") << "QA323"
                                                << "R134a"
                                                << "Water"
                                                << "R"
                                                << ""
                                                << ""
                                                << ""
                                                << ""
                                                << "QA323RS"
                                                << "S"
                                                << "";
        // CO2 adds the letter K after the base and the refrigerant's name at the end. On the QK
        // base no marker S is added; the next row has the same input on a QA base and does get
        // one, "QA323KS-20 - CO2".
        QTest::newRow("CO2 on a K base") << "QK323-20"
                                         << "CO2"
                                         << "Water"
                                         << ""
                                         << ""
                                         << ""
                                         << ""
                                         << ""
                                         << "QK323K-20 - CO2"
                                         << ""
                                         << "20";
        QTest::newRow("CO2 on another base") << "QA323-20"
                                             << "CO2"
                                             << "Water"
                                             << ""
                                             << ""
                                             << ""
                                             << ""
                                             << ""
                                             << "QA323KS-20 - CO2"
                                             << "S"
                                             << "20";
        QTest::newRow("sea water on a K base") << "QK100"
                                               << "R134a"
                                               << "Sea water"
                                               << ""
                                               << ""
                                               << ""
                                               << ""
                                               << ""
                                               << "QK100B"
                                               << ""
                                               << "";
        // The sea water letter B appears on the QK base only. Here the designation stays "QA100",
        // and as no letter was added there is no marker S either.
        QTest::newRow("sea water elsewhere") << "QA100"
                                             << "R134a"
                                             << "Sea water"
                                             << ""
                                             << ""
                                             << ""
                                             << ""
                                             << ""
                                             << "QA100"
                                             << ""
                                             << "";
        // This row shows the full order: base QA100, version HP, marker S, then suffix, circuits
        // and configuration, each with a dash, giving "QA100HPS-20-2-2P". The third part of the
        // model name, "9", is dropped.
        QTest::newRow("version, circuits, configuration") << "QA100-20-9"
                                                          << "R404A"
                                                          << "Water"
                                                          << ""
                                                          << "HP"
                                                          << ""
                                                          << "2"
                                                          << "2P"
                                                          << "QA100HPS-20-2-2P"
                                                          << "S"
                                                          << "20";
        // The circuits are added with a dash whether or not there is a suffix, and they alone do
        // not cause a marker S.
        QTest::newRow("circuits without suffix") << "QA100"
                                                 << "R134a"
                                                 << "Water"
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "2"
                                                 << ""
                                                 << "QA100-2"
                                                 << ""
                                                 << "";
    }
    void condenserDesignations() {
        QFETCH(QString, model);
        QFETCH(QString, refrigerant);
        QFETCH(QString, brine);
        QFETCH(QString, letters);
        QFETCH(QString, version);
        QFETCH(QString, marker);
        QFETCH(QString, circuits);
        QFETCH(QString, configuration);
        QFETCH(QString, designation);
        QFETCH(QString, markerAfter);
        QFETCH(QString, suffixAfter);
        // The marker takes its start value from the row because the routine may receive one. The
        // suffix starts as "old", so the rows that expect an empty suffix prove that it is
        // overwritten.
        std::string m = marker.toStdString(), suffix = "old";
        const std::string d = print::BuildCondModelCode(
            model.toStdString(), refrigerant.toStdString(), brine.toStdString(), letters.toStdString(),
            version.toStdString(), m, suffix, circuits.toStdString(), configuration.toStdString());
        QCOMPARE(QString::fromStdString(d), designation);
        QCOMPARE(QString::fromStdString(m), markerAfter);
        QCOMPARE(QString::fromStdString(suffix), suffixAfter);
    }

    void evaporatorDesignations_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("brine");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("circuits");
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<double>("passes");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("versionAfter");
        QTest::addColumn<QString>("markerAfter");
        QTest::newRow("2 passes") << "QE"
                                  << "QE 100-20"
                                  << "R134a"
                                  << "Water"
                                  << ""
                                  << ""
                                  << "STD" << 2.0 << "QE 100-20"
                                  << ""
                                  << "";
        // Four passes add "-4P" at the end and the marker S after the base: "QE 100S-20-4P". Two
        // passes, in the row before, leave the model name as it is, and the configuration STD is
        // not printed in either.
        QTest::newRow("4 passes") << "QE"
                                  << "QE 100-20"
                                  << "R134a"
                                  << "Water"
                                  << ""
                                  << ""
                                  << "STD" << 4.0 << "QE 100S-20-4P"
                                  << ""
                                  << "S";
        // For YR with an "lt" configuration the version HP is left out of the designation and also
        // cleared in the caller's variable. The configuration is added as it is spelled, so "lt"
        // and "LT" give different endings.
        QTest::newRow("YR lt") << "YR"
                               << "YR-100-A"
                               << "R134a"
                               << "Water"
                               << "HP"
                               << ""
                               << "lt" << 2.0 << "YR-100-A-lt"
                               << ""
                               << "";
        QTest::newRow("YR LT") << "YR"
                               << "YR-100-A"
                               << "R134a"
                               << "Water"
                               << "HP"
                               << ""
                               << "LT" << 2.0 << "YR-100-A-LT"
                               << ""
                               << "";
        // For QE the version survives, and it stands after the suffix: "QE 100S-20-HP-LT". In the
        // condenser designation it comes directly after the base, so the two builders cannot share
        // that step.
        QTest::newRow("QE LT keeps version") << "QE"
                                             << "QE 100-20"
                                             << "R134a"
                                             << "Water"
                                             << "HP"
                                             << ""
                                             << "LT" << 2.0 << "QE 100S-20-HP-LT"
                                             << "HP"
                                             << "S";
        // The circuits replace the underscore here: YS1_0ABX splits into base "YS1_0AB" and tail
        // "X", the "_" becomes "2", and the tail is put back, giving "YS120ABX". No "-2" is added
        // as it is for a condenser.
        QTest::newRow("YS tail and circuits") << "YS"
                                              << "YS1_0ABX"
                                              << "R134a"
                                              << "Water"
                                              << ""
                                              << "2"
                                              << "STD" << 1.0 << "YS120ABX"
                                              << ""
                                              << "";
        // With no circuits given, the underscore becomes S. Then follow B for sea water, P for
        // propane, the marker S, the suffix and the refrigerant's name: "QES100" + "BP" + "S" +
        // "-20" + " - R290".
        QTest::newRow("propane and sea water") << "QE"
                                               << "QE_100-20"
                                               << "R290"
                                               << "Sea water"
                                               << ""
                                               << ""
                                               << "" << 2.0 << "QES100BPS-20 - R290"
                                               << ""
                                               << "S";
    }
    void evaporatorDesignations() {
        QFETCH(QString, series);
        QFETCH(QString, model);
        QFETCH(QString, refrigerant);
        QFETCH(QString, brine);
        QFETCH(QString, version);
        QFETCH(QString, circuits);
        QFETCH(QString, configuration);
        QFETCH(double, passes);
        QFETCH(QString, designation);
        QFETCH(QString, versionAfter);
        QFETCH(QString, markerAfter);
        // The version is passed by reference and may be cleared, so it is compared after the call
        // together with the marker. A caller that needs the original version afterwards must keep
        // a copy.
        std::string v = version.toStdString(), marker;
        const std::string d = print::BuildEvapModelCode(
            series.toStdString(), model.toStdString(), refrigerant.toStdString(), brine.toStdString(), "", v,
            marker, circuits.toStdString(), configuration.toStdString(), static_cast<float>(passes));
        QCOMPARE(QString::fromStdString(d), designation);
        QCOMPARE(QString::fromStdString(v), versionAfter);
        QCOMPARE(QString::fromStdString(marker), markerAfter);
    }

    // ---- the error scheme of the generators ----
    void aTypeMismatchPrintsADashAndTheRowStays() {
        ScriptedSink sink;
        print::ReportDocument doc;
        doc.startDoc();
        const bool built = print::RunReportGenerator("GenerateDoc_Test", [&] {
            doc.startTable();
            for (int r = 0; r < 3; ++r) {
                // CellValue runs the expression of a single cell. It catches a type mismatch
                // there, shows the warning and returns a dash, so the loop goes on and the row is
                // still added. Without this wrapper the error would leave the loop and the later
                // rows would be lost.
                const std::string value = print::CellValue("GenerateDoc_Test", [&]() -> std::string {
                    if (r == 1) basic::raise(basic::err::TypeMismatch);
                    return std::to_string(r);
                });
                // The last argument is false for the first row and true for the others, which adds
                // them to the same table. That is why the last block below holds three rows.
                doc.addTable("<+3cm|<+3cm", "", print::MakeTableRow("row " + std::to_string(r), value),
                             r > 0);
            }
            doc.endTable();
            doc.endDoc();
        });
        QVERIFY(built);
        QCOMPARE(sink.boxes().size(), size_t(1));
        // A type mismatch has its own wording without an error number, and the title is "Warning!"
        // instead of "ERROR".
        QCOMPARE(BoxText(sink), QString("Attention: type mismatch\r\nROUTINE: GenerateDoc_Test"));
        QCOMPARE(sink.boxes()[0].title, QString("Warning!"));
        QCOMPARE(sink.boxes()[0].icon, frame::BoxIcon::Critical);
        const auto& rows = doc.blocks().back().rows;
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[1].cells[1].text, std::string("-"));
        QCOMPARE(rows[2].cells[1].text, std::string("2"));
    }

    void anyOtherErrorStopsTheGeneratorAndNothingIsWritten() {
        ScriptedSink sink;
        const std::string rtf = dir_.filePath("stopped.rtf").toStdString();
        print::ReportDocument doc;
        // The export path is set before the document starts, but the file must not exist
        // afterwards: the error comes before endDoc, and a stopped report leaves no partial file
        // behind.
        doc.setRtfExport(rtf);
        const bool built = print::RunReportGenerator("GenerateDoc_Test", [&] {
            doc.startDoc();
            doc.paragraph("before");
            // CellValue absorbs type mismatches only. A division by zero passes through it to
            // RunReportGenerator, which shows the box, skips the rest of the body and returns
            // false. The lambda needs its written return type, since a body that just raises would
            // otherwise be deduced as void.
            print::CellValue("GenerateDoc_Test",
                             []() -> std::string { basic::raise(basic::err::DivisionByZero); });
            doc.paragraph("never");
            doc.endDoc();
        });
        QVERIFY(!built);
        QCOMPARE(BoxText(sink), QString("11 - Division by zero\r\nROUTINE: GenerateDoc_Test"));
        QCOMPARE(sink.boxes()[0].title, QString("ERROR"));
        QVERIFY(!doc.isEnded());
        QVERIFY(!QFile::exists(QString::fromStdString(rtf)));
        QVERIFY(!QString::fromStdString(print::PageDump(doc)).contains("never"));
    }
};

// The macro supplies main and creates the application object before the tests run. The moc output
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(BlocksTest)
#include "blocks_test.moc"
