#include "frame/screen_sink.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <vector>

namespace frame {

namespace {

// Real boxes on the screen.
class Screen : public UiSink {
  public:
    int messageBox(const BoxRequest& r) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title);
        box.setText(r.text);
        switch (r.icon) {
            case BoxIcon::Information:
                box.setIcon(QMessageBox::Information);
                break;
            case BoxIcon::Warning:
                box.setIcon(QMessageBox::Warning);
                break;
            case BoxIcon::Critical:
                box.setIcon(QMessageBox::Critical);
                break;
            case BoxIcon::Question:
                box.setIcon(QMessageBox::Question);
                break;
            case BoxIcon::None:
                break;
        }
        struct Choice {
            QMessageBox::StandardButton button;
            int code;
        };
        std::vector<Choice> choices;
        switch (r.buttons) {
            case BoxButtons::Ok:
                choices = {{QMessageBox::Ok, answer::OK}};
                break;
            case BoxButtons::OkCancel:
                choices = {{QMessageBox::Ok, answer::OK}, {QMessageBox::Cancel, answer::Cancel}};
                break;
            case BoxButtons::YesNo:
                choices = {{QMessageBox::Yes, answer::Yes}, {QMessageBox::No, answer::No}};
                break;
            case BoxButtons::YesNoCancel:
                choices = {{QMessageBox::Yes, answer::Yes},
                           {QMessageBox::No, answer::No},
                           {QMessageBox::Cancel, answer::Cancel}};
                break;
        }
        QMessageBox::StandardButtons buttons;
        for (auto& c : choices) buttons |= c.button;
        box.setStandardButtons(buttons);
        for (auto& c : choices)
            if (c.code == r.defaultButton) box.setDefaultButton(c.button);
        const int pressed = box.exec();
        for (auto& c : choices)
            if (c.button == pressed) return c.code;
        return choices.size() > 1 ? answer::Cancel : answer::OK;
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override {
        bool ok = false;
        QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal,
                                             defaultText, &ok);
        if (!ok) return std::nullopt;
        return text;
    }
    void beep() override { QApplication::beep(); }
    int execDialog(QDialog& dialog) override { return dialog.exec(); }
};

}  // namespace

UiSink& ScreenSink() {
    static Screen s;
    return s;
}

void UseScreenSink() {
    SetDefaultUiSink(&ScreenSink());
}

}  // namespace frame
