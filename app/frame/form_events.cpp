#include "frame/form_events.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "frame/window_routines.h"

namespace frame {

FormEvents::FormEvents(QWidget* form) : QObject(form), form_(form) {
    qApp->installEventFilter(this);
}

FormEvents::~FormEvents() {
    qApp->removeEventFilter(this);
}

void FormEvents::onComboClick(QComboBox* combo, std::function<void()> handler) {
    clicks_[combo] = std::move(handler);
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

void FormEvents::enableKeyNavigation(QWidget* control) {
    navigation_[control] = true;
}

void FormEvents::setComboIndex(QComboBox* combo, int index) {
    {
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

bool FormEvents::validate(QWidget* box) {
    auto it = validators_.find(box);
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

bool FormEvents::eventFilter(QObject* watched, QEvent* event) {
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
            if (!target || target == focus || focus->isAncestorOf(target) || !form_->isAncestorOf(target))
                break;
            if (!validate(focus)) return true;  // the click is cancelled
            passed_ = focus;
            break;
        }
        case QEvent::KeyPress: {
            if (!focusInForm || watched != focus) break;
            auto* key = static_cast<QKeyEvent*>(event);
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            const bool navigation =
                navigation_.count(focus) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                             key->key() == Qt::Key_Down || key->key() == Qt::Key_Up);
            if (!tab && !navigation) break;
            if (tab && keyMoveValidated_) {  // the Tab of Enter or an arrow, already validated
                keyMoveValidated_ = false;
                break;
            }
            if (validators_.count(focus)) {
                if (!validate(focus)) return true;  // the key is cancelled
                passed_ = focus;
            }
            if (navigation) {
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
    return QObject::eventFilter(watched, event);
}

}  // namespace frame
