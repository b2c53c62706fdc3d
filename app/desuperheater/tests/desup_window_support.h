// The desuperheater windows opened from the main window's menu of a test program folder (the
// condenser tests' Program), and the user's gestures on them.
#pragma once

#include <QString>

#include "desuperheater/f_desup.h"
#include "desuperheater/f_desup_validation.h"
#include "fluid_table.h"
#include "rating_window_support.h"
#include "user_gestures.h"

namespace desuptest {

// The window of a menu item of the Desuperheater menu (the rating window maximised); nullptr when
// none opened.
desuperheater::FDesup* OpenDesup(frametest::Program& program);
desuperheater::FDesupValidation* OpenValidation(frametest::Program& program);

// The fluid tables the tests read for themselves.
using frametest::FluidTable;

}  // namespace desuptest
