// The windows the main window's menu items open.  A window's own component registers it under
// its menu item's name; an item without a registered window says that the window is not
// available in this version.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace frame {

struct WindowEntry {
    std::function<QWidget*()> create;  // a new window, not yet shown
    bool single = false;               // one instance, brought up again when it is open
};

void RegisterWindow(const QString& menuItem, WindowEntry entry);
void UnregisterWindow(const QString& menuItem);
const WindowEntry* FindWindowEntry(const QString& menuItem);

}  // namespace frame
