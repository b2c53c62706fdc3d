/*
 * Sets a window's busy flag for the life of a scope object and undoes in the destructor only what
 * showBusy() has done.
 */
#include "rating/busy_status.h"

#include <QApplication>
#include <QLabel>

namespace rating {

BusyStatus::BusyStatus(bool& busyFlag, QLabel* statusLine) : busy_(busyFlag), statusLine_(statusLine) {
    busy_ = true;
}

BusyStatus::~BusyStatus() {
    if (overrideCursor_) QApplication::restoreOverrideCursor();
    if (statusLine_) statusLine_->setVisible(false);
    busy_ = false;
}

void BusyStatus::showBusy() {
    // Qt stacks override cursors, so it is set once to match the destructor's single restore.
    if (!overrideCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
    overrideCursor_ = true;
    if (statusLine_) statusLine_->setVisible(true);
}

void BusyStatus::showStatus(const std::string& text) {
    if (!statusLine_) return;
    statusLine_->setText(QString::fromStdString(text));
    statusLine_->repaint();
}

}  // namespace rating
