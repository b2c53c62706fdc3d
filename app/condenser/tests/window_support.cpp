/*
 * Starts the main window on a temporary program folder and gives the tests the steps they share.
 * Program prepares the folder, session and settings before it creates the window, and its
 * destructor closes all of it again. The other functions drive an opened window through its named
 * controls or probe its module. Their QtTest check macros return just from the function they stand
 * in, so a failure has to be asked for afterwards.
 */
#include "window_support.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>

#include "calc/fluid_selection.h"
#include "frame/message.h"
#include "frame/module_clients.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "frame/startup.h"

namespace condtest {

Program::Program(bool rnd, int unitSystem) {
    frame::RegisterDevelopmentProgramFolder(PROGRAM_DIR);
    frame::ResetProgramState();
    // A failed folder leaves main_ null and ready_ false, so a test must ask ready() before it
    // uses main() or open().
    if (!folder_.useProgramData()) return;
    // The name is appended without a separator, so both paths must end in one. A failed link
    // throws.
    std::filesystem::create_directory_symlink(std::string(PROGRAM_DIR) + "veltrop",
                                              folder_.path() + "veltrop");
    frame::SetAppPath(folder_.path());
    frame::GetPgmInfo();
    frame::InitSession();
    // Set after InitSession and before the window exists, so the window is built with these
    // values. A negative unitSystem keeps the session's own.
    frame::g.gboRnDVersion = rnd;
    if (unitSystem >= 0) frame::g.giUnitSystem = static_cast<int16_t>(unitSystem);
    condenser::RegisterCondenserWindows();
    main_ = std::make_unique<frame::FContainer>();
    main_->Load();
    main_->resize(1280, 800);
    main_->show();
    ready_ = frame::g.gdbProducts != nullptr;
}

Program::~Program() {
    // The window closes and is destroyed first, while the log and the program state are still
    // there for its closing code.
    if (main_) main_->CloseTheProgram();
    main_.reset();
    frame::ManageLogFile("close");
    frame::ResetProgramState();
}

QList<QWidget*> Program::windowsAfter(const char* item) {
    QAction* action = main_->menuItem(item);
    if (!action) return {};
    action->trigger();
    return main_->childWindows();
}

condenser::FCond* Program::openCondenser() {
    auto* w = open<condenser::FCond>("mnuApplicationCondRating");  // the Condenser item "&Calculate"
    Maximise(w);
    return w;
}

void Maximise(QWidget* w) {
    if (w && w->parentWidget()) w->parentWidget()->showMaximized();
}

int ListedRows(QWidget* w) {
    return w->findChild<QTreeWidget*>("lstResult")->topLevelItemCount();
}

void CheckTabbingThrough(rating::RatingWindow* w, const std::vector<LeftBox>& boxes,
                         const char* computedBox) {
    QLineEdit* computed = Box(w, computedBox);
    QVERIFY(computed);
    // A failed check in here leaves the lambda alone, so currentTestFailed() is tested after each
    // call.
    auto rate = [w, computed] {
        Click(w, "cmdCalculate");
        QVERIFY2(ListedRows(w) > 0 && !computed->text().isEmpty(), "the inputs do not rate");
    };
    rate();
    if (QTest::currentTestFailed()) return;
    const int rows = ListedRows(w);
    const QString result = computed->text();
    for (const LeftBox& b : boxes) {
        QLineEdit* box = Box(w, b.name);
        QVERIFY2(box && box->isVisible() && box->isEnabled(), b.name);
        QVERIFY2(box->text() == b.shown, qPrintable(QString(b.name) + " shows " + box->text()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != box, b.name);
        QVERIFY2(box->text() == b.left, qPrintable(QString(b.name) + " left as " + box->text()));
        QVERIFY2(ListedRows(w) == rows && computed->text() == result && w->Calculated(),
                 qPrintable(QString(b.name) + ": the results went"));
    }
    for (const LeftBox& b : boxes) {
        QLineEdit* box = Box(w, b.name);
        // The changed text stays in its box, so later boxes are rated with the earlier changes in
        // force, and all changed texts must rate together.
        frametest::TypeKeys(box, b.changed);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != box, b.name);
        QVERIFY2(ListedRows(w) == 0 && computed->text().isEmpty() && !w->Calculated(),
                 qPrintable(QString(b.name) + ": the results stayed"));
        rate();
        if (QTest::currentTestFailed()) return;
    }
}

bool ModuleRates(condenser::FCond* w) {
    try {
        int16_t iCase = 4, side = 2;
        float ro = 998, cp = 4180;
        int32_t err = 0;
        std::string msg;
        const frame::FolquinClient folquin(w->CalcModule());
        folquin.BalanceBrineSide(iCase, ro, cp, calc::kUserFluid, 30.0f, 35.0f, 0.001f, 1.0f, side, err, msg);
        std::vector<float> in(111, -1E35f), cv(26, 0), out(202, 0);
        folquin.Rate(frame::FolquinClient::Rating::MakeRatingNEW, in, cv, out, err, msg);
        return true;
    } catch (const std::exception& e) {
        // An error other than NotAvailable still shows that the module has the routine, so the
        // unset inputs above do not make the answer false.
        return basic::errorInfoOf(e).number != basic::err::NotAvailable;
    }
}

}  // namespace condtest
