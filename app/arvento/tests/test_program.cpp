/*
 * Runs the main window on a temporary program folder, then closes it before the shared program
 * state is reset.
 */
#include "test_program.h"

#include <QMdiSubWindow>
#include <filesystem>
#include <string>

#include "frame/module_object.h"
#include "frame/program_state.h"

Program::Program(bool rnd) {
    frame::RegisterDevelopmentProgramFolder(PROGRAM_DIR);
    // Without the program data main_ stays null, which the destructor allows for.
    if (!folder_.useProgramData()) return;
    // Plain joins: PROGRAM_DIR and path() must each end in a separator.
    std::filesystem::create_directory_symlink(std::string(PROGRAM_DIR) + "veltrop",
                                              folder_.path() + "veltrop");
    main_ = frametest::StartMainWindow(folder_, rnd);
    main_->resize(1280, 900);
}

Program::~Program() {
    if (main_) main_->CloseTheProgram();
    main_.reset();
    frame::ResetProgramState();
}

QMdiSubWindow* FrameOf(QWidget* w) {
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
}

QString Listed(const QStringList& cut) {
    return cut.isEmpty() ? QString() : "\n  " + cut.join("\n  ");
}
