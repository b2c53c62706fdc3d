/*
 * Turns a key string into keyboard records and plays them as Qt key events. A reader walks the
 * string once, treating modifiers, groups and braced names as items, and appends press and release
 * records to one list. Playing the list is a separate pass: it rebuilds the held modifiers from
 * the records themselves, then maps each virtual key to a Qt key and text under those modifiers.
 * Both passes share one table of the US keyboard, so a plain character that the first turns into a
 * key and Shift comes out as the same character in the second.
 */
#include "frame/send_keys.h"

#include <QStringList>
#include <QThread>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "basic/parse.h"
#include "basic/rounding.h"
#include "frame/window_routines.h"

namespace frame {

namespace {

// Bits of the held modifiers.
constexpr int kShiftBit = 1;
constexpr int kCtrlBit = 2;
constexpr int kAltBit = 4;

// The key names, built once: name to virtual-key code, and the names of the extended keys.
struct KeyNames {
    std::unordered_map<QString, uint16_t> codes;
    // Kept by name and not by code, because two names may share a code and differ here: BREAK and
    // PAUSE are both 19, but of these two BREAK alone is extended.
    std::unordered_set<QString> extended;

    void AddKeyName(const QString& name, uint16_t code, bool isExtended) {
        codes[name] = code;
        if (isExtended) extended.insert(name);
    }
};

const KeyNames& InitKeyNames() {
    static const KeyNames names = [] {
        KeyNames n;
        for (const char* name : {"BACKSPACE", "BS", "BKSP"}) n.AddKeyName(name, 8, false);
        n.AddKeyName("TAB", 9, false);
        n.AddKeyName("ENTER", 13, false);
        // Only a braced tilde is looked up here, so {~} is Enter while a bare ~ is typed as the
        // tilde character.
        n.AddKeyName("~", 13, false);
        n.AddKeyName("BREAK", 19, true);
        n.AddKeyName("PAUSE", 19, false);
        n.AddKeyName("CAPSLOCK", 20, false);
        n.AddKeyName("ESC", 27, false);
        n.AddKeyName("PGUP", 33, true);
        n.AddKeyName("PGDN", 34, true);
        n.AddKeyName("END", 35, true);
        n.AddKeyName("HOME", 36, true);
        n.AddKeyName("LEFT", 37, true);
        n.AddKeyName("UP", 38, true);
        n.AddKeyName("RIGHT", 39, true);
        n.AddKeyName("DOWN", 40, true);
        n.AddKeyName("SELECT", 41, false);
        n.AddKeyName("PRINT", 42, true);
        for (const char* name : {"PRTSC", "PRTSCN", "PRINTSCRN", "PRINTSCREEN"}) n.AddKeyName(name, 44, true);
        for (const char* name : {"INS", "INSERT"}) n.AddKeyName(name, 45, true);
        for (const char* name : {"DELETE", "DEL"}) n.AddKeyName(name, 46, true);
        n.AddKeyName("HELP", 47, false);
        for (int i = 1; i <= 16; ++i)
            n.AddKeyName(QString("F%1").arg(i), static_cast<uint16_t>(111 + i), false);
        n.AddKeyName("NUMLOCK", 144, true);
        n.AddKeyName("SCROLLLOCK", 145, false);
        return n;
    }();
    return names;
}

// The keys of the standard (US) keyboard that type characters: virtual key, the character
// typed without and with Shift.
struct LayoutKey {
    uint16_t vk;
    char plain;
    char shifted;
};

const std::vector<LayoutKey>& layoutKeys() {
    static const std::vector<LayoutKey> keys = [] {
        std::vector<LayoutKey> k = {{' ', ' ', ' '},  {0xBA, ';', ':'},  {0xBB, '=', '+'}, {0xBC, ',', '<'},
                                    {0xBD, '-', '_'}, {0xBE, '.', '>'},  {0xBF, '/', '?'}, {0xC0, '`', '~'},
                                    {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'}};
        // The index is the digit: element 0 is the closing bracket over 0, element 1 the
        // exclamation mark over 1.
        const char* shiftedDigits = ")!@#$%^&*(";
        for (int d = 0; d < 10; ++d)
            k.push_back({static_cast<uint16_t>('0' + d), static_cast<char>('0' + d), shiftedDigits[d]});
        // Letter keys carry the upper-case code; adding 32 gives the lower-case letter, so key 65
        // types a and, with Shift, A.
        for (char c = 'A'; c <= 'Z'; ++c)
            k.push_back({static_cast<uint16_t>(c), static_cast<char>(c + 32), c});
        return k;
    }();
    return keys;
}

const LayoutKey* findLayoutKey(uint16_t vk) {
    for (const LayoutKey& k : layoutKeys())
        if (k.vk == vk) return &k;
    return nullptr;
}

struct CharKey {
    uint16_t vk;
    bool shift;
};

// The key that types a character, and whether it needs Shift.
std::optional<CharKey> VkKeyScan(QChar c) {
    const char16_t u = c.unicode();
    switch (u) {
        case '\b':
            return CharKey{8, false};
        case '\t':
            return CharKey{9, false};
        case '\r':
        case '\n':
            return CharKey{13, false};
        case 0x1B:
            return CharKey{27, false};
        default:
            break;
    }
    // The unshifted face is tested first, so a space, which is the same on both faces, asks for no
    // Shift; 1 gives key 49 alone, ! gives key 49 with Shift.
    for (const LayoutKey& k : layoutKeys()) {
        if (u == static_cast<unsigned char>(k.plain)) return CharKey{k.vk, false};
        if (u == static_cast<unsigned char>(k.shifted)) return CharKey{k.vk, true};
    }
    if (u < 0xA0 || u > 0xFF) return std::nullopt;
    // A Latin-1 character: its key is the upper-case letter's code (the character itself for a
    // sign); a key code the standard keyboard already uses would type the wrong character.
    const QChar upper = c.toUpper();
    // The upper-case form may lie outside Latin-1: y with diaeresis (0xFF) becomes U+0178, so its
    // own code is used instead.
    const uint16_t vk = upper.unicode() <= 0xFF ? upper.unicode() : u;
    // For example, e acute (0xE9) goes to 0xC9, which is free, but a grave (0xE0) goes to 0xC0,
    // the key of the backquote, and gives nothing.
    if (findLayoutKey(vk)) return std::nullopt;
    return CharKey{vk, c.isUpper()};
}

// The state of one key string being read: the text, the position of the last character read
// (0 before the first), the records and the held modifiers.
class KeyStringReader {
  public:
    explicit KeyStringReader(const QString& keys) : keys_(keys) {}

    std::vector<KeyInput> read() {
        while (position_ < keys_.size()) ParseNextKey();
        return std::move(inputs_);
    }

  private:
    // The character at a 1-based position.
    QChar at(qsizetype position) const { return keys_.at(position - 1); }

    // Position of the next `c` after the current position, 0 when there is none.
    qsizetype findAfter(QChar c) const {
        // The 1-based current position equals the 0-based index of the character after it, so the
        // search starts there without adding 1.
        const qsizetype i = keys_.indexOf(c, position_);
        return i < 0 ? 0 : i + 1;
    }

    // Reads one item, which may be nested: a modifier calls back here for the item it holds. On
    // entry position_ is on the last character used, and a handler that takes more characters must
    // leave it on the last one it used.
    void ParseNextKey() {
        ++position_;
        if (position_ > keys_.size()) return;  // a modifier at the end holds nothing
        const QChar c = at(position_);
        if (c == '+')
            ParseModifier(VK_SHIFT, kShiftBit);
        else if (c == '^')
            ParseModifier(VK_CONTROL, kCtrlBit);
        else if (c == '%')
            ParseModifier(VK_MENU, kAltBit);
        else if (c == '(')
            ParseGroup();
        else if (c == '{')
            ParseBraceKey();
        else
            AddCharKey(c);
    }

    // Holds the modifier around one item, so +ab shifts only a. The recursion gives nesting: ^+a
    // records Ctrl down, Shift down, A down, A up, Shift up, Ctrl up. At the end of the string the
    // item is empty and only the press and release remain.
    void ParseModifier(uint16_t vk, int bit) {
        inputs_.push_back({vk, 0});
        modifiers_ |= bit;
        ParseNextKey();
        inputs_.push_back({vk, KEYEVENTF_KEYUP});
        modifiers_ &= ~bit;
    }

    void ParseGroup() {
        const qsizetype close = findAfter(')');
        if (close == 0 || close == position_ + 1) return;
        // Inside a group each character is typed as it is, so + or { there does not act as syntax.
        for (qsizetype i = position_ + 1; i < close; ++i) AddCharKey(at(i));
        position_ = close;
    }

    void ParseBraceKey() {
        const qsizetype close = findAfter('}');
        if (close == 0 || close == position_ + 1) return;
        const QString braced = keys_.mid(position_, close - position_ - 1);
        position_ = close;
        const QStringList words = braced.split(' ');
        const QString name = words.at(0).toUpper();
        int count = 1;
        // {LEFT 3} gives the name LEFT and a count of 3; a count below 1 ends as one press.
        if (words.size() > 1) count = basic::CLng(basic::Val(words.at(1).toStdString()));
        if (count < 1) count = 1;
        const uint16_t code = GetKeyCode(name);
        std::optional<CharKey> key;
        // A name with no code falls back to its first character: {+} types a plus, which is key
        // 0xBB with Shift.
        if (code != 0)
            key = CharKey{code, false};
        else
            key = VkKeyScan(braced.at(0));
        if (!key) return;
        const bool extended = code != 0 && IsExtendedKey(name);
        // One press takes at most four records: key down and up, with Shift down and up around
        // them.
        inputs_.reserve(inputs_.size() + 4 * static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) AddKeyInputs(key->vk, key->shift, extended);
    }

    void AddCharKey(QChar c) {
        if (const std::optional<CharKey> key = VkKeyScan(c)) AddKeyInputs(key->vk, key->shift, false);
    }

    void AddKeyInputs(uint16_t vk, bool shiftNeeded, bool extended) {
        // A held Shift already serves: +A adds no second Shift pair, whose release would end the
        // held Shift early for the keys that follow in a group.
        const bool addShift = shiftNeeded && (modifiers_ & kShiftBit) == 0;
        if (addShift) inputs_.push_back({VK_SHIFT, 0});
        inputs_.push_back({vk, extended ? KEYEVENTF_EXTENDEDKEY : 0});
        inputs_.push_back({vk, KEYEVENTF_KEYUP});
        if (addShift) inputs_.push_back({VK_SHIFT, KEYEVENTF_KEYUP});
    }

    const QString keys_;
    qsizetype position_ = 0;
    int modifiers_ = 0;
    std::vector<KeyInput> inputs_;
};

// The Qt key and text of a virtual key under the held modifiers.
struct QtKey {
    int key = Qt::Key_unknown;
    QString text;
};

// The keys that type no character of their own (Key_unknown for a virtual key that is none).
QtKey namedQtKey(uint16_t vk) {
    static const std::unordered_map<uint16_t, QtKey> keys = {
        {8, {Qt::Key_Backspace, "\b"}}, {9, {Qt::Key_Tab, "\t"}},     {13, {Qt::Key_Return, "\r"}},
        {16, {Qt::Key_Shift, {}}},      {17, {Qt::Key_Control, {}}},  {18, {Qt::Key_Alt, {}}},
        {19, {Qt::Key_Pause, {}}},      {20, {Qt::Key_CapsLock, {}}}, {27, {Qt::Key_Escape, "\x1b"}},
        {33, {Qt::Key_PageUp, {}}},     {34, {Qt::Key_PageDown, {}}}, {35, {Qt::Key_End, {}}},
        {36, {Qt::Key_Home, {}}},       {37, {Qt::Key_Left, {}}},     {38, {Qt::Key_Up, {}}},
        {39, {Qt::Key_Right, {}}},      {40, {Qt::Key_Down, {}}},     {41, {Qt::Key_Select, {}}},
        {42, {Qt::Key_Printer, {}}},    {44, {Qt::Key_Print, {}}},    {45, {Qt::Key_Insert, {}}},
        {46, {Qt::Key_Delete, {}}},     {47, {Qt::Key_Help, {}}},     {144, {Qt::Key_NumLock, {}}},
        {145, {Qt::Key_ScrollLock, {}}}};
    // Relies on Qt numbering its function keys in sequence: 116 gives Qt::Key_F1 + 4, which is F5.
    if (vk >= 112 && vk <= 127) return {Qt::Key_F1 + (vk - 112), {}};
    const auto it = keys.find(vk);
    return it == keys.end() ? QtKey() : it->second;
}

QtKey qtKeyOf(uint16_t vk, Qt::KeyboardModifiers held) {
    const bool shift = held.testFlag(Qt::ShiftModifier);
    QtKey k = namedQtKey(vk);
    if (k.key != Qt::Key_unknown) {
        // Qt reports Shift+Tab as Key_Backtab, so played keys match typed ones.
        if (k.key == Qt::Key_Tab && shift) k.key = Qt::Key_Backtab;
        return k;
    }
    QChar typed;
    if (const LayoutKey* layout = findLayoutKey(vk))
        typed = QChar::fromLatin1(shift ? layout->shifted : layout->plain);
    else if (vk >= 0xA0 && vk <= 0xFF)
        typed = shift ? QChar(vk) : QChar(vk).toLower();
    else
        return k;
    // Qt names character keys by their upper-case code, so a and A both give 65 and differ only in
    // text.
    k.key = typed.toUpper().unicode() <= 0xFF ? typed.toUpper().unicode() : vk;
    // Ctrl or Alt with a character key is a command, not typing.
    if (!held.testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) k.text = typed;
    return k;
}

}  // namespace

uint16_t GetKeyCode(const QString& name) {
    const auto& codes = InitKeyNames().codes;
    const auto it = codes.find(name.toUpper());
    return it == codes.end() ? 0 : it->second;
}

bool IsExtendedKey(const QString& name) {
    return InitKeyNames().extended.count(name.toUpper()) > 0;
}

std::vector<KeyInput> ParseKeyString(const QString& keys) {
    InitKeyNames();
    return KeyStringReader(keys).read();
}

void SendKeyInputs(const std::vector<KeyInput>& inputs) {
    Qt::KeyboardModifiers held;
    for (const KeyInput& input : inputs) {
        const Qt::KeyboardModifier modifier = input.wVk == VK_SHIFT     ? Qt::ShiftModifier
                                              : input.wVk == VK_CONTROL ? Qt::ControlModifier
                                              : input.wVk == VK_MENU    ? Qt::AltModifier
                                                                        : Qt::NoModifier;
        // The flags change before the event is built, so a Shift press already carries Shift and
        // its release no longer does.
        if (modifier != Qt::NoModifier) held.setFlag(modifier, !input.keyUp());
        const QtKey key = qtKeyOf(input.wVk, held);
        // The focus may move with every key (a Tab), so each event goes to the widget that has
        // the focus at that moment.
        if (key.key != Qt::Key_unknown)
            SendKeyEvent(input.keyUp() ? QEvent::KeyRelease : QEvent::KeyPress, key.key, held, key.text);
    }
}

void SendKeysEx(const QString& keys, bool wait) {
    const std::vector<KeyInput> inputs = ParseKeyString(keys);
    if (inputs.empty()) return;
    SendKeyInputs(inputs);
    // The pause blocks the calling thread once the whole list has been played; an empty list
    // returns earlier, without it.
    if (wait) QThread::msleep(50);
}

}  // namespace frame
