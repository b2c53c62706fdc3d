// A program folder with the build's own data, product databases and fluid tables, the main window
// started on it, and the condenser window opened from its menu as a user does.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <memory>
#include <string>

#include "condenser/f_cond.h"
#include "frame/f_container.h"
#include "test_support.h"

namespace condtest {

class Program {
  public:
    // rnd: the R&D mode; unitSystem: the unit system shown.
    explicit Program(bool rnd = false, int unitSystem = -1);
    ~Program();

    bool ready() const { return ready_; }
    condenser::FCond* openCondenser();
    frame::FContainer& main() { return *main_; }
    frametest::ScriptedSink sink;

  private:
    frametest::TempProgram folder_;
    std::unique_ptr<frame::FContainer> main_;
    bool ready_ = false;
};

QLineEdit* Box(QWidget* w, const char* name);
QComboBox* Combo(QWidget* w, const char* name);
// Types a text into a box as a user does and leaves the box: true when the box accepted it.
bool Type(condenser::FCond* w, const char* box, const QString& text);
// Chooses the item of a combo box by its text, running its Click handler.
bool Choose(condenser::FCond* w, const char* combo, const QString& item);
// The text of the last box shown, or "" when none was shown.
QString LastBox(const frametest::ScriptedSink& sink);

// True when the module rates (its heat balance and rating are built).
bool ModuleRates(condenser::FCond* w);

}  // namespace condtest
