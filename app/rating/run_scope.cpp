// RunScope of rating/series_run.h: the widget part of a window's run (pointer and counter label).
#include <QApplication>
#include <QLabel>

#include "rating/series_run.h"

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

}  // namespace rating
