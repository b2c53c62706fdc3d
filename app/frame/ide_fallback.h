// Whether the program runs unbuilt inside its development environment with the calculation
// modules in one project group.  The environment's windows are looked for among the program's
// own top-level windows: the object name stands for the window class, the title for the
// caption.  A built program (IsCompiled) looks for nothing and answers no.
#pragma once

#include <QString>

class QWidget;

namespace frame {

// True when the environment's project window is found and its caption begins with
// "Project Group - ".
bool IsInIDEProjectGroup();

// The first top-level window of class "DockingView" whose caption begins with "Project ";
// when there is none, shows the project explorer and looks once more.  nullptr in a built
// program or when none is found.
QWidget* FindIDEProjectWindow();
// The top-level window of class "IDEOwner", nullptr when there is none.
QWidget* FindIDEOwnerWindow();
// Brings the owner window to the front and sends it Ctrl+R, which shows the project explorer.
void ShowProjectExplorer();

// The title of a window, blanks trimmed at both ends; its class (object name).
QString GetWindowCaption(const QWidget* window);
QString GetWindowClass(const QWidget* window);
// Shows the window as it was (maximized or normal), raises and activates it.
void BringWindowToFront(QWidget* window);

}  // namespace frame
