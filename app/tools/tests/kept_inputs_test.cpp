// The property windows keep one value per input box: a value typed, re-shown in another unit
// system and left untouched is judged and calculated as typed, never as the digits a box shows of
// it; a state the fluid library holds no properties of is refused by the window, with the limit
// the rating windows name, before any property call.  Every case is typed in SI and then reached
// five ways (Calculate at once, Calculate twice, SI -> US -> SI, SI -> metric-technical -> SI,
// shown in US), every box left before Calculate: one verdict every way.
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <limits>

#include "frame/program_state.h"
#include "property_support.h"
#include "tools/f_brine_pp.h"
#include "tools/f_cond_rpp.h"
#include "tools/f_evap_rpp.h"

using frame::g;
using namespace proptest;

namespace {

constexpr int kSI = 0;
constexpr int kMT = 1;
constexpr int kUS = 2;

enum class Way { Typed, Again, UsAndBack, MetricTechnicalAndBack, ShownInUs };
// Each way with the name a failure gives it.
const struct {
    Way way;
    const char* name;
} kWays[] = {{Way::Typed, "typed"},
             {Way::Again, "calculated twice"},
             {Way::UsAndBack, "SI -> US -> SI"},
             {Way::MetricTechnicalAndBack, "SI -> metric-technical -> SI"},
             {Way::ShownInUs, "shown in US"}};

void ShowIn(tools::PropertyWindow* w, int from, int to) {
    g.giUnitSystem = static_cast<int16_t>(to);
    w->UpdateUnits(static_cast<qint16>(from), static_cast<qint16>(to));
}

struct Verdict {
    bool calculated = false;
    QString message;
};

// The window reached the way given, its input boxes left untouched, then Calculate.
Verdict Reach(ToolProgram& program, tools::PropertyWindow* w, Way way) {
    if (way == Way::Again) w->cmdCalculate_Click();
    if (way == Way::UsAndBack || way == Way::ShownInUs) ShowIn(w, kSI, kUS);
    if (way == Way::UsAndBack) ShowIn(w, kUS, kSI);
    if (way == Way::MetricTechnicalAndBack) {
        ShowIn(w, kSI, kMT);
        ShowIn(w, kMT, kSI);
    }
    for (QLineEdit* box : w->findChildren<QLineEdit*>(QRegularExpression("^txtIN\\d$")))
        if (!box->isReadOnly() && !w->LeaveBox(box)) return {false, "box left refused: " + box->objectName()};
    const size_t shown = program.sink.boxes().size();
    w->cmdCalculate_Click();
    Verdict v;
    v.calculated = w->Calculated();
    if (program.sink.boxes().size() > shown) v.message = frametest::LastBox(program.sink);
    return v;
}

// The numbers a text writes ("-14.580", "0.3").
QStringList Numbers(const QString& text) {
    QStringList found;
    auto it = QRegularExpression("-?\\d+(\\.\\d+)?").globalMatch(text);
    while (it.hasNext()) found << it.next().captured(0);
    return found;
}

// A text that says a value is above, below, higher or lower than another shows them apart.
bool ComparesApart(const QString& text) {
    if (!QRegularExpression("above|below|higher|lower").match(text).hasMatch()) return true;
    const QStringList numbers = Numbers(text);
    for (qsizetype i = 0; i < numbers.size(); ++i)
        for (qsizetype j = i + 1; j < numbers.size(); ++j)
            if (numbers[i] == numbers[j]) return false;
    return true;
}

// The last number a text writes.
double LastNumber(const QString& text) {
    const QStringList numbers = Numbers(text);
    return numbers.isEmpty() ? std::nan("") : numbers.back().toDouble();
}

// R134a's vapour table ends at the isobar of 3,856,312.56 Pa, which its saturation table crosses
// between 98.5 C (3,853,846.48 Pa) and 99 C (3,892,903.83 Pa): 98.5 + 0.5 x 2,466.08 / 39,057.35.
constexpr double kR134aHottestDew = 98.5 + 0.5 * 2466.08 / 39057.35;
// The last row of R134a's saturation table.
constexpr double kR134aSaturationEnd = 100;
// The freezing point of ethylene glycol 30 % in the brine table (column T_freeze).
constexpr double kMEG30Freezing = -14.5757779;
// The liquid temperature 0.3 C with the dew -4.7 C lies exactly the 5 K approach above it.
constexpr double kApproachBound = -4.7 + 5;

}  // namespace

class KeptInputsTest : public QObject {
    Q_OBJECT
  private slots:
    void oneVerdictEveryWay_data();
    void oneVerdictEveryWay();
};

void KeptInputsTest::oneVerdictEveryWay_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<QStringList>("typed");  // txtIN0, txtIN1, ...
    QTest::addColumn<bool>("calculates");
    QTest::addColumn<QString>("says");   // what the SI refusal says
    QTest::addColumn<double>("limit");   // the last number it writes (NaN: none checked)
    QTest::addColumn<double>("within");  // how close to the limit
    const double none = std::numeric_limits<double>::quiet_NaN();
    const QString cond = "mnuApplicationCondPP", evap = "mnuApplicationEvapPP",
                  brine = "mnuApplicationBrinePP";
    QTest::newRow("condensing R134a dew 98 C")
        << cond << "R134a" << QString() << QStringList{"98.2", "98", "5"} << true << QString() << none << 0.0;
    QTest::newRow("condensing R134a dew 99 C")
        << cond << "R134a" << QString() << QStringList{"100", "99", "5"} << false
        << "The dew temperature 99.00 °C is above the highest dew temperature at which the fluid library "
           "holds "
           "the saturated liquid and vapour of the refrigerant and its vapour at the dew pressure,"
        << kR134aHottestDew << 0.02;
    QTest::newRow("condensing vapour 39.996 C below dew 40 C")
        << cond << "R134a" << QString() << QStringList{"39.996", "40", "5"} << false
        << "The vapor inlet temperature must be higher than the condensing dew temperature!" << none << 0.0;
    QTest::newRow("evaporating Tc 8.001 C, 3 K, dew 0 C")
        << evap << "R134a" << QString() << QStringList{"8.001", "3", "0", "5", "0"} << true << QString()
        << none << 0.0;
    QTest::newRow("evaporating liquid on the approach")
        << evap << "R134a" << QString() << QStringList{"0.3", "0", "-4.7", "5", "0"} << false
        << "The temperature of subcooled liquid must be higher than 0.3 °C; increase the cond. temperature "
           "or "
           "decrease the subcooling level!"
        << kApproachBound << 1e-9;
    QTest::newRow("evaporating liquid beyond the saturation table")
        << evap << "R134a" << QString() << QStringList{"100.01", "0", "0", "5", "0"} << false
        << "The liquid temperature 100.01 °C is above the highest temperature at which the fluid library "
           "holds "
           "the saturated liquid and vapour of the refrigerant,"
        << kR134aSaturationEnd << 0.005;
    QTest::newRow("evaporating liquid at the saturation table's end")
        << evap << "R134a" << QString() << QStringList{"100", "0", "0", "5", "0"} << true << QString() << none
        << 0.0;
    QTest::newRow("evaporating superheat -0.004 K")
        << evap << "R134a" << QString() << QStringList{"40", "5", "0", "-0.004", "0"} << false
        << "The superheating level must be higher than 0!" << none << 0.0;
    QTest::newRow("brine MEG 30 % at its freezing point")
        << brine << "Ethylene glycol"
        << "30" << QStringList{"", "", "-14.58"} << false
        << "The mean temperature -14.580 °C is below the secondary fluid's freezing point" << kMEG30Freezing
        << 0.0005;
    QTest::newRow("brine MEG 30 % below its freezing point")
        << brine << "Ethylene glycol"
        << "30" << QStringList{"", "", "-20"} << false
        << "The mean temperature -20.00 °C is below the secondary fluid's freezing point" << kMEG30Freezing
        << 0.005;
    QTest::newRow("brine MEG 30 % inlet and outlet about the freezing point")
        << brine << "Ethylene glycol"
        << "30" << QStringList{"-14", "-15.2", ""} << false
        << "The mean temperature -14.60 °C is below the secondary fluid's freezing point" << kMEG30Freezing
        << 0.005;
    QTest::newRow("brine MEG 30 % above its freezing point")
        << brine << "Ethylene glycol"
        << "30" << QStringList{"", "", "-14.57"} << true << QString() << none << 0.0;
}

void KeptInputsTest::oneVerdictEveryWay() {
    QFETCH(QString, window);
    QFETCH(QString, fluid);
    QFETCH(QString, concentration);
    QFETCH(QStringList, typed);
    QFETCH(bool, calculates);
    QFETCH(QString, says);
    QFETCH(double, limit);
    QFETCH(double, within);
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    QString typedMessage;
    for (const auto& [way, wayName] : kWays) {
        g.giUnitSystem = kSI;
        auto* w = program.open<tools::PropertyWindow>(window.toLatin1());
        QVERIFY(w);
        const bool brineWindow = window == "mnuApplicationBrinePP";
        QVERIFY(Choose(w, brineWindow ? "cboBrine" : "cboRef", fluid));
        if (!concentration.isEmpty()) QVERIFY(Type(w, "txtConc", concentration));
        for (qsizetype i = 0; i < typed.size(); ++i)
            if (!typed[i].isEmpty()) QVERIFY(Type(w, QString("txtIN%1").arg(i).toLatin1(), typed[i]));
        const Verdict v = Reach(program, w, way);
        const QString where = QString("%1: %2").arg(wayName, v.message);
        QVERIFY2(v.calculated == calculates, qPrintable(where));
        QVERIFY2(!v.message.contains("Error") && !v.message.contains("invalid property"), qPrintable(where));
        QVERIFY2(ComparesApart(v.message), qPrintable(where));
        if (calculates) {
            QVERIFY2(v.message.isEmpty(), qPrintable(where));
        } else if (way == Way::ShownInUs) {
            QVERIFY2(!v.message.isEmpty(), qPrintable(where));
        } else {
            QVERIFY2(v.message.startsWith(says), qPrintable(where));
            if (!std::isnan(limit))
                QVERIFY2(std::fabs(LastNumber(v.message) - limit) <= within,
                         qPrintable(where + QString(" (limit %1)").arg(limit)));
            if (way == Way::Typed) typedMessage = v.message;
            QVERIFY2(v.message == typedMessage, qPrintable(where));
        }
        w->close();
    }
}

QTEST_MAIN(KeptInputsTest)
#include "kept_inputs_test.moc"
