// The evaporator window's job and default files, offscreen on the build's program data, product
// database and calculation module: round trips in three unit and separator settings, the files
// refused, Set as default, the default file per products version and the default inputs rated.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "evap_window_support.h"
#include "evaporator/evaporator_run.h"
#include "evaporator/input_assembly_e.h"
#include "evaporator/internal_results_e.h"
#include "former_sample.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "job_test_support.h"
#include "rating/print_hand_off.h"

using namespace windowtest;
using namespace evaptest;
using evaporator::FEvap;
using frame::g;
using namespace jobtest;

namespace fs = std::filesystem;

class FEvapFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void windowExportOfTheDefaults();
    void importRefusals();
    void setAsDefault();
    void defaultFilePerProductsVersion();
    void missingDefaultFile_data();
    void missingDefaultFile();
    void userFluid();
    void pastedFluidNames();
    void internalResults_data();
    void internalResults();
    void printAndHeatPumpSwitch();
    void defaultInputsRate_data() { ProductsVersionRows(); }
    void defaultInputsRate();
};

// A new window holds the default file's inputs, and its export gives the file back byte for
// byte.  The Export button asks for the file, whose folder becomes the next start folder;
// cancelling either dialog changes nothing.
void FEvapFilesTest::windowExportOfTheDefaults() {
    Program program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    QStringList said;
    FEvap* w = OpenWindow(program, &said);
    for (const QString& text : said) QCOMPARE(text, QString("No available models to calculate!"));
    QCOMPARE(Combo(w, "cboSeries")->currentText(), QString("SELBAR-E"));
    QCOMPARE(Combo(w, "cboRef")->currentText(), QString("R407C"));
    QCOMPARE(w->Values().sngCapacity, 100000.0f);
    QVERIFY(!w->Importing());
    const std::string written =
        CheckDefaultsExportedByButton(program.sink, w, g.gsAppPath + "data/e_default.dat");
    const std::vector<std::string> lines = CrLfLines(written);
    QCOMPARE(lines.size(), size_t(35));
    QCOMPARE(lines[1], std::string("EvapHP"));
    QCOMPARE(lines[2], std::string(" 0 "));
    QCOMPARE(lines[10], std::string("-1 "));
    QCOMPARE(lines[15], std::string());
    QCOMPARE(lines[19], std::string("4.3E-05"));
    QCOMPARE(program.sink.unscripted, 0);
}

// Refused files leave the window's inputs as they were; the messages are the window's own; the
// import is over afterwards.  A tag in lower case is the same tag.
void FEvapFilesTest::importRefusals() {
    Program program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    const std::string folder = JobsFolder();
    FEvap* w = OpenWindow(program);
    // The window differs from the default file, which the bad files are made of.
    QVERIFY(Choose(w, "cboApp", "Condenser (Heat Pump)"));
    QVERIFY(Choose(w, "cboModel", "SELBAR-E 90"));
    QVERIFY(Choose(w, "cboRef", "R134a"));
    QVERIFY(Choose(w, "cboDPModel", "WJ"));
    for (auto [box, text] : {std::pair{"txtBrine0", "300"},
                             {"txtBrine3", "30"},
                             {"txtBrine4", "35"},
                             {"txtRef0", "75"},
                             {"txtRef2", "45"}})
        QVERIFY2(Type(w, box, text), box);
    const std::string before = Exported(w, folder + "before.cal");
    const std::vector<std::string> good = CrLfLines(ReadAll(g.gsAppPath + "data/e_default.dat"));
    QCOMPARE(good.size(), size_t(35));

    // The hand-written job with the user-defined fluid, for its name line.
    const std::vector<std::string> userFluid = CrLfLines(GoldenJob("evaporator", "evap_user_fluid.cal"));
    const size_t nameLine = LineOf(userFluid, "Thermal oil");
    QVERIFY(nameLine < userFluid.size());

    const RefusedLine cases[] = {
        Unavailable("series", 4, "SELBAR-X"),
        Unavailable("tube material", 5, "TITAN"),
        Unavailable("circuits", 6, "7", "number of circuits"),
        Unavailable("model", 7, "SELBAR-E 999"),
        Unavailable("brine", 20, "4242"),
        Unavailable("refrigerant", 21, "717.5"),
        Unavailable("DPw model", 32, "XX"),
        OutOfList("application index", 2, " 2 "),
        OutOfList("correction index", 29, " 9 "),
        Mistyped("text for a number", 16, "lots"),
        Mistyped("DPw model with a comma", 32, "WJ,BD"),
    };
    CheckRefusedLines<FEvap>(program.sink, w, good, before, ForeignFiles("EvapHP"));
    CheckRefusedLines<FEvap>(program.sink, w, good, before, cases);
    CheckRefusedLines<FEvap>(
        program.sink, w, good, before,
        QuotedTexts(4, "\"SELBAR-E, 2\"", 7, "\"SELBAR \"\"E\"\"\"", nameLine, userFluid));

    // A file that stops early.
    std::vector<std::string> shortened(good.begin(), good.begin() + 20);
    WriteAll(folder + "short.cal", Joined(shortened));
    ImportByButton(program.sink, w, folder + "short.cal");
    QVERIFY(program.sink.boxes().back().text.startsWith("Error 62"));
    COMPARE_FILES(Exported(w, folder + "after.cal"), before);

    // The tag in lower case is accepted.
    std::vector<std::string> lower = good;
    lower[1] = "evaphp";
    WriteAll(folder + "lower.cal", Joined(lower));
    const size_t shown = program.sink.boxes().size();
    ImportByButton(program.sink, w, folder + "lower.cal");
    QCOMPARE(program.sink.boxes().size(), shown);
    COMPARE_FILES(Exported(w, folder + "after.cal"), ReadAll(g.gsAppPath + "data/e_default.dat"));
    QCOMPARE(program.sink.unscripted, 0);
}

// Set as default writes the window's inputs to the default file; the next window opens on them.
void FEvapFilesTest::setAsDefault() {
    Program program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FEvap* w = OpenWindow(program);
    QVERIFY(Choose(w, "cboModel", "SELBAR-E 190"));
    QVERIFY(Type(w, "txtBrine0", "250"));
    w->findChild<QPushButton*>("cmdDefault")->click();
    QVERIFY2(Messages(program.sink).isEmpty(), qPrintable(Messages(program.sink).join(" / ")));
    FEvap* next = OpenWindow(program);
    QCOMPARE(Combo(next, "cboModel")->currentText(), QString("SELBAR-E 190"));
    QCOMPARE(next->Values().sngCapacity, 250000.0f);

    // A default file that cannot be written: the message, and the old file stays.
    const std::string path = g.gsAppPath + "data/e_default.dat";
    const std::string kept = ReadAll(path);
    fs::remove(path);
    fs::create_directory(path);  // a folder where the file should be
    w->findChild<QPushButton*>("cmdDefault")->click();
    const QStringList shown = Messages(program.sink);
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].startsWith("Error "), qPrintable(shown[0]));
    QCOMPARE(shown[1], QString("Default values have not been set!"));
    fs::remove(path);
    WriteAll(path, kept);
}

// CE-code products read e_default.dat, ASME-code products e_usadef.dat; Set as default writes
// the file of the version.
void FEvapFilesTest::defaultFilePerProductsVersion() {
    Program program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    g.giProductsVersion = 1;
    FEvap* w = OpenWindow(program);
    QVERIFY2(Messages(program.sink).isEmpty(), qPrintable(Messages(program.sink).join(" / ")));
    QCOMPARE(w->Values().sngCapacity, 200000.0f);
    QCOMPARE(w->Values().sngBrineTin, 12.2f);
    COMPARE_FILES(Exported(w, g.gsAppPath + "jobs_usa.cal"), ReadAll(g.gsAppPath + "data/e_usadef.dat"));
    QVERIFY(Type(w, "txtBrine0", "150"));
    const std::string ce = ReadAll(g.gsAppPath + "data/e_default.dat");
    w->findChild<QPushButton*>("cmdDefault")->click();
    QCOMPARE(CrLfLines(ReadAll(g.gsAppPath + "data/e_usadef.dat"))[14], std::string("150000"));
    QCOMPARE(ReadAll(g.gsAppPath + "data/e_default.dat"), ce);
}

void FEvapFilesTest::missingDefaultFile_data() {
    // The built-in inputs as each shipped unit system shows them, converted by hand: secondary
    // fluid in 12, out 7 degC; fouling 0.000043 m2 K/W (times 10000; 1 m2 K/W = 1.163 m2 h degC/kcal
    // = 1 / 0.1761102 h ft2 degF/Btu); condensing 45.26 degC, subcooling 3 K, dew 2.749994 degC,
    // superheating 5 K.
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QList<double>>("shown");  // txtBrine3, txtBrine4, txtBrine5, txtRef0, 1, 2, 5
    QTest::newRow("SI") << 0 << QList<double>{12, 7, 0.43, 45.26, 3, 2.75, 5};
    QTest::newRow("Metric-technical") << 1 << QList<double>{12, 7, 0.43 * 1.163, 45.26, 3, 2.75, 5};
    QTest::newRow("US") << 2
                        << QList<double>{
                               53.6, 44.6, 0.43 / 0.1761102, 45.26 * 1.8 + 32, 5.4, 2.749994 * 1.8 + 32, 9};
}

// Without its default file the window says so at each opening and keeps its built-in inputs.
void FEvapFilesTest::missingDefaultFile() {
    QFETCH(int, unitSystem);
    QFETCH(QList<double>, shown);
    Program program(false, unitSystem);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    fs::remove(g.gsAppPath + "data/e_default.dat");
    const char* boxes[] = {"txtBrine3", "txtBrine4", "txtBrine5", "txtRef0", "txtRef1", "txtRef2", "txtRef5"};
    for (int opening = 0; opening < 2; ++opening) {
        QStringList said;
        FEvap* w = OpenWindow(program, &said);
        QVERIFY(!said.isEmpty());
        QVERIFY2(said.back().startsWith("Error 53\r\n"), qPrintable(said.back()));
        QVERIFY(!w->Importing());
        // The values kept in the modules' units whatever the units shown.
        QCOMPARE(w->Values().sngBrineTin, 12.0f);
        QCOMPARE(w->Values().sngBrineTout, 7.0f);
        QCOMPARE(w->Values().sngBrineFouling, 0.000043f);
        QCOMPARE(w->Values().sngRefValue[2], 2.749994f);
        for (size_t i = 0; i < std::size(boxes); ++i) {
            const QString text = Box(w, boxes[i])->text();
            QVERIFY2(std::abs(text.toDouble() - shown[static_cast<qsizetype>(i)]) <= 0.006,
                     qPrintable(QString(boxes[i]) + " " + text));
        }
    }
}

// The user-defined fluid: asked when chosen, shown filled when chosen again, kept through a
// rating whose flow follows from the typed properties, and asked again after a refused import.
void FEvapFilesTest::userFluid() {
    Program program(false, 0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FEvap* w = OpenWindow(program);
    if (w->CalcModule().isNothing()) QFAIL("the calculation module is not built");
    // 870 kg/m3, 2 kJ/(kg K), 0.13 W/(m K), 3.5 mPa s, typed in the SI boxes.
    AnswerFluidDialog(program.sink, "Thermal oil", {"870", "2", "0.13", "3.5"});
    QVERIFY(Choose(w, "cboBrine", "Other fluid"));
    QCOMPARE(Dialogs(program.sink, "FOtherFluid"), 1);
    const frame::tOtherFluidData fluid = w->OtherFluid();
    QVERIFY(fluid.boOK);
    QCOMPARE(fluid.sName, std::string("Thermal oil"));
    QCOMPARE(fluid.sngDensity, 870.0f);
    QVERIFY(std::abs(fluid.sngSpHeat - 2000.0f) < 0.01f);
    QVERIFY(w->windowTitle().contains("Thermal oil"));

    // The inputs of the run carry the typed properties in slots 3 to 7.
    std::vector<float> sngIN(26, 0.0f);
    int32_t err = 0;
    std::string message;
    evaporator::AssignThermalInputData(w->ReadInputs(), sngIN, err, message, rating::ShowingSink());
    QCOMPARE(err, 0);
    const float expected[] = {fluid.sngSpHeat, fluid.sngThCond, fluid.sngDensity, fluid.sngViscosity,
                              fluid.sngFPoint};
    for (int i = 0; i < 5; ++i) QCOMPARE(sngIN[static_cast<size_t>(3 + i)], expected[i]);

    // 100 kW, 12 -> 7 degrees C: the flow is Q / (rho cp dT) with the typed values.
    QVERIFY(Type(w, "txtBrine0", "100"));
    QVERIFY(Type(w, "txtBrine3", "12"));
    QVERIFY(Type(w, "txtBrine4", "7"));
    evaptest::Calculate(w);
    const double flow = 100000.0 / (870.0 * 2000.0 * 5.0);
    QVERIFY2(std::abs(w->Values().sngBrineFlow - flow) < 1e-4 * flow,
             qPrintable(QString::number(w->Values().sngBrineFlow)));

    // Check value 9, the largest secondary-fluid flow, of each model the run rates: its WMAX
    // (m3/h, the sample catalogue's) per second, scaled by the square root of 999.7156 / 870.
    const std::map<std::string, double> wmax{{"SELBAR-E 60", 31.3},
                                             {"SELBAR-E 90", 38.2},
                                             {"SELBAR-E 130", 58.5},
                                             {"SELBAR-E 190", 77.9},
                                             {"SELBAR-E 260", 100.1}};
    std::map<std::string, float> maxFlow;
    std::string model;
    evaporator::EvaporatorRunHooks hooks;
    hooks.notify = rating::ShowingSink();
    hooks.progress = [&model](const std::string& m) { model = m; };
    hooks.beforeRating = [&](const std::vector<float>&, const std::vector<float>& cv) {
        maxFlow[model] = cv[9];
    };
    evaporator::RunEvaporatorSeries(w->ReadInputs(), w->CalcModule(), *g.gdbProducts, hooks);
    QCOMPARE(maxFlow.size(), wmax.size());
    for (const auto& [name, m3h] : wmax) {
        const double expected = m3h / 3600 * std::sqrt(999.7156 / 870);
        QVERIFY2(maxFlow.count(name) && std::abs(maxFlow[name] - expected) < 1e-6 * expected, name.c_str());
    }

    // Chosen again: the dialog opens with the fluid kept; cancelled, the fluid stays unconfirmed.
    QStringList shown;
    program.sink.dialogScripts.push_back([&shown](QDialog& d) {
        shown = ShownFluid(d);
        d.reject();
        return d.result();
    });
    QVERIFY(Choose(w, "cboBrine", "Other fluid"));
    QCOMPARE(shown.value(0), QString("Thermal oil"));
    QCOMPARE(shown.value(1), QString("870.0"));

    // A refused import leaves the import over: the next choice asks again.
    const std::string file = g.gsAppPath + "jobs/refused.cal";
    fs::create_directories(g.gsAppPath + "jobs");
    std::vector<std::string> lines = CrLfLines(ReadAll(g.gsAppPath + "data/e_default.dat"));
    lines[1] = "CondOut";
    WriteAll(file, Joined(lines));
    ImportByButton(program.sink, w, file);
    QVERIFY(!w->Importing());
    AnswerFluidDialog(program.sink, "Brine B", {"1100", "3.5", "0.5", "4"});
    QVERIFY(Choose(w, "cboBrine", "Water"));
    QVERIFY(Choose(w, "cboBrine", "Other fluid"));
    QCOMPARE(Dialogs(program.sink, "FOtherFluid"), 3);
    QCOMPARE(w->OtherFluid().sName, std::string("Brine B"));
    QCOMPARE(program.sink.unscripted, 0);
}

void FEvapFilesTest::internalResults_data() {
    QTest::addColumn<bool>("evaporatorMode");
    QTest::addColumn<QString>("separator");
    QTest::newRow("evaporator") << true << ".";
    QTest::newRow("heat pump") << false << ".";
    QTest::newRow("evaporator, comma decimals") << true << ",";
}

// The CSV of three rated models: the program line, the titles and slot numbers, the units with
// the mode's header line, one line per model with 220 slots; "." whatever the regional setting.
// The Save button writes every model; an unwritable target says so and the button comes back.
void FEvapFilesTest::internalResults() {
    QFETCH(bool, evaporatorMode);
    QFETCH(QString, separator);
    Program program(true, 0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    frametest::UseSeparator(separator.toStdString());
    FEvap* w = OpenWindow(program);
    if (w->CalcModule().isNothing()) QFAIL("the calculation module is not built");
    if (!evaporatorMode) {
        QVERIFY(Choose(w, "cboApp", "Condenser (Heat Pump)"));
        for (auto [box, text] : {std::pair{"txtBrine0", "100"},
                                 {"txtBrine3", "40"},
                                 {"txtBrine4", "45"},
                                 {"txtRef0", "70"},
                                 {"txtRef2", "50"}})
            QVERIFY2(Type(w, box, text), box);
    }
    evaptest::Calculate(w);
    QVERIFY(w->Results().size() >= 3);
    const std::vector<frame::tResultRecord> three(w->Results().begin(), w->Results().begin() + 3);
    const std::string file = g.gsAppPath + "jobs/internal.csv";
    fs::create_directories(g.gsAppPath + "jobs");
    evaporator::SaveInternalResults_E(evaporatorMode, three, file);
    const std::vector<std::string> lines = CrLfLines(ReadAll(file));
    QCOMPARE(lines.size(), size_t(6));
    QCOMPARE(lines[0], std::string("Arvento 4.0.2 - December 2026"));
    QVERIFY(lines[1].rfind("N,Model,iErr,Margin,1,2,3,", 0) == 0);
    QVERIFY(lines[1].size() > 9 && lines[1].substr(lines[1].size() - 9) == ",219,220,");
    const std::vector<std::string> head =
        CrLfLines(ReadAll(g.gsAppPath + "data/" + (evaporatorMode ? "e_head.dat" : "h_head.dat")));
    QCOMPARE(lines[2], "-,-,-,%," + head.at(0));
    bool unset = false;
    for (size_t i = 0; i < 3; ++i) {
        std::vector<std::string> fields;
        std::stringstream cells(lines[3 + i]);
        for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
        if (lines[3 + i].back() == ',') fields.push_back({});
        QCOMPARE(fields.size(), size_t(4 + 220 + 1));
        QCOMPARE(fields[0], std::to_string(i));
        QCOMPARE(fields[1], three[i].sModel);
        QCOMPARE(fields[2], std::to_string(three[i].iStatus));
        // The margin text shows the user's separator; the file writes it with ".".
        std::string pointed = three[i].sMargin;
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        QCOMPARE(fields[3], pointed);
        QVERIFY(three[i].sMargin == "-999" ||
                three[i].sMargin.find(separator.toStdString()) != std::string::npos);
        for (size_t k = 4; k < 224; ++k) unset = unset || fields[k] == "-1E+35";
    }
    QVERIFY(unset);

    // The button: every model, and the folder chosen kept; then a folder where the file goes.
    const size_t before = program.sink.boxes().size();
    fs::remove(file);
    AnswerFileDialog(program.sink, file);
    QPushButton* save = w->findChild<QPushButton*>("cmdSave");
    QVERIFY(save->isEnabled());
    QCOMPARE(w->findChild<frame::ResultList*>("resultList")->rowCount(), int(w->Results().size()));
    save->click();
    QVERIFY2(program.sink.dialogScripts.empty(), "the file dialog was not asked");
    QVERIFY2(Messages(program.sink, before).isEmpty(), qPrintable(Messages(program.sink, before).join("|")));
    QCOMPARE(CrLfLines(ReadAll(file)).size(), 3 + w->Results().size());
    QCOMPARE(program.sink.boxes().size(), before);
    fs::remove(file);
    fs::create_directory(file);
    AnswerFileDialog(program.sink, file);
    save->click();
    const auto boxes = program.sink.boxes();
    QCOMPARE(boxes.size(), before + 1);
    QVERIFY2(boxes.back().text.startsWith("Error "), qPrintable(boxes.back().text));
    QCOMPARE(boxes.back().title, QString("Warning!"));
    QCOMPARE(save->styleSheet(), QString());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(program.sink.unscripted, 0);
}

namespace {

// Heat-pump conditions after the switch: water 30 -> 42 degC, vapour in at 70 degC, condensing
// (dew) at 45 degC.  With the evaporator's 17.16 m3/h that is about 240 kW, enough refrigerant
// velocity for the large models (at 35 degC out the run blocks them under W5534).
bool TypeHeatPumpConditions(FEvap* w) {
    for (auto [box, text] :
         {std::pair{"txtBrine3", "30"}, {"txtBrine4", "42"}, {"txtRef0", "70"}, {"txtRef2", "45"}})
        if (!Type(w, box, text)) return false;
    return true;
}

// The window back on the default inputs, rated as an evaporator, then switched.
void RateAndSwitch(Program& program, FEvap* w) {
    QVERIFY(w->ImportFromFile(g.gsAppPath + "data/e_default.dat"));
    evaptest::Calculate(w);
    QVERIFY(!w->Results().empty());
    program.sink.log.clear();
    w->findChild<QPushButton*>("cmdHP")->click();
    QVERIFY(!w->Evaporator());
    QVERIFY(TypeHeatPumpConditions(w));
}

// R407C needs the high-pressure version in every heat-pump run of SELBAR-E: its dew pressure at
// the lowest heat-pump design temperature, 55 degC, is 22.45 bar (R407C.sat.csv), above the
// models' PSMAX of 16 bar and below their PSMAXHP of 25 bar.  The information goes, the run rates.
const QStringList kHighPressureVersion{
    "It is needed the High Pressure version with the selected refrigerant!"};

}  // namespace

// Print hands the selected result over with the window's options and refuses a blocked one; the
// heat-pump switch rates the same model as a heat-pump condenser with the evaporator's flow, and
// Print then hands the evaporator this window kept, also after another window switched; a flow
// typed or a choice made after the switch ends the pairing; a model the heat-pump list lacks
// ends the switch with its message.
void FEvapFilesTest::printAndHeatPumpSwitch() {
    Program program(true, 0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // The models this switch was written against: the former sample's.
    const QString changed = samplecopy::ChangeProgramDatabases(samplecopy::FormerSample());
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    FEvap* w = OpenWindow(program);
    if (w->CalcModule().isNothing()) QFAIL("the calculation module is not built");
    QPushButton* print = w->findChild<QPushButton*>("cmdPrint");
    const int calls = rating::PrintDialogCallCount();
    print->click();
    QCOMPARE(Messages(program.sink), QStringList{"You must do a calculation before printing!"});
    QCOMPARE(rating::PrintDialogCallCount(), calls);

    evaptest::Calculate(w);
    QVERIFY(!w->Results().empty());
    const frame::tResultRecord evaporatorRecord = w->Results().at(static_cast<size_t>(w->SelectedResult()));
    QCOMPARE(evaporatorRecord.iStatus, int16_t(0));
    print->click();
    QVERIFY2(rating::PrintDialogCallCount() == calls + 1, qPrintable(Messages(program.sink).join("|")));
    QCOMPARE(g.gtPrintResult.sOptions, std::string("1/1(-1)/0/False/False"));
    QCOMPARE(g.gtPrintResult.iApplicationCode, int16_t(7));
    QCOMPARE(g.gtPrintResult.sModel, evaporatorRecord.sModel);
    QVERIFY(!g.gboCombinedEvapHP);

    // The switch: the same model, the evaporator's flow kept, the capacity the computed value.
    const float flow = w->Values().sngBrineFlow;
    QVERIFY(flow > 0);
    w->findChild<QPushButton*>("cmdHP")->click();
    QVERIFY(!w->Evaporator());
    QCOMPARE(Combo(w, "cboModel")->currentText().toStdString(), evaporatorRecord.sModel);
    QVERIFY(w->BrineOption(0)->isChecked());
    QVERIFY(std::abs(w->Values().sngBrineFlow - flow) <= 1e-3f * flow);
    QVERIFY(w->CombinedEvapHP());

    // At 35 degC out the large model is too lightly loaded: blocked, and Print refuses it.
    program.sink.log.clear();
    for (auto [box, text] :
         {std::pair{"txtBrine3", "30"}, {"txtBrine4", "35"}, {"txtRef0", "70"}, {"txtRef2", "45"}})
        QVERIFY2(Type(w, box, text), box);
    QVERIFY(w->CombinedEvapHP());
    evaptest::Calculate(w);
    QCOMPARE(Messages(program.sink), kHighPressureVersion);
    QCOMPARE(w->Results().at(static_cast<size_t>(w->SelectedResult())).iStatus, int16_t(1));
    program.sink.log.clear();
    print->click();
    QCOMPARE(Messages(program.sink),
             QStringList{"This result can't be printed: click on the Warning button to see why!"});
    QCOMPARE(rating::PrintDialogCallCount(), calls + 1);

    // At 42 degC out it rates; the capacity is the flow's heat, Q = V rho cp dT with water at the
    // mean 36 degC (Water.csv between 35.5 and 36.5: rho 993.684 kg/m3, cp 4179.24 J/(kg K)).
    program.sink.log.clear();
    QVERIFY(Type(w, "txtBrine4", "42"));
    evaptest::Calculate(w);
    QCOMPARE(Messages(program.sink), kHighPressureVersion);
    const double shownFlow = Box(w, "txtBrine2")->text().toDouble();  // m3/h, as the switch wrote it
    const double capacity = shownFlow / 3600 * 993.684 * 4179.24 * 12;
    QVERIFY2(std::abs(w->Values().sngCapacity - capacity) < 5e-3 * capacity,
             qPrintable(QString::number(w->Values().sngCapacity)));
    const frame::tResultRecord heatPump = w->Results().at(static_cast<size_t>(w->SelectedResult()));
    QCOMPARE(heatPump.sModel, evaporatorRecord.sModel);
    QCOMPARE(heatPump.iStatus, int16_t(0));
    QVERIFY(w->CombinedEvapHP());
    frametest::SaveScreenshot(w->parentWidget(), "f_evap_heat_pump_switch");

    // Another window's switch puts its own evaporator into the shared record; this window's
    // Print hands its own again.
    FEvap* other = OpenWindow(program);
    QVERIFY(Choose(other, "cboModel", "SELBAR-E 190"));
    evaptest::Calculate(other);
    QVERIFY(!other->Results().empty());
    other->findChild<QPushButton*>("cmdHP")->click();
    QCOMPARE(g.gtPrintResultEvap.sModel, std::string("SELBAR-E 190"));
    QVERIFY(!other->Evaporator());
    program.sink.log.clear();
    print->click();
    QVERIFY2(rating::PrintDialogCallCount() == calls + 2, qPrintable(Messages(program.sink).join("|")));
    QVERIFY(g.gboCombinedEvapHP);
    QCOMPARE(g.gtPrintResult.iApplicationCode, int16_t(9));
    QCOMPARE(g.gtPrintResult.sOptions, std::string("1/1(-1)/0"));
    QCOMPARE(g.gtPrintResult.sModel, heatPump.sModel);
    QCOMPARE(g.gtPrintResult.sMargin, heatPump.sMargin);
    QCOMPARE(g.gtPrintResultEvap.sModel, evaporatorRecord.sModel);
    QCOMPARE(g.gtPrintResultEvap.sMargin, evaporatorRecord.sMargin);
    QCOMPARE(g.gtPrintResultEvap.iApplicationCode, int16_t(7));
    other->parentWidget()->close();

    // A flow typed or a secondary fluid chosen after the switch: the heat-pump result printed
    // alone.
    struct After {
        const char* what;
        std::function<bool(FEvap*)> change;
    };
    const After afterSwitch[] = {
        {"flow typed", [](FEvap* x) { return Type(x, "txtBrine2", "17"); }},
        {"fluid chosen", [](FEvap* x) { return Choose(x, "cboBrine", "Water"); }},
    };
    for (const After& c : afterSwitch) {
        RateAndSwitch(program, w);
        QVERIFY2(w->CombinedEvapHP(), c.what);
        QVERIFY2(c.change(w), c.what);
        QVERIFY2(!w->CombinedEvapHP(), c.what);
        evaptest::Calculate(w);
        QVERIFY2(!w->Results().empty() && w->Results().front().iStatus == 0, c.what);
        const int before = rating::PrintDialogCallCount();
        print->click();
        QVERIFY2(rating::PrintDialogCallCount() == before + 1, c.what);
        QVERIFY2(!g.gboCombinedEvapHP, c.what);
        QVERIFY2(g.gtPrintResult.iApplicationCode == 9, c.what);
    }

    // A model the heat-pump list lacks: YR 210 (two circuits) is an evaporator only.
    program.sink.log.clear();
    QVERIFY(w->ImportFromFile(g.gsAppPath + "data/e_default.dat"));
    QVERIFY(Choose(w, "cboSeries", "YR"));
    QVERIFY(Choose(w, "cboNC", "2"));
    QVERIFY(Choose(w, "cboModel", "YR 210"));
    evaptest::Calculate(w);
    QVERIFY(!w->Results().empty());
    program.sink.log.clear();
    w->findChild<QPushButton*>("cmdHP")->click();
    QCOMPARE(Messages(program.sink),
             QStringList{"The evaporator YR 210 can't be used as condenser in heat pump applications. "
                         "Change your input data!"});
    QVERIFY(!w->Evaporator());
    QVERIFY(!w->CombinedEvapHP());
    QCOMPARE(g.gtPrintResultEvap.sModel, std::string("YR 210"));
    QCOMPARE(program.sink.unscripted, 0);
}

// Both default files, as they stand, rate the series: models listed, none refused.
void FEvapFilesTest::defaultInputsRate() {
    QFETCH(int, productsVersion);
    Program program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    g.giProductsVersion = static_cast<int16_t>(productsVersion);
    FEvap* w = OpenWindow(program);
    if (w->CalcModule().isNothing()) QFAIL("the calculation module is not built");
    evaptest::Calculate(w);
    QVERIFY(!w->Results().empty());
    int rated = 0;
    for (const frame::tResultRecord& r : w->Results()) rated += r.iStatus == 0;
    QVERIFY2(rated > 0, "no model rated without a refusal");
}

// A fluid name pasted with its line breaks is taken with blanks: Export, Set as default and
// Import keep it.
void FEvapFilesTest::pastedFluidNames() {
    Program program(false, 0);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    CheckPastedNamesRoundTrip<FEvap>(
        program.sink, [&program] { return OpenWindow(program); },
        [](FEvap* w) { return w->OtherFluid().sName; }, {"870", "2", "0.13", "20"});
    QCOMPARE(program.sink.unscripted, 0);
}

QTEST_MAIN(FEvapFilesTest)
#include "f_evap_files_test.moc"
