// The tool windows' sweep: the condensing, evaporating and brine property windows typed as a user
// types them, at, inside and beyond each limit (the fluid tables' ends, a refrigerant's critical
// point, the freezing point of a brine, the approach between the liquid and the dew, the vapour
// inlet against the dew, the signs of the superheat and the subcooling; the evaporating window in
// either input mode, the condensing pressure over and beyond the tables), in one unit system, then
// Calculate; the same window shown in another unit system, every box left untouched, Calculate;
// shown back in the first, every box left, Calculate.  The tube-side pressure-drop window and the
// other-fluid dialog alike, their boxes also drawn beyond their bounds (tool_window_sweep_dp.cpp,
// tool_window_sweep_fluid.cpp).  A fault is a library text shown (an "Error" box, the library's
// invalid-property text), a box refused as it is left untouched, a verdict (calculated or refused)
// that differs between the three calculations, a refusal that differs between the two
// calculations in the first unit system, a text that contradicts itself (the rating sweep's judge:
// two numbers it shows alike compared, a negative zero), a typed value within its box's bounds
// refused or refused naming the other side, or one beyond them taken.  Seeded and repeatable;
// exits 1 on a fault of a window kind not named in --unjudged (property, tube-dp, other-fluid).
//
//   tool_window_sweep [--seed N] [--draws N] [--show-faults N] [--unjudged KIND,KIND]
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frame/form_events.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"
#include "frame/unit_conversion.h"
#include "program_data.h"
#include "rating/value_boxes.h"
#include "sweep_runs.h"
#include "tool_window_sweep.h"
#include "tools/f_brine_pp.h"
#include "tools/f_cond_rpp.h"
#include "tools/f_evap_rpp.h"

namespace {

using frame::g;

using toolsweep::KeepingSink;
using toolsweep::LibraryText;
using Tally = toolsweep::WindowTally;

using toolsweep::Verdict;

class Sweep {
  public:
    explicit Sweep(uint64_t seed) : random_(seed) {}

    void Draw(Tally& tally) {
        const int window = Pick(3);
        const int16_t first = static_cast<int16_t>(Pick(3));
        int16_t second = static_cast<int16_t>(Pick(2));
        if (second >= first) ++second;
        g.giUnitSystem = first;
        std::unique_ptr<tools::PropertyWindow> w;
        std::vector<std::pair<const char*, double>> values;  // box and value in the modules' units
        std::string fluid;
        if (window == 0) {
            auto* c = new tools::FCondRPP;
            w.reset(c);
            fluid = Choose(*w, "cboRef");
            const double dew = Temperature(-60, 110);
            const double vapour = Near(dew, {0, -0.004, 0.004, -0.01}, Temperature(-40, 200));
            values = {{"txtIN0", vapour}, {"txtIN1", dew}, {"txtIN2", Sign(Uniform(0, 20))}};
        } else if (window == 1) {
            w.reset(new tools::FEvapRPP);
            fluid = Choose(*w, "cboRef");
            const double dew = Temperature(-80, 60);
            const double superheat = Sign(Uniform(0, 15)), drop = Pick(4) == 0 ? 0.0 : Uniform(0, 50000);
            // The first two boxes: the liquid and its subcooling, or in the pressure mode a condensing
            // pressure over the tables' range (log-uniform), now and then near 0, and the liquid at the
            // approach to the dew or of its own, above or below the bubble point it gives.
            double first = 0, second = 0;
            if (Pick(2) == 0) {
                w->Events()->setComboIndex(w->findChild<QComboBox*>("cboIN"), 1);
                fluid += " (Pcond)";
                first = Pick(10) == 0 ? Uniform(0, 10000) : std::exp(Uniform(std::log(5e3), std::log(6e6)));
                second = Near(dew + 5, {0, 0.001, -0.001}, Temperature(-40, 110));
            } else {
                second = Sign(Uniform(0, 15));
                first = Near(dew + 5 + second, {0, 0.0004, 0.001, -0.001}, Temperature(-40, 110));
            }
            values = {{"txtIN0", first},
                      {"txtIN1", second},
                      {"txtIN2", dew},
                      {"txtIN3", superheat},
                      {"txtIN4", drop}};
        } else {
            w.reset(new tools::FBrinePP);
            fluid = Choose(*w, "cboBrine");
            auto* conc = w->findChild<QLineEdit*>("txtConc");
            // A concentration the box refuses keeps the focus: the user types another before
            // anything else.
            if (conc->isEnabled())
                for (int tries = 0; tries < 20; ++tries) {
                    conc->setText(QString::number(5 * Pick(13)));
                    if (w->LeaveBox(conc)) break;
                }
            const double mean = Temperature(-60, 120);
            if (Pick(2) == 0)
                values = {{"txtIN2", mean}};
            else
                values = {{"txtIN0", mean + 2}, {"txtIN1", mean - 2}};
        }
        std::string typed;
        for (const auto& [name, value] : values) {
            QLineEdit* box = w->findChild<QLineEdit*>(name);
            const rating::ValueBoxDefinition d = Definition(box);
            const float shown = frame::UnitCoversion(static_cast<float>(value), -1, first, d.quantity);
            box->setText(QString::fromStdString(frame::FormatNumber(shown, Pick(2) ? "0.000" : "0.00")));
            typed += std::string(" ") + name + "=" + box->text().toStdString();
            if (!w->LeaveBox(box)) {
                ++tally.leftRefused;
                Fault(tally, "typed box refused", fluid, typed, first);
                return;
            }
        }
        ++tally.draws;
        const Verdict a = Calculate(*w, tally, fluid, typed, first);
        Reshow(*w, first, second);
        if (!LeaveAll(*w, tally, fluid, typed, second)) return;
        const Verdict b = Calculate(*w, tally, fluid, typed, second);
        Reshow(*w, second, first);
        if (!LeaveAll(*w, tally, fluid, typed, first)) return;
        const Verdict c = Calculate(*w, tally, fluid, typed, first);
        toolsweep::JudgeThreeVerdicts(tally, a, b, c, Context(fluid, typed, first));
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
    // A temperature over the range, now and then far beyond the tables.
    double Temperature(double a, double b) { return Pick(10) == 0 ? Uniform(-120, 250) : Uniform(a, b); }
    // A difference, now and then just below 0 or at 0.
    double Sign(double value) {
        switch (Pick(8)) {
            case 0:
                return 0;
            case 1:
                return -0.004;
            case 2:
                return -0.0004;
            default:
                return value;
        }
    }
    // A value at an offset from a reference (a limit), or a value of its own.
    double Near(double reference, std::vector<double> offsets, double otherwise) {
        if (Pick(2) == 0) return otherwise;
        return reference + offsets[static_cast<size_t>(Pick(static_cast<int>(offsets.size())))];
    }

    std::string Choose(tools::PropertyWindow& w, const char* combo) {
        auto* c = w.findChild<QComboBox*>(combo);
        w.Events()->setComboIndex(c, Pick(c->count()));
        return c->currentText().toStdString();
    }

    static rating::ValueBoxDefinition Definition(const QLineEdit* box) {
        rating::ValueBoxDefinition d;
        d.quantity = static_cast<int16_t>(box->property("Tag").toString().toInt());
        return d;
    }

    void Reshow(tools::PropertyWindow& w, int16_t from, int16_t to) {
        g.giUnitSystem = to;
        w.UpdateUnits(from, to);
    }

    bool LeaveAll(tools::PropertyWindow& w, Tally& tally, const std::string& fluid, const std::string& typed,
                  int16_t system) {
        for (QLineEdit* box : w.findChildren<QLineEdit*>(QRegularExpression("^txtIN\\d$")))
            if (!box->isReadOnly() && !w.LeaveBox(box)) {
                ++tally.leftRefused;
                Fault(tally, "untouched box refused: " + box->objectName().toStdString(), fluid, typed,
                      system);
                return false;
            }
        return true;
    }

    Verdict Calculate(tools::PropertyWindow& w, Tally& tally, const std::string& fluid,
                      const std::string& typed, int16_t system) {
        const size_t shown = sink_.texts.size();
        w.cmdCalculate_Click();
        return {w.Calculated(), toolsweep::JudgeTexts(tally, sink_, shown, Context(fluid, typed, system))};
    }

    static std::string Context(const std::string& fluid, const std::string& typed, int16_t system) {
        return fluid + ", unit system " + std::to_string(system) + ":" + typed;
    }

    void Fault(Tally& tally, const std::string& what, const std::string& fluid, const std::string& typed,
               int16_t system) {
        toolsweep::Fault(tally, what, Context(fluid, typed, system));
    }

  public:
    KeepingSink sink_;

  private:
    std::mt19937_64 random_;
};

// The window kinds the sweep types, in the order of their counts.
enum Window { kPropertyWindows, kTubeSidePressureDrop, kOtherFluid, kJobLines, kWindows };
const char* const kWindowNames[kWindows] = {"property", "tube-dp", "other-fluid", "job-lines"};

// Whether a window kind is named in the comma-separated list.
bool Named(const std::string& list, const char* name) {
    return ("," + list + ",").find("," + std::string(name) + ",") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    uint64_t seed = 1;
    long draws = 2000;
    size_t show = 20;
    std::string unjudged;
    size_t jobLines = 4;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (!std::strcmp(argv[i], "--draws")) draws = std::strtol(argv[i + 1], nullptr, 10);
        if (!std::strcmp(argv[i], "--show-faults")) show = std::strtoul(argv[i + 1], nullptr, 10);
        if (!std::strcmp(argv[i], "--unjudged")) unjudged = argv[i + 1];
        if (!std::strcmp(argv[i], "--job-lines")) jobLines = std::strtoul(argv[i + 1], nullptr, 10);
    }
    QApplication app(argc, argv);
    LoadProgramData();
    Sweep sweep(seed);
    // The window of each draw, and the tube-side and dialog draws, from sequences of the seed's own:
    // the property windows' values stay those of the seed.
    sweep::Draws windows(seed ^ 0x5eedf00dULL);
    sweep::Draws others(seed + 0x9e3779b97f4a7c15ULL);
    sweep::Draws jobs(seed * 31 + 7);
    frame::SetUiSink(&sweep.sink_);
    Tally tallies[kWindows];
    for (long n = 0; n < draws; ++n) {
        const size_t k = windows.index(5);
        if (k < 3)
            sweep.Draw(tallies[kPropertyWindows]);
        else if (k == 3)
            toolsweep::DrawTubeSidePressureDrop(others, sweep.sink_, tallies[kTubeSidePressureDrop]);
        else
            toolsweep::DrawOtherFluid(others, sweep.sink_, tallies[kOtherFluid]);
        // A job file with a line beyond its box now and then, from a sequence of its own.
        if (jobLines && jobs.oneIn(jobLines)) toolsweep::DrawJobLine(jobs, sweep.sink_, tallies[kJobLines]);
        sweep.sink_.texts.clear();
    }
    frame::SetUiSink(nullptr);
    std::printf("tool windows, seed %llu, %ld draws\n", static_cast<unsigned long long>(seed), draws);
    long judged = 0;
    for (int k = 0; k < kWindows; ++k) {
        toolsweep::PrintTally(kWindowNames[k], tallies[k], show);
        if (Named(unjudged, kWindowNames[k]))
            std::printf("  (%s: faults counted, not judged)\n", kWindowNames[k]);
        else
            judged += tallies[k].Faults();
    }
    CloseProgramData();
    frame::ResetProgramState();
    return judged == 0 ? 0 : 1;
}
