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
#include "window_support.h"

namespace fs = std::filesystem;
using frame::g;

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

// One series in its window: the choices a user makes beyond the window's own, and the boxes typed.
struct SeriesCase {
    App app;
    const char* series;
    const char* circuits;     // evaporator windows: the number of circuits chosen, "" to keep it
    const char* refrigerant;  // "" keeps the window's choice
    Boxes boxes;
};

// Condensers: water 30 -> 35 degrees C; desuperheaters: water 40 -> 45, vapour 85 -> 60 degrees C
// at 20 bar; evaporators: water 12 -> 7 or ethylene glycol to -5 degrees C; heat pumps: water
// 40 -> 45 degrees C, vapour at 70 and dew at 50 degrees C.
Boxes Condenser(const char* kW) {
    return {{"txtBrine0", kW}, {"txtBrine3", "30"}, {"txtBrine4", "35"}};
}
Boxes Desuperheater(const char* kW) {
    return {{"txtBrine0", kW}, {"txtBrine3", "40"}, {"txtBrine4", "45"}};
}
Boxes Evaporator(const char* kW) {
    return {{"txtBrine0", kW}, {"txtBrine3", "12"}, {"txtBrine4", "7"}};
}
Boxes HeatPump(const char* kW) {
    return {
        {"txtBrine0", kW}, {"txtBrine3", "40"}, {"txtBrine4", "45"}, {"txtRef0", "70"}, {"txtRef2", "50"}};
}

const std::vector<SeriesCase>& Cases() {
    static const std::vector<SeriesCase> cases = {
        {App::Condenser, "QA", "", "", Condenser("300")},
        {App::Condenser, "QB", "", "", Condenser("150")},
        {App::Condenser, "VKA", "", "", Condenser("300")},
        {App::Condenser, "VKB", "", "", Condenser("300")},
        {App::Condenser, "LUMAR", "", "", Condenser("150")},
        {App::Condenser, "EF", "", "", Condenser("100")},
        {App::Condenser, "VQT", "", "", Condenser("150")},
        {App::Desuperheater, "QA", "", "", Desuperheater("50")},
        {App::Desuperheater, "QB", "", "", Desuperheater("50")},
        {App::Desuperheater, "VKA", "", "", Desuperheater("50")},
        {App::Desuperheater, "VKB", "", "", Desuperheater("50")},
        {App::Desuperheater, "LUMAR", "", "", Desuperheater("50")},
        {App::Desuperheater, "EF", "", "", Desuperheater("50")},
        {App::Desuperheater, "VQT", "", "", Desuperheater("50")},
        {App::Evaporator, "GLAVION", "1", "", Evaporator("60")},
        {App::Evaporator, "YR", "1", "", Evaporator("60")},
        {App::Evaporator, "YS", "1", "", Evaporator("60")},
        {App::Evaporator, "SELBAR2", "2", "", Evaporator("100")},
        {App::Evaporator, "SELBAR3", "2", "", Evaporator("150")},
        {App::Evaporator, "SELBAR-E", "1", "", Evaporator("100")},
        {App::HeatPump, "GLAVION", "1", "", HeatPump("60")},
        {App::HeatPump, "YR", "1", "", HeatPump("60")},
        {App::HeatPump, "YS", "1", "", HeatPump("60")},
        {App::HeatPump, "SELBAR2", "2", "", HeatPump("100")},
        {App::HeatPump, "SELBAR3", "2", "", HeatPump("150")},
        {App::HeatPump, "SELBAR-E", "1", "", HeatPump("100")},
    };
    return cases;
}

// The products version of the program: the hidden menu item, confirmed as a user does.
void UseProductsVersion(condtest::Program& program, int version) {
    if (version == 0) return;
    program.sink.boxAnswers.push_back(frame::answer::OK);
    program.main().menuItem("mnuSetProductsAmerican")->trigger();
}

template <class Window>
bool TypeBoxes(Window* w, const Boxes& boxes) {
    for (const auto& [box, text] : boxes) {
        QLineEdit* edit = w->template findChild<QLineEdit*>(box);
        edit->setFocus();
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
        if (!w->LeaveBox(edit)) return false;
    }
    return true;
}

template <class Window>
bool ChooseItem(Window* w, const char* combo, const QString& item) {
    QComboBox* c = w->template findChild<QComboBox*>(combo);
    const int index = c->findText(item);
    if (index < 0) return false;
    w->Events()->setComboIndex(c, index);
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

QString BoxTexts(const frametest::ScriptedSink& sink) {
    QStringList texts;
    for (const auto& b : sink.boxes()) texts << b.text;
    return texts.join(" | ");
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
QString PrintToPdf(condtest::Program& program, QWidget* w, const QString& name) {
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

// Rates a case in its window; "" when a model is listed, unblocked, and its sheet names it.
QString RateAndPrint(condtest::Program& program, const SeriesCase& c, int version) {
    const QString tag = QString("%1 %2 %3: ").arg(version ? "ASME" : "CE", AppName(c.app), c.series);
    QString problem;
    QWidget* window = nullptr;
    std::vector<frame::tResultRecord> records;
    frame::tResultRecord selected;
    auto finish = [&](auto* w) {
        window = w;
        w->template findChild<QPushButton*>("cmdCalculate")->click();
        records = w->Results();
        problem = ListProblem(w);
        if (problem.isEmpty()) selected = records[static_cast<size_t>(w->SelectedResult())];
    };
    if (c.app == App::Condenser) {
        condenser::FCond* w = program.openCondenser();
        if (!w || !ChooseItem(w, "cboSeries", c.series) || !ChooseItem(w, "cboModel", "-- ALL --") ||
            (*c.refrigerant && !ChooseItem(w, "cboRef", c.refrigerant)) || !TypeBoxes(w, c.boxes))
            return tag + "the choices or boxes were refused: " + BoxTexts(program.sink);
        finish(w);
    } else if (c.app == App::Desuperheater) {
        desuperheater::FDesup* w = desuptest::OpenDesup(program);
        if (!w || !ChooseItem(w, "cboSeries", c.series) || !ChooseItem(w, "cboModel", "-- ALL --") ||
            (*c.refrigerant && !ChooseItem(w, "cboRef", c.refrigerant)) || !TypeBoxes(w, c.boxes))
            return tag + "the choices or boxes were refused: " + BoxTexts(program.sink);
        finish(w);
    } else {
        evaporator::FEvap* w = evaptest::Open(program);
        if (!w || (c.app == App::HeatPump && !ChooseItem(w, "cboApp", "Condenser (Heat Pump)")) ||
            !ChooseItem(w, "cboSeries", c.series) || (*c.circuits && !ChooseItem(w, "cboNC", c.circuits)) ||
            (*c.refrigerant && !ChooseItem(w, "cboRef", c.refrigerant)) || !TypeBoxes(w, c.boxes))
            return tag + "the choices or boxes were refused: " + BoxTexts(program.sink);
        finish(w);
    }
    if (!problem.isEmpty()) return tag + problem + "\n" + BoxTexts(program.sink) + "\n" + Records(records);
    const QString name =
        QString("sample_%1_%2_%3")
            .arg(version ? "asme" : "ce", QString(AppName(c.app)).replace(' ', '_'), c.series);
    const QString sheet = PrintToPdf(program, window, name);
    window->parentWidget()->close();
    if (sheet.isEmpty()) return tag + "no PDF written: " + BoxTexts(program.sink);
    if (!sheet.contains(QString::fromStdString(selected.sSeries)))
        return tag + "the sheet does not name the series";
    return {};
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
    QStringList problems;
    for (const SeriesCase& c : Cases()) {
        condtest::Program program(c.app == App::Desuperheater);
        if (!program.ready()) QSKIP("the build's program data and product databases are not laid out");
        UseProductsVersion(program, version);
        const QString problem = RateAndPrint(program, c, version);
        if (!problem.isEmpty()) problems << problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n\n")));
}

// Each window opened on its default file and calculated as it stands (the desuperheater window in
// the R&D mode that offers it): a model listed, the selected one not blocked.
void SampleCatalogueFlowTest::defaultFilesRate() {
    QFETCH(int, version);
    const QString products = version ? "asme" : "ce";
    QStringList problems;
    for (App app : {App::Condenser, App::Evaporator, App::Desuperheater}) {
        condtest::Program program(app == App::Desuperheater);
        if (!program.ready()) QSKIP("the build's program data and product databases are not laid out");
        UseProductsVersion(program, version);
        QWidget* window = nullptr;
        QString problem;
        std::vector<frame::tResultRecord> records;
        auto calculate = [&](auto* w) {
            window = w;
            w->template findChild<QPushButton*>("cmdCalculate")->click();
            records = w->Results();
            problem = ListProblem(w);
        };
        if (app == App::Condenser)
            calculate(program.openCondenser());
        else if (app == App::Evaporator)
            calculate(evaptest::Open(program));
        else
            calculate(desuptest::OpenDesup(program));
        frametest::SaveScreenshot(window->parentWidget(),
                                  QString("sample_default_%1_%2").arg(AppName(app), products));
        if (!problem.isEmpty())
            problems << QString("%1 %2: %3\n%4\n%5")
                            .arg(products, AppName(app), problem, BoxTexts(program.sink), Records(records));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n\n")));
}

// The window loads its series, circuits and models without a word to the user.
void SampleCatalogueFlowTest::newEvaporatorWindowSaysNothing() {
    QFETCH(int, version);
    condtest::Program program;
    if (!program.ready()) QSKIP("the build's program data and product databases are not laid out");
    UseProductsVersion(program, version);
    program.sink.log.clear();
    evaporator::FEvap* w = evaptest::Open(program);
    QVERIFY(w);
    QVERIFY2(program.sink.boxes().empty(), qPrintable(BoxTexts(program.sink)));
    QVERIFY(w->findChild<QComboBox*>("cboModel")->count() > 1);
}

QTEST_MAIN(SampleCatalogueFlowTest)
#include "sample_catalogue_flow_test.moc"
