#include "frame/child_window_fit.h"

#include <QEvent>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "frame/window_routines.h"

namespace frame {

namespace {

// A fit in progress: the frames it shows do not start another.
bool refitting = false;

// Fits its child again when one of the child's frames is shown: a frame shown after the
// opening (an option that brings up more choices) would otherwise be squeezed into the room the
// window had without it, and cut its captions.
class FrameWatcher : public QObject {
  public:
    explicit FrameWatcher(QMdiSubWindow* child) : QObject(child), child_(child) {
        QWidget* window = child->widget();
        if (!window) return;
        for (QGroupBox* frame : window->findChildren<QGroupBox*>())
            if (frame->window() == child->window()) frame->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) RefitChildWindow(child_);
        return QObject::eventFilter(watched, event);
    }

  private:
    QMdiSubWindow* child_;
};

}  // namespace

void RefitChildWindow(QMdiSubWindow* child) {
    if (!child || refitting || !child->isVisible() || child->isMinimized() || child->isMaximized()) return;
    refitting = true;
    const QSize before = child->size();
    FitWindowToContents(child);
    if (child->size() != before) KeepInsideArea(child);
    refitting = false;
}

void FitChildWindow(QMdiSubWindow* child) {
    if (!child) return;
    FitWindowToContents(child);
    KeepInsideArea(child);
    new FrameWatcher(child);
}

void KeepInsideArea(QMdiSubWindow* child) {
    if (!child || child->isMaximized() || child->isMinimized() || !child->mdiArea()) return;
    const QRect shown = child->mdiArea()->viewport()->rect();
    const QRect at = child->geometry();
    if (at.width() > shown.width() || at.height() > shown.height()) {
        child->move(shown.topLeft());
        return;
    }
    child->move(std::clamp(at.left(), shown.left(), shown.left() + shown.width() - at.width()),
                std::clamp(at.top(), shown.top(), shown.top() + shown.height() - at.height()));
}

}  // namespace frame
