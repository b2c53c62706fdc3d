// What the window tests of the program share: the windows of its menus, the main window's size and
// the screens they are tried on (the program itself is the tests' frametest::Program).
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "test_program.h"

class QMdiSubWindow;
class QWidget;

using frametest::Program;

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

// The main window's size the program's windows are tried in.
inline const QSize kMainSize(1280, 900);

// The frame of a window of the main window's area.
QMdiSubWindow* FrameOf(QWidget* w);

// The cut controls of a window, one a line, for a failure message.
QString Listed(const QStringList& cut);
