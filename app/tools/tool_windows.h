// The engineering tool windows the main window's "&Application" menu opens.
#pragma once

namespace tools {

// Joins each tool window to its menu item.
void RegisterToolWindows();

}  // namespace tools
