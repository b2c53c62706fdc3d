/*
 * Writes the six product lines of a job file from a window's lists, and applies them by choosing
 * each entry through the lists' event handlers. Applying runs in a fixed order in which boxes are
 * filled, lists chosen, boxes filled again and the fluid codes read last. The first list that
 * lacks a named entry ends it, and choices made before that stay. A JobUserFluid spans this
 * sequence: it is built beforehand and asked after the lists whether the file's own fluid data
 * must still be put in place.
 */
#include "rating/product_lines.h"

#include <QComboBox>
#include <utility>

#include "calc/fluid_selection.h"
#include "frame/form_events.h"
#include "frame/qt_text.h"
#include "rating/job_controls.h"
#include "rating/job_inputs.h"

namespace rating {

namespace {

// Through the lists' handlers: the fluid of the code read (when listed), the passes and flow
// positions, then the tube material, series and model by their texts.  False, with the message
// in `failure`, when a list lacks the text a line names (as ChooseListText says).
bool ApplyProductLines(frame::FormEvents& events, const std::vector<JobValue>& values, size_t first,
                       const ProductLists& lists, bool restoring, std::string& failure) {
    // A code the list lacks is passed over here without a failure. ChooseBrineAgain later hands
    // the same case to ChooseFluidCode, which can refuse it.
    const int brine = FluidItem(lists.brines, values[first].number);
    if (brine >= 0) events.setComboIndex(lists.brines, brine);
    // Passes and flow are kept as list positions, not texts, so reordering the entries of either
    // list would change what existing job files mean.
    events.setComboIndex(lists.passes, static_cast<int>(values[first + 1].number));
    events.setComboIndex(lists.flow, static_cast<int>(values[first + 2].number));
    const std::pair<QComboBox*, const char*> named[] = {{lists.tubeMaterials, "The tube material "},
                                                        {lists.series, "The series "},
                                                        {lists.models, "The model "}};
    for (size_t i = 0; i < 3; ++i)
        if (!ChooseListText(events, named[i].first, values[first + 3 + i].text, named[i].second, restoring,
                            failure))
            return false;
    return true;
}

// The fluid of the code read once more, after the lists: chosen through its handler (as
// ChooseFluidCode does) unless it is the item already chosen.
bool ChooseBrineAgain(frame::FormEvents& events, QComboBox* brines, double code, bool restoring,
                      std::string& failure) {
    // The test for a negative item matters: a list with nothing chosen has index -1, and an
    // unlisted code could otherwise match it and count as success.
    const int again = FluidItem(brines, code);
    if (again >= 0 && again == brines->currentIndex()) return true;
    return ChooseFluidCode(events, brines, code, "The brine ", restoring, failure);
}

}  // namespace

// The lines are assigned by index, so `values` must already reach `first` + 5. The offsets must
// stay in step with those ApplyProductLines reads.
void PutProductLines(std::vector<JobValue>& values, size_t first, float brineCode,
                     const ProductLists& lists) {
    values[first] = JobValue::Number(brineCode);
    values[first + 1] = JobValue::Number(lists.passes->currentIndex());
    values[first + 2] = JobValue::Number(lists.flow->currentIndex());
    values[first + 3] = JobValue::Text(frame::S(lists.tubeMaterials->currentText()));
    values[first + 4] = JobValue::Text(frame::S(lists.series->currentText()));
    values[first + 5] = JobValue::Text(frame::S(lists.models->currentText()));
}

bool ApplyProductAndFluidLines(frame::FormEvents& events, const std::vector<JobValue>& values, size_t first,
                               const FluidLines& lines, const ProductLists& lists, QComboBox* refrigerants,
                               const JobUserFluid& fileFluid, const FluidLineSteps& steps, bool restoring,
                               std::string& failure) {
    steps.fillBrineBoxes();
    steps.fillRefBoxes();
    if (!ApplyProductLines(events, values, first, lists, restoring, failure)) return false;
    // Only this step is tested before its call. Calling an empty std::function throws, so a window
    // must set the other three.
    if (steps.afterProducts) steps.afterProducts();
    steps.fillBrineBoxes();
    if (!ChooseBrineAgain(events, lists.brines, values[lines.brineCodeAgain].number, restoring, failure))
        return false;
    // The caption is updated whenever the file names the user-defined fluid, even if
    // TakeAfterLists kept the data entered in the dialog.
    if (fileFluid.TakeAfterLists()) steps.updateCaption();
    if (!ChooseFluidCode(events, refrigerants, values[lines.refCode].number, "The refrigerant ", restoring,
                         failure))
        return false;
    steps.fillRefBoxes();
    return true;
}

// The object holds references to the lines, the fluid and the flag, so all three must outlive it.
// Through the reference to the flag TakeAfterLists sees a dialog that ran after construction.
JobUserFluid::JobUserFluid(const std::vector<JobValue>& lines, size_t codeLine, size_t firstLine,
                           frame::tOtherFluidData& fluid, bool importing, bool& asked)
    : lines_(lines),
      firstLine_(firstLine),
      fluid_(fluid),
      asked_(asked),
      named_(static_cast<float>(lines[codeLine].number) == calc::kUserFluid) {
    if (named_ && !importing) Take();
    asked = false;
}

bool JobUserFluid::TakeAfterLists() const {
    if (named_ && !asked_) Take();
    return named_;
}

void JobUserFluid::Take() const {
    fluid_ = UserFluidOfLines(lines_, firstLine_);
}

}  // namespace rating
