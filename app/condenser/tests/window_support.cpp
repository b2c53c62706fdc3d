#include "window_support.h"

#include <QAction>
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
    if (!folder_.useProgramData()) return;
    std::filesystem::create_directory_symlink(std::string(PROGRAM_DIR) + "veltrop",
                                              folder_.path() + "veltrop");
    frame::SetAppPath(folder_.path());
    frame::GetPgmInfo();
    frame::InitSession();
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
        return basic::errorInfoOf(e).number != basic::err::NotAvailable;
    }
}

}  // namespace condtest
