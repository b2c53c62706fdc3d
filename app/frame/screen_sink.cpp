#include "frame/screen_sink.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QWindow>
#include <vector>

#include "frame/f_container.h"

namespace frame {

namespace {

// The main window of the program, when it is open.
FContainer* MainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<FContainer*>(w); main && main->isVisible()) return main;
    return nullptr;
}

// The child window of the main window that holds `widget`; nullptr when it is in none.
QWidget* ChildWindowOf(QWidget* widget) {
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
    return nullptr;
}

struct Choice {
    QMessageBox::StandardButton button;
    int code;
};

std::vector<Choice> ChoicesOf(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::Ok:
            return {{QMessageBox::Ok, answer::OK}};
        case BoxButtons::OkCancel:
            return {{QMessageBox::Ok, answer::OK}, {QMessageBox::Cancel, answer::Cancel}};
        case BoxButtons::YesNo:
            return {{QMessageBox::Yes, answer::Yes}, {QMessageBox::No, answer::No}};
        case BoxButtons::YesNoCancel:
            return {{QMessageBox::Yes, answer::Yes},
                    {QMessageBox::No, answer::No},
                    {QMessageBox::Cancel, answer::Cancel}};
    }
    return {{QMessageBox::Ok, answer::OK}};
}

// Real boxes on the screen.
class Screen : public UiSink {
  public:
    int messageBox(const BoxRequest& r) override {
        const std::unique_ptr<QMessageBox> box = NewMessageBox(r);
        const std::vector<Choice> choices = ChoicesOf(r.buttons);
        const int pressed = box->exec();
        for (auto& c : choices)
            if (c.button == pressed) return c.code;
        return choices.size() > 1 ? answer::Cancel : answer::OK;
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override {
        bool ok = false;
        QString text = QInputDialog::getText(BoxOwner(), title, prompt, QLineEdit::Normal, defaultText, &ok);
        if (!ok) return std::nullopt;
        return text;
    }
    void beep() override { QApplication::beep(); }
    int execDialog(QDialog& dialog) override {
        // A dialog made without a parent still stays on top of the window that raised it (its
        // owner is not changed: the caller keeps the dialog).
        if (QWidget* owner = BoxOwner(); !dialog.parentWidget() && owner && owner != &dialog) {
            dialog.winId();  // makes its native window
            if (QWindow* handle = dialog.windowHandle())
                handle->setTransientParent(owner->window()->windowHandle());
        }
        return dialog.exec();
    }
};

}  // namespace

QWidget* BoxOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    FContainer* main = MainWindow();
    if (QWidget* focus = QApplication::focusWidget()) {
        if (QWidget* child = ChildWindowOf(focus)) return child;
        if (focus->window() != main) return focus->window();
    }
    if (main) {
        if (QMdiSubWindow* current = main->mdiArea()->currentSubWindow(); current && current->widget())
            return current->widget();
        return main;
    }
    return QApplication::activeWindow();
}

std::unique_ptr<QMessageBox> NewMessageBox(const BoxRequest& r) {
    auto box = std::make_unique<QMessageBox>(BoxOwner());
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(r.title);
    box->setText(r.text);
    switch (r.icon) {
        case BoxIcon::Information:
            box->setIcon(QMessageBox::Information);
            break;
        case BoxIcon::Warning:
            box->setIcon(QMessageBox::Warning);
            break;
        case BoxIcon::Critical:
            box->setIcon(QMessageBox::Critical);
            break;
        case BoxIcon::Question:
            box->setIcon(QMessageBox::Question);
            break;
        case BoxIcon::None:
            break;
    }
    const std::vector<Choice> choices = ChoicesOf(r.buttons);
    QMessageBox::StandardButtons buttons;
    for (auto& c : choices) buttons |= c.button;
    box->setStandardButtons(buttons);
    for (auto& c : choices)
        if (c.code == r.defaultButton) box->setDefaultButton(c.button);
    return box;
}

UiSink& ScreenSink() {
    static Screen s;
    return s;
}

void UseScreenSink() {
    SetDefaultUiSink(&ScreenSink());
}

}  // namespace frame
