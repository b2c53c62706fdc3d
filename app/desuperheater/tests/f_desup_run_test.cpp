// A user's calculation in the desuperheater window, offscreen, on the build's product database and
// calculation module: the heat balance against the fluid tables, the result list in two unit
// systems, the Warnings and Print buttons and the internal-results export.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>
#include <fstream>

#include "calc/status.h"
#include "desup_window_support.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/unit_conversion.h"
#include "rating/print_hand_off.h"

using namespace windowtest;
using namespace desuptest;
using desuperheater::FDesup;

namespace {

double Number(const QString& text) {
    double v = 0;
    frame::ParseLocalNumber(text.toStdString(), v);
    return v;
}

double BoxNumber(FDesup* w, const char* box) {
    return Number(w->findChild<QLineEdit*>(box)->text());
}

// The R407C isobar of the superheated-vapour table nearest to 20 bar, Pa.
double Isobar() {
    return FluidTable("refrigerants/R407C.vap.csv").nearest("p", 2.0e6);
}

// The user's run: VKA, every model, water 40 -> 45 C at 14 m3/h, R407C on the table isobar near
// 20 bar entering at 85 C, 2.5 kg/s; capacity and vapour outlet left to the balance.  No window
// where the program's data is not ready or a box does not take its text.
FDesup* UserRun(Program& program) {
    if (!program.ready()) return nullptr;
    FDesup* w = desuptest::OpenDesup(program);
    if (!w) return nullptr;
    const QString bar = QString::number(Isobar() / 1e5, 'f', 5);
    if (!Choose(w, "cboSeries", "VKA") || !Choose(w, "cboModel", "-- ALL --")) return nullptr;
    if (!Empty(w, "txtBrine0") || !Type(w, "txtBrine2", "14") || !Type(w, "txtBrine3", "40") ||
        !Type(w, "txtBrine4", "45") || !Type(w, "txtRef0", bar) || !Type(w, "txtRef2", "85") ||
        !Empty(w, "txtRef3") || !Type(w, "txtRef4", "2.5"))
        return nullptr;
    Click(w, "cmdCalculate");
    return w;
}

class DesupRunTest : public QObject {
    Q_OBJECT

  private slots:
    void theBalanceFollowsTheFluidTables() {
        Program program(true);
        FDesup* w = UserRun(program);
        QVERIFY(w);
        // Water at the mean temperature 42.5 C of the tables: capacity = V rho cp dT.
        const FluidTable water("brines/Water.csv");
        const double rho = water.at("T", 42.5, "rho"), cp = water.at("T", 42.5, "cp");
        const double q = 14.0 / 3600 * rho * cp * 5;
        QCOMPARE(w->LastBalance().capacity, int16_t(1));
        QCOMPARE(w->LastBalance().refBox, int16_t(3));
        QVERIFY2(std::fabs(BoxNumber(w, "txtBrine0") * 1000 - q) < q * 0.001,
                 qPrintable(w->findChild<QLineEdit*>("txtBrine0")->text()));
        // Vapour outlet: h(p, 85) - Q / m on the isobar of the vapour table.
        const FluidTable vap("refrigerants/R407C.vap.csv");
        const double p = Isobar();
        const double hOut = vap.at("T", 85, "h", "p", p) - q / 2.5;
        const double tOut = vap.at("h", hOut, "T", "p", p);
        QVERIFY2(std::fabs(BoxNumber(w, "txtRef3") - tOut) < 0.2,
                 qPrintable(QString("%1 against %2").arg(BoxNumber(w, "txtRef3")).arg(tOut)));
        // The dew temperature at the inlet pressure: the saturation table's dew line.
        const double dew = FluidTable("refrigerants/R407C.sat.csv").at("p_dew", p, "T");
        QVERIFY2(std::fabs(BoxNumber(w, "txtRef1") - dew) < 0.05,
                 qPrintable(QString("%1 against %2").arg(BoxNumber(w, "txtRef1")).arg(dew)));
        // Every model of the series rated and listed (R&D mode).
        QCOMPARE(w->Results().size(), size_t(7));
        QVERIFY(w->ResultsShown());
        // A changed input takes the balanced values back.
        QVERIFY(Type(w, "txtBrine4", "46"));
        QVERIFY(w->findChild<QLineEdit*>("txtBrine0")->text().isEmpty());
        QVERIFY(w->findChild<QLineEdit*>("txtRef3")->text().isEmpty());
        QVERIFY(!w->ResultsShown());
    }

    void cellsInTwoUnitSystems() {
        Program program(true);
        FDesup* w = UserRun(program);
        QVERIFY(w);
        auto* list = w->findChild<frame::ResultList*>("resultList");
        QCOMPARE(list->rowCount(), 7);
        struct Column {
            int index;
            size_t slot;
            double siFactor, usFactor;  // the shown value = slot / factor
        };
        const Column columns[] = {
            {3, 40, 1000, 6894.757},  // wDP: kPa, psi
            {4, 28, 1, 0.3048},       // wVel: m/s, ft/s
            {5, 57, 1000, 6894.757},  // rDP
            {10, 7, 1, 0.09290304},   // Sext: m2, ft2
            {24, 60, 1, 5.678263},    // rAlfa: W/(m2 K), Btu/(h ft2 F)
        };
        for (int unit : {0, 2}) {
            if (unit == 2) {
                frame::g.giUnitSystem = 2;
                w->UpdateUnits(0, 2);
            }
            for (int row = 0; row < list->rowCount(); ++row) {
                const frame::tResultRecord& r = w->Results()[static_cast<size_t>(row)];
                QCOMPARE(list->cellText(row, 0), QString::fromStdString(r.sModel));
                if (r.iStatus > 0) {
                    for (int c = 2; c < 25; ++c) QCOMPARE(list->cellText(row, c), QString("-"));
                    QCOMPARE(list->cellText(row, 1), QString("?"));
                    continue;
                }
                QCOMPARE(list->cellText(row, 2), QString::fromStdString(r.sMargin));
                for (const Column& c : columns) {
                    const double expected = r.sngResults[c.slot] / (unit == 0 ? c.siFactor : c.usFactor);
                    const double shown = Number(list->cellText(row, c.index));
                    QVERIFY2(std::fabs(shown - expected) <= std::fabs(expected) * 0.005 + 0.005,
                             qPrintable(QString("row %1 column %2: %3 against %4")
                                            .arg(row)
                                            .arg(c.index)
                                            .arg(list->cellText(row, c.index))
                                            .arg(expected)));
                }
                QCOMPARE(list->cellText(row, 11), QString::number(r.sngResults[153]));  // wNP, a count
            }
        }
        frame::g.giUnitSystem = 0;
        w->UpdateUnits(2, 0);
        // The results PNG for review.
        QDir().mkpath(SCREENSHOT_DIR);
        w->window()->grab().save(SCREENSHOT_DIR "desup_results.png");
    }

    void customersSeeTheBandWithoutRnDColumns() {
        Program program(false);
        FDesup* w = UserRun(program);
        QVERIFY(w);
        auto* list = w->findChild<frame::ResultList*>("resultList");
        // Blocked models are dropped, the rest by calculated capacity.
        for (const frame::tResultRecord& r : w->Results()) {
            QVERIFY(r.iStatus <= 0);
            QVERIFY(r.sngResults[68] >= -50 && r.sngResults[68] <= 75);
        }
        for (size_t i = 1; i < w->Results().size(); ++i)
            QVERIFY(w->Results()[i - 1].sngResults[67] <= w->Results()[i].sngResults[67]);
        for (int c : {8, 9, 14, 15, 18, 19, 20, 21, 22, 23, 24}) {
            QCOMPARE(list->headerList()->topLevelItem(0)->text(c), QString(" "));
            for (int row = 0; row < list->rowCount(); ++row)
                QVERIFY(list->cellText(row, c).trimmed().isEmpty());
        }
    }

    void warningsAndPrint() {
        Program program(true);
        FDesup* w = UserRun(program);
        QVERIFY(w);
        auto* list = w->findChild<frame::ResultList*>("resultList");
        int clean = -1, blocked = -1;
        for (int row = 0; row < list->rowCount(); ++row) {
            const int16_t status = w->Results()[static_cast<size_t>(row)].iStatus;
            if (status <= 0 && clean < 0) clean = row;
            if (status == 1 && blocked < 0) blocked = row;
        }
        QVERIFY(clean >= 0 && blocked >= 0);
        // A blocked model: its warnings shown, printing refused, no dialog.
        const int calls = rating::PrintDialogCallCount();
        list->selectRow(blocked);
        Click(w, "cmdMsg");
        QVERIFY(LastBox(program.sink).contains("[W5"));
        Click(w, "cmdPrint");
        QCOMPARE(LastBox(program.sink),
                 QString("This result can't be printed: click on the Warning button to see why!"));
        QCOMPARE(rating::PrintDialogCallCount(), calls);
        // A rated model: the snapshot with the window's choices and the desuperheater's code.
        list->selectRow(clean);
        Click(w, "cmdPrint");
        QCOMPARE(rating::PrintDialogCallCount(), calls + 1);
        const frame::tResultRecord& p = frame::g.gtPrintResult;
        QCOMPARE(p.sModel, w->Results()[static_cast<size_t>(clean)].sModel);
        QCOMPARE(p.sRefrigerant, std::string("R407C"));
        QCOMPARE(p.sBrine, std::string("Water"));
        QCOMPARE(p.sTubeMaterial, std::string("CU"));
        QCOMPARE(p.iApplicationCode, int16_t(4));
        QVERIFY(!frame::g.gboCombinedEvapHP);
        QCOMPARE(p.sngResults, w->Results()[static_cast<size_t>(clean)].sngResults);
        // Nothing listed: printing asks for a calculation first.
        QVERIFY(Type(w, "txtBrine3", "39"));
        Click(w, "cmdPrint");
        QCOMPARE(LastBox(program.sink), QString("You must do a calculation before printing!"));
        QCOMPARE(rating::PrintDialogCallCount(), calls + 1);
    }

    void internalResults() {
        Program program(true);
        FDesup* w = UserRun(program);
        QVERIFY(w);
        const QTemporaryDir folder;
        QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
        const QString path = folder.filePath("desup_window_internal.csv");
        QVERIFY(w->SaveInternalResults(path.toStdString()));
        std::ifstream in(path.toStdString());
        int lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        QCOMPARE(lines, 3 + 7);
        // Without the head file: the error box, the old file kept.
        QFile::rename(QString::fromStdString(frame::g.gsAppPath + "data/d_head.dat"),
                      QString::fromStdString(frame::g.gsAppPath + "data/d_head.off"));
        QVERIFY(!w->SaveInternalResults(path.toStdString()));
        QVERIFY(LastBox(program.sink).startsWith("Error 53"));
        std::ifstream again(path.toStdString());
        lines = 0;
        for (std::string line; std::getline(again, line);) ++lines;
        QCOMPARE(lines, 3 + 7);
    }
};

}  // namespace

QTEST_MAIN(DesupRunTest)
#include "f_desup_run_test.moc"
