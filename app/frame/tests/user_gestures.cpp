/*
 * Finds controls by object name, clicks and types as a user would, and reads back the texts of the
 * boxes a ScriptedSink recorded.
 */
#include "user_gestures.h"

#include <QPushButton>

namespace frametest {

QLineEdit* Box(QWidget* w, const QString& name) {
    return w->findChild<QLineEdit*>(name);
}

QComboBox* Combo(QWidget* w, const QString& name) {
    return w->findChild<QComboBox*>(name);
}

void Click(QWidget* w, const QString& button) {
    // The button must exist in the window, since the result of the search is used unchecked.
    w->findChild<QPushButton*>(button)->click();
}

QString LastBox(const ScriptedSink& sink) {
    const auto boxes = sink.boxes();
    return boxes.empty() ? QString() : boxes.back().text;
}

QStringList Messages(const ScriptedSink& sink, size_t from) {
    QStringList texts;
    const auto boxes = sink.boxes();
    // A `from` beyond the last box gives an empty list.
    for (size_t i = from; i < boxes.size(); ++i) texts << boxes[i].text;
    return texts;
}

QString BoxTexts(const ScriptedSink& sink) {
    return Messages(sink).join(" | ");
}

void TypeKeys(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    // Typed keys are inserted at the cursor, so the old text has to go first.
    box->del();
    QTest::keyClicks(box, text);
}

}  // namespace frametest
