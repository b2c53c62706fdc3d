#include "frame/window_routines.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "frame/program_state.h"
#include "frame/ui_sink.h"

namespace frame {

void SetFormFont(QWidget* window, const QString& fontName) {
    if (!window) return;
    auto apply = [&](QWidget* w) {
        QFont f = w->font();
        f.setFamily(fontName);
        w->setFont(f);
    };
    apply(window);
    for (QWidget* child : window->findChildren<QWidget*>()) apply(child);
}

void GetResolutionFactors(float& h, float& v, const QString& mode) {
    h = static_cast<float>(g.giScreenWidthPx) / 1024.0f;
    v = static_cast<float>(g.giScreenHeightPx) / 768.0f;
    if (mode == "P") return;
    float correction = 0.85f;
    if (g.giScreenWidthPx == 640)
        correction = 1.1f;
    else if (g.giScreenWidthPx == 800)
        correction = 1.05f;
    else if (g.giScreenWidthPx == 1024)
        correction = 1.0f;
    h *= correction;
    v *= correction;
}

void ResizeControls(float h, float v, QWidget* window) {
    if (!window || h <= 0 || v <= 0) return;
    const float m = (h + v) / 2;
    auto scale = [](int x, float f) { return static_cast<int>(std::lround(x * f)); };
    for (QWidget* c : window->findChildren<QWidget*>()) {
        QFont f = c->font();
        if (f.pointSizeF() > 0) {
            f.setPointSizeF(f.pointSizeF() * m);
            c->setFont(f);
        }
        if (c->parentWidget() && c->parentWidget()->layout()) continue;  // placed by its layout
        QRect r = c->geometry();
        if (qobject_cast<QComboBox*>(c))
            c->setGeometry(scale(r.x(), h), scale(r.y(), v), scale(r.width(), h), r.height());
        else
            c->setGeometry(scale(r.x(), h), scale(r.y(), v), scale(r.width(), h), scale(r.height(), v));
    }
    QRect r = window->geometry();
    window->setGeometry(scale(r.x(), h), scale(r.y(), v), scale(r.width(), h), scale(r.height(), v));
}

void AdaptFormToResolution(QWidget* window, int32_t& height, int32_t& width, const QString& mode) {
    float h = 1, v = 1;
    GetResolutionFactors(h, v, mode);
    ResizeControls(h, v, window);
    height = window ? window->height() : 0;
    width = window ? window->width() : 0;
}

namespace {

// The width a value box needs to show a number of the usual length whole.
constexpr const char* kUsualNumber = "-00000.000";

// The width of a value box that shows `text` whole: the text and the frame and margins the box
// adds around it (its size hint is the width of 17 "x" and those margins).
int ValueBoxWidthFor(const QLineEdit* box, const QString& text) {
    const QFontMetrics metrics(box->font());
    const int margins = box->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    return metrics.horizontalAdvance(text) + margins;
}

// A box of a drop-down list or a spin box belongs to that control.
bool IsValueBox(const QLineEdit* box) {
    const QWidget* parent = box->parentWidget();
    return !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent);
}

// Each value box keeps room for its text and a usual number; a box the user types in stops at
// its own size hint (a long file name scrolls in it rather than widening the window), a
// read-only one keeps its whole text.  A maximum below that is raised.
void KeepValueBoxesReadable(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!IsValueBox(box)) continue;
        const QString usual = QString::fromLatin1(kUsualNumber);
        const QString& longer = box->text().size() > usual.size() ? box->text() : usual;
        const int whole = ValueBoxWidthFor(box, longer);
        const int needed = box->isReadOnly() ? whole : std::min(whole, box->sizeHint().width());
        if (box->maximumWidth() < needed) box->setMaximumWidth(needed);
        if (box->minimumWidth() < needed) box->setMinimumWidth(needed);
    }
}

// A drop-down list keeps room for its widest item, a list of choices too, and a caption given a smaller
// minimum width than its text keeps room for the text.
void KeepCaptionsAndListsWhole(QWidget* window) {
    for (QComboBox* list : window->findChildren<QComboBox*>())
        if (list->minimumWidth() < list->sizeHint().width()) list->setMinimumWidth(list->sizeHint().width());
    // A list of choices keeps room for its widest item beside its scroll bar (a list of long
    // names, up to its own size hint, scrolls).
    for (QListView* choices : window->findChildren<QListView*>()) {
        if (qobject_cast<QComboBox*>(choices->parentWidget()) || !choices->model()) continue;
        const int needed = std::min(choices->sizeHintForColumn(0) + 2 * choices->frameWidth() +
                                        choices->verticalScrollBar()->sizeHint().width(),
                                    choices->sizeHint().width());
        if (choices->minimumWidth() < needed) choices->setMinimumWidth(needed);
    }
    for (QLabel* caption : window->findChildren<QLabel*>()) {
        const int needed = caption->sizeHint().width();
        if (!caption->wordWrap() && caption->minimumWidth() > 0 && caption->minimumWidth() < needed)
            caption->setMinimumWidth(needed);
    }
}

// Brings the layouts of a widget up to date from the innermost out, so that each one's size
// hints hold the captions and values set since it was last laid out.
void UpdateLayouts(QWidget* widget) {
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) UpdateLayouts(w);
    if (QLayout* layout = widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

}  // namespace

void FitWindowToContents(QWidget* window) {
    if (!window) return;
    KeepValueBoxesReadable(window);
    KeepCaptionsAndListsWhole(window);
    UpdateLayouts(window);
    QSize minimum = window->minimumSizeHint();
    // Wrapped captions grow taller as the window narrows: the height they need at the minimum width.
    if (QLayout* layout = window->layout(); layout && layout->hasHeightForWidth() && minimum.isValid())
        minimum.setHeight(std::max(minimum.height(), layout->totalHeightForWidth(minimum.width())));
    // A window placed by hand (no layout) needs the room of its controls.
    if (!minimum.isValid()) minimum = window->childrenRect().united(QRect(QPoint(0, 0), QSize(1, 1))).size();
    minimum = minimum.expandedTo(window->minimumSize());
    window->setMinimumSize(minimum);
    const QSize hint = window->sizeHint().isValid() ? window->sizeHint() : minimum;
    window->resize(window->size().expandedTo(hint).expandedTo(minimum));
}

void CenterForm(QWidget* window) {
    if (!window) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QSize s = screen->size();
    window->move(std::abs(window->width() - s.width()) / 2, std::abs(window->height() - s.height()) / 2);
}

void CenterFormOnForm(QWidget* window, const QWidget* onWindow) {
    if (!window || !onWindow) return;
    QRect p = onWindow->geometry();
    window->move(std::abs(window->width() - p.width()) / 2 + p.left(),
                 std::abs(window->height() - p.height()) / 2 + p.top());
}

void OpenUrl(const QString& address) {
    if (!QDesktopServices::openUrl(QUrl(address)))
        MessageBox(BoxIcon::Warning, BoxButtons::Ok, "Unable to open the link: " + address, QString());
}

std::string GetFluidDataFolder() {
    return g.gsAppPath + "veltrop";
}

void SendKeyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(target, &event);
}

void SendTab() {
    SendKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
}

void SendShiftTab() {
    SendKeyEvent(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
}

void EnterToTab(int16_t& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    SendTab();
}

void ArrowToTab(int16_t keyCode) {
    if (keyCode == 38)
        SendShiftTab();
    else if (keyCode == 40)
        SendTab();
}

void SelectAllText(QWidget* control) {
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(control); c && c->lineEdit())
        c->lineEdit()->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(control))
        s->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(control))
        t->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        p->selectAll();
}

int16_t CheckBoxValue(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace frame
