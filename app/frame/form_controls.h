// The controls of the rating windows made once: a value box, a caption, a drop-down list and a
// button, each with its object name (the name the windows' tests find it by) and the habits the
// windows share (right-aligned values, lists as wide as their items, tool tips).
#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace frame {

QLineEdit* NewValueBox(QWidget* parent, const QString& name);
QLabel* NewCaption(QWidget* parent, const QString& text, const QString& name = {});
QComboBox* NewCombo(QWidget* parent, const QString& name);
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text, const QString& tip);

// Closes a window of the main window (its frame) or, shown on its own, the window itself.
void CloseChildWindow(QWidget* window);

}  // namespace frame
