// What the tool windows' sweep shares between its windows: the sink that keeps every box and beep,
// the counts of one window kind, a box left as the focus leaves it, a box typed in the unit it
// shows, and the judge of the texts a step showed.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/ui_sink.h"
#include "sweep_support.h"
#include "sweep_typing.h"

namespace toolsweep {

// Every box and beep kept, answered without a screen.
class KeepingSink : public frame::UiSink {
  public:
    int messageBox(const frame::BoxRequest& request) override;
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override { ++beeps; }
    int execDialog(QDialog&) override { return 0; }
    std::vector<QString> texts;
    int beeps = 0;
};

// The counts of one kind of window: its draws and their verdicts, and the faults.
struct WindowTally {
    long draws = 0, calculated = 0, refused = 0;
    long libraryTexts = 0;   // a library text shown (an "Error" box, the library's own words)
    long leftRefused = 0;    // a box refused as it is left untouched
    long verdictsApart = 0;  // calculated in one showing, refused in another
    long refusalsApart = 0;  // two refusals of one value in the unit system typed
    long alike = 0;          // a text comparing two numbers it shows alike, a negative zero
    long falseCause = 0;     // a typed value within the box's bounds refused, or refused on the wrong side
    long takenBeyond = 0;    // a typed value beyond the box's bounds taken
    std::vector<std::string> faults;
    long Faults() const {
        return libraryTexts + leftRefused + verdictsApart + refusalsApart + alike + falseCause + takenBeyond;
    }
};

// A library text: an error box or the fluid library's own words.
bool LibraryText(const QString& text);

// The box left as the focus leaves it with Tab (its validate handler through the window's event
// filter): true when the box took its text, false when it refused it (a box or a beep came).
bool LeftWithTab(QLineEdit* box, const KeepingSink& sink);

// The bounds of a box in the modules' units ("S" refuses the bound itself, "L" takes it).
struct Bounds {
    std::optional<double> lower;
    bool lowerStrict = false;
    std::optional<double> upper;
    bool upperStrict = false;
    // -1 below, 0 within, 1 above, for a value as the box keeps it (a 32-bit float).
    int Side(float kept) const;
};

// A value (modules' units) typed into a box of `quantity` in the unit it shows in `unitSystem`,
// with the decimals of its SI unit, `decimals`: the text set, and the value it stands for.
sweep::Typed TypeInto(QLineEdit* box, int16_t quantity, double value, int decimals, int16_t unitSystem);

// Judges a typed box's verdict against its bounds (a box of `quantity` typed in `unitSystem`): the
// typed text stands for every value within half a step of its last decimal; where all of them lie
// within the bounds a refusal, where all lie beyond a value taken or a refusal that names the
// other side, is a fault (a text at a bound as its digits write it may go either way).  `message`
// is the refusal's text ("" for a beep alone).
void JudgeTypedVerdict(WindowTally& tally, const Bounds& bounds, const sweep::Typed& typed, int16_t quantity,
                       int16_t unitSystem, bool accepted, const QString& message, const std::string& context);

// Judges the texts shown from `from` on: a library text, a self-contradicting text.  The last
// text, or "".
QString JudgeTexts(WindowTally& tally, const KeepingSink& sink, size_t from, const std::string& context);

// What a calculation answered: calculated, or refused with the last text shown.
struct Verdict {
    bool calculated = false;
    QString text;
};

// Counts the draw's verdict and judges the three calculations (typed, in the other unit system,
// shown back): a verdict that differs, or in the unit system typed a refusal that differs.
void JudgeThreeVerdicts(WindowTally& tally, const Verdict& a, const Verdict& b, const Verdict& c,
                        const std::string& context);

// A fault listed with the draw's context.
void Fault(WindowTally& tally, const std::string& what, const std::string& context);

// The printed counts of a window kind.
void PrintTally(const char* window, const WindowTally& tally, size_t show);

// Two different unit systems of the program: the one typed in and the one shown next.
std::pair<int16_t, int16_t> UnitSystemPair(sweep::Draws& draws);

// One draw of the other-fluid dialog (tool_window_sweep_fluid.cpp).
void DrawOtherFluid(sweep::Draws& draws, KeepingSink& sink, WindowTally& tally);

// One job file with a number line beyond its box imported by a rating window (sweep_job_lines.cpp):
// `calculated` counts the files taken, `refused` those refused.
void DrawJobLine(sweep::Draws& draws, KeepingSink& sink, WindowTally& tally);

// One draw of the tube-side pressure-drop window (tool_window_sweep_dp.cpp).
void DrawTubeSidePressureDrop(sweep::Draws& draws, KeepingSink& sink, WindowTally& tally);

}  // namespace toolsweep
