// The sample catalogue as a new user meets it, offscreen, on the build's product databases and
// calculation modules: every series of both products versions rated in its window (condenser,
// evaporator, heat-pump condenser, desuperheater) at conditions of its application, with the
// window's own choices; a model listed and not blocked; the data sheet of the selected row saved as
// PDF through the print dialog and read back.  Every default file rates as it stands, and a new
// evaporator window opens without a message.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>

#include "cond_window_support.h"
#include "condenser/f_cond.h"
#include "desup_window_support.h"
#include "evap_window_support.h"
#include "evaporator/f_evap.h"
#include "frame/program_state.h"
#include "pdf_tools.h"
#include "print/combined/combined_sheets.h"
#include "print/condenser/condenser_sheets.h"
#include "print/evaporator/evap_sheet.h"
#include "print/f_print.h"
#include "print/report_dispatch.h"
#include "rating/print_hand_off.h"
#include "sheet_pdf.h"

namespace fs = std::filesystem;
using frame::g;
using frametest::BoxTexts;

namespace {

enum class App { Condenser, Evaporator, HeatPump, Desuperheater };

const char* AppName(App a) {
    switch (a) {
        case App::Condenser:
            return "condenser";
        case App::Evaporator:
            return "evaporator";
        case App::HeatPump:
            return "heat pump";
        case App::Desuperheater:
            return "desuperheater";
    }
    return "";
}

using Boxes = std::vector<std::pair<const char*, QString>>;
using Choices = std::vector<std::pair<const char*, const char*>>;

// One series in its window: the choices a user makes beyond the window's own (in order, after the
// application), and the boxes typed.
struct SeriesCase {
    App app;
    const char* series;
    Choices choices;
    Boxes boxes;
};

// Condensers: water 30 -> 35 degrees C; desuperheaters: water 40 -> 45, vapour 85 -> 60 degrees C
// at 20 bar; evaporators: water 12 -> 7 degrees C, or 30 % ethylene glycol 0 -> -5 degrees C with
// the dew at -10 degrees C; heat pumps: water 40 -> 45 degrees C, vapour at 70 and dew at 50
// degrees C.
Boxes Condenser(const char* kW) {
    return {{"txtBrine0", kW}, {"txtBrine3", "30"}, {"txtBrine4", "35"}};
}
Boxes Desuperheater(const char* kW) {
    return {{"txtBrine0", kW}, {"txtBrine3", "40"}, {"txtBrine4", "45"}};
}
Boxes Evaporator(const char* kW) {
    return {{"txtBrine0", kW}, {"txtBrine3", "12"}, {"txtBrine4", "7"}};
}
Boxes Glycol(const char* kW) {
    return {
        {"txtBrine0", kW}, {"txtBrine1", "30"}, {"txtBrine3", "0"}, {"txtBrine4", "-5"}, {"txtRef2", "-10"}};
}
Boxes HeatPump(const char* kW) {
    return {
        {"txtBrine0", kW}, {"txtBrine3", "40"}, {"txtBrine4", "45"}, {"txtRef0", "70"}, {"txtRef2", "50"}};
}

const Choices kSeaWater = {{"cboBrine", "Sea water"}, {"cboTubeMat", "CU/NI"}};
const Choices kEthyleneGlycol = {{"cboBrine", "Ethylene glycol"}};

Choices Series(const char* series, Choices before = {}, const Choices& after = {}) {
    before.push_back({"cboSeries", series});
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

const std::vector<SeriesCase>& Cases() {
    const Choices all = {{"cboModel", "-- ALL --"}};
    const Choices r134a = {{"cboRef", "R134a"}};
    static const std::vector<SeriesCase> cases = {
        {App::Condenser, "QA", Series("QA", {}, all), Condenser("300")},
        {App::Condenser, "QB", Series("QB", {}, all), Condenser("150")},
        {App::Condenser, "VKA", Series("VKA", {}, all), Condenser("300")},
        {App::Condenser, "VKB", Series("VKB", kSeaWater, all), Condenser("300")},
        {App::Condenser, "LUMAR", Series("LUMAR", {}, all), Condenser("150")},
        {App::Condenser, "EF", Series("EF", {}, all), Condenser("100")},
        {App::Condenser, "VQT", Series("VQT", {}, all), Condenser("200")},
        {App::Desuperheater, "QA", Series("QA", {}, all), Desuperheater("50")},
        {App::Desuperheater, "QB", Series("QB", {}, all), Desuperheater("50")},
        {App::Desuperheater, "VKA", Series("VKA", {}, all), Desuperheater("150")},
        {App::Desuperheater, "VKB", Series("VKB", kSeaWater, all), Desuperheater("175")},
        {App::Desuperheater, "LUMAR", Series("LUMAR", {}, all), Desuperheater("50")},
        {App::Desuperheater, "EF", Series("EF", {}, all), Desuperheater("50")},
        {App::Desuperheater, "VQT", Series("VQT", {}, all), Desuperheater("50")},
        {App::Evaporator, "GLAVION", Series("GLAVION", {}, r134a), Evaporator("30")},
        {App::Evaporator, "YR", Series("YR", kEthyleneGlycol, r134a), Glycol("70")},
        {App::Evaporator, "YS", Series("YS"), Evaporator("30")},
        {App::Evaporator, "SELBAR2", Series("SELBAR2", {{"cboNC", "2"}}), Evaporator("100")},
        {App::Evaporator, "SELBAR3", Series("SELBAR3", {{"cboNC", "2"}}), Evaporator("130")},
        {App::Evaporator, "SELBAR-E", Series("SELBAR-E"), Evaporator("100")},
        {App::HeatPump, "GLAVION", Series("GLAVION", {}, r134a), HeatPump("50")},
        {App::HeatPump, "YR", Series("YR", {}, r134a), HeatPump("50")},
        {App::HeatPump, "YS", Series("YS"), HeatPump("40")},
        {App::HeatPump, "SELBAR2", Series("SELBAR2", {{"cboNC", "2"}}), HeatPump("100")},
        {App::HeatPump, "SELBAR3", Series("SELBAR3", {{"cboNC", "2"}}), HeatPump("100")},
        {App::HeatPump, "SELBAR-E", Series("SELBAR-E"), HeatPump("100")},
    };
    return cases;
}

// The products version of the program: the hidden menu item, confirmed as a user does.
void UseProductsVersion(condtest::CondenserProgram& program, int version) {
    if (version == 0) return;
    program.sink.boxAnswers.push_back(frame::answer::OK);
    program.main().menuItem("mnuSetProductsAmerican")->trigger();
}

template <class Window>
bool TypeBoxes(Window* w, const Boxes& boxes) {
    for (const auto& [box, text] : boxes)
        if (!frametest::Type(w, box, text)) return false;
    return true;
}

// What the rating left: each record's model, status and warnings, for a failure message.
QString Records(const std::vector<frame::tResultRecord>& records) {
    QStringList lines;
    for (const auto& r : records) {
        QString line = QString("%1 status %2 margin %3:")
                           .arg(QString::fromStdString(r.sModel))
                           .arg(r.iStatus)
                           .arg(QString::fromStdString(r.sMargin));
        for (const auto& warning : r.sWarnings) line += " " + QString::fromStdString(warning);
        line += " " + QString::fromStdString(r.sErrText);
        lines << line;
    }
    return lines.join("\n");
}

// The window's list: at least one row, the selected record not blocked.
template <class Window>
QString ListProblem(Window* w) {
    QTreeWidget* list = w->template findChild<QTreeWidget*>("lstResult");
    if (!list || list->topLevelItemCount() == 0) return "nothing listed";
    if (w->Results().empty()) return "no records";
    const auto& r = w->Results()[static_cast<size_t>(w->SelectedResult())];
    if (r.iStatus >= 1) return "the selected record is blocked";
    return {};
}

// Print of the window, the print dialog saving a PDF under jobs/ of the program folder: its text,
// "" when none was written.
QString PrintToPdf(condtest::CondenserProgram& program, QWidget* w, const QString& name) {
    const std::string file = g.gsAppPath + "jobs/" + name.toStdString() + ".pdf";
    fs::create_directories(g.gsAppPath + "jobs");
    fs::remove(file);
    printtest::SaveChoices choices;
    printtest::ScriptSave(program.sink, choices, QString::fromStdString(g.gsAppPath + "jobs"), name);
    w->findChild<QPushButton*>("cmdPrint")->click();
    printtest::ForgetScripts(program.sink);
    if (!fs::exists(file)) return {};
    return printtest::PdfText(QString::fromStdString(file));
}

// A window calculated: the records it kept, the selected one, and what is wrong with its list.
struct Rated {
    QWidget* window = nullptr;
    std::vector<frame::tResultRecord> records;
    frame::tResultRecord selected;
    QString problem;
};

// Opens the window of the application on its default file, makes the case's choices and types its
// boxes (none without a case), and calculates.
Rated Rate(condtest::CondenserProgram& program, App app, const SeriesCase* c) {
    Rated r;
    auto calculate = [&](auto* w, bool chosen) {
        if (!w) {
            r.problem = "the window did not open";
            return;
        }
        r.window = w;
        if (!chosen || (c && !TypeBoxes(w, c->boxes))) {
            r.problem = "the choices or boxes were refused";
            return;
        }
        w->template findChild<QPushButton*>("cmdCalculate")->click();
        r.records = w->Results();
        r.problem = ListProblem(w);
        if (r.problem.isEmpty()) r.selected = r.records[static_cast<size_t>(w->SelectedResult())];
    };
    auto choose = [&](auto* w) {
        if (!c) return true;
        for (const auto& [combo, item] : c->choices)
            if (!frametest::Choose(w, combo, item)) return false;
        return true;
    };
    if (app == App::Condenser) {
        condenser::FCond* w = program.openCondenser();
        calculate(w, w && choose(w));
    } else if (app == App::Desuperheater) {
        desuperheater::FDesup* w = desuptest::OpenDesup(program);
        calculate(w, w && choose(w));
    } else {
        evaporator::FEvap* w = evaptest::Open(program);
        calculate(w, w && (app != App::HeatPump || frametest::Choose(w, "cboApp", "Condenser (Heat Pump)")) &&
                         choose(w));
    }
    return r;
}

// Why nothing was listed: the same calculation in the R&D mode, which lists every record.
QString RecordsInRnD(int version, App app, const SeriesCase* c) {
    condtest::CondenserProgram program(true);
    UseProductsVersion(program, version);
    const Rated r = Rate(program, app, c);
    return BoxTexts(program.sink) + "\n" + Records(r.records);
}

// Rates a case in its window; "" when a model is listed, unblocked, and its sheet names it.
QString RateAndPrint(const SeriesCase& c, int version) {
    const QString tag = QString("%1 %2 %3: ").arg(version ? "ASME" : "CE", AppName(c.app), c.series);
    const bool rnd = c.app == App::Desuperheater;  // the desuperheater window is offered in R&D only
    QString problem;
    {
        condtest::CondenserProgram program(rnd);
        UseProductsVersion(program, version);
        const Rated r = Rate(program, c.app, &c);
        if (r.problem.isEmpty()) {
            const QString name = QString("sample_%1_%2_%3")
                                     .arg(version ? "asme" : "ce", QString(AppName(c.app)).replace(' ', '_'),
                                          QString(c.series).replace('-', '_'));  // the name box takes no "-"
            const QString sheet = PrintToPdf(program, r.window, name);
            if (sheet.isEmpty()) return tag + "no PDF written: " + BoxTexts(program.sink);
            if (!sheet.contains(QString::fromStdString(r.selected.sSeries)))
                return tag + "the sheet does not name the series";
            return {};
        }
        problem = tag + r.problem + "\n" + BoxTexts(program.sink);
        if (rnd) return problem + "\n" + Records(r.records);
    }
    return problem + "\n" + RecordsInRnD(version, c.app, &c);
}

}  // namespace

class SampleCatalogueFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        print::cond_sheets::RegisterCondenserSheets();
        print::RegisterEvaporatorSheets();
        print::combined::RegisterCombinedSheets();
        print::InstallPrintDialog();
    }
    void cleanup() { rating::SetPrintDialogCall({}); }

    void everySeriesRatesAndPrints_data() { Versions(); }
    void everySeriesRatesAndPrints();
    void defaultFilesRate_data() { Versions(); }
    void defaultFilesRate();
    void newEvaporatorWindowSaysNothing_data() { Versions(); }
    void newEvaporatorWindowSaysNothing();

  private:
    static void Versions() {
        QTest::addColumn<int>("version");
        QTest::newRow("CE") << 0;
        QTest::newRow("ASME") << 1;
    }
};

void SampleCatalogueFlowTest::everySeriesRatesAndPrints() {
    QFETCH(int, version);
    if (!condtest::CondenserProgram().ready())
        QFAIL("the build's program data and product databases are not laid out");
    QStringList problems;
    for (const SeriesCase& c : Cases()) {
        const QString problem = RateAndPrint(c, version);
        if (!problem.isEmpty()) problems << problem;
    }
    for (const QString& problem : problems) qInfo().noquote() << problem;
    QVERIFY2(problems.isEmpty(), "see the records above");
}

// Each window opened on its default file and calculated as it stands (the desuperheater window in
// the R&D mode that offers it): a model listed, the selected one not blocked.
void SampleCatalogueFlowTest::defaultFilesRate() {
    QFETCH(int, version);
    const QString products = version ? "asme" : "ce";
    QStringList problems;
    for (App app : {App::Condenser, App::Evaporator, App::Desuperheater}) {
        const bool rnd = app == App::Desuperheater;
        QString problem;
        {
            condtest::CondenserProgram program(rnd);
            if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
            UseProductsVersion(program, version);
            const Rated r = Rate(program, app, nullptr);
            if (r.window)
                frametest::SaveScreenshot(r.window->parentWidget(),
                                          QString("sample_default_%1_%2").arg(AppName(app), products));
            if (r.problem.isEmpty()) continue;
            problem =
                QString("%1 %2: %3\n%4\n").arg(products, AppName(app), r.problem, BoxTexts(program.sink));
            if (rnd) problem += Records(r.records);
        }
        if (!rnd) problem += RecordsInRnD(version, app, nullptr);
        problems << problem;
    }
    for (const QString& problem : problems) qInfo().noquote() << problem;
    QVERIFY2(problems.isEmpty(), "see the records above");
}

// The window loads its series, circuits and models without a word to the user.
void SampleCatalogueFlowTest::newEvaporatorWindowSaysNothing() {
    QFETCH(int, version);
    condtest::CondenserProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    UseProductsVersion(program, version);
    program.sink.log.clear();
    evaporator::FEvap* w = evaptest::Open(program);
    QVERIFY(w);
    QVERIFY2(program.sink.boxes().empty(), qPrintable(BoxTexts(program.sink)));
    QVERIFY(w->findChild<QComboBox*>("cboModel")->count() > 1);
}

QTEST_MAIN(SampleCatalogueFlowTest)
#include "sample_catalogue_flow_test.moc"
