/*
 * Turns one job of a table into box texts, enters them in a desuperheater window and holds each
 * Calculate to the job's single expected verdict. The job is exported before its first
 * calculation; the same window is then judged again after unit changes, and newly opened windows
 * are judged on the imported file. The expected texts are picked by the program-wide unit system,
 * so the units must be switched before Calculate is pressed.
 */
#include "desup_kept_jobs.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "desup_window_support.h"
#include "frame/program_state.h"
#include "job_test_support.h"
#include "rating/result_record.h"
#include "test_support.h"

namespace desupjobs {

using namespace frametest;
using namespace windowtest;
using namespace jobtest;
using desuperheater::FDesup;
using frame::g;

namespace {

constexpr const int (&kSystems)[3] = kUnitSystems;
// Indexed by the unit system's number, as are the divisors in TypedText and the expected texts of
// a job, so the order 0, 1, 2 must agree in all of them.
const char* const kSystemNames[] = {"SI", "metric-technical", "US"};

const char* const kThermalBoxes[] = {"txtBrine0", "txtBrine2", "txtBrine3", "txtBrine4",
                                     "txtRef2",   "txtRef3",   "txtRef4"};

// A window of the job's choices on the default job, its thermal boxes emptied and the job's typed
// in the unit system shown.
FDesup* OpenJob(Program& program, const Job& job, int system) {
    FDesup* w = desuptest::OpenDesup(program);
    if (!w || !Choose(w, "cboConfiguration", job.configuration) || !Choose(w, "cboTubeMat", "CU") ||
        !Choose(w, "cboSeries", job.series) || !Choose(w, "cboModel", job.model) ||
        !Choose(w, "cboFlow", "Counter-current") || !Choose(w, "cboRef", job.refrigerant))
        return nullptr;
    // Emptying comes first so that a quantity the job does not type is left to the balance:
    // VapourInletJob types neither txtBrine2 nor txtRef4, so both flows are computed. Pressure and
    // fouling boxes keep what the window opened with unless the job types them.
    for (const char* box : kThermalBoxes)
        if (!Empty(w, box)) return nullptr;
    for (const Typed& t : job.typed)
        if (!Type(w, t.box, TypedText(t, system))) return nullptr;
    return w;
}

// CALCULATE and the one verdict: refused with the job's words in the unit system shown, or rated
// with every model rated or blocked by a code; never a library text, never an error box.
void CalculateAndJudge(Program& program, FDesup* w, const Job& job, const QString& way) {
    const size_t before = program.sink.boxes().size();
    Click(w, "cmdCalculate");
    const QStringList said = frametest::Messages(program.sink, before);
    const QString all = way + ": " + said.join(" | ");
    for (const QString& text : said)
        QVERIFY2(!text.contains("Error") && !text.contains("FLUXEN"), qPrintable(all));
    // Tested ahead of the refusal branch, so a refused job must keep the right dew temperature
    // too.
    if (!std::isnan(job.dew))
        QVERIFY2(std::abs(w->Values().sngDewTemp - job.dew) < 2e-4,
                 qPrintable(way + QString(": the dew kept %1").arg(w->Values().sngDewTemp, 0, 'f', 5)));
    const QString& refusal = job.refusal[static_cast<size_t>(g.giUnitSystem)];
    if (!refusal.isEmpty()) {
        // Only the last message has to be the refusal, so notices may precede it, but no result
        // may remain listed, not even one from an earlier pass.
        QVERIFY2(!said.isEmpty() && said.last() == refusal, qPrintable(all));
        QVERIFY2(!w->ResultsShown() && ListedRows(w) == 0, qPrintable(all));
        return;
    }
    // "{inlet}": the vapour inlet as the box shows it, or one display step (0.01) away where the
    // run's item carries it rounded in degrees C and the window converts that to degrees F.
    const QStringList& notices = job.notices[static_cast<size_t>(g.giUnitSystem)];
    QVERIFY2(said.size() == notices.size(), qPrintable(all));
    for (qsizetype i = 0; i < said.size(); ++i) {
        const qsizetype at = notices[i].indexOf("{inlet}");
        if (at < 0) {
            QVERIFY2(said[i] == notices[i], qPrintable(all));
            continue;
        }
        // The placeholder is 7 characters long. With the notice "at {inlet} C" and the message "at
        // 85.01 C", at is 3 and the tail is " C", so number takes the 10 - 3 - 2 = 5 characters
        // "85.01".
        const QString tail = notices[i].mid(at + 7);
        QVERIFY2(said[i].startsWith(notices[i].left(at)) && said[i].endsWith(tail), qPrintable(all));
        const QString number = said[i].mid(at, said[i].size() - at - tail.size());
        QVERIFY2(std::abs(number.toDouble() - ShownNumber(w, "txtRef2")) < 0.0101,
                 qPrintable(all + " / the inlet box " + Box(w, "txtRef2")->text()));
    }
    QVERIFY2(w->ResultsShown() && ListedRows(w) > 0, qPrintable(all));
    if (!std::isnan(job.vapourInlet))
        QVERIFY2(std::abs(w->Values().sngVaporTin - job.vapourInlet) < job.inletTolerance,
                 qPrintable(way + QString(": the vapour inlet %1").arg(w->Values().sngVaporTin)));
    for (const frame::tResultRecord& r : w->Results()) {
        QVERIFY2(rating::IsWarningList(r.lngErrCode),
                 qPrintable(way + ": " + QString::fromStdString(r.sModel + " " + r.sErrText)));
        QVERIFY2(r.sErrText.find("FLUXEN") == std::string::npos, qPrintable(way));
    }
}

}  // namespace

QString TypedText(const Typed& t, int system) {
    const QString box(t.box);
    const size_t s = static_cast<size_t>(system);
    // Starts as the module value, so a box matched by no branch is written unconverted, as are
    // temperatures outside the US system.
    double shown = t.value;
    if (box == "txtBrine3" || box == "txtBrine4" || box == "txtRef2" || box == "txtRef3") {
        if (system == kUS) shown = t.value * 1.8 + 32;
    } else if (box == "txtBrine0") {  // kW, kcal/h, Btu/h
        // Each divisor is the size of one shown unit in module units: 50000 W gives 50 kW, or
        // 50000 / 1.163 = 42992.261 kcal/h.
        shown = t.value / std::array<double, 3>{1000, 1.163, 0.2930711}[s];
    } else if (box == "txtBrine2") {  // m3/h, m3/h, gpm
        shown = t.value / std::array<double, 3>{1 / 3600.0, 1 / 3600.0, 0.00006309020}[s];
    } else if (box == "txtRef0") {  // bar, kgf/cm2, psi
        shown = t.value / std::array<double, 3>{100000, 98066.5, 6894.757}[s];
    } else if (box == "txtRef4") {  // kg/s, kg/h, lb/h
        shown = t.value / std::array<double, 3>{1, 1 / 3600.0, 0.0001259979}[s];
    } else if (box == "txtBrine5" || box == "txtRef5") {  // m2 K/W, h m2 C/kcal, h ft2 F/Btu
        shown = t.value * 1e4 / std::array<double, 3>{1, 0.8598452, 0.1761102}[s];
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", shown);
    // The format always writes a decimal point, so stripping zeros stops there at the latest and
    // the zeros of a whole number survive: 20 bar goes from "20.000000" to "20." and then to "20".
    QString written(text);
    while (written.endsWith('0')) written.chop(1);
    if (written.endsWith('.')) written.chop(1);
    return written;
}

std::array<QStringList, 3> Everywhere(const QStringList& notices) {
    return {notices, notices, notices};
}

std::vector<Typed> VapourInletJob(double inlet) {
    return {{"txtBrine0", 50000}, {"txtBrine3", 40},  {"txtBrine4", 45}, {"txtBrine5", 0.000043},
            {"txtRef0", 2000000}, {"txtRef2", inlet}, {"txtRef3", 60}};
}

void JudgeEveryWay(const Job& c, int typedIn) {
    const QTemporaryDir folder;
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    const std::string file = folder.filePath("kept.cal").toStdString();

    Program program(true, typedIn);
    QVERIFY(program.ready());
    FDesup* w = OpenJob(program, c, typedIn);
    QVERIFY(w);
    // The job as typed; a run fills the boxes of the values its balance computes.
    QVERIFY(w->Export2File(file));
    CalculateAndJudge(program, w, c, "typed");
    // A failed QVERIFY2 returns only from the helper it stands in, so the failure has to be looked
    // up here to stop the row.
    if (QTest::currentTestFailed()) return;
    frametest::SaveScreenshot(w->parentWidget(),
                              "desup_kept_" + QString(QTest::currentDataTag()).replace(' ', '_'));
    // Together with the typed pass this makes five verdicts on one window, two for each other
    // system. Going back to typedIn every time means each system is reached from the typed one.
    for (int units : kSystems) {
        if (units == typedIn) continue;
        ChooseUnits(program, units);
        CalculateAndJudge(program, w, c, QString("shown in ") + kSystemNames[units]);
        if (QTest::currentTestFailed()) return;
        ChooseUnits(program, typedIn);
        CalculateAndJudge(program, w, c, QString("shown in ") + kSystemNames[units] + " and back");
        if (QTest::currentTestFailed()) return;
    }
    // Three more passes, typedIn included, each importing into a window opened after the unit
    // switch. The file predates the first Calculate, so it carries no values computed by a
    // balance.
    for (int units : kSystems) {
        ChooseUnits(program, units);
        FDesup* opened = desuptest::OpenDesup(program);
        QVERIFY(opened);
        const size_t before = program.sink.boxes().size();
        ImportByButton(program.sink, opened, file);
        const QString said = frametest::Messages(program.sink, before).join(" | ");
        QVERIFY2(!said.contains("Error") && !said.contains("FLUXEN"), qPrintable(said));
        CalculateAndJudge(program, opened, c, QString("opened in ") + kSystemNames[units]);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(program.sink.unscripted, 0);
}

void JobTableTest::oneVerdictEveryWay_data() {
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("typedIn");
    size_t row = 0;
    // The row number also counts the pairs this part skips, so all parts divide the same
    // numbering: two jobs give rows 0 to 5.
    for (size_t i = 0; i < jobs_.size(); ++i)
        for (int system : kSystems)
            if (frametest::RowInPart(row++))
                QTest::addRow("%s, typed in %s", jobs_[i].name, kSystemNames[system]) << int(i) << system;
}

void JobTableTest::oneVerdictEveryWay() {
    QFETCH(int, job);
    QFETCH(int, typedIn);
    JudgeEveryWay(jobs_[static_cast<size_t>(job)], typedIn);
}

}  // namespace desupjobs
