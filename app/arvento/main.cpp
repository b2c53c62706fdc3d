// The program Arvento: the start-up window runs the start-up sequence and opens the main window.
#include <QApplication>

#include "frame/f_startup.h"
#include "program_windows.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    RegisterProgramWindows();
    auto* startup = new frame::FStartup();
    startup->Load();
    return app.exec();
}
