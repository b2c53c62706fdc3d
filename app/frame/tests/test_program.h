// The program as a user starts it, for the window tests: a temporary program folder holding the
// build's data, product databases and fluid tables, the main window loaded on it (in R&D or normal
// mode, in a unit system), and the windows of its menus opened as a user opens them.
#pragma once

#include <QList>
#include <QSize>
#include <QWidget>
#include <memory>

#include "frame/f_container.h"
#include "test_support.h"

namespace frametest {

class Program {
  public:
    // rnd: the R&D mode; unitSystem: the unit system shown (-1: the folder's); mainSize: the main
    // window's size.
    explicit Program(bool rnd = false, int unitSystem = -1, QSize mainSize = QSize(1280, 800));
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // False when the build has not laid out the program data.
    bool ready() const { return ready_; }
    // Chooses the item of the main window's menu as a user does: the last window of type W among
    // the main window's windows (nullptr when none is there).
    template <class W>
    W* open(const char* item) {
        W* found = nullptr;
        for (QWidget* child : windowsAfter(item))
            if (auto* w = qobject_cast<W*>(child)) found = w;
        return found;
    }
    frame::FContainer& main() { return *main_; }
    const TempProgram& folder() const { return folder_; }
    // Every box and dialog of the program while it runs.
    ScriptedSink sink;

  private:
    // The main window's windows after the menu item was chosen (none when the menu lacks it).
    QList<QWidget*> windowsAfter(const char* item);

    TempProgram folder_;
    std::unique_ptr<frame::FContainer> main_;
    bool ready_ = false;
};

// Shows the frame of a window maximised (nothing for none).
void Maximise(QWidget* w);

// The unit systems of the main window's Settings menu.
inline constexpr int kSI = 0;
inline constexpr int kMetricTechnical = 1;
inline constexpr int kUS = 2;
inline constexpr int kUnitSystems[] = {kSI, kMetricTechnical, kUS};

// Chooses a unit system from the main window's Settings menu, as a user does.
void ChooseUnits(Program& program, int unitSystem);

}  // namespace frametest
