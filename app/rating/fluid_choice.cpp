/*
 * Reacts to a fluid choice: a listed fluid withdraws the user fluid's accepted flag, while the
 * user fluid is asked for except during an import.
 */
#include "rating/fluid_choice.h"

#include <QLineEdit>

#include "calc/fluid_selection.h"
#include "frame/qt_text.h"
#include "frame/window_routines.h"

namespace rating {

void TakeSecondaryFluid(float code, frame::tOtherFluidData& userFluid, bool importing,
                        const std::function<void()>& askUserFluid) {
    if (code != calc::kUserFluid) {
        userFluid.boOK = false;
    } else if (!importing) {
        frame::WaitCursor hourglass;
        askUserFluid();
    }
}

void TakeAdvisedFouling(const std::optional<std::string>& advised, QLineEdit* foulingBox,
                        const std::function<void()>& keep) {
    if (!advised) return;
    foulingBox->setText(frame::Q(*advised));
    // Runs after setText() so that it finds the advised text in the box.
    keep();
}

}  // namespace rating
