// The one helper for the event habits every window relies on:
//  - a combo box whose index is set by code runs its Click handler at once, once, even when the
//    index does not change; a user's choice runs it too;
//  - a check box set by code runs its Click handler when its value changes; a user's click too;
//  - a validate handler runs as the focus leaves its box (Tab, a click elsewhere, Enter, arrows);
//    when it answers false the focus stays in the box with its text selected and the click or
//    key that would have moved the focus is cancelled;
//  - Enter and Down move the focus to the next control, Up to the previous one, in the boxes
//    the window lists (Enter alone in those listed for Enter only);
//  - a leave handler runs as the focus leaves its box (not for a switch of window or a popup),
//    only when the box's entry is accepted; and, the entry accepted, before any box or dialog
//    the box's validate handler puts up (an advice, frame/ui_sink.h): the box put up takes the
//    focus from the window, and the Tab or click under way then moves the focus on while the
//    window is not active, with no leave to follow; so the value a box shows is the value kept
//    (the leave handler runs again as the focus leaves, when it does: leave handlers only keep
//    and show what follows from the entry);
//  - a box listed for it selects its whole text when it gets the focus;
//  - Enter that no control of the window took moves the focus on, as Tab does.
// A window makes one FormEvents (a child of the window) and registers its controls with it.  One
// application-wide filter serves the FormEvents of every open window.
#pragma once

#include <QObject>
#include <functional>
#include <map>

class QComboBox;
class QCheckBox;
class QWidget;

namespace frame {

class FormEvents : public QObject {
    Q_OBJECT
  public:
    explicit FormEvents(QWidget* form);
    ~FormEvents() override;

    void onComboClick(QComboBox* combo, std::function<void()> handler);
    void onCheckClick(QCheckBox* check, std::function<void()> handler);
    void onValidate(QWidget* box, std::function<bool()> handler);
    // Enter, Down and Up move the focus from this control; with EnterOnly only Enter does (a list
    // box keeps its arrow keys for its own choice).
    enum class NavigationKeys { EnterAndArrows, EnterOnly };
    void enableKeyNavigation(QWidget* control, NavigationKeys keys = NavigationKeys::EnterAndArrows);
    // The leave handler of a box: it runs as the focus leaves the box (not for a switch of window
    // or a popup), after its validate handler, when `accepted` answers true for the entry shown.
    void onLeave(QWidget* box, std::function<bool()> accepted, std::function<void()> handler);
    // The box selects its whole text when it gets the focus: at once, or after the focus has
    // settled (when the box itself would place the cursor on a click).
    enum class SelectAll { AtOnce, AfterFocus };
    void selectAllOnFocus(QWidget* box, SelectAll when = SelectAll::AtOnce);
    // Enter pressed in the window and taken by none of its controls moves the focus on.
    void enterMovesOn() { enterMovesOn_ = true; }

    // Selection and value set by code, running the Click handler as described above.
    void setComboIndex(QComboBox* combo, int index);
    void setChecked(QCheckBox* check, bool checked);
    // A check box's value from a file: 2 the grey state (after the handler of a tick), 1 ticked,
    // 0 unticked.
    void setCheckValue(QCheckBox* check, int value);

    // Runs the validate handler of the box that has the focus, as when the focus leaves it.
    // True when there is none or it accepts.
    bool validateFocused();

    // The filter of the window's events (called by the one application-wide filter): true when
    // the event is taken.
    bool filter(QObject* watched, QEvent* event);
    // Before a box or dialog is put up: the leave handler of the box being left (its validate
    // handler running) runs when its entry is accepted.  False when no box of the window with a
    // leave handler is being left.
    bool keepEntry();

  private:
    bool filterEvent(QObject* watched, QEvent* event);
    bool validate(QWidget* box);
    void leave(QObject* box);

    QWidget* form_;
    std::map<QObject*, std::function<void()>> clicks_;
    std::map<QObject*, std::function<bool()>> validators_;
    std::map<QObject*, NavigationKeys> navigation_;
    std::map<QObject*, std::pair<std::function<bool()>, std::function<void()>>> leaves_;
    std::map<QObject*, SelectAll> selectAll_;
    bool enterMovesOn_ = false;
    QWidget* validating_ = nullptr;
    bool leaving_ = false;  // a leave handler is running
    QWidget* passed_ = nullptr;
    bool keyMoveValidated_ = false;  // box whose handler accepted for the focus change under way
};

}  // namespace frame
