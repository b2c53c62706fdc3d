#include "frame/window_routines.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QUrl>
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
