// The one helper for the event habits every window relies on:
//  - a combo box whose index is set by code runs its Click handler at once, once, even when the
//    index does not change; a user's choice runs it too;
//  - a check box set by code runs its Click handler when its value changes; a user's click too;
//  - a validate handler runs as the focus leaves its box (Tab, a click elsewhere, Enter, arrows);
//    when it answers false the focus stays in the box with its text selected and the click or
//    key that would have moved the focus is cancelled;
//  - Enter and Down move the focus to the next control, Up to the previous one, in the boxes
//    the window lists.
// A window makes one FormEvents (a child of the window) and registers its controls with it.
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
    // Enter, Down and Up move the focus from this control.
    void enableKeyNavigation(QWidget* control);

    // Selection and value set by code, running the Click handler as described above.
    void setComboIndex(QComboBox* combo, int index);
    void setChecked(QCheckBox* check, bool checked);

    // Runs the validate handler of the box that has the focus, as when the focus leaves it.
    // True when there is none or it accepts.
    bool validateFocused();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool validate(QWidget* box);

    QWidget* form_;
    std::map<QObject*, std::function<void()>> clicks_;
    std::map<QObject*, std::function<bool()>> validators_;
    std::map<QObject*, bool> navigation_;
    QWidget* validating_ = nullptr;
    QWidget* passed_ = nullptr;
    bool keyMoveValidated_ = false;  // box whose handler accepted for the focus change under way
};

}  // namespace frame
