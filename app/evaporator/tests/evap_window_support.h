// The evaporator window in the tests' program: opened from the main window's menu, driven as a
// user drives it.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "evaporator/f_evap.h"
#include "frame/f_container.h"
#include "frame/form_events.h"
#include "window_support.h"

namespace evaptest {

// A new evaporator window through the menu, shown maximised; nullptr when the menu lacks it.
inline evaporator::FEvap* Open(condtest::Program& program) {
    evaporator::RegisterEvaporatorWindows();
    QAction* item = program.main().menuItem("mnuApplicationEvapRating");
    if (!item) return nullptr;
    item->trigger();
    const QList<QWidget*> windows = program.main().childWindows();
    auto* w = windows.isEmpty() ? nullptr : qobject_cast<evaporator::FEvap*>(windows.back());
    if (w) w->parentWidget()->showMaximized();
    return w;
}

// Types a text into a box as a user does and leaves the box: true when the box accepted it.
inline bool Type(evaporator::FEvap* w, const char* name, const QString& text) {
    QLineEdit* box = w->findChild<QLineEdit*>(name);
    box->setFocus();
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
    return w->LeaveBox(box);
}

// Chooses the item of a combo box by its text, running its Click handler.
inline bool Choose(evaporator::FEvap* w, const char* name, const QString& item) {
    QComboBox* combo = w->findChild<QComboBox*>(name);
    const int index = combo->findText(item);
    if (index < 0) return false;
    w->Events()->setComboIndex(combo, index);
    return true;
}

inline void Calculate(evaporator::FEvap* w) {
    w->findChild<QPushButton*>("cmdCalculate")->click();
}

}  // namespace evaptest
