/*
 * Gives the window tests a window's frame, null without one, and indented failure lists.
 */
#include "menu_windows.h"

#include <QMdiSubWindow>

QMdiSubWindow* FrameOf(QWidget* w) {
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
}

QString Listed(const QStringList& cut) {
    return cut.isEmpty() ? QString() : "\n  " + cut.join("\n  ");
}
