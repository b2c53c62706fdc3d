// The sink of the program on the screen: real message boxes, input boxes and modal dialogs.
// The program makes it the default sink as it starts (a sink a test installs still goes first).
#pragma once

#include <memory>

#include "frame/ui_sink.h"

class QInputDialog;
class QMessageBox;
class QString;
class QWidget;

namespace frame {

UiSink& ScreenSink();
void UseScreenSink();

// The window a box or dialog is raised over: the dialog running modally, else the window that
// holds the focus (a child window of the main window, not its frame), else the main window's
// current child window, else the main window; nullptr when the program shows no window.
QWidget* BoxOwner();

// The message box of a request, modal over BoxOwner() and on top of it (not yet shown).  Its
// text keeps each number with its unit and each unit whole (frame/unit_words.h); the box is as
// wide as its longest line (within the width Qt lets a box take) and its whole title.
std::unique_ptr<QMessageBox> NewMessageBox(const BoxRequest& request);

// The input box of a prompt over BoxOwner() (not yet shown): the prompt as written ("&" shown, not
// an access key), numbers kept with their units, wide enough for its whole title.
std::unique_ptr<QInputDialog> NewInputDialog(const QString& prompt, const QString& title,
                                             const QString& defaultText);

}  // namespace frame
