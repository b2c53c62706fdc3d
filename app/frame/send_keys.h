// Key sending: a key string in the classic SendKeys notation becomes a list of keyboard records
// (virtual-key code, extended and key-up flags), which are then played as key events to the
// widget that has the focus.
//
// Syntax: "+", "^" and "%" hold Shift, Ctrl and Alt around the next item; "(...)" is a group of
// plain characters under the held modifiers; "{NAME}" or "{NAME count}" is a named key (or, for
// a name the table does not know, the first character of the braced text) pressed count times;
// every other character is typed as it stands ("~" outside braces is the tilde key).  An "(" or
// "{" without its closing bracket, or directly followed by it, is skipped.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace frame {

// Flags of a keyboard record.
inline constexpr uint32_t KEYEVENTF_EXTENDEDKEY = 1;
inline constexpr uint32_t KEYEVENTF_KEYUP = 2;

// Virtual-key codes of the modifiers.
inline constexpr uint16_t VK_SHIFT = 16;
inline constexpr uint16_t VK_CONTROL = 17;
inline constexpr uint16_t VK_MENU = 18;

// One keyboard input record (type keyboard, scan code 0, time 0, no extra information).
struct KeyInput {
    uint16_t wVk = 0;
    uint32_t dwFlags = 0;

    bool keyUp() const { return (dwFlags & KEYEVENTF_KEYUP) != 0; }
    bool extended() const { return (dwFlags & KEYEVENTF_EXTENDEDKEY) != 0; }
    friend bool operator==(const KeyInput&, const KeyInput&) = default;
};

// The keyboard records of a key string.  A plain character takes the virtual key that types it on
// the standard (US) keyboard, with Shift where that keyboard needs it; a Latin-1 character that
// keyboard has no key for takes its Latin-1 key (upper-case letters with Shift) unless that code
// is one of the keyboard's own keys; other characters give no record.
std::vector<KeyInput> ParseKeyString(const QString& keys);

// The virtual-key code of a key name ("ENTER", "F5", "PGDN" ... in any letter case), 0 for a
// name the table does not hold; and whether that key is an extended key.
uint16_t GetKeyCode(const QString& name);
bool IsExtendedKey(const QString& name);

// Plays the records of the key string as key presses and releases to the focused widget of the
// program (nothing when no widget has the focus); with `wait`, pauses 50 ms afterwards.
void SendKeysEx(const QString& keys, bool wait);
// Plays keyboard records as SendKeysEx does.
void SendKeyInputs(const std::vector<KeyInput>& inputs);

}  // namespace frame
