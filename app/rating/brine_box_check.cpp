// The check of a secondary-fluid box of a rating window as it is left, with the fouling advice
// for a hot outlet after an accepted entry of a new value.
#include <QLineEdit>

#include "frame/program_state.h"
#include "frame/qt_text.h"
#include "frame/window_routines.h"
#include "rating/fluid_choice.h"
#include "rating/fouling_advice.h"
#include "rating/kept_value_boxes.h"
#include "rating/rating_window.h"

namespace rating {

bool RatingWindow::ValidateBrineBox(const std::array<QLineEdit*, 6>& boxes, int index,
                                    const ValueBoxDefinition& definition,
                                    const std::function<void()>& keepFouling) {
    QLineEdit* box = boxes[static_cast<size_t>(index)];
    const bool untouched = ShowsKeptText(box);
    const bool ok = EntryValid(box, definition);
    // A refused entry, or a box left untouched, changes nothing: no advice on the fouling factor.
    if (ok && !untouched && !mboLoading)
        TakeAdvisedFouling(HotOutletFouling(static_cast<int16_t>(index), frame::S(box->text()),
                                            frame::S(boxes[5]->text()), frame::g.giUnitSystem, miUnitError),
                           boxes[5], keepFouling);
    if (!ok) frame::SelectAllText(box);
    return ok;
}

}  // namespace rating
