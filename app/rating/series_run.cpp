#include "rating/series_run.h"

#include <QApplication>
#include <QLabel>

#include "frame/result_ordering.h"

namespace rating {

RunScope::RunScope(bool& runningFlag, QLabel* counter) : running_(runningFlag), counter_(counter) {
    running_ = true;
}

RunScope::~RunScope() {
    if (overrideCursor_) QApplication::restoreOverrideCursor();
    if (counter_) counter_->setVisible(false);
    running_ = false;
}

void RunScope::startModels() {
    if (!overrideCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
    overrideCursor_ = true;
    if (counter_) counter_->setVisible(true);
}

void RunScope::showModel(const std::string& model) {
    if (!counter_) return;
    counter_->setText(QString::fromStdString(model));
    counter_->repaint();
}

bool PrepareRatedList(std::vector<frame::tResultRecord>& results, const RatedListRules& rules,
                      const NoticeSink& notify) {
    if (!rules.rndMode)
        frame::FilterResults(results, rules.marginMin, rules.marginMax, rules.marginSlot, -999);
    bool exist = results.size() == 1 && !results.front().sConfiguration.empty();
    for (const frame::tResultRecord& r : results) exist = exist || r.boMarginValid;
    if (!exist) {
        if (notify) notify({0, "No model has been calculated: check your input data", "Warning!", {}});
        return false;
    }
    frame::SortResult(rules.sortSlot, results);
    if (!rules.rndMode)
        frame::FilterResults(results, rules.marginMin, rules.marginMax, rules.marginSlot, rules.aroundBest);
    return true;
}

}  // namespace rating
