// The windows the program's menus open, registered once before the start.
#pragma once

void RegisterProgramWindows();
