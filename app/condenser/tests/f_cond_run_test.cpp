// A user's calculation in the condenser window, offscreen, on the build's product database and
// calculation module: the flow the window computes against the heat balance with water from the
// fluid tables, every model of the series rated bit for bit as MakeRatingNEW rates the inputs this
// test builds itself from the model rows, the list outside R&D mode, and the cells in two unit
// systems.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <cstring>
#include <map>

#include "built_module.h"
#include "cond_window_support.h"
#include "database/product_database.h"
#include "fluid_table.h"
#include "frame/form_events.h"
#include "frame/module_clients.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"

using condenser::FCond;
using namespace condtest;
using namespace windowtest;

namespace {

constexpr float kUnset = -1E35f;

frame::RecordSet Sql(const QString& statement) {
    frame::DbError err;
    frame::RecordSet rs = frame::fetchAll(frame::g.gdbProducts->connection(), statement, {}, err);
    if (err.failed()) qWarning() << err.description;
    return rs;
}

// The user's run: VKA, every model, 300 kW, water 30 -> 35 C, the rest as the window starts.
FCond* UserRun(CondenserProgram& program) {
    FCond* w = program.openCondenser();
    if (!w) return nullptr;
    if (!Choose(w, "cboSeries", "VKA") || !Choose(w, "cboModel", "-- ALL --")) return nullptr;
    if (!Type(w, "txtBrine0", "300") || !Type(w, "txtBrine3", "30") || !Type(w, "txtBrine4", "35"))
        return nullptr;
    w->findChild<QPushButton*>("cmdCalculate")->click();
    return w;
}

// sngIN and sngCheckValue of every model of the series, built from the rating's slot tables and
// the model rows, rated by name in the catalogue's order on an object of the test's own.
std::map<std::string, std::vector<float>> RateByHand(float flow) {
    automation::Object o = testprogram::BuiltModule("libfolquin.so", "cSTCondOutside");
    int32_t lngErr = 0;
    std::string sErrMsg;
    int16_t side1 = 1, side2 = 2;
    const frame::FolquinClient folquin(o);
    folquin.SetFluid_CAS(81, kUnset, side1, lngErr, sErrMsg);
    folquin.SetFluid_CAS(1, kUnset, side2, lngErr, sErrMsg);

    std::vector<float> s(111, kUnset);
    s[1] = 1;
    s[8] = 81;
    s[11] = 300000;
    // Typed temperatures are kept as the unit conversion turns them (through kelvin, 32-bit).
    s[12] = frame::UnitCoversion(30, 0, -1, 1);
    s[13] = frame::UnitCoversion(35, 0, -1, 1);
    s[14] = flow;
    s[15] = 0.000043f;
    s[20] = 44.5f;
    s[21] = 85.0f - 44.5f;
    s[22] = 3;
    s[23] = 0;
    s[25] = 1;
    s[26] = 1;
    s[27] = 0;
    s[33] = 1;
    s[34] = 1;
    s[101] = 1;
    s[102] = 1;
    std::map<std::string, std::vector<float>> outputs;
    frame::RecordSet m =
        Sql("SELECT * FROM C_Models WHERE Series = 'VKA' AND CFG = '2P' AND TubeMaterial = 'CU' "
            "ORDER BY \"Index\"");
    frame::DbError err;
    // Field values are 64-bit: sums and differences of fields are formed before the 32-bit slot.
    auto d = [&](const char* field) { return m.number(field, err); };
    auto f = [&](const char* field) { return static_cast<float>(d(field)); };
    const std::pair<int, const char*> fields[] = {
        {28, "FlagDPI"},         {29, "FlagDPE"},        {30, "FlagALFAI"}, {31, "FlagALFAE"},
        {32, "FlagBell"},        {35, "NPRef"},          {36, "NPASSES"},   {37, "NTUBES"},
        {38, "NTALIGNED"},       {39, "LTUBE"},          {40, "DLTUBE"},    {42, "RefNozzleCfg"},
        {44, "BaffleNumber"},    {45, "CONDUCTIVITY"},   {47, "refin"},     {48, "refout"},
        {49, "BRINEIN"},         {50, "BRINEOUT"},       {51, "sRatio"},    {52, "TubePitch"},
        {53, "TubeDisposition"}, {55, "SextM"},          {56, "DEbase"},    {57, "DEtip"},
        {58, "FinHE"},           {59, "FinThE"},         {60, "Theta"},     {61, "FinPitch"},
        {62, "Gamma"},           {63, "ExtSurfaceFlag"}, {70, "SintM"},     {71, "DIbase"},
        {72, "DItip"},           {73, "NSTART"},         {74, "FinHI"},     {75, "Alfa"},
        {76, "IntSurfaceFlag"},  {82, "FFenh"},          {91, "HL1"}};
    for (; !m.eof(); m.moveNext()) {
        const std::string model = m.text("Model", err).toStdString();
        for (const auto& [slot, field] : fields) s[static_cast<size_t>(slot)] = f(field);
        s[41] = static_cast<float>(d("DEXT") - 2 * d("Thickness"));
        s[43] = m.isNull("FAreaBaffleM", err) ? f("FAreaBaffle") : f("FAreaBaffleM");
        s[46] = static_cast<float>(s[42] == 2 ? 2 * d("DistanceROP") : d("DistanceRIP") + d("DistanceROP"));
        s[81] = 11000;
        s[83] = 1.5f;
        s[86] = 0;
        for (size_t k = 92; k <= 97; ++k) s[k] = kUnset;
        const QStringList perLine = m.text("NTLINE", err).split('/');
        for (int k = 0; k < perLine.size(); ++k) s[static_cast<size_t>(92 + k)] = perLine[k].toFloat();
        for (size_t k = 105; k <= 108; ++k) s[k] = kUnset;
        if (!m.isNull("NTTxP", err)) {
            const QStringList perPass = m.text("NTTxP", err).split('/');
            for (int k = 0; k < perPass.size(); ++k) s[static_cast<size_t>(105 + k)] = perPass[k].toFloat();
        }
        // "Customer setting": the capacity factor of the two-pass table for R134a, the pressure-drop
        // factor times the commercial one.
        frame::RecordSet factor = Sql(QString("SELECT Factor FROM C_CorrectiveFactors WHERE PASSES = 'T' AND "
                                              "SERIES = 'VKA' AND MODEL = '%1' AND REFCODE = '81'")
                                          .arg(QString::fromStdString(model)));
        s[84] = static_cast<float>(factor.number("Factor", err));
        s[85] = f("CorrDP") * f("CommCorrDP");  // the two factors are 32-bit arguments

        std::vector<float> c(26, 0.0f);
        for (size_t k = 0; k < frame::g.gsngCondCheckValues.size(); ++k)
            c[k] = frame::g.gsngCondCheckValues[k];
        frame::RecordSet limits = Sql("SELECT * FROM C_PMAX WHERE SERIES = 'VKA'");
        c[8] = static_cast<float>(limits.number("DESIGNTEMP_SHELL", err));
        c[9] = static_cast<float>((1 + limits.number("DESIGNPRESSURE", err) * c[15]) * 100000);
        c[10] = c[8];
        c[19] = static_cast<float>(limits.number("DESIGNTEMP_TUBES", err));
        frame::RecordSet range =
            Sql(QString("SELECT * FROM C_VELOCITY_RANGE WHERE CFG = '2P' AND TubeMaterial = 'CU' "
                        "AND ID_TUBE = %1")
                    .arg(m.number("ID_TUBE", err)));
        c[1] = static_cast<float>(range.number("Vmin1", err));
        c[2] = static_cast<float>(range.number("Vmin2", err));
        c[3] = static_cast<float>(range.number("Vmax1", err));
        c[4] = static_cast<float>(range.number("Vmax2", err));
        c[18] = f("WMAX") / 3600.0f;
        std::vector<float> out(202, 0.0f);
        folquin.Rate(frame::FolquinClient::Rating::MakeRatingNEW, s, c, out, lngErr, sErrMsg);
        outputs[model] = out;
        if (s[27] == 0) s[27] = 1;
    }
    if (err.failed()) qWarning() << err.description;
    return outputs;
}

std::vector<std::string> Models(const std::vector<frame::tResultRecord>& records) {
    std::vector<std::string> models;
    for (const auto& r : records) models.push_back(r.sModel);
    return models;
}

// The list rule applied by hand: blocked records and margins outside -1 to 75 per cent go, the
// rest in ascending capacity, then a list of more than six is cut to the six from the last record
// below the required capacity.
std::vector<std::string> ListedOutsideRnd(std::vector<frame::tResultRecord> records) {
    std::vector<frame::tResultRecord> kept;
    for (const auto& r : records)
        if (r.iStatus < 1 && r.sngResults[68] >= -1 && r.sngResults[68] <= 75) kept.push_back(r);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.sngResults[67] < b.sngResults[67]; });
    size_t first = 0;
    while (kept.size() > 6 && first + 1 < kept.size() && kept[first + 1].sngResults[68] < 0) ++first;
    std::vector<std::string> models;
    for (size_t i = first; i < kept.size() && i < first + 6; ++i) models.push_back(kept[i].sModel);
    return models;
}

QString Cell(float value, int16_t quantity, int16_t unit) {
    if (value <= -5E34f) return "-";
    const std::string pattern = frame::g.gtUnitStrings.at(unit, quantity).sFormat;
    return QString::fromStdString(
        frame::FormatNumber(frame::UnitCoversion(value, -1, unit, quantity), pattern));
}

}  // namespace

class FCondRunTest : public QObject {
    Q_OBJECT
  private slots:
    void userRunRatesEveryModelAsTheModuleDoes();
    void rowsWarningsAndAnEmptyList();
    void terminalDifferenceShownInItsUnit();
};

// A condenser whose secondary fluid leaves above the bubble temperature (dew 40, bubble 38 C,
// water 30 -> 38.5 C, parallel flow): the module's CalculateDT, called by name, blocks with W5005
// for the outlet end's difference of 38 - 38.5 = -0.5 K, and the window's warning reader shows it
// as a temperature difference in every unit system: -0.5 K, and -0.9 °F (x 1.8).
void FCondRunTest::terminalDifferenceShownInItsUnit() {
    CondenserProgram program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    automation::Object o = testprogram::BuiltModule("libfolquin.so", "cSTCondOutside");
    bool counterCurrent = false;
    double dew = 40, outlet = 38.5, bubble = 38, inlet = 30, DT1 = 0, DT2 = 0;
    int32_t lngErr = 0;
    std::string sErrMsg;
    o.call("CalculateDT", counterCurrent, dew, outlet, bubble, inlet, DT1, DT2, lngErr, sErrMsg);
    QCOMPARE(lngErr, int32_t(500000));
    QVERIFY2(sErrMsg.starts_with("W5005_-0.50_"), sErrMsg.c_str());
    const struct {
        int system;
        const char* shown;
    } cases[] = {{frametest::kSI, "end -0.5 K is"},
                 {frametest::kMetricTechnical, "end -0.5 K is"},
                 {frametest::kUS, "end -0.9 °F is"}};
    for (const auto& c : cases) {
        frametest::ChooseUnits(program, c.system);
        std::string list = sErrMsg;
        std::vector<std::string> texts;
        frame::GetMessage(list, texts);
        QCOMPARE(texts.size(), size_t(1));
        const QString text = QString::fromStdString(texts.front());
        QVERIFY2(text.startsWith("[W5005]Temperature difference at the outlet end"), qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8(c.shown)), qPrintable(text));
    }
    QCOMPARE(program.sink.boxes().size(), size_t(0));
}

void FCondRunTest::rowsWarningsAndAnEmptyList() {
    {
        CondenserProgram program(true);
        if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
        FCond* w = UserRun(program);
        QVERIFY(w);
        if (!ModuleRates(w))
            QFAIL("the module's heat balance or MakeRatingNEW is not available in this build yet");
        QTreeWidget* list = w->findChild<QTreeWidget*>("lstResult");
        // A row with a customer warning: its sign, and every warning under the model's name (R&D).
        int warned = -1;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            if (list->topLevelItem(row)->text(1) == "!!") warned = row;
        QVERIFY(warned >= 0);
        list->setCurrentItem(list->topLevelItem(warned));
        const frame::tResultRecord& r = w->Results()[static_cast<size_t>(warned)];
        QCOMPARE(w->SelectedResult(), warned);
        QCOMPARE(w->findChild<QLabel*>("LabCounter")->text(), QString::fromStdString(r.sModel));
        QVERIFY(w->findChild<QPushButton*>("cmdMsg")->isEnabled());
        const size_t before = program.sink.boxes().size();
        w->findChild<QPushButton*>("cmdMsg")->click();
        QCOMPARE(program.sink.boxes().size(), before + 1);
        QCOMPARE(program.sink.boxes().back().title,
                 QString::fromStdString("Warnings about model " + r.sModel));
        QVERIFY(program.sink.boxes().back().text.contains(QString::fromStdString(r.sWarnings.front())));
        // The selection stays through a change of units.
        frame::g.giUnitSystem = 1;
        w->UpdateUnits(0, 1);
        QCOMPARE(w->SelectedResult(), warned);
        QCOMPARE(list->currentItem(), list->topLevelItem(warned));
    }
    {
        // The capacity computed from a given flow: V rho cp dT with water at 32.5 C.
        CondenserProgram program(false);
        FCond* w = program.openCondenser();
        QVERIFY(Choose(w, "cboSeries", "VKA"));
        w->BrineOption(0)->click();
        QVERIFY(!Box(w, "txtBrine0")->isEnabled());
        QVERIFY(Type(w, "txtBrine2", "50"));  // m3/h
        QVERIFY(Type(w, "txtBrine3", "30"));
        QVERIFY(Type(w, "txtBrine4", "35"));
        w->findChild<QPushButton*>("cmdCalculate")->click();
        const auto [rho, cp] = frametest::Water(32.5);
        const double capacity = 50.0 / 3600 * rho * cp * 5;
        QVERIFY2(std::abs(w->Values().msngCapacity - capacity) / capacity < 0.001,
                 qPrintable(QString("%1 against %2").arg(w->Values().msngCapacity).arg(capacity)));
        QCOMPARE(Box(w, "txtBrine0")->text(),
                 QString::fromStdString(frame::FormatNumber(w->Values().msngCapacity / 1000, "")));
        QVERIFY(w->Calculated());
    }
    {
        // Far above the series' range: every margin negative, nothing listed; the list stays shown
        // and empty through a change of units.
        CondenserProgram program(false);
        FCond* w = program.openCondenser();
        QVERIFY(Choose(w, "cboSeries", "VKA"));
        QVERIFY(Type(w, "txtBrine0", "3000"));
        w->findChild<QPushButton*>("cmdCalculate")->click();
        QCOMPARE(program.sink.boxes().back().text,
                 QString("No model has been calculated: check your input data"));
        QTreeWidget* list = w->findChild<QTreeWidget*>("lstResult");
        QCOMPARE(list->topLevelItemCount(), 0);
        const size_t shown = program.sink.boxes().size();
        frame::g.giUnitSystem = 2;
        w->UpdateUnits(0, 2);
        QCOMPARE(program.sink.boxes().size(), shown);
        QVERIFY(!list->isHidden());
        QCOMPARE(list->topLevelItemCount(), 0);
    }
}

void FCondRunTest::userRunRatesEveryModelAsTheModuleDoes() {
    std::vector<frame::tResultRecord> rndRecords;
    std::map<std::string, std::vector<float>> byHand;
    {
        CondenserProgram program(true);
        if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
        FCond* w = program.openCondenser();
        if (!ModuleRates(w))
            QFAIL("the module's heat balance or MakeRatingNEW is not available in this build yet");
        w->findChild<QPushButton*>("cmdClose")->click();
        w = UserRun(program);
        QVERIFY(w);
        for (const auto& b : program.sink.boxes()) qInfo() << b.text;
        // The flow the window keeps: Q / (rho cp dT), water at the mean 32.5 C.
        const auto [rho, cp] = frametest::Water(32.5);
        const double flow = 300000.0 / (rho * cp * 5.0);
        QVERIFY2(std::abs(w->Values().msngBrineFlow - flow) / flow < 0.001,
                 qPrintable(QString("%1 against %2").arg(w->Values().msngBrineFlow).arg(flow)));
        // In R&D mode every model of the series has its row.
        rndRecords = w->Results();
        QCOMPARE(rndRecords.size(), size_t(7));
        QCOMPARE(w->findChild<QTreeWidget*>("lstResult")->topLevelItemCount(), 7);
        byHand = RateByHand(w->Values().msngBrineFlow);
        for (const auto& r : rndRecords) {
            QVERIFY2(byHand.count(r.sModel), r.sModel.c_str());
            const std::vector<float>& expected = byHand[r.sModel];
            QCOMPARE(r.sngResults.size(), expected.size());
            QVERIFY2(std::memcmp(r.sngResults.data(), expected.data(), expected.size() * sizeof(float)) == 0,
                     r.sModel.c_str());
        }
        frametest::SaveScreenshot(w->parentWidget(), "condenser_window_rnd_results");
    }
    {
        CondenserProgram program(false);
        FCond* w = UserRun(program);
        QVERIFY(w);
        QCOMPARE(Models(w->Results()), ListedOutsideRnd(rndRecords));
        QTreeWidget* list = w->findChild<QTreeWidget*>("lstResult");
        QCOMPARE(list->topLevelItemCount(), static_cast<int>(w->Results().size()));
        // The overall length by hand: the model's tube length and 250 mm, in mm and in inches.
        const std::map<std::string, std::pair<QString, QString>> overallLength = {
            {"VKA323-2", {"2750", "108.3"}}, {"VKA356-2", {"2750", "108.3"}}, {"VKA417-3", {"3250", "128.0"}},
            {"VKA458-3", {"3250", "128.0"}}, {"VKA508-3", {"3250", "128.0"}}, {"VKA559-4", {"4250", "167.3"}},
            {"VKA610-4", {"4250", "167.3"}}};
        // The cells: the record's slots converted, in SI and in US units.
        for (int16_t unit : {int16_t(0), int16_t(2)}) {
            if (unit != 0) {
                frame::g.giUnitSystem = unit;
                w->UpdateUnits(0, unit);
            }
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                const frame::tResultRecord& r = w->Results()[static_cast<size_t>(row)];
                QTreeWidgetItem* item = list->topLevelItem(row);
                QCOMPARE(item->text(0), QString::fromStdString(r.sModel));
                QCOMPARE(item->text(2), QString::fromStdString(r.sMargin));
                QCOMPARE(item->text(3), Cell(r.sngResults[106], 30, unit));
                QCOMPARE(item->text(5), Cell(r.sngResults[110], 1, unit));
                QCOMPARE(item->text(9), QString::fromStdString(frame::FormatNumber(r.sngResults[153], "0")));
                QCOMPARE(item->text(6), QString(""));  // an R&D column
                const auto& length = overallLength.at(r.sModel);
                QCOMPARE(item->text(11), unit == 0 ? length.first : length.second);
            }
            QCOMPARE(list->currentItem(), list->topLevelItem(w->SelectedResult()));
        }
        frametest::SaveScreenshot(w->parentWidget(), "condenser_window_results");
        // A record without usable results shows "-" in every column, the R&D ones included.
        auto& records = const_cast<std::vector<frame::tResultRecord>&>(w->Results());
        records.front().iStatus = 2;
        w->ShowResult();
        QCOMPARE(list->topLevelItem(0)->text(1), QString("?"));
        for (int column = 2; column < 22; ++column)
            QCOMPARE(list->topLevelItem(0)->text(column), QString("-"));
    }
}

QTEST_MAIN(FCondRunTest)
#include "f_cond_run_test.moc"
