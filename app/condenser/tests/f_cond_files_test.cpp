// The condenser window's job and default files, its user-defined fluid, the internal-results
// export and the print hand-off, offscreen on the build's program data, product database and
// calculation module.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "basic/number_text.h"
#include "cond_window_support.h"
#include "condenser/condenser_run.h"
#include "database/product_database.h"
#include "frame/db_routines.h"
#include "frame/form_events.h"
#include "frame/program_state.h"
#include "job_test_support.h"
#include "rating/f_other_fluid.h"
#include "rating/print_hand_off.h"

using condenser::FCond;
using namespace condtest;
using namespace windowtest;
using frame::g;

namespace fs = std::filesystem;
using namespace jobtest;

class FCondFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void windowExportOfTheDefaults();
    void importRefusals();
    void importFailuresAndCancel();
    void importAfterAnOutOfRangeFile();
    void setAsDefault();
    void defaultUserFluidAsksWithItsValues();
    void defaultFilePerProductsVersion();
    void missingDefaultFile();
    void userFluidChoice();
    void pastedFluidNames();
    void printRefusesWithoutResults();
    void internalResultsOfThreeModels();
    void printSnapshot();
    void defaultInputsRate_data() { ProductsVersionRows("CE, c_default.dat", "ASME, c_usadef.dat"); }
    void defaultInputsRate();
};

// A new window holds the default file's inputs, and its export gives the file back byte for
// byte: the build's default file, the window's reader and its writer agree.  The Export button
// asks for the file, its folder becomes the next start folder.
void FCondFilesTest::windowExportOfTheDefaults() {
    CondenserProgram program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QCOMPARE(Messages(program.sink), QStringList());
    QCOMPARE(Box(w, "txtBrine0")->text(), QString("200.0"));
    QCOMPARE(Combo(w, "cboSeries")->currentText(), QString("QA"));
    const std::string written =
        CheckDefaultsExportedByButton(program.sink, w, g.gsAppPath + "data/c_default.dat");
    const std::vector<std::string> lines = CrLfLines(written);
    QCOMPARE(lines.size(), size_t(37));
    QCOMPARE(lines[19], std::string("4.3E-05"));
    QCOMPARE(lines[3], std::string(" 1 "));
    QCOMPARE(lines[36], std::string("-1 "));
    QCOMPARE(program.sink.unscripted, 0);
}

// Refused files leave the window's inputs as they were; the messages are the window's own.
void FCondFilesTest::importRefusals() {
    CondenserProgram program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const std::string folder = JobsFolder();
    FCond* w = program.openCondenser();
    // The window differs from the default file, which the bad files are made of; its
    // user-defined fluid and reference refrigerant come back without asking again.
    AnswerFluidDialog(program.sink, "Oil", {"870", "2", "0.13", "3.5"});
    QVERIFY(Choose(w, "cboBrine", "Other fluid"));
    program.sink.inputAnswers.push_back("81");
    w->Events()->setComboIndex(Combo(w, "cboCorr"), 3);
    QVERIFY(Choose(w, "cboSeries", "VKA"));
    QVERIFY(Choose(w, "cboModel", "VKA417-3"));
    QVERIFY(Type(w, "txtBrine0", "300"));
    QVERIFY(Type(w, "txtBrine3", "30"));
    const std::string before = Exported(w, folder + "before.cal");
    const std::vector<std::string> good = CrLfLines(ReadAll(g.gsAppPath + "data/c_default.dat"));

    // The hand-written job with the user-defined fluid, for its name line.
    const std::vector<std::string> userFluid = CrLfLines(GoldenJob("rating", "cond_user_fluid.cal"));
    const size_t nameLine = LineOf(userFluid, "Thermal oil");
    QVERIFY(nameLine < userFluid.size());

    const RefusedLine cases[] = {
        Unavailable("tube material", 5, "TITAN"), Unavailable("series", 6, "QX"),
        Unavailable("model", 7, "QA 999-99"),     Unavailable("brine", 20, "4242"),
        Unavailable("refrigerant", 21, "717.5"),  OutOfList("configuration index", 3, " 7 "),
        Mistyped("not a number", 14, "lots"),     Mistyped("concentration with a comma", 15, "35,5"),
    };
    const auto unchanged = [w] {
        QCOMPARE(Box(w, "txtBrine0")->text(), QString("300"));
        QCOMPARE(Combo(w, "cboModel")->currentText(), QString("VKA417-3"));
        QCOMPARE(w->OtherFluid().sName, std::string("Oil"));
        QCOMPARE(w->RefCorrCode(), 81);
    };
    CheckRefusedLines<FCond>(program.sink, w, good, before, ForeignFiles("CondOut"), unchanged);
    CheckRefusedLines<FCond>(program.sink, w, good, before, cases, unchanged);
    CheckRefusedLines<FCond>(program.sink, w, good, before,
                             QuotedTexts(6, "\"QA, 2\"", 7, "\"QA \"\"A\"\"\"", nameLine, userFluid),
                             unchanged);

    QCOMPARE(Dialogs(program.sink, "FOtherFluid"), 1);
    // After the refusals the fluid choice asks for the user-defined fluid again.
    AnswerFluidDialog(program.sink, "Oil 2", {});
    QVERIFY(Choose(w, "cboBrine", "Other fluid"));
    QCOMPARE(Dialogs(program.sink, "FOtherFluid"), 2);
    QCOMPARE(w->OtherFluid().sName, std::string("Oil 2"));

    // A tag in lower case is accepted.
    std::vector<std::string> lines = good;
    lines[1] = "condout";
    WriteAll(folder + "lower.cal", Joined(lines));
    const size_t shown = program.sink.boxes().size();
    ImportByButton(program.sink, w, folder + "lower.cal");
    QCOMPARE(Messages(program.sink, shown), QStringList());
    lines[1] = "CondOut";
    COMPARE_FILES(Exported(w, folder + "lower_again.cal"), Joined(lines));
    QCOMPARE(program.sink.unscripted, 0);
}

// An import speaks only of the file it reads: after a file whose condensing temperature lies
// beyond the refrigerant but within its box (its derived temperatures refused with a box), a good
// file shows no box and is applied whole.  A file whose dew lies beyond its box (99999 C against
// 160 C) is refused whole, naming its line.
void FCondFilesTest::importAfterAnOutOfRangeFile() {
    CondenserProgram program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const std::string folder = JobsFolder();
    FCond* w = program.openCondenser();
    const std::vector<std::string> good = CrLfLines(ReadAll(g.gsAppPath + "data/c_default.dat"));
    const size_t dewLine = 23;  // from 0, in a file without the user-defined fluid
    QCOMPARE(good[dewLine], std::string("44.5"));
    std::vector<std::string> hot = good;
    hot[dewLine] = "150";
    WriteAll(folder + "hot.cal", Joined(hot));
    WriteAll(folder + "good.cal", Joined(good));
    std::vector<std::string> beyond = good;
    beyond[dewLine] = "99999";
    WriteAll(folder + "beyond.cal", Joined(beyond));

    const size_t before = program.sink.boxes().size();
    ImportByButton(program.sink, w, folder + "beyond.cal");
    QCOMPARE(
        Messages(program.sink, before),
        QStringList("Line 24 of the file holds 99999.00 °C, which its box does not take (Input value must "
                    "be lower than or equal to 160.0 °C). Importing data is not possible!"));
    QCOMPARE(w->Values().msngTdew, 44.5f);

    ImportByButton(program.sink, w, folder + "hot.cal");
    QCOMPARE(w->Values().msngTdew, 150.0f);

    const size_t shown = program.sink.boxes().size();
    ImportByButton(program.sink, w, folder + "good.cal");
    QCOMPARE(Messages(program.sink, shown), QStringList());
    QCOMPARE(w->Values().msngTdew, 44.5f);
    COMPARE_FILES(Exported(w, folder + "again.cal"), Joined(good));
    QCOMPARE(program.sink.unscripted, 0);
}

// A file that ends early or is missing: the failure's message, nothing applied.
void FCondFilesTest::importFailuresAndCancel() {
    CondenserProgram program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(Type(w, "txtBrine0", "300"));
    const std::string before = Exported(w, g.gsAppPath + "before.cal");
    std::vector<std::string> lines = CrLfLines(ReadAll(g.gsAppPath + "data/c_default.dat"));
    lines.resize(30);
    WriteAll(g.gsAppPath + "short.cal", Joined(lines));
    QVERIFY(!w->ImportFromFile(g.gsAppPath + "short.cal"));
    QVERIFY(!w->ImportFromFile(g.gsAppPath + "none.cal"));
    const QStringList messages = Messages(program.sink);
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[0].startsWith("Error 62\r\nInput past end of file"), qPrintable(messages[0]));
    QVERIFY2(messages[0].contains("ROUTINE: ImportFromFile"), qPrintable(messages[0]));
    QVERIFY2(messages[1].startsWith("Error 53\r\nFile not found"), qPrintable(messages[1]));
    COMPARE_FILES(Exported(w, g.gsAppPath + "after.cal"), before);

    // An export that cannot be written says so and answers False.
    WriteAll(g.gsAppPath + "plain", "a file, not a folder");
    QVERIFY(!w->Export2File(g.gsAppPath + "plain/job.cal"));
    QVERIFY2(Messages(program.sink).back().startsWith("Error 7"), qPrintable(Messages(program.sink).back()));
    QVERIFY(Messages(program.sink).back().contains("ROUTINE: Export2File"));
    // "Set as default" on a folder that cannot take the file.
    fs::remove_all(g.gsAppPath + "data/c_default.dat");
    fs::create_directories(g.gsAppPath + "data/c_default.dat/blocked");
    w->findChild<QPushButton*>("cmdDefault")->click();
    QCOMPARE(Messages(program.sink).back(), QString("Default values have not been set!"));
}

// "Set as default" writes the default file; the next window opens with those inputs.
void FCondFilesTest::setAsDefault() {
    CondenserProgram program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(Choose(w, "cboSeries", "VKA"));
    QVERIFY(Type(w, "txtBrine0", "350"));
    QVERIFY(Type(w, "txtRef1", "42"));
    w->findChild<QPushButton*>("cmdDefault")->click();
    QCOMPARE(Messages(program.sink), QStringList());
    const std::string defaults = ReadAll(g.gsAppPath + "data/c_default.dat");
    QCOMPARE(CrLfLines(defaults)[6], std::string("VKA"));
    QCOMPARE(CrLfLines(defaults)[14], std::string("350000"));

    FCond* next = program.openCondenser();
    QCOMPARE(Combo(next, "cboSeries")->currentText(), QString("VKA"));
    QCOMPARE(Box(next, "txtBrine0")->text(), QString("350.0"));
    QCOMPARE(Box(next, "txtRef1")->text(), QString("42.00"));
    QCOMPARE(next->Values().msngTdew, 42.0f);
    COMPARE_FILES(Exported(next, g.gsAppPath + "next.cal"), defaults);
}

// Default inputs holding a user-defined fluid: every new window opens the fluid's dialog with the
// stored fluid in it, and the fluid the user answers there is the one the window keeps.
void FCondFilesTest::defaultUserFluidAsksWithItsValues() {
    CondenserProgram program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    AnswerFluidDialog(program.sink, "Oil A", {"870", "2", "0.13", "20", ""});
    QVERIFY(Choose(w, "cboBrine", "Other fluid"));
    w->findChild<QPushButton*>("cmdDefault")->click();

    struct Case {
        const char* name;
        QString answer;  // empty: Cancel
        float density;   // kg/m3
        float heat;      // J/(kg K)
    };
    const Case cases[] = {{"answered", "Oil B", 900, 2200}, {"cancelled", "", 870, 2000}};
    for (const Case& c : cases) {
        QStringList shown;
        if (c.answer.isEmpty())
            program.sink.dialogScripts.push_back([&shown](QDialog& d) {
                shown = ShownFluid(d);
                d.reject();
                return d.result();
            });
        else
            AnswerFluidDialog(program.sink, c.answer, {"900", "2.2"}, &shown);
        FCond* next = program.openCondenser();
        QCOMPARE(shown, QStringList({"Oil A", "870.0"}));
        const frame::tOtherFluidData& fluid = next->OtherFluid();
        QVERIFY2(fluid.boOK, c.name);
        QCOMPARE(QString::fromStdString(fluid.sName), c.answer.isEmpty() ? QString("Oil A") : c.answer);
        QCOMPARE(fluid.sngDensity, c.density);
        QCOMPARE(fluid.sngSpHeat, c.heat);
    }
    QCOMPARE(program.sink.unscripted, 0);
}

// CE-code products read c_default.dat, ASME-code products c_usadef.dat.
void FCondFilesTest::defaultFilePerProductsVersion() {
    CondenserProgram program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    QCOMPARE(program.openCondenser()->DefaultInputsPath(), g.gsAppPath + "data/c_default.dat");
    g.giProductsVersion = 1;
    FCond* w = program.openCondenser();
    QCOMPARE(w->DefaultInputsPath(), g.gsAppPath + "data/c_usadef.dat");
    QCOMPARE(Combo(w, "cboSeries")->currentText(), QString("VKA"));
    QCOMPARE(Box(w, "txtBrine0")->text(), QString("400.0"));
    QCOMPARE(Messages(program.sink), QStringList());
}

// Without the default file every new window says so and keeps its built-in inputs.
void FCondFilesTest::missingDefaultFile() {
    CondenserProgram program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    fs::remove(g.gsAppPath + "data/c_default.dat");
    for (int i = 0; i < 2; ++i) {
        FCond* w = program.openCondenser();
        const auto boxes = program.sink.boxes();
        QCOMPARE(boxes.size(), size_t(i + 1));
        QVERIFY2(boxes.back().text.startsWith("Error 53\r\nFile not found"), qPrintable(boxes.back().text));
        QCOMPARE(boxes.back().icon, frame::BoxIcon::Critical);
        QVERIFY(Box(w, "txtBrine0")->text().isEmpty());
        QCOMPARE(w->Values().msngBrineTin, 29.4f);
        QCOMPARE(Box(w, "txtRef1")->text(), QString("44.50"));
        QVERIFY(w->BrineOption(2)->isChecked());
    }
}

// The user-defined fluid in the window: its dialog, its name in the caption, the thermal balance
// with the typed density and specific heat, and the values handed to the rating.
void FCondFilesTest::userFluidChoice() {
    CondenserProgram program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    AnswerFluidDialog(program.sink, "Glycol mix", {"1050", "3.6", "0.45", "4", ""});
    QVERIFY(Choose(w, "cboBrine", "Other fluid"));
    const frame::tOtherFluidData fluid = w->OtherFluid();
    QVERIFY(fluid.boOK);
    QCOMPARE(fluid.sngDensity, 1050.0f);
    QCOMPARE(fluid.sngSpHeat, 3600.0f);
    QCOMPARE(fluid.sngFPoint, -1000.0f);
    QVERIFY2(w->windowTitle().endsWith("/  Glycol mix "), qPrintable(w->windowTitle()));

    // Chosen again: the dialog opens pre-filled; Cancel keeps the record.
    QStringList shown;
    program.sink.dialogScripts.push_back([&shown](QDialog& d) {
        shown << d.findChild<QLineEdit*>("TxtName")->text() << d.findChild<QLineEdit*>("TxtVal0")->text();
        d.reject();
        return d.result();
    });
    QVERIFY(Choose(w, "cboBrine", "Other fluid"));
    QCOMPARE(shown, QStringList({"Glycol mix", "1050"}));
    QVERIFY(w->OtherFluid().boOK);

    // Q = 300 kW from 30 to 35 degrees C: flow = Q / (rho cp dT) = 300000 / (1050 * 3600 * 5).
    QVERIFY(Type(w, "txtBrine0", "300"));
    QVERIFY(Type(w, "txtBrine3", "30"));
    QVERIFY(Type(w, "txtBrine4", "35"));
    const size_t before = program.sink.boxes().size();
    w->findChild<QPushButton*>("cmdCalculate")->click();
    QVERIFY2(!ModuleRates(w) || w->Calculated(), qPrintable(Messages(program.sink, before).join("|")));
    const double flow = 300000.0 / (1050.0 * 3600.0 * 5.0);
    QVERIFY2(std::abs(w->Values().msngBrineFlow - flow) <= 1e-6 * flow,
             qPrintable(QString::number(w->Values().msngBrineFlow, 'g', 9) + " " +
                        Messages(program.sink, before).join("|")));

    // The rating gets cp, k, rho, mu and the freezing point in slots 3 to 7.
    std::vector<float> sngIN;
    condenser::CondenserRunHooks hooks;
    hooks.notify = [](const rating::Notice&) {};
    hooks.beforeRating = [&sngIN](const std::vector<float>& in, const std::vector<float>&) {
        if (sngIN.empty()) sngIN = in;
    };
    condenser::RunCondenserSeries(w->ReadInputs(), w->CalcModule(), *g.gdbProducts, hooks);
    QVERIFY(sngIN.size() > 7);
    QCOMPARE(sngIN[3], 3600.0f);
    QCOMPARE(sngIN[4], 0.45f);
    QCOMPARE(sngIN[5], 1050.0f);
    QCOMPARE(sngIN[6], 0.004f);
    QCOMPARE(sngIN[7], -1000.0f);

    // Another fluid drops the user-defined one.
    QVERIFY(Choose(w, "cboBrine", "Water"));
    QVERIFY(!w->OtherFluid().boOK);
    QCOMPARE(program.sink.unscripted, 0);
}

void FCondFilesTest::printRefusesWithoutResults() {
    CondenserProgram program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    const int calls = rating::PrintDialogCallCount();
    w->findChild<QPushButton*>("cmdPrint")->click();
    const auto boxes = program.sink.boxes();
    QCOMPARE(boxes.back().text, QString("You must do a calculation before printing!"));
    QCOMPARE(boxes.back().title, QString("WARNING"));
    QCOMPARE(rating::PrintDialogCallCount(), calls);
}

namespace {

// Rates the three models left of series QA (R&D mode lists every one) with the default inputs.
bool RateThreeModels(CondenserProgram& program, FCond* w) {
    QSqlQuery(g.gdbProducts->connection())
        .exec(
            "DELETE FROM C_Models WHERE Series = 'QA' AND Model NOT IN "
            "(SELECT Model FROM C_Models WHERE Series = 'QA' AND CFG = '2P' AND TubeMaterial = 'CU' "
            "ORDER BY Model LIMIT 3)");
    if (!Choose(w, "cboSeries", "QA")) return false;
    w->findChild<QPushButton*>("cmdCalculate")->click();
    Q_UNUSED(program);
    return w->Calculated() && w->Results().size() == 3;
}

}  // namespace

// The CSV of three rated models: six lines, the titles and the fixed unit line, unset slots as
// -1E+35 and "." whatever the user's separator; a file that cannot be written gives a message and
// the button and the pointer come back.
void FCondFilesTest::internalResultsOfThreeModels() {
    CondenserProgram program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    if (!ModuleRates(w)) QFAIL("the condenser rating of the module is not built yet");
    g.gsDecimalSeparator = ",";
    g.gsOtherSeparator = ".";
    QVERIFY2(RateThreeModels(program, w), qPrintable(Messages(program.sink).join("|")));
    const size_t shown = program.sink.boxes().size();
    const std::string file = g.gsAppPath + "jobs/internal.csv";
    fs::create_directories(g.gsAppPath + "jobs");
    frametest::AnswerFileDialog(program.sink, file);
    QPushButton* save = w->findChild<QPushButton*>("cmdSave");
    save->click();
    QCOMPARE(Messages(program.sink, shown), QStringList());
    const std::vector<std::string> lines = CrLfLines(ReadAll(file));
    QCOMPARE(lines.size(), size_t(6));
    QCOMPARE(lines[0], std::string("Arvento 4.0.2 - December 2026"));
    QVERIFY(lines[1].rfind("N,Model,CFG,iErr,Margin,Qcalc,K,DTML,Stot,", 0) == 0);
    QVERIFY(lines[1].size() > 5 && lines[1].substr(lines[1].size() - 5) == ",201,");
    QVERIFY(lines[2].rfind("-,-,-,-,%,W,W/m2K,°C,m2,", 0) == 0);
    QCOMPARE(lines[2].back(), '-');
    const auto& results = w->Results();
    for (size_t i = 0; i < 3; ++i) {
        const std::string& line = lines[3 + i];
        QVERIFY(line.rfind(std::to_string(i) + "," + results[i].sModel + ",", 0) == 0);
        QVERIFY2(line.find("-1E+35") != std::string::npos, line.c_str());
        // The margin text shows the user's ","; the file writes it with "." so the columns hold.
        std::vector<std::string> fields;
        std::string field;
        for (std::istringstream in(line); std::getline(in, field, ',');) fields.push_back(field);
        std::string pointed = results[i].sMargin;
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        QCOMPARE(fields[4], pointed);
        QVERIFY(results[i].sMargin == "-999" || results[i].sMargin.find(',') != std::string::npos);
    }
    // Numbers keep "." under a "," display: a slot with decimals, as the rating gave it.
    const std::vector<float>& out = results[0].sngResults;
    const auto decimals = std::find_if(out.begin() + 1, out.end(), [](float x) {
        return x > -1E34f && basic::SingleText(x).find('.') != std::string::npos;
    });
    QVERIFY(decimals != out.end());
    QVERIFY(lines[3].find("," + basic::SingleText(*decimals) + ",") != std::string::npos);
    QCOMPARE(w->LastFolder(), g.gsAppPath + "jobs");

    // A file that cannot be replaced: a folder stands under its name.
    fs::create_directories(g.gsAppPath + "jobs/blocked.csv");
    frametest::AnswerFileDialog(program.sink, g.gsAppPath + "jobs/blocked.csv");
    save->click();
    const QStringList after = Messages(program.sink, shown);
    QVERIFY2(after.size() == 1 && after.back().startsWith("Error 75"), qPrintable(after.join("|")));
    QCOMPARE(save->styleSheet(), QString());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(program.sink.unscripted, 0);
}

// Print: the snapshot of the selected result with the window's choices; blocked and failed
// results are refused; a printable one opens the print dialog once.
void FCondFilesTest::printSnapshot() {
    CondenserProgram program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    if (!ModuleRates(w)) QFAIL("the condenser rating of the module is not built yet");
    QVERIFY2(RateThreeModels(program, w), qPrintable(Messages(program.sink).join("|")));
    QPushButton* print = w->findChild<QPushButton*>("cmdPrint");
    auto& results = const_cast<std::vector<frame::tResultRecord>&>(w->Results());
    const size_t selected = static_cast<size_t>(w->SelectedResult());
    const int16_t status = results[selected].iStatus;
    const int calls = rating::PrintDialogCallCount();
    for (int16_t blocked : {int16_t(1), int16_t(2)}) {
        results[selected].iStatus = blocked;
        print->click();
        QCOMPARE(Messages(program.sink).back(),
                 QString("This result can't be printed: click on the Warning button to see why!"));
        QCOMPARE(program.sink.boxes().back().title, QString("WARNING"));
    }
    QCOMPARE(rating::PrintDialogCallCount(), calls);
    results[selected].iStatus = status;
    g.gboCombinedEvapHP = true;
    print->click();
    QCOMPARE(rating::PrintDialogCallCount(), calls + 1);
    const frame::tResultRecord& p = g.gtPrintResult;
    QCOMPARE(p.sModel, results[selected].sModel);
    QCOMPARE(p.sngResults, results[selected].sngResults);
    QCOMPARE(p.sOptions, std::string("1/1/1/1(-1)/0"));
    QCOMPARE(p.iApplicationCode, int16_t(8));
    QCOMPARE(p.sRefrigerant, std::string("R134a"));
    QCOMPARE(p.sBrine, std::string("Water"));
    QCOMPARE(p.sTubeMaterial, std::string("CU"));
    QVERIFY(!p.tOtherFluid.boOK);
    QVERIFY(!g.gboCombinedEvapHP);

    // "Gen. corr. on Q" with the reference refrigerant 81.
    program.sink.inputAnswers.push_back("81");
    w->Events()->setComboIndex(Combo(w, "cboCorr"), 3);
    w->findChild<QPushButton*>("cmdCalculate")->click();
    print->click();
    QCOMPARE(g.gtPrintResult.sOptions, std::string("1/1/1/3(81)/0"));
    QCOMPARE(program.sink.unscripted, 0);
}

// A new window rates its default inputs as they stand: the default files hold a complete job.
void FCondFilesTest::defaultInputsRate() {
    QFETCH(int, productsVersion);
    CondenserProgram program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    if (productsVersion != 0) {
        g.giProductsVersion = static_cast<int16_t>(productsVersion);
        bool failed = false;
        frame::OpenDBConnection(*g.gdbProducts, failed, {});
        QVERIFY(!failed);
    }
    FCond* w = program.openCondenser();
    if (!ModuleRates(w)) QFAIL("the condenser rating of the module is not built yet");
    w->findChild<QPushButton*>("cmdCalculate")->click();
    QVERIFY2(w->Calculated(), qPrintable(Messages(program.sink).join("|")));
    QVERIFY(!w->Results().empty() && !w->Results().front().sngResults.empty());
    QCOMPARE(Messages(program.sink), QStringList());
}

// A fluid name pasted with its line breaks is taken with blanks: Export, Set as default and
// Import keep it.
void FCondFilesTest::pastedFluidNames() {
    CondenserProgram program(false, 0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    CheckPastedNamesRoundTrip<FCond>(
        program.sink, [&program] { return program.openCondenser(); },
        [](FCond* w) { return w->OtherFluid().sName; }, {"870", "2", "0.13", "20"});
    QCOMPARE(program.sink.unscripted, 0);
}

QTEST_MAIN(FCondFilesTest)
#include "f_cond_files_test.moc"
