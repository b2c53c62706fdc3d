// The controls of the rating windows made once: a value box, a caption, a drop-down list and a
// button, each with its object name (the name the windows' tests find it by) and the habits the
// windows share (right-aligned values, lists as wide as their items, tool tips).
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <optional>
#include <string>

#include "frame/widget_classes.h"

namespace frame {

QLineEdit* NewValueBox(QWidget* parent, const QString& name);
QLabel* NewCaption(QWidget* parent, const QString& text, const QString& name = {});
QComboBox* NewCombo(QWidget* parent, const QString& name);
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text, const QString& tip);

// A fluid's frame of a rating window: the group box `frameName`, its grid, and the fluid list
// `listName` across the first row's `listColumns` columns.
struct FluidGroup {
    QGroupBox* frame = nullptr;
    QGridLayout* grid = nullptr;
    QComboBox* fluids = nullptr;
};
FluidGroup NewFluidGroup(QWidget* window, const QString& frameName, const QString& listName, int listColumns);

// The colours of a drop-down list: its closed box shows the current item in `text` (the box's own
// text colour when none is given) on `background`; the list it opens keeps the program's colours,
// so its items read as those of every other list.
void ColourClosedList(QComboBox* combo, const QColor& background, std::optional<QColor> text = std::nullopt);

// A picture of the program folder's draw/ folder ("print.bmp", "logo.ico"); a null icon when the
// file is missing or cannot be read, so that a window loads without it.
QIcon ProgramPicture(const std::string& name);
// A button showing the picture `picture` of draw/ with the tool tip `tip`; when the picture cannot
// be loaded the button shows `caption` instead, so it stays usable.
QPushButton* NewPictureButton(QWidget* parent, const QString& name, const std::string& picture,
                              const QString& tip, const QString& caption);

// Closes a window of the main window (its frame) or, shown on its own, the window itself.
void CloseChildWindow(QWidget* window);

}  // namespace frame
