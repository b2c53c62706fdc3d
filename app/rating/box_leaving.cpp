// Leaving a box of a rating window as the user leaves it, for the windows' test seam.
#include "rating/rating_window.h"

namespace rating {

bool RatingWindow::LeaveBox(QLineEdit* box) {
    if (const auto wired = wiredBoxes_.find(box); wired != wiredBoxes_.end()) {
        if (!wired->second.first()) return false;
        wired->second.second();
        return true;
    }
    for (const NozzleBox& nozzle : NozzleBoxes())
        if (nozzle.box == box) return ValidateNozzle(box, nozzle.count);
    return true;
}

std::vector<NozzleBox> RatingWindow::NozzleBoxes() const {
    return {};
}

}  // namespace rating
