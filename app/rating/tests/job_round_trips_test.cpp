// The job files of the three rating windows (condenser, desuperheater, evaporator and heat pump) on
// their one frame, offscreen on the build's program data: each hand-written job and default file
// imported through the dialog, exported, imported into a new window and exported again, the same
// bytes each time, whatever the units and the decimal separator shown; then the file's own values
// as the second window holds them.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "cond_window_support.h"
#include "desup_window_support.h"
#include "evap_window_support.h"
#include "frame/program_state.h"
#include "job_test_support.h"

using namespace windowtest;
using namespace jobtest;
using frame::g;

namespace {

const std::string kSource = SOURCE_DIR;

// How a test opens a window of its kind; the evaporator and desuperheater windows' own words while
// opening are set aside (the sample catalogue has no one-circuit evaporator in the series the
// evaporator window starts on), the condenser window opens without a word.
struct WindowKind {
    const char* name;
    std::function<rating::RatingWindow*(condtest::CondenserProgram&)> open;
};

const WindowKind kCondenser{"condenser", [](condtest::CondenserProgram& p) { return p.openCondenser(); }};
const WindowKind kDesuperheater{"desuperheater", [](condtest::CondenserProgram& p) -> rating::RatingWindow* {
                                    auto* w = desuptest::OpenDesup(p);
                                    p.sink.log.clear();
                                    return w;
                                }};
const WindowKind kEvaporator{"evaporator",
                             [](condtest::CondenserProgram& p) { return evaptest::OpenWindow(p); }};

// What the second window holds after the round trip, in the unit system and with the decimal
// separator shown.
using HeldCheck = std::function<void(rating::RatingWindow* second, int unitSystem, const QString& separator)>;

// A job file of a window: the golden file (or the default file of the program folder), its
// number of lines (0: not counted), the answer each import asks for in an input box ("" for none)
// and its own checks.
struct JobFileCase {
    const WindowKind* window;
    const char* name;
    std::string source;  // under the source tree; "" for the program folder's default file
    size_t lines;
    QString asked;
    HeldCheck held;
};

// The user-defined fluid of the job, "Thermal oil", held and named in the window's title.
void CheckThermalOil(rating::RatingWindow* w, const frame::tOtherFluidData& fluid) {
    QCOMPARE(fluid.sName, std::string("Thermal oil"));
    QVERIFY(fluid.boOK);
    QVERIFY(w->windowTitle().contains("Thermal oil"));
}

void CondenserUserFluid(rating::RatingWindow* w, int unitSystem, const QString& separator) {
    auto* second = qobject_cast<condenser::FCond*>(w);
    QVERIFY(second);
    // Read as typed: the concentration is not rounded by the display format.
    QCOMPARE(Box(second, "txtBrine1")->text(), QString("35") + separator + "5");
    QVERIFY(second->findChild<QCheckBox*>("chkRefNoz")->isChecked());
    QVERIFY(Box(second, "txtDin")->isEnabled());
    QCOMPARE(Box(second, "txtNConnIn")->text(), QString("2"));
    CheckThermalOil(second, second->OtherFluid());
    QCOMPARE(Combo(second, "cboCorr")->currentIndex(), 3);
    QCOMPARE(second->RefCorrCode(), 81);
    if (unitSystem == 0 && separator == ".")
        frametest::SaveScreenshot(second->parentWidget(), "f_cond_imported_user_fluid");
}

void CondenserAllModels(rating::RatingWindow* second, int, const QString&) {
    QCOMPARE(Combo(second, "cboModel")->currentText(), QString("-- ALL --"));
    QVERIFY(!second->findChild<QCheckBox*>("chkRefNoz")->isChecked());
    QVERIFY(Box(second, "txtDin")->text().isEmpty());
}

void DesuperheaterAllModels(rating::RatingWindow* w, int, const QString& separator) {
    auto* second = qobject_cast<desuperheater::FDesup*>(w);
    QVERIFY(second);
    // Read as the file holds it, never rounded by a display format.
    QCOMPARE(second->findChild<QLineEdit*>("txtBrine1")->text(), QString("30") + separator + "5");
    QCOMPARE(second->Values().sngCapacity, 80000.0f);
    QCOMPARE(second->Values().sngRefMassFlow, 2.5f);
}

void DesuperheaterUserFluid(rating::RatingWindow* w, int, const QString&) {
    auto* second = qobject_cast<desuperheater::FDesup*>(w);
    QVERIFY(second);
    CheckThermalOil(second, second->UserFluid());
    QCOMPARE(second->UserFluid().sngDensity, 870.0f);
    QCOMPARE(second->findChild<QLineEdit*>("txtNConn")->text(), QString("2"));
}

void EvaporatorDefault(rating::RatingWindow* second, int, const QString&) {
    QCOMPARE(Combo(second, "cboModel")->currentText(), QString("-- ALL --"));
}

void EvaporatorHeatPump(rating::RatingWindow* w, int, const QString&) {
    auto* second = qobject_cast<evaporator::FEvap*>(w);
    QVERIFY(second);
    QVERIFY(!second->Evaporator());
    QCOMPARE(Combo(second, "cboModel")->currentText(), QString("SELBAR-E 130"));
    QCOMPARE(second->Values().sngRefValue[0], 70.0f);
    QVERIFY(Box(second, "txtRef1")->text().isEmpty());
}

void EvaporatorUserFluid(rating::RatingWindow* w, int, const QString&) {
    auto* second = qobject_cast<evaporator::FEvap*>(w);
    QVERIFY(second);
    CheckThermalOil(second, second->OtherFluid());
    QCOMPARE(second->OtherFluid().sngSpHeat, 2100.0f);
    QCOMPARE(Combo(second, "cboDPModel")->currentText(), QString("BD"));
    QCOMPARE(Combo(second, "cboFlow")->currentIndex(), 1);
    QVERIFY(second->BrineOption(0)->isChecked());
}

// The hand-written job of one condenser model with customised nozzles and a user-defined fluid
// (whose correction asks for the reference refrigerant), and the jobs over every model.
const std::vector<JobFileCase>& JobFiles() {
    static const std::vector<JobFileCase> cases = {
        {&kCondenser, "cond_user_fluid", "app/rating/tests/golden/cond_user_fluid.cal", 0, "81",
         CondenserUserFluid},
        {&kCondenser, "cond_all_models", "app/rating/tests/golden/cond_all_models.cal", 0, "",
         CondenserAllModels},
        {&kCondenser, "c_default", "", 0, "", nullptr},
        {&kDesuperheater, "desup_all_models", "app/desuperheater/tests/golden/desup_all_models.cal", 26, "",
         DesuperheaterAllModels},
        {&kDesuperheater, "desup_user_fluid", "app/desuperheater/tests/golden/desup_user_fluid.cal", 33, "",
         DesuperheaterUserFluid},
        {&kEvaporator, "e_default", "", 0, "", EvaporatorDefault},
        {&kEvaporator, "evap_heat_pump", "app/evaporator/tests/golden/evap_heat_pump.cal", 35, "",
         EvaporatorHeatPump},
        {&kEvaporator, "evap_user_fluid", "app/evaporator/tests/golden/evap_user_fluid.cal", 42, "",
         EvaporatorUserFluid},
    };
    return cases;
}

}  // namespace

// The unit systems and decimal separators a job is shown in.
struct Shown {
    const char* name;
    int unitSystem;
    const char* separator;
};
constexpr Shown kShown[] = {{"SI", 0, "."}, {"US, degrees F", 2, "."}, {"SI, comma decimals", 0, ","}};

class JobRoundTripsTest : public QObject {
    Q_OBJECT
  private slots:
    // Every job file of every window, in every unit system and separator shown.
    void roundTrips_data() {
        QTest::addColumn<int>("file");
        QTest::addColumn<int>("shown");
        for (size_t f = 0; f < JobFiles().size(); ++f)
            for (size_t s = 0; s < std::size(kShown); ++s)
                QTest::addRow("%s %s, %s", JobFiles()[f].window->name, JobFiles()[f].name, kShown[s].name)
                    << int(f) << int(s);
    }
    void roundTrips();
};

void JobRoundTripsTest::roundTrips() {
    QFETCH(int, file);
    QFETCH(int, shown);
    const JobFileCase& c = JobFiles()[static_cast<size_t>(file)];
    const int unitSystem = kShown[shown].unitSystem;
    const QString separator = kShown[shown].separator;
    condtest::CondenserProgram program(true, unitSystem);
    QVERIFY(program.ready());
    frametest::UseSeparator(separator.toStdString());
    const std::string folder = JobsFolder();
    const std::string name = c.name;

    const std::string golden =
        ReadAll(c.source.empty() ? g.gsAppPath + "data/" + name + ".dat" : kSource + c.source);
    QVERIFY2(!golden.empty(), c.name);
    if (c.lines > 0) QCOMPARE(CrLfLines(golden).size(), c.lines);
    WriteAll(folder + name + ".cal", golden);
    auto import = [&](rating::RatingWindow* w, const std::string& job) {
        if (!c.asked.isEmpty()) program.sink.inputAnswers.push_back(c.asked);
        ImportByButton(program.sink, w, folder + job);
    };
    rating::RatingWindow* first = c.window->open(program);
    QVERIFY(first);
    import(first, name + ".cal");
    QVERIFY2(Messages(program.sink).isEmpty(), qPrintable(Messages(program.sink).join(" / ")));
    QVERIFY(!first->Importing());
    COMPARE_FILES(Exported(first, folder + name + "_1.cal"), golden);

    rating::RatingWindow* second = c.window->open(program);
    QVERIFY(second);
    import(second, name + "_1.cal");
    COMPARE_FILES(Exported(second, folder + name + "_2.cal"), golden);
    QVERIFY2(Messages(program.sink).isEmpty(), qPrintable(Messages(program.sink).join(" / ")));
    if (c.held) c.held(second, unitSystem, separator);
    if (QTest::currentTestFailed()) return;
    // No dialog asks for the fluid of a user's job: the file's record stands.
    QCOMPARE(Dialogs(program.sink, "FOtherFluid"), 0);
    QCOMPARE(program.sink.unscripted, 0);
}

QTEST_MAIN(JobRoundTripsTest)
#include "job_round_trips_test.moc"
