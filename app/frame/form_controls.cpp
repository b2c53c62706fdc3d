#include "frame/form_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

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

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    if (!tip.isEmpty()) button->setToolTip(tip);
    return button;
}

void ColourClosedList(QComboBox* combo, const QColor& background, std::optional<QColor> text) {
    // The closed box is drawn as a button: its roles alone.  The opened list draws its items with
    // the text and window roles, which stay the program's.
    QPalette palette = combo->palette();
    palette.setColor(QPalette::Button, background);
    if (text) palette.setColor(QPalette::ButtonText, *text);
    combo->setPalette(palette);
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
