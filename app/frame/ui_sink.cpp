#include "frame/ui_sink.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace frame {

namespace {

// Real boxes on the screen.
class ScreenSink : public UiSink {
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

ScreenSink& screenSink() {
    static ScreenSink s;
    return s;
}

UiSink* installed = nullptr;

}  // namespace

UiSink& uiSink() {
    return installed ? *installed : screenSink();
}

void SetUiSink(UiSink* sink) {
    installed = sink;
}

int MessageBox(BoxIcon icon, BoxButtons buttons, const QString& text, const QString& title,
               int defaultButton) {
    return uiSink().messageBox(BoxRequest{icon, buttons, text, title, defaultButton});
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return uiSink().inputBox(prompt, title, defaultText);
}

void Beep() {
    uiSink().beep();
}

int ExecDialog(QDialog& dialog) {
    return uiSink().execDialog(dialog);
}

}  // namespace frame
