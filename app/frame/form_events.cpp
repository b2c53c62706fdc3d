/*
 * Routes the application's events through one shared filter to the FormEvents of each open window,
 * which turn focus changes, clicks and keys into calls of the registered handlers. A key or click
 * that would move the focus is validated before it takes effect, so it can still be swallowed; a
 * FocusOut comes too late for that and is answered by bringing the focus back. The members
 * validating_, passed_ and keyMoveValidated_ carry the state between these events, so that one
 * move of the focus runs a validate handler once.
 */
#include "frame/form_events.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "frame/ui_sink.h"
#include "frame/window_routines.h"

namespace frame {

namespace {

// The one application-wide filter: it hands every event to the FormEvents of the open windows,
// the latest first, until one takes it.
class ApplicationFilter : public QObject {
  public:
    static ApplicationFilter& instance() {
        // Made on first use and deliberately not deleted, so a FormEvents destroyed late in the
        // shutdown can still call remove().
        static ApplicationFilter* filter = new ApplicationFilter();
        return *filter;
    }
    void add(FormEvents* events) {
        // The event filter and the before-modal hook exist only while at least one form is
        // registered: the first form sets them and remove() takes them away with the last.
        if (forms_.empty()) {
            qApp->installEventFilter(this);
            SetBeforeModal([this] { keepEntry(); });
        }
        forms_.push_back(events);
    }
    void remove(FormEvents* events) {
        forms_.erase(std::remove(forms_.begin(), forms_.end(), events), forms_.end());
        if (!forms_.empty()) return;
        // qApp is null once the application object is gone, and a form may outlive it.
        if (qApp) qApp->removeEventFilter(this);
        SetBeforeModal(nullptr);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A handler may open or close a window meanwhile: the list is read afresh each step.
        for (size_t i = forms_.size(); i > 0; --i) {
            // With three forms, if the handler at i = 3 closes two windows and does not take the
            // event, one form is left: i = 2 is passed over and i = 1 is asked.
            if (i > forms_.size()) continue;
            if (forms_[i - 1]->filter(watched, event)) return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // Before a box or dialog is put up: the window whose box is being left keeps its entry.
    void keepEntry() {
        for (size_t i = forms_.size(); i > 0; --i)
            if (i <= forms_.size() && forms_[i - 1]->keepEntry()) return;
    }

    std::vector<FormEvents*> forms_;
};

}  // namespace

FormEvents::FormEvents(QWidget* form) : QObject(form), form_(form) {
    ApplicationFilter::instance().add(this);
}

FormEvents::~FormEvents() {
    ApplicationFilter::instance().remove(this);
}

void FormEvents::onComboClick(QComboBox* combo, std::function<void()> handler) {
    clicks_[combo] = std::move(handler);
    // activated is emitted for a user's choice only, also when the same item is picked again. The
    // handler is looked up in clicks_ at that moment, the same entry that setComboIndex runs.
    connect(combo, &QComboBox::activated, this, [this, combo](int) {
        if (auto it = clicks_.find(combo); it != clicks_.end()) it->second();
    });
}

void FormEvents::onCheckClick(QCheckBox* check, std::function<void()> handler) {
    clicks_[check] = std::move(handler);
    connect(check, &QCheckBox::clicked, this, [this, check](bool) {
        if (auto it = clicks_.find(check); it != clicks_.end()) it->second();
    });
}

void FormEvents::onValidate(QWidget* box, std::function<bool()> handler) {
    validators_[box] = std::move(handler);
}

void FormEvents::enableKeyNavigation(QWidget* control, NavigationKeys keys) {
    navigation_[control] = keys;
}

void FormEvents::onLeave(QWidget* box, std::function<bool()> accepted, std::function<void()> handler) {
    leaves_[box] = {std::move(accepted), std::move(handler)};
}

void FormEvents::selectAllOnFocus(QWidget* box, SelectAll when) {
    selectAll_[box] = when;
}

void FormEvents::setComboIndex(QComboBox* combo, int index) {
    {
        // The combo's own signals are held back during the change, so listeners to them hear
        // nothing; the Click handler is then called directly, which is why it runs even for an
        // unchanged index.
        QSignalBlocker block(combo);
        combo->setCurrentIndex(index);
    }
    if (auto it = clicks_.find(combo); it != clicks_.end()) it->second();
}

void FormEvents::setChecked(QCheckBox* check, bool checked) {
    if (check->isChecked() == checked) return;
    {
        QSignalBlocker block(check);
        check->setChecked(checked);
    }
    if (auto it = clicks_.find(check); it != clicks_.end()) it->second();
}

void FormEvents::setCheckValue(QCheckBox* check, int value) {
    // A grey box counts as checked for isChecked(). Going from 0 to 2 therefore runs the handler
    // once, while 1 to 2 and 2 to 1 run none; in the last case setTristate(false) alone turns the
    // grey into a tick.
    if (value == 2) {
        setChecked(check, true);
        check->setTristate(true);
        check->setCheckState(Qt::PartiallyChecked);
    } else {
        check->setTristate(false);
        setChecked(check, value == 1);
    }
}

bool FormEvents::validate(QWidget* box) {
    auto it = validators_.find(box);
    // While a validate handler runs, a nested request for this or another box of the form answers
    // true at once. Without this, a handler that puts up a box would cause a FocusOut and be
    // entered again.
    if (it == validators_.end() || validating_) return true;
    validating_ = box;
    const bool ok = it->second();
    validating_ = nullptr;
    if (!ok) {
        box->setFocus();
        SelectAllText(box);
    }
    return ok;
}

bool FormEvents::validateFocused() {
    QWidget* focus = QApplication::focusWidget();
    return !focus || validate(focus);
}

void FormEvents::leave(QObject* box) {
    auto it = leaves_.find(box);
    if (it == leaves_.end()) return;
    // The handlers are copied: a handler may register the box again.
    const auto [accepted, handler] = it->second;
    // The flag covers accepted() as well as the handler, and its former value comes back on every
    // way out, an exception included. keepEntry reads it to avoid starting the leave handler from
    // within itself.
    const QScopedValueRollback<bool> inLeave(leaving_, true);
    if (accepted()) handler();
}

bool FormEvents::keepEntry() {
    // validating_ is set only during a validate handler, so outside one this answers false and the
    // application filter goes on to the next form.
    if (!validating_ || !leaves_.count(validating_)) return false;
    // A box a leave handler puts up is the handler's own: its entry was taken already.
    if (!leaving_) leave(validating_);
    return true;
}

bool FormEvents::filter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto it = selectAll_.find(watched); it != selectAll_.end()) {
            auto* box = static_cast<QWidget*>(watched);
            if (it->second == SelectAll::AtOnce)
                SelectAllText(box);
            else
                QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut && leaves_.count(watched)) {
        // Validation comes first, as it may correct the entry. The leave step follows even when
        // validation refused, and its own accepted() decides whether the entry is kept.
        const bool taken = filterEvent(watched, event);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) leave(watched);
        return taken;
    }
    // A key press that the focused control ignores is passed up its parents, so seeing Enter at
    // form_ itself means that no control used it.
    if (event->type() == QEvent::KeyPress && enterMovesOn_ && watched == form_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            SendTab();
            return true;
        }
    }
    return filterEvent(watched, event);
}

bool FormEvents::filterEvent(QObject* watched, QEvent* event) {
    QWidget* focus = QApplication::focusWidget();
    const bool focusInForm = focus && form_->isAncestorOf(focus);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A click on another control of the form first asks the box that has the focus; it is
            // caught at the window, before the click can move the focus.
            if (!watched->isWindowType() || !focusInForm || !validators_.count(focus)) break;
            QWidget* target =
                QApplication::widgetAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            // A click inside the box, on one of its child widgets or outside this form is let
            // through unasked; if it does move the focus, the FocusOut case validates.
            if (!target || target == focus || focus->isAncestorOf(target) || !form_->isAncestorOf(target))
                break;
            if (!validate(focus)) return true;  // the click is cancelled
            // passed_ tells the coming FocusOut that this box has been validated, so the handler
            // does not run a second time.
            passed_ = focus;
            break;
        }
        case QEvent::KeyPress: {
            if (!focusInForm || watched != focus) break;
            auto* key = static_cast<QKeyEvent*>(event);
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            const auto keys = navigation_.find(focus);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            const bool arrow = key->key() == Qt::Key_Down || key->key() == Qt::Key_Up;
            const bool navigation = keys != navigation_.end() &&
                                    (enter || (arrow && keys->second == NavigationKeys::EnterAndArrows));
            if (!tab && !navigation) break;
            // Enter in a validated box runs like this: the handler accepts, passed_ and
            // keyMoveValidated_ are set and a Tab is sent. That Tab clears keyMoveValidated_ here
            // and goes on to the box, and the FocusOut it causes clears passed_.
            if (tab && keyMoveValidated_) {  // the Tab of Enter or an arrow, already validated
                keyMoveValidated_ = false;
                break;
            }
            if (validators_.count(focus)) {
                if (!validate(focus)) return true;  // the key is cancelled
                passed_ = focus;
            }
            if (navigation) {
                // Set before the Tab is sent, so it is in place however soon the key arrives.
                keyMoveValidated_ = true;
                if (key->key() == Qt::Key_Up)
                    SendShiftTab();
                else
                    SendTab();
                return true;
            }
            break;
        }
        case QEvent::FocusOut: {
            // Any other way of leaving the box (a window switch, focus set by code).
            auto* box = qobject_cast<QWidget*>(watched);
            if (!box || !validators_.count(box)) break;
            if (passed_ == box) {
                passed_ = nullptr;
                break;
            }
            auto* f = static_cast<QFocusEvent*>(event);
            if (f->reason() == Qt::ActiveWindowFocusReason || f->reason() == Qt::PopupFocusReason) break;
            if (!validate(box))
                QTimer::singleShot(0, box, [box] {
                    box->setFocus();
                    SelectAllText(box);
                });
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace frame
