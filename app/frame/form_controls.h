// The controls of the rating windows, each kind built one way: value boxes aligned right with room
// for the unit label beside, captions, drop-down lists that fit their items and buttons with their
// tool tips, each named as the window's handlers and tests find it.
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
QComboBox* NewList(QWidget* parent, const QString& name);
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text, const QString& tip);

// Closes a window of the main window (its frame) or, shown on its own, the window itself.
void CloseChildWindow(QWidget* window);

}  // namespace frame
