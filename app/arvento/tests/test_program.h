// What the window tests of the program share: the program as a user starts it (a temporary
// program folder holding the build's data and fluid tables, the main window loaded on it, in
// R&D or normal mode), the windows of its menus and the screens they are tried on.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "frame/f_container.h"
#include "test_support.h"

class QMdiSubWindow;
class QWidget;

// The windows of the main window's menus (R&D mode offers them all).
inline const char* const kMenuWindows[] = {"mnuApplicationCondRating",  "mnuApplicationTamselCalculation",
                                           "mnuApplicationCondWDP",     "mnuApplicationCondChk",
                                           "mnuApplicationDesupRating", "mnuApplicationDesupValidation",
                                           "mnuApplicationEvapRating",  "mnuAppEvapTamselCalculation",
                                           "mnuApplicationEvapChk",     "mnuApplicationBrinePP",
                                           "mnuApplicationCondPP",      "mnuApplicationEvapPP",
                                           "mnuHelpCondLegend"};

// A screen size the windows scale their design and fonts to.
struct Screen {
    const char* name;
    int16_t width;
    int16_t height;
};

class Program {
  public:
    explicit Program(bool rnd = true);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The main window, or nullptr when the build has not laid out the program data.
    frame::FContainer* main() const { return main_.get(); }
    const frametest::TempProgram& folder() const { return folder_; }

  private:
    frametest::TempProgram folder_;
    std::unique_ptr<frame::FContainer> main_;
};

// The frame of a window of the main window's area.
QMdiSubWindow* FrameOf(QWidget* w);

// The cut controls of a window, one a line, for a failure message.
QString Listed(const QStringList& cut);
