/*
 * Starts the main window on a temporary folder filled from the build's data, and resets the global
 * program state before and after. The folder is filled and set as the program's path before the
 * session starts and the window loads. Without build data no window is created, so ready() has to
 * be checked before main() or open().
 */
#include "test_program.h"

#include <QAction>
#include <QtTest>
#include <filesystem>
#include <string>

#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "frame/startup.h"

namespace frametest {

Program::Program(bool rnd, int unitSystem, QSize mainSize) {
    frame::RegisterDevelopmentProgramFolder(PROGRAM_DIR);
    frame::ResetProgramState();
    if (!folder_.useProgramData()) return;
    std::filesystem::create_directory_symlink(std::string(PROGRAM_DIR) + "veltrop",
                                              folder_.path() + "veltrop");
    frame::SetAppPath(folder_.path());
    frame::GetPgmInfo();
    frame::InitSession();
    // Set between InitSession and Load, so the window loads with the requested mode and units.
    frame::g.gboRnDVersion = rnd;
    if (unitSystem >= 0) frame::g.giUnitSystem = static_cast<int16_t>(unitSystem);
    main_ = std::make_unique<frame::FContainer>();
    main_->Load();
    main_->resize(mainSize);
    main_->show();
    ready_ = frame::g.gdbProducts != nullptr;
}

Program::~Program() {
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

void Maximise(QWidget* w) {
    if (w && w->parentWidget()) w->parentWidget()->showMaximized();
}

void ChooseUnits(Program& program, int unitSystem) {
    QAction* item = program.main().menuItem(QString("mnuSetUnitsItem_%1").arg(unitSystem));
    // A failed check leaves only this function; the calling test runs on.
    QVERIFY(item);
    item->trigger();
    QCOMPARE(int(frame::g.giUnitSystem), unitSystem);
}

}  // namespace frametest
