// Leaving a box of a rating window as the user leaves it, for the windows' test seam.
#include "rating/rating_window.h"

namespace rating {

bool RatingWindow::LeaveBox(QLineEdit* box) {
    const auto wired = wiredBoxes_.find(box);
    if (wired == wiredBoxes_.end()) return true;
    if (!wired->second.first()) return false;
    wired->second.second();
    return true;
}

std::vector<NozzleBox> RatingWindow::NozzleBoxes() const {
    return {};
}

}  // namespace rating
