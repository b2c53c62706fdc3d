/*
 * Searches the program's top-level windows by object name and title to tell whether a project
 * group is open. IsInIDEProjectGroup relies on FindIDEProjectWindow, which may bring another
 * window forward and send it keys when its first search fails, so even this question can change
 * the focus.
 */
#include "frame/ide_fallback.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <functional>

#include "frame/module_object.h"
#include "frame/send_keys.h"

namespace frame {

namespace {

// The first top-level window of the user-interface thread that matches.
QWidget* findTopLevelWindow(const std::function<bool(const QWidget*)>& matches) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->thread() == QThread::currentThread() && matches(w)) return w;
    return nullptr;
}

bool isProjectWindow(const QWidget* w) {
    return GetWindowClass(w) == "DockingView" && GetWindowCaption(w).startsWith("Project ");
}

}  // namespace

QString GetWindowCaption(const QWidget* window) {
    return window->windowTitle().trimmed();
}

QString GetWindowClass(const QWidget* window) {
    return window->objectName();
}

void BringWindowToFront(QWidget* window) {
    // Both calls also restore a minimized window, which raise() and activateWindow() alone would
    // leave minimized.
    if (window->isMaximized())
        window->showMaximized();
    else
        window->showNormal();
    window->raise();
    window->activateWindow();
}

QWidget* FindIDEOwnerWindow() {
    return findTopLevelWindow([](const QWidget* w) { return GetWindowClass(w) == "IDEOwner"; });
}

void ShowProjectExplorer() {
    QWidget* owner = FindIDEOwnerWindow();
    if (!owner) return;
    BringWindowToFront(owner);
    SendKeysEx("^r", true);
}

QWidget* FindIDEProjectWindow() {
    if (IsCompiled()) return nullptr;
    if (QWidget* w = findTopLevelWindow(isProjectWindow)) return w;
    ShowProjectExplorer();
    return findTopLevelWindow(isProjectWindow);
}

bool IsInIDEProjectGroup() {
    const QWidget* w = FindIDEProjectWindow();
    // The prefix has 16 characters, its last blank included: "Project Group - Pumps" matches,
    // "Project Pumps" does not, nor does a title ending at the dash, since captions are trimmed.
    return w && GetWindowCaption(w).left(16) == "Project Group - ";
}

}  // namespace frame
