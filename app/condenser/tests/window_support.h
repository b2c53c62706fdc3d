// A program folder with the build's own data, product databases and fluid tables, the main window
// started on it, and the condenser window opened from its menu as a user does.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "condenser/f_cond.h"
#include "frame/f_container.h"
#include "rating/rating_window.h"
#include "test_support.h"
#include "user_gestures.h"

namespace condtest {

class Program {
  public:
    // rnd: the R&D mode; unitSystem: the unit system shown.
    explicit Program(bool rnd = false, int unitSystem = -1);
    ~Program();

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
    // The condenser window of the Condenser menu, maximised.
    condenser::FCond* openCondenser();
    frame::FContainer& main() { return *main_; }
    frametest::ScriptedSink sink;

  private:
    // The main window's windows after the menu item was chosen (none when the menu lacks it).
    QList<QWidget*> windowsAfter(const char* item);

    frametest::TempProgram folder_;
    std::unique_ptr<frame::FContainer> main_;
    bool ready_ = false;
};

// The user's gestures of the shared test support, for the tests of the windows this program opens.
using frametest::Box;
using frametest::Choose;
using frametest::Click;
using frametest::Combo;
using frametest::Empty;
using frametest::LastBox;
using frametest::Type;

// Shows the frame of a window maximised (nothing for none).
void Maximise(QWidget* w);

// The rows of a rating window's result list.
int ListedRows(QWidget* w);

// A value box of a rating window left after a run: its name, the text it shows, the text leaving
// it writes back, and a text of another value that still rates.
struct LeftBox {
    const char* name;
    QString shown;
    QString left;
    QString changed;
};

// The window (active, its inputs ready to rate) rates; then tabbing through each box keeps the
// listed results and the computed box's text, a text written back for the same value ("200.0" as
// "200") included; typing another value and Tab clear them, and the window rates again before the
// next box.
void CheckTabbingThrough(rating::RatingWindow* w, const std::vector<LeftBox>& boxes, const char* computedBox);

// True when the module rates (its heat balance and rating are built).
bool ModuleRates(condenser::FCond* w);

}  // namespace condtest
