#include "rating/product_lines.h"

#include <QComboBox>
#include <utility>

#include "basic/number_text.h"
#include "calc/fluid_selection.h"
#include "frame/form_events.h"
#include "frame/qt_text.h"
#include "rating/job_controls.h"
#include "rating/job_inputs.h"

namespace rating {

void PutProductLines(std::vector<JobValue>& values, size_t first, float brineCode,
                     const ProductLists& lists) {
    values[first] = JobValue::Number(brineCode);
    values[first + 1] = JobValue::Number(lists.passes->currentIndex());
    values[first + 2] = JobValue::Number(lists.flow->currentIndex());
    values[first + 3] = JobValue::Text(frame::S(lists.tubeMaterials->currentText()));
    values[first + 4] = JobValue::Text(frame::S(lists.series->currentText()));
    values[first + 5] = JobValue::Text(frame::S(lists.models->currentText()));
}

bool ApplyProductLines(frame::FormEvents& events, const std::vector<JobValue>& values, size_t first,
                       const ProductLists& lists, bool restoring, std::string& failure) {
    const int brine = FluidItem(lists.brines, values[first].number);
    if (brine >= 0) events.setComboIndex(lists.brines, brine);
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

bool ChooseBrineAgain(frame::FormEvents& events, QComboBox* brines, double code, bool restoring,
                      std::string& failure) {
    const int again = FluidItem(brines, code);
    if (again < 0) {
        failure = NotAvailableToImport("The brine ", basic::SingleText(static_cast<float>(code)));
        return restoring;
    }
    if (again != brines->currentIndex()) events.setComboIndex(brines, again);
    return true;
}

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
