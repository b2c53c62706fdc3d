// The sink of the program on the screen: real message boxes, input boxes and modal dialogs.
// The program makes it the default sink as it starts (a sink a test installs still goes first).
#pragma once

#include "frame/ui_sink.h"

namespace frame {

UiSink& ScreenSink();
void UseScreenSink();

}  // namespace frame
