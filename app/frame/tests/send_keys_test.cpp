// Key strings to keyboard records, their playing to the focused widget, and the search for the
// development environment's project window among the program's own windows.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "frame/ide_fallback.h"
#include "frame/module_object.h"
#include "frame/send_keys.h"

using namespace frame;

// Makes the vector type known to Qt's meta-type system at global scope, because addColumn and
// QFETCH below carry the expected records through a test data table.
Q_DECLARE_METATYPE(std::vector<frame::KeyInput>)

namespace {

KeyInput down(uint16_t vk) {
    return {vk, 0};
}
// The extended flag belongs to the key-down record alone. Its release is the plain up(), as the
// {DOWN 2} row expects.
KeyInput downExtended(uint16_t vk) {
    return {vk, KEYEVENTF_EXTENDEDKEY};
}
KeyInput up(uint16_t vk) {
    return {vk, KEYEVENTF_KEYUP};
}
// A press of a key: down and up.
std::vector<KeyInput> press(uint16_t vk, int times = 1) {
    // Each repetition is a full down and up pair, so press(9, 3) is six records and not one key
    // held down.
    std::vector<KeyInput> r;
    for (int i = 0; i < times; ++i) r.insert(r.end(), {down(vk), up(vk)});
    return r;
}
// A press with Shift held around it.
std::vector<KeyInput> shifted(uint16_t vk) {
    return {down(VK_SHIFT), down(vk), up(vk), up(VK_SHIFT)};
}
// Flattens the parts in their order. A modifier held around keys is written as a one-record part
// before them and another after them.
std::vector<KeyInput> join(std::initializer_list<std::vector<KeyInput>> parts) {
    std::vector<KeyInput> r;
    for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Turns records into text so that a failing comparison prints something readable:
// downExtended(40), up(40) becomes "40ev 40^", and no records become an empty string.
QString describe(const std::vector<KeyInput>& inputs) {
    QStringList s;
    for (const KeyInput& i : inputs)
        s << QString("%1%2%3").arg(i.wVk).arg(i.extended() ? "e" : "").arg(i.keyUp() ? "^" : "v");
    return s.join(' ');
}

// Virtual keys of the standard keyboard used below.
constexpr uint16_t kVkR = 'R', kVkA = 'A', kVkB = 'B', kVkX = 'X', kVkF = 'F';
// These are keys, not characters. With Shift held they give ")", "+", "}" and "~", which is why
// the rows below wrap them in shifted().
constexpr uint16_t kVk0 = '0', kVkPlus = 0xBB, kVkBraces = 0xDD, kVkTilde = 0xC0;

// A window whose focused widget records the keys it gets; Ctrl+R runs `onCtrlR`.
class KeyRecorder : public QWidget {
  public:
    std::vector<std::pair<int, Qt::KeyboardModifiers>> presses;
    std::function<void()> onCtrlR;

  protected:
    // The press is stored before the hook runs, and Ctrl itself arrives as a press of its own. The
    // modifiers must be exactly Ctrl for the hook to run, so Ctrl+Shift+R would not trigger it.
    void keyPressEvent(QKeyEvent* e) override {
        presses.emplace_back(e->key(), e->modifiers());
        if (e->key() == Qt::Key_R && e->modifiers() == Qt::ControlModifier && onCtrlR) onCtrlR();
    }
};

// The object name plays the part of a window class name in the search. The caller owns the window,
// and letting the pointer go removes it from the program's windows.
std::unique_ptr<QWidget> topLevelWindow(const QString& className, const QString& caption) {
    auto w = std::make_unique<QWidget>();
    w->setObjectName(className);
    w->setWindowTitle(caption);
    w->show();
    return w;
}

}  // namespace

// Checks key sending in three steps: the parsed records as plain data, the same kind of strings
// played into real line edits, and the window search that itself sends Ctrl+R when the project
// window is not there. The registered development folder is the state the tests share.
class SendKeysTest : public QObject {
    Q_OBJECT
  private slots:
    // The registered folder outlives a test function. Emptying it after each one keeps a later
    // test from starting in the development state, where IsCompiled() is false.
    void cleanup() { RegisterDevelopmentProgramFolder(""); }

    void keyStringsBecomeKeyboardRecords_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<std::vector<KeyInput>>("records");
        QTest::newRow("^r: Ctrl around R")
            << "^r" << join({{down(VK_CONTROL)}, press(kVkR), {up(VK_CONTROL)}});
        QTest::newRow("%x: Alt around X") << "%x" << join({{down(VK_MENU)}, press(kVkX), {up(VK_MENU)}});
        QTest::newRow("^+a: nested modifiers")
            << "^+a"
            << join({{down(VK_CONTROL), down(VK_SHIFT)}, press(kVkA), {up(VK_SHIFT), up(VK_CONTROL)}});
        QTest::newRow("{enter 3}: three presses") << "{enter 3}" << press(13, 3);
        QTest::newRow("{~}: Enter") << "{~}" << press(13);
        QTest::newRow("+(ab): Shift held around the group")
            << "+(ab)" << join({{down(VK_SHIFT)}, press(kVkA), press(kVkB), {up(VK_SHIFT)}});
        // Inside round brackets "^" loses its meaning as Ctrl and is typed as a character, which
        // on this keyboard is Shift+6.
        QTest::newRow("(^b): a group holds plain characters") << "(^b)" << join({shifted('6'), press(kVkB)});
        QTest::newRow("{}: the closing brace") << "{}" << shifted(kVkBraces);
        QTest::newRow("{}}: the empty pair, then the brace")
            << "{}}" << join({shifted(kVkBraces), shifted(kVkBraces)});
        QTest::newRow("{ alone: skipped") << "{" << std::vector<KeyInput>{};
        QTest::newRow("{ab: unmatched, the rest typed") << "{ab" << join({press(kVkA), press(kVkB)});
        QTest::newRow("(): the closing bracket") << "()" << shifted(kVk0);
        QTest::newRow("( alone: skipped") << "(" << std::vector<KeyInput>{};
        QTest::newRow("~: the tilde key") << "~" << shifted(kVkTilde);
        QTest::newRow("{xyz}: unknown name, its first character") << "{xyz}" << press(kVkX);
        QTest::newRow("{Foo}: unknown name, upper case with Shift") << "{Foo}" << shifted(kVkF);
        QTest::newRow("{x 3}: a character repeated") << "{x 3}" << press(kVkX, 3);
        QTest::newRow("{+}: the plus sign") << "{+}" << shifted(kVkPlus);
        QTest::newRow("{F16}") << "{F16}" << press(127);
        QTest::newRow("{f1}: names in any case") << "{f1}" << press(112);
        QTest::newRow("{TAB 0}: a count below 1 is 1") << "{TAB 0}" << press(9);
        QTest::newRow("{TAB -2}") << "{TAB -2}" << press(9);
        // The count is rounded, not cut off: 2.6 gives three presses.
        QTest::newRow("{TAB 2.6}: the nearest whole number") << "{TAB 2.6}" << press(9, 3);
        QTest::newRow("{DOWN 2}: extended key-down records")
            << "{DOWN 2}" << std::vector<KeyInput>{downExtended(40), up(40), downExtended(40), up(40)};
        // Both names have key code 19, so the extended flag on the key-down record is all that
        // tells them apart.
        QTest::newRow("{BREAK} extended, {PAUSE} not")
            << "{BREAK}{PAUSE}" << std::vector<KeyInput>{downExtended(19), up(19), down(19), up(19)};
        QTest::newRow("{DEL}{INS}{PGUP}{NUMLOCK}")
            << "{DEL}{INS}{PGUP}{NUMLOCK}"
            << std::vector<KeyInput>{downExtended(46), up(46), downExtended(45),  up(45),
                                     downExtended(33), up(33), downExtended(144), up(144)};
        QTest::newRow("A: a character needing Shift") << "A" << shifted(kVkA);
        // A capital brings its own Shift. Under "+" the two must merge into one Shift pair,
        // otherwise the inner release would end the outer hold early.
        QTest::newRow("+A: no second Shift") << "+A" << shifted(kVkA);
        QTest::newRow("+a: the same records") << "+a" << shifted(kVkA);
        QTest::newRow("a+: a modifier at the end holds nothing")
            << "a+" << join({press(kVkA), {down(VK_SHIFT), up(VK_SHIFT)}});
        QTest::newRow("1 ;: digits and signs of the keyboard")
            << "1 ;" << join({press('1'), press(' '), press(0xBA)});
        QTest::newRow("é É: Latin-1 keys, upper case with Shift")
            << QString::fromUtf8("éÉ") << join({press(0xC9), shifted(0xC9)});
        // The upper case form É has the code 0xC9, which serves as the key. By the same rule ü
        // would give 0xDC, the backslash key, so it yields no records at all.
        QTest::newRow("ü: its key code is the backslash key of the keyboard")
            << QString::fromUtf8("ü") << std::vector<KeyInput>{};
        QTest::newRow("€: no key") << QString::fromUtf8("€") << std::vector<KeyInput>{};
    }
    void keyStringsBecomeKeyboardRecords() {
        QFETCH(QString, keys);
        QFETCH(std::vector<KeyInput>, records);
        QCOMPARE(describe(ParseKeyString(keys)), describe(records));
    }

    // Names are looked up in any case. An unknown name gives 0, which here means no key, and
    // counts as not extended.
    void keyNameTable() {
        QCOMPARE(GetKeyCode("pgdn"), uint16_t(34));
        QVERIFY(IsExtendedKey("PgDn"));
        QCOMPARE(GetKeyCode("BKSP"), uint16_t(8));
        QVERIFY(!IsExtendedKey("SCROLLLOCK"));
        QCOMPARE(GetKeyCode("NOKEY"), uint16_t(0));
        QVERIFY(!IsExtendedKey("NOKEY"));
    }

    void keysAreTypedIntoTheFocusedWidget_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("focused");
        QTest::newRow("abc{TAB}") << "abc{TAB}"
                                  << "abc"
                                  << "" << 1;
        QTest::newRow("Shift and signs") << "+(ab)1{+}~"
                                         << "AB1+~"
                                         << "" << 0;
        // Traced: "xy" loses its y to {BS}, z makes "xz", Enter leaves the text alone, Tab moves
        // to the second edit and q lands there.
        QTest::newRow("backspace, then on") << "xy{BS}z{ENTER}{TAB}q"
                                            << "xz"
                                            << "q" << 1;
        QTest::newRow("Shift+Tab goes back") << "{TAB}+{TAB}k"
                                             << "k"
                                             << "" << 0;
        QTest::newRow("Ctrl+A types nothing") << "^a"
                                              << ""
                                              << "" << 0;
    }
    void keysAreTypedIntoTheFocusedWidget() {
        QFETCH(QString, keys);
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        QLineEdit* edits[] = {new QLineEdit(&form), new QLineEdit(&form)};
        for (QLineEdit* e : edits) layout->addWidget(e);
        form.show();
        // focusWidget() belongs to the active window, so without an active form there would be no
        // widget to receive the keys.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        edits[0]->setFocus();
        QCOMPARE(QApplication::focusWidget(), edits[0]);
        // The texts are read straight after this call with no event loop in between, so the keys
        // must have been delivered by the time it returns.
        SendKeysEx(keys, false);
        QTEST(edits[0]->text(), "first");
        QTEST(edits[1]->text(), "second");
        QFETCH(int, focused);
        QCOMPARE(QApplication::focusWidget(), edits[focused]);
    }

    void builtProgramLooksForNoEnvironment() {
        // With no folder registered the program counts as built, and the search must ignore the
        // two windows below although their names and captions are ones it accepts in development.
        RegisterDevelopmentProgramFolder("");
        QVERIFY(IsCompiled());
        auto project = topLevelWindow("DockingView", "Project Group - x");
        auto owner = topLevelWindow("IDEOwner", "IDE");
        QVERIFY(!FindIDEProjectWindow());
        QVERIFY(!IsInIDEProjectGroup());
    }

    void projectWindowAmongTheProgramsWindows() {
        RegisterDevelopmentProgramFolder(PROGRAM_DIR);
        QVERIFY(!IsCompiled());
        QVERIFY(!FindIDEOwnerWindow());
        QVERIFY(!FindIDEProjectWindow());
        QVERIFY(!IsInIDEProjectGroup());
        struct Case {
            const char* className;
            const char* caption;
            bool found;
            bool group;
        };
        // The class name must match exactly, while the caption is trimmed first. "Project - " is
        // enough for a project window, but the answer about a group needs "Project Group - ".
        const Case cases[] = {{"DockingView", "Project Group - x", true, true},
                              {"DockingView", "  Project Group - x ", true, true},
                              {"DockingView", "Project - Meridel", true, false},
                              {"DockingView", "Projects", false, false},
                              {"DockingViewX", "Project Group - x", false, false}};
        for (const Case& c : cases) {
            auto w = topLevelWindow(c.className, c.caption);
            // Comparing the pointer with this window covers both outcomes: a null result differs
            // from w.get() and so equals found == false. The window dies at the end of the turn,
            // so the next case starts with none.
            QCOMPARE(FindIDEProjectWindow() == w.get(), c.found);
            QCOMPARE(IsInIDEProjectGroup(), c.group);
        }
    }

    void projectExplorerShownByTheOwnersKey() {
        RegisterDevelopmentProgramFolder(PROGRAM_DIR);
        KeyRecorder owner;
        owner.setObjectName("IDEOwner");
        owner.setFocusPolicy(Qt::StrongFocus);
        std::unique_ptr<QWidget> project;
        // The project window comes into being inside the key handler, as if the environment had
        // opened it on Ctrl+R.
        owner.onCtrlR = [&] { project = topLevelWindow("DockingView", "Project Group - Arvento"); };
        owner.show();
        QApplication::setActiveWindow(&owner);
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        owner.setFocus();
        QCOMPARE(FindIDEOwnerWindow(), &owner);
        // No project window exists yet. The call must find the owner, send it Ctrl+R and search
        // again before it can answer true.
        QVERIFY(IsInIDEProjectGroup());
        QVERIFY(project);
        QCOMPARE(FindIDEProjectWindow(), project.get());
        QCOMPARE(owner.presses.size(), size_t(2));  // Ctrl, then R; found at once the second time
        QCOMPARE(owner.presses[1].first, int(Qt::Key_R));
    }
};

QTEST_MAIN(SendKeysTest)
#include "send_keys_test.moc"
