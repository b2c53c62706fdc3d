// The frame of the rating windows' calculation run.
#include "frame/message.h"
#include "rating/busy_status.h"
#include "rating/rating_window.h"

namespace rating {

// A window that is not ready returns before the busy flag is touched.
void RatingWindow::RunCalculation(FailureReport report, const std::function<void(BusyStatus& scope)>& steps) {
    if (!ModuleReady("cmdCalculate_Click")) return;
    // Declared outside the try block, so the window still counts as busy while the catch branch
    // reports the error; the flag is cleared afterwards.
    BusyStatus scope(mboCalculating, LabCounter);
    try {
        steps(scope);
    } catch (const std::exception&) {
        mboCalculated = false;
        if (report == FailureReport::UnderCalculate)
            frame::ReportError(basic::currentErrorInfo(), "cmdCalculate_Click", setup_.form);
        else
            frame::ReportError(basic::currentErrorInfo(), {});
    }
}

}  // namespace rating
