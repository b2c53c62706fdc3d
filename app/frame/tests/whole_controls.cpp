/*
 * Walks through the child widgets of a window and reports the controls whose text does not fit.
 * CutControls picks the visible controls of the kinds it can judge. OwnCut then compares the room
 * of each with what its content needs, and where that fits, ClippedBy checks the control against
 * the frames around it up to the window. Sizes come from the current style and font, so the result
 * holds for the layout at the time of the call.
 */
#include "whole_controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace frametest {

namespace {

// The horizontal room a line edit keeps between its contents rectangle and its text.
constexpr int kLineEditTextMargin = 2;

QString NameOf(const QWidget* w) {
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName();
    return name + " (" + w->metaObject()->className() + ")";
}

QString SizeText(QSize s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Controls of an item view (a list's editors and headers) scroll with the view.
bool InsideItemView(const QWidget* w, const QWidget* window) {
    // Stops at the window, so an item view outside it does not count.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}

// The widths a line edit's text gets: its contents rectangle from the style, less the margins.
int LineEditTextRoom(const QLineEdit* box) {
    // QLineEdit fills this option in a protected method, so it is rebuilt here from the public
    // properties.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins text = box->textMargins();
    // The margin is kept on both sides: a contents width of 100 without text margins leaves 96.
    return contents.width() - text.left() - text.right() - 2 * kLineEditTextMargin;
}

int ComboTextRoom(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    // Only the edit field counts; the arrow and the frame take the rest of the width.
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .width();
}

// What of a control's own contents does not show; empty when all of it does.
QString OwnCut(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty()) return {};
        if (label->wordWrap()) {
            // Wrapped text adapts to the width, so only the height it needs at the present width
            // can be too much.
            const int needed = label->heightForWidth(label->width());
            return label->height() < needed ? QStringLiteral("wrapped text needs height %1, has %2")
                                                  .arg(needed)
                                                  .arg(label->height())
                                            : QString();
        }
        const QSize hint = label->sizeHint();
        if (label->width() < hint.width() || label->height() < hint.height())
            return "text needs " + SizeText(hint) + ", has " + SizeText(label->size());
        return {};
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty()) return {};
        const QSize hint = button->sizeHint();
        if (button->width() < hint.width() || button->height() < hint.height())
            return "caption needs " + SizeText(hint) + ", has " + SizeText(button->size());
        return {};
    }
    if (auto* box = qobject_cast<const QLineEdit*>(w)) {
        // The edit field inside a combo box is judged with the combo box.
        if (qobject_cast<const QComboBox*>(box->parentWidget())) return {};
        // Measures the text as displayed, which differs from the value when the echo mode hides
        // it.
        const int needed = box->fontMetrics().horizontalAdvance(box->displayText());
        const int room = LineEditTextRoom(box);
        if (needed > room)
            return QStringLiteral("value \"%1\" needs %2, room %3").arg(box->text()).arg(needed).arg(room);
        if (box->height() < box->minimumSizeHint().height())
            return QStringLiteral("height %1 below %2")
                .arg(box->height())
                .arg(box->minimumSizeHint().height());
        return {};
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        const int room = ComboTextRoom(combo);
        // Each item is measured and not just the chosen one, since a user may choose any of them;
        // the first that does not fit is reported.
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            const int needed = combo->fontMetrics().horizontalAdvance(text);
            if (needed > room)
                return QStringLiteral("item \"%1\" needs %2, room %3").arg(text).arg(needed).arg(room);
        }
        return {};
    }
    if (auto* list = qobject_cast<const QListView*>(w)) {
        // Only the width matters, because a list scrolls when it has more rows than fit.
        const int needed = list->sizeHintForColumn(0);
        const int room = list->viewport()->width();
        if (needed > room) return QStringLiteral("items need %1, room %2").arg(needed).arg(room);
        return {};
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        if (group->title().isEmpty()) return {};
        // The minimum size of a group box takes in its title.
        const QSize hint = group->minimumSizeHint();
        if (group->width() < hint.width() || group->height() < hint.height())
            return "frame needs " + SizeText(hint) + ", has " + SizeText(group->size());
    }
    return {};
}

// A frame around the control that cuts it off.
QString ClippedBy(const QWidget* w, const QWidget* window) {
    QRect r = w->rect();
    const QWidget* child = w;
    for (const QWidget* p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
        // Moves the rectangle into the coordinates of p. A control 30 wide at x = 90 then covers
        // 90 to 119 and is cut by a frame 100 wide.
        r.translate(child->pos());
        if (!p->rect().contains(r)) return "cut by " + NameOf(p);
        // The window itself is still checked, but nothing around it.
        if (p == window) break;
    }
    return {};
}

}  // namespace

QStringList CutControls(const QWidget* window) {
    QStringList cut;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, so the window need
        // not be on screen, while controls on hidden pages are left out.
        if (!w->isVisibleTo(window) || InsideItemView(w, window)) continue;
        const bool control =
            qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
            qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QGroupBox*>(w) ||
            (qobject_cast<const QListView*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget()));
        if (!control) continue;
        QString what = OwnCut(w);
        // One finding per control: clipping is looked at only when its own content fits.
        if (what.isEmpty()) what = ClippedBy(w, window);
        if (!what.isEmpty()) cut << NameOf(w) + ": " + what;
    }
    return cut;
}

}  // namespace frametest
