#include "frame/screen_sink.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "frame/f_container.h"
#include "frame/unit_words.h"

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

// The width a window needs to show its whole title under a window manager: the title in the bold
// face of the title bar's font, beside the window's icon on one side and its three buttons on the
// other, each a square as tall as the bar (two lines of that font).  Many window managers centre
// the title, which then keeps the room of the wider side (the three buttons) on both sides; half
// a square more at either end covers the gaps between the buttons and the bar's margins.
int TitleWidth(const QWidget& window) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int square = 2 * metrics.height();
    return metrics.horizontalAdvance(window.windowTitle()) + (2 * 3 + 1) * square;
}

// The widest width Qt lets a message box take on its screen (beyond it, its text breaks inside
// words).
int MessageBoxWidthLimit(const QWidget& box) {
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    return screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
}

// A message box as wide as its longest line and its title need, within the widest width Qt lets
// it take: a column spacer under the text (the box sizes itself from its layout as it shows).
void WidenToLinesAndTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !label) return;
    int column = 0, row = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    // A plain text is not wrapped yet: the label's least width is that of its longest line.
    const int longest = label->wordWrap() ? 0 : label->minimumSizeHint().width();
    const int beside = std::max(0, grid->totalMinimumSize().width() - label->minimumSizeHint().width());
    const int wanted = std::max(longest, TitleWidth(box) - beside);
    const int width = std::min(wanted, MessageBoxWidthLimit(box) - beside);
    if (width <= 0) return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                  column, 1, 1);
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
        const std::unique_ptr<QInputDialog> dialog = NewInputDialog(prompt, title, defaultText);
        if (dialog->exec() != QDialog::Accepted) return std::nullopt;
        return dialog->textValue();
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
    box->setText(KeepUnitsWhole(r.text));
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
    WidenToLinesAndTitle(*box);
    return box;
}

std::unique_ptr<QInputDialog> NewInputDialog(const QString& prompt, const QString& title,
                                             const QString& defaultText) {
    auto dialog = std::make_unique<QInputDialog>(BoxOwner());
    dialog->setWindowTitle(title);
    dialog->setInputMode(QInputDialog::TextInput);
    // The prompt names the text box (its "&" would mark an access key): each "&" doubled shows
    // as written.
    dialog->setLabelText(KeepUnitsWhole(prompt).replace(u'&', QStringLiteral("&&")));
    dialog->setTextValue(defaultText);
    // The dialog takes its size from its layout: the prompt's label holds the title's width.
    if (auto* label = dialog->findChild<QLabel*>()) {
        const QStyle* style = dialog->style();
        label->setMinimumWidth(TitleWidth(*dialog) - style->pixelMetric(QStyle::PM_LayoutLeftMargin) -
                               style->pixelMetric(QStyle::PM_LayoutRightMargin));
    }
    return dialog;
}

UiSink& ScreenSink() {
    static Screen s;
    return s;
}

void UseScreenSink() {
    SetDefaultUiSink(&ScreenSink());
}

}  // namespace frame
