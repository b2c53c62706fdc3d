// The desuperheater windows offscreen, on the build's product database, data and calculation
// module: the load from the menu with the default inputs, captions, the cascade of choices, the
// value boxes, the refusals before a calculation, and the validation window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <fstream>

#include "database/product_database.h"
#include "desup_window_support.h"
#include "frame/module_object.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "job_test_support.h"

using namespace windowtest;
using namespace desuptest;
using desuperheater::FDesup;

class FDesupTest : public QObject {
    Q_OBJECT
  private slots:
    void opensFromTheRnDMenuWithItsDefaults();
    void customersDoNotSeeTheRnDControls();
    void captions();
    void choicesCascade();
    void valueBoxBounds();
    void foulingAdvice();
    void outletLeftUnderTheAdviceIsRated();
    void refusalsBeforeTheRun();
    void tabbingThroughKeepsTheResults();
    void withoutModuleEveryCallRefuses();
    void validationWindow();
};

void FDesupTest::opensFromTheRnDMenuWithItsDefaults() {
    Program program(true);
    QVERIFY(program.ready());
    QVERIFY(program.main().menuItem("mnuApplicationDesup")->isVisible());
    FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(w);
    QCOMPARE(Combo(w, "cboRef")->currentText(), QString("R407C"));
    QCOMPARE(Combo(w, "cboBrine")->currentText(), QString("Water"));
    QCOMPARE(Combo(w, "cboConfiguration")->currentText(), QString("2"));
    QCOMPARE(w->ConfigurationCode(), std::string("2P"));
    QCOMPARE(Combo(w, "cboFlow")->currentText(), QString("Counter-current"));
    QCOMPARE(Combo(w, "cboCorr")->currentText(), QString("Customer setting"));
    // d_default.dat: QA, every model, 50 kW, water 40 -> 45 C, 20 bar, vapour 85 -> 60 C.
    QCOMPARE(Combo(w, "cboSeries")->currentText(), QString("QA"));
    QCOMPARE(Combo(w, "cboModel")->currentText(), QString("-- ALL --"));
    const desuperheater::DesupValues& v = w->Values();
    QCOMPARE(v.sngCapacity, 50000.0f);
    QCOMPARE(v.sngBrineTin, 40.0f);
    QCOMPARE(v.sngBrineTout, 45.0f);
    QCOMPARE(v.sngBrineFouling, 4.3E-05f);
    QCOMPARE(v.sngInletPressure, 2000000.0f);
    QCOMPARE(v.sngVaporTin, 85.0f);
    QCOMPARE(v.sngVaporTout, 60.0f);
    double shown = 0;
    QVERIFY(frame::ParseLocalNumber(Box(w, "txtBrine0")->text().toStdString(), shown));
    QCOMPARE(shown, 50.0);  // kW
    QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.43"));
    QCOMPARE(Box(w, "txtRef0")->text(), QString("20.00"));  // bar
    QVERIFY(Box(w, "txtRef4")->text().isEmpty());
    QCOMPARE(w->JobFolder(), frame::g.gsAppPath + "jobs/");
    QVERIFY(!program.sink.boxes().size() || !LastBox(program.sink).startsWith("Error"));
    // A new window per click.
    FDesup* second = desuptest::OpenDesup(program);
    QVERIFY(second && second != w);
}

void FDesupTest::customersDoNotSeeTheRnDControls() {
    Program program(false);
    QVERIFY(program.ready());
    QVERIFY(!program.main().menuItem("mnuApplicationDesup")->isVisible());
    FDesup* w = desuptest::OpenDesup(program);  // the item's action, as the R&D menu runs it
    QVERIFY(w);
    for (const char* name :
         {"cboCorr", "cboFlow", "txtRef5", "cmdSave", "fraNozzle", "labFlow", "labRefFouling"})
        QVERIFY2(w->findChild<QWidget*>(name)->isHidden(), name);
    for (const char* name : {"cboRef", "cboBrine", "txtBrine5", "cmdPrint", "cmdCalculate"})
        QVERIFY2(!w->findChild<QWidget*>(name)->isHidden(), name);
}

void FDesupTest::captions() {
    Program program(true);
    QVERIFY(program.ready());
    FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Desuperheater (TEST):  ALL  [2] -  Fluids:  R407C  /  Water "));
    QVERIFY(Choose(w, "cboBrine", "Ethylene glycol"));
    QVERIFY(Type(w, "txtBrine1", "30"));
    QVERIFY(Choose(w, "cboModel", Combo(w, "cboModel")->itemText(1)));
    QCOMPARE(w->windowTitle(),
             QString("Desuperheater (TEST): %1 [2] -  Fluids:  R407C  /  Ethylene glycol 30%")
                 .arg(Combo(w, "cboModel")->itemText(1)));
    // The user-defined fluid: its name; another fluid afterwards: the list's name.
    jobtest::AnswerFluidDialog(program.sink, "Oil", {"870", "2.1", "0.13", "12"});
    QVERIFY(Choose(w, "cboBrine", "Other fluid"));
    QVERIFY(w->UserFluid().boOK);
    QVERIFY2(w->windowTitle().endsWith("  /  Oil "), qPrintable(w->windowTitle()));
    QVERIFY(Choose(w, "cboBrine", "Water"));
    QVERIFY(!w->UserFluid().boOK);
    QVERIFY(w->windowTitle().endsWith("  /  Water "));
}

void FDesupTest::choicesCascade() {
    Program program(true);
    QVERIFY(program.ready());
    FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(w);
    // Four passes: "4P" and the catalogue's series of that configuration.
    QVERIFY(Choose(w, "cboConfiguration", "4"));
    QCOMPARE(w->ConfigurationCode(), std::string("4P"));
    QVERIFY(Combo(w, "cboSeries")->count() > 0);
    // A model of two outlet connections (RefNozzleCfg 2): "No." 2, D out the half area's diameter.
    QVERIFY(Choose(w, "cboConfiguration", "2"));
    QVERIFY(Choose(w, "cboSeries", "VKA"));
    QVERIFY(Choose(w, "cboModel", "VKA417-3"));
    frame::DbError err;
    frame::RecordSet row = frame::fetchAll(
        frame::g.gdbProducts->connection(),
        "SELECT refin, refout, RefNozzleCfg FROM C_Models WHERE Model = 'VKA417-3' AND CFG = '2P'", {}, err);
    QCOMPARE(row.number("RefNozzleCfg", err), 2.0);
    QCOMPARE(Box(w, "txtNConn")->text(), QString("2"));
    QVERIFY(std::fabs(Box(w, "txtDout")->text().toDouble() -
                      row.number("refout", err) * 1000 / std::sqrt(2.0)) < 0.0005);
    QVERIFY(std::fabs(Box(w, "txtDin")->text().toDouble() - row.number("refin", err) * 1000) < 0.0005);
    // The same model after a change of passes keeps the typed nozzles.
    QVERIFY(Type(w, "txtDin", "40"));
    QVERIFY(Choose(w, "cboConfiguration", "4"));
    QCOMPARE(Combo(w, "cboModel")->currentText(), QString("VKA417-3"));
    QCOMPARE(Box(w, "txtDin")->text(), QString("40"));
    // Every model: no nozzles.
    QVERIFY(Choose(w, "cboConfiguration", "2"));
    QVERIFY(Choose(w, "cboModel", "-- ALL --"));
    QVERIFY(Box(w, "txtDin")->text().isEmpty());
    // Sea water: the marine series and the sea-water fouling after an advice.
    QVERIFY(Type(w, "txtBrine5", "0.43"));
    const size_t boxes = program.sink.boxes().size();
    QVERIFY(Choose(w, "cboBrine", "Sea water"));
    QCOMPARE(Combo(w, "cboSeries")->currentText(), QString("VKB"));
    QVERIFY(program.sink.boxes().size() > boxes);
    QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.86"));
    QCOMPARE(w->Values().sngBrineFouling, 0.000086f);
    // "Gen. corr. on Q": the reference refrigerant asked until a number comes.
    program.sink.inputAnswers = {QString(), QString(""), QString("1004")};
    QVERIFY(Choose(w, "cboCorr", "Gen. corr. on Q"));
    QCOMPARE(w->CorrRefCode(), 1004);
    QCOMPARE(w->findChild<QLabel*>("labCorr")->text(), QString("1004"));
    QCOMPARE(LastBox(program.sink), QString("Please, enter a valid number"));
    QVERIFY(Choose(w, "cboCorr", "No corr. (Q/DP)"));
    QCOMPARE(w->CorrRefCode(), -1);
    QVERIFY(w->findChild<QLabel*>("labCorr")->text().isEmpty());
}

void FDesupTest::valueBoxBounds() {
    Program program(true);
    QVERIFY(program.ready());
    FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(w);
    // SI: capacity kW, flow m3/h, pressure bar, mass flow kg/s.
    struct Case {
        const char* box;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"txtBrine0", "0", false},      {"txtBrine0", "5500", true},    {"txtBrine0", "5500.1", false},
        {"txtBrine2", "0", false},      {"txtBrine3", "-10", true},     {"txtBrine3", "-10.1", false},
        {"txtBrine3", "140", true},     {"txtBrine3", "140.01", false}, {"txtBrine4", "140", true},
        {"txtBrine4", "140.01", false}, {"txtRef0", "0.09", false},     {"txtRef0", "0.1", true},
        {"txtRef0", "48", true},        {"txtRef0", "48.01", false},    {"txtRef2", "-0.1", false},
        {"txtRef2", "160", true},       {"txtRef3", "160.1", false},    {"txtRef4", "0", false},
        {"txtRef4", "100", true},       {"txtRef4", "100.1", false},    {"txtRef5", "-3", true},
        {"txtDin", "0", false},         {"txtDin", "1000", true},       {"txtNConn", "11", false},
        {"txtNConn", "10", true},
    };
    for (const Case& c : cases)
        QVERIFY2(Type(w, c.box, c.text) == c.accepted, qPrintable(QString(c.box) + " " + c.text));
    // An emptied box keeps its value.
    QVERIFY(Type(w, "txtRef2", "90"));
    QVERIFY(Empty(w, "txtRef2"));
    QCOMPARE(w->Values().sngVaporTin, 90.0f);
    // The pressure leaves the dew temperature of the refrigerant; an empty one none.
    QVERIFY(Type(w, "txtRef0", "20"));
    QVERIFY(!Box(w, "txtRef1")->text().isEmpty());
    QVERIFY(Empty(w, "txtRef0"));
    QVERIFY(Box(w, "txtRef1")->text().isEmpty());
}

void FDesupTest::foulingAdvice() {
    Program program(true);
    QVERIFY(program.ready());
    FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(w);
    QVERIFY(Type(w, "txtBrine5", "0.43"));
    const size_t boxes = program.sink.boxes().size();
    QVERIFY(Type(w, "txtBrine4", "70"));
    QCOMPARE(program.sink.boxes().size(), boxes + 1);
    QVERIFY(LastBox(program.sink).startsWith("If the secondary fluid outlet temperature is higher than 60"));
    QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.65"));
    QVERIFY(Type(w, "txtBrine4", "50"));
    QCOMPARE(program.sink.boxes().size(), boxes + 1);
    QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.43"));
    QVERIFY(Type(w, "txtBrine5", "0.5"));
    QVERIFY(Type(w, "txtBrine4", "50"));
    QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.5"));
    // An outlet the box refuses changes nothing: no advice, the factor stays.
    const size_t before = program.sink.boxes().size();
    QVERIFY(!Type(w, "txtBrine4", "150"));
    QVERIFY(!Type(w, "txtBrine4", "1e39"));
    for (size_t i = before; i < program.sink.boxes().size(); ++i)
        QVERIFY2(!program.sink.boxes()[i].text.startsWith("If the secondary"),
                 qPrintable(program.sink.boxes()[i].text));
    QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.5"));
    QCOMPARE(w->Values().sngBrineFouling, 0.00005f);
}

// The value a box shows is the value rated.  On the default job (QA, water, 50 kW, 40 -> 45 C) only
// the outlet is typed, 65, and left with Tab while the fouling advice it brings takes the focus.
// CALCULATE rates 40 -> 65 C: the flow is 50 kW of water over 25 K at the mean 52.5 C.
void FDesupTest::outletLeftUnderTheAdviceIsRated() {
    Program program(true);
    QVERIFY(program.ready());
    FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(w);
    Click(w, "cmdCalculate");
    const auto [rho, cp] = frametest::Water(52.5);
    QStringList later;
    CheckOutletLeftUnderTheAdvice(program, w, "65", 50000.0 / (rho * cp * 25), later);
    if (QTest::currentTestFailed()) return;
    // The vapour leaves at 60 C, 5 K below the water's outlet.
    QCOMPARE(later,
             QStringList{"The difference between the outlet refrigerant temperature and the brine Tout "
                         "(-5.00) must be higher than 5.00 K: change the input data!"});
    frametest::SaveScreenshot(w->parentWidget(), "desuperheater_window_outlet_left_under_advice");
}

void FDesupTest::refusalsBeforeTheRun() {
    Program program(false);
    QVERIFY(program.ready());
    FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(w);
    // An empty pressure box: the pressure is asked for before anything is read.
    QVERIFY(Empty(w, "txtRef0"));
    Box(w, "txtRef0")->clear();
    Click(w, "cmdCalculate");
    QCOMPARE(LastBox(program.sink), QString("You must enter the condensing pressure!"));
    QVERIFY(!w->Calculating());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(w->findChild<QLabel*>("LabCounter")->isHidden());
    // Capacity with the whole secondary side: refused with the focus on its inlet temperature.
    QVERIFY(Type(w, "txtRef0", "20"));
    QVERIFY(Type(w, "txtBrine2", "10"));
    Click(w, "cmdCalculate");
    QCOMPARE(LastBox(program.sink),
             QString("If you enter the capacity, you can't enter the brine temperatures and the flow rate!"));
    // A vapour outlet too close to the secondary outlet: the difference and the minimum in K.
    QVERIFY(Empty(w, "txtBrine2"));
    Box(w, "txtBrine2")->clear();
    QVERIFY(Type(w, "txtRef3", "49"));
    QVERIFY(Type(w, "txtBrine4", "45"));
    Click(w, "cmdCalculate");
    QVERIFY2(
        LastBox(program.sink).startsWith("Vapor outlet temperature must be higher than ") ||
            LastBox(program.sink).startsWith("The difference between the outlet refrigerant temperature"),
        qPrintable(LastBox(program.sink)));
    QVERIFY(!w->Calculating());
}

void FDesupTest::withoutModuleEveryCallRefuses() {
    Program program(true);
    QVERIFY(program.ready());
    frame::RegisterDevelopmentProgramFolder("/nonexistent/");
    FDesup* w = desuptest::OpenDesup(program);
    frame::RegisterDevelopmentProgramFolder(PROGRAM_DIR);
    QVERIFY(w);
    QVERIFY(w->CalcModule().isNothing());
    const QString creation = LastBox(program.sink);
    QVERIFY(creation.startsWith("Error "));
    QCOMPARE(program.sink.boxes().back().title, QString("Warning!"));
    const size_t shown = program.sink.boxes().size();
    Click(w, "cmdCalculate");
    QCOMPARE(program.sink.boxes().size(), shown + 1);
    QCOMPARE(LastBox(program.sink).section("\r\n", 0, 1), creation.section("\r\n", 0, 1));
}

void FDesupTest::validationWindow() {
    Program program(true);
    QVERIFY(program.ready());
    // The program folder's validation files, as the build lays them out.
    const std::string folder = frame::g.gsAppPath + "desuph/";
    QDir().mkpath(QString::fromStdString(folder));
    for (const char* name : {"DesupDatiModelli_test.csv", "DesupPrestazioni_test.csv"})
        QFile::copy(QString(PROGRAM_DIR "desuph/") + name, QString::fromStdString(folder + name));
    desuperheater::FDesupValidation* v = desuptest::OpenValidation(program);
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QString("Desuperheater - validation"));
    QVERIFY(!v->CalcModule().isNothing());
    QVERIFY(desuptest::OpenValidation(program) == v);  // the single window
    // Without a file name nothing is opened.
    Click(v, "cmdCalculate");
    QCOMPARE(LastBox(program.sink), QString("Enter the file name to save results!"));
    QVERIFY(!QFile::exists(QString::fromStdString(folder + ".csv")));
    // A name that would write outside desuph or over an input file: refused before anything is
    // rated, the focus back in the name box, the input files as they were.
    QApplication::setActiveWindow(&program.main());
    QVERIFY(QTest::qWaitForWindowActive(&program.main()));
    QLineEdit* txtFile = v->findChild<QLineEdit*>("txtFile");
    const QString models = QString::fromStdString(folder) + "DesupDatiModelli_test.csv";
    const QByteArray modelsBefore = [&] {
        QFile f(models);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!modelsBefore.isEmpty());
    const std::pair<const char*, const char*> refused[] = {{"../run1", "without a folder"},
                                                           {"DesupDatiModelli_test", "is an input file"}};
    for (const auto& [name, why] : refused) {
        v->findChild<QPushButton*>("cmdClose")->setFocus();
        txtFile->setText(name);
        const size_t shown = program.sink.boxes().size();
        Click(v, "cmdCalculate");
        QCOMPARE(program.sink.boxes().size(), shown + 1);
        QVERIFY2(LastBox(program.sink).contains(why), qPrintable(LastBox(program.sink)));
        QCOMPARE(program.sink.boxes().back().title, QString("Warning"));
        QCOMPARE(QApplication::focusWidget(), txtFile);
    }
    QFile after(models);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), modelsBefore);
    QVERIFY(!QFile::exists(QString::fromStdString(frame::g.gsAppPath) + "run1.csv"));
    txtFile->setText("run1");
    Click(v, "cmdCalculate");
    std::ifstream out(folder + "run1.csv");
    std::string header;
    std::getline(out, header);
    QVERIFY(header.rfind("NOTE,NPbrine,Test n.,Item,", 0) == 0);
    int lines = 0;
    for (std::string line; std::getline(out, line);) ++lines;
    QCOMPARE(lines, 4);  // the four tests of the sample file
    QVERIFY(v->findChild<QLabel*>("Label2")->text().isEmpty());
    QDir().mkpath(SCREENSHOT_DIR);
    v->grab().save(SCREENSHOT_DIR "desup_validation.png");
}

// After a run, tabbing through each value box keeps the results, though leaving a box writes its
// text back as the entry check shows numbers ("40.00" as "40"); a value changed clears them.  The
// nozzles are customised.
void FDesupTest::tabbingThroughKeepsTheResults() {
    Program program(true);
    QVERIFY(program.ready());
    FDesup* w = desuptest::OpenDesup(program);
    QVERIFY(w);
    QVERIFY(ActiveOnModel(program, w, "VKA", nullptr));
    // The flow (txtBrine2) and the refrigerant mass flow (txtRef4) are left empty: the run computes them.
    const std::vector<LeftBox> boxes = {
        {"txtBrine0", "50.00", "55"}, {"txtBrine3", "40.00", "39"}, {"txtBrine4", "45.00", "46"},
        {"txtBrine5", "0.43", "0.5"}, {"txtRef0", "20.00", "21"},   {"txtRef2", "85.00", "90"},
        {"txtRef3", "60.00", "62"},   {"txtRef5", "0.00", "0.1"},   {"txtDin", "68", "60"},
        {"txtDout", "37", "40"},      {"txtNConn", "1", "2"}};
    CheckTabbingThrough(w, boxes, "txtBrine2");
}

QTEST_MAIN(FDesupTest)
#include "f_desup_test.moc"
