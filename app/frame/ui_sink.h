// The one way the program talks to the user modally: every message box, question, input box,
// beep and modal dialog goes through the current sink.  The program uses the screen sink
// (frame/screen_sink.h), made the default as it starts; tests install a scripted sink that
// records each request and answers it without blocking.  Without either (a tool without a
// screen), messages go to the standard error stream and boxes answer their cancelling button.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QDialog;

namespace frame {

enum class BoxIcon { None, Information, Warning, Critical, Question };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };

// Buttons a box answers with.
namespace answer {
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace answer

struct BoxRequest {
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    QString text;
    QString title;
    int defaultButton = 0;  // 0: the first button
};

class UiSink {
  public:
    virtual ~UiSink() = default;
    // Shows a box and returns the button pressed (answer::...).
    virtual int messageBox(const BoxRequest& request) = 0;
    // Asks for a text; no value when the user cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    virtual void beep() = 0;
    // Runs a dialog modally and returns its result code (QDialog::Accepted or Rejected).
    virtual int execDialog(QDialog& dialog) = 0;
};

// The sink in use: the installed one, else the default one.
UiSink& uiSink();
// Installs a sink (nullptr: back to the default sink); the caller keeps it alive while installed.
void SetUiSink(UiSink* sink);
// The sink used when none is installed (the program's screen sink); nullptr: the stream sink.
void SetDefaultUiSink(UiSink* sink);

// The action run before each box, input box or dialog the short forms put up (nullptr: none).  A
// box put up takes the focus from the window, and the window may not hear the user leave the box
// that had it: the form events keep that box's entry first (frame/form_events.h).
void SetBeforeModal(std::function<void()> action);

// Short forms through the current sink, each after the action before a modal.
int MessageBox(BoxIcon icon, BoxButtons buttons, const QString& text, const QString& title,
               int defaultButton = 0);
std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText);
void Beep();
int ExecDialog(QDialog& dialog);

}  // namespace frame
