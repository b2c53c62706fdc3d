// The frame of the rating windows' calculation run.
#include "frame/message.h"
#include "rating/rating_window.h"
#include "rating/series_run.h"

namespace rating {

void RatingWindow::RunCalculation(FailureReport report, const std::function<void(RunScope& scope)>& steps) {
    if (!ModuleReady("cmdCalculate_Click")) return;
    RunScope scope(mboCalculating, LabCounter);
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
