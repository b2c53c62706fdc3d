// What the choice of a secondary fluid sets off in a rating window, beside its lists: the
// user-defined fluid asked for or let go, and a fouling factor the program advises written into
// the fouling box.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/types.h"

class QLineEdit;

namespace rating {

// The fluid of code `code` chosen: any fluid but the user-defined one leaves the user's fluid
// unset; the user-defined one (not while a job is imported) asks for its data, with the
// hourglass shown while the dialog is up.
void TakeSecondaryFluid(float code, frame::tOtherFluidData& userFluid, bool importing,
                        const std::function<void()>& askUserFluid);

// An advised fouling factor (the text of FoulingAdvice's routines) into the fouling box, then the
// box's lost-focus handler keeps it; nothing without advice.
void TakeAdvisedFouling(const std::optional<std::string>& advised, QLineEdit* foulingBox,
                        const std::function<void()>& keep);

}  // namespace rating
