#include "frame/form_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "frame/program_state.h"

namespace frame {

QLineEdit* NewValueBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(70);
    box->setMaximumWidth(120);  // the unit labels beside keep their room
    return box;
}

QLabel* NewCaption(QWidget* parent, const QString& text, const QString& name) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QComboBox* NewCombo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setMinimumWidth(150);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

FluidGroup NewFluidGroup(QWidget* window, const QString& frameName, const QString& listName,
                         int listColumns) {
    FluidGroup g;
    g.frame = new QGroupBox(window);
    g.frame->setObjectName(frameName);
    g.grid = new QGridLayout(g.frame);
    g.fluids = NewCombo(window, listName);
    g.grid->addWidget(g.fluids, 0, 0, 1, listColumns);
    return g;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    if (!tip.isEmpty()) button->setToolTip(tip);
    return button;
}

void ColourClosedList(QComboBox* combo, const QColor& background, std::optional<QColor> text) {
    // The closed box is filled with its colours, flat (a border of its own makes the style sheet
    // draw the whole face), so its text keeps the contrast of the two colours.  The opened list
    // draws its items in the program's own colours, as every other list: an item delegate that
    // follows the style sheet, and the list's rule with the program's palette.
    const QPalette program = QApplication::palette();
    const QString textColour = (text ? *text : program.color(QPalette::ButtonText)).name();
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    combo->setStyleSheet(
        QStringLiteral("QComboBox { color: %1; background-color: %2;"
                       " border: 1px solid %3; border-radius: 2px; padding: 1px 18px 1px 3px; }"
                       " QComboBox QAbstractItemView { color: %4; background-color: %5;"
                       " selection-color: %6; selection-background-color: %7; }")
            .arg(textColour, background.name(), program.color(QPalette::Dark).name(),
                 program.color(QPalette::Text).name(), program.color(QPalette::Base).name(),
                 program.color(QPalette::HighlightedText).name(), program.color(QPalette::Highlight).name()));
}

QIcon ProgramPicture(const std::string& name) {
    const QString path = QString::fromStdString(g.gsAppPath + "draw/" + name);
    return QPixmap(path).isNull() ? QIcon() : QIcon(path);
}

QPushButton* NewPictureButton(QWidget* parent, const QString& name, const std::string& picture,
                              const QString& tip, const QString& caption) {
    QPushButton* button = NewButton(parent, name, {}, tip);
    const QIcon icon = ProgramPicture(picture);
    if (icon.isNull())
        button->setText(caption);
    else
        button->setIcon(icon);
    return button;
}

void CloseChildWindow(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

}  // namespace frame
