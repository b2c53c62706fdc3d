// The program Arvento: the start-up window runs the start-up sequence and opens the main window.
#include <QApplication>

#include "frame/f_startup.h"
#include "frame/screen_sink.h"
#include "program_windows.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    frame::UseScreenSink();
    RegisterProgramWindows();
    auto* startup = new frame::FStartup();
    startup->Load();
    return app.exec();
}
