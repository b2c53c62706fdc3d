// Small services every window shares: fonts, scaling to the screen, centring, web pages, the
// fluid library's folder, and the keyboard and focus routines.
#pragma once

#include <QEvent>
#include <QString>
#include <string>

class QCheckBox;
class QWidget;

namespace frame {

// Sets the font family of the window and every control of it.
void SetFormFont(QWidget* window, const QString& fontName);

// Scaling factors from the 1024 x 768 design to the screen; mode "P" skips the width correction.
void GetResolutionFactors(float& h, float& v, const QString& mode);
void ResizeControls(float h, float v, QWidget* window);
// Scales the window and its controls; gives the new height and width.
void AdaptFormToResolution(QWidget* window, int32_t& height, int32_t& width, const QString& mode);

// Gives a window (or the frame of a child window of the main window) the size its filled
// contents ask for, never less than it has, and makes the smallest size at which every caption
// and value still shows whole its minimum, so that neither the opening nor tiling cuts them.
// Value boxes keep room for their text and for a number of a usual width.  Called once the
// window holds its captions and values.
void FitWindowToContents(QWidget* window);

void CenterForm(QWidget* window);
void CenterFormOnForm(QWidget* window, const QWidget* onWindow);

// Opens a web address in the browser; a failure shows "Unable to open the link: " and the address.
void OpenUrl(const QString& address);

// The fluid library's working folder: gsAppPath + "veltrop", without a trailing "/".
std::string GetFluidDataFolder();

// Keyboard and focus: a key event to the widget that has the focus (nothing when none has it);
// Enter and Down go to the next control, Up to the previous one.
void SendKeyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text = {});
void SendTab();
void SendShiftTab();
void EnterToTab(int16_t& keyAscii);
void ArrowToTab(int16_t keyCode);
void SelectAllText(QWidget* control);

// A check box's value as the job files and print options keep it: 0 unticked, 1 ticked, 2 grey.
int16_t CheckBoxValue(const QCheckBox* box);

// The hourglass for the life of the object.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace frame
