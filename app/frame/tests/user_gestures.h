// What a window test does as a user does: finding a box or a combo box by its control name,
// typing into a box and leaving it, choosing a combo entry (its Click handler runs), clicking a
// button, and reading the boxes the window showed.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include "frame/form_events.h"
#include "test_support.h"

namespace frametest {

QLineEdit* Box(QWidget* w, const QString& name);
QComboBox* Combo(QWidget* w, const QString& name);
// Clicks a button of the window.
void Click(QWidget* w, const QString& button);

// The text of the last box shown, or "" when none was shown.
QString LastBox(const ScriptedSink& sink);
// The texts of the boxes shown from the `from`-th on.
QStringList Messages(const ScriptedSink& sink, size_t from = 0);
// The texts of every box shown, joined by " | ".
QString BoxTexts(const ScriptedSink& sink);

// Replaces the text of a box as a user does: focus, select all, delete, the keys typed.
void TypeKeys(QLineEdit* box, const QString& text);

// Types a text into a box of the window as a user does and leaves the box: true when the box
// accepted it.
template <class Window>
bool Type(Window* w, const char* name, const QString& text) {
    QLineEdit* box = Box(w, name);
    TypeKeys(box, text);
    return w->LeaveBox(box);
}

// Empties a box as a user does and leaves it: true when the box accepted it.
template <class Window>
bool Empty(Window* w, const char* name) {
    QLineEdit* box = Box(w, name);
    box->clear();
    return w->LeaveBox(box);
}

// Chooses the item of a combo box by its text, running its Click handler; false when the combo box
// or the item is missing.
template <class Window>
bool Choose(Window* w, const char* name, const QString& item) {
    QComboBox* combo = Combo(w, name);
    const int index = combo ? combo->findText(item) : -1;
    if (index < 0) return false;
    w->Events()->setComboIndex(combo, index);
    return true;
}

}  // namespace frametest
