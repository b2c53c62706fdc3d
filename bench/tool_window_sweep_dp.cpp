// The tube-side pressure-drop window in the tool windows' sweep: a secondary fluid of its list (the
// user-defined one with its density and viscosity), a model of a drawn configuration, tube and
// series, and its boxes typed at, inside and beyond each limit (the temperature box's -50 and
// 100 °C, a fluid's freezing point and water's 0 °C, a concentration beyond the fluid's range, the
// smallest velocity or flow 0.05), left, Calculate; then the program shown in another unit system
// (the window's units are fixed), every box left untouched, Calculate; shown back, every box left,
// Calculate.  A library text among the boxes shown or the points' messages is a fault.
#include <QComboBox>
#include <QLineEdit>
#include <array>
#include <memory>

#include "basic/checked.h"
#include "frame/form_events.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "sweep_typing.h"
#include "tool_window_sweep.h"
#include "tools/f_cond_brine_dp.h"

namespace toolsweep {

namespace {

using frame::g;
using tools::FCondBrineDP;

constexpr int16_t kFixedUnits = 0;  // the window shows deg C, kg/m3, cP, m/s and m3/h
constexpr int16_t kPlain = -1;      // a number typed as it is

// The boxes' bounds as the window states them.
const Bounds kTemperature{-50.0, true, 100.0, false};
const Bounds kDensity{10.0, false, 4000.0, false};
const Bounds kViscosity{0.1, false, 500.0, false};
const Bounds kRangeValue{0.05, false, std::nullopt, false};

QLineEdit* Box(FCondBrineDP& w, const char* name) {
    return w.findChild<QLineEdit*>(name);
}

QComboBox* Combo(FCondBrineDP& w, const char* name) {
    return w.findChild<QComboBox*>(name);
}

// Chooses an item of a list through its handler; false when the list is empty.
bool Choose(FCondBrineDP& w, const char* name, sweep::Draws& draws, int from = 0) {
    QComboBox* combo = Combo(w, name);
    if (combo->count() <= from) return false;
    w.Events()->setComboIndex(combo, from + static_cast<int>(draws.index(size_t(combo->count() - from))));
    return true;
}

// A temperature of the box: its bounds and just beyond them, water's freezing point and just
// below it, the cold range of the brines' freezing points, far beyond.
double Temperature(sweep::Draws& draws) {
    const double values[] = {-50, -49.99, -50.01, 100, 99.99, 100.01, 0, -0.01, -5, -200, 500};
    switch (draws.index(4)) {
        case 0:
            return values[draws.index(std::size(values))];
        case 1:
            return draws.uniform(-50, 5);
        default:
            return draws.uniform(-50, 100);
    }
}

struct Typing {
    FCondBrineDP& w;
    sweep::Draws& draws;
    KeepingSink& sink;
    WindowTally& tally;
    std::string context;

    // Types a drawn value into the box and leaves it; a refused box is typed again with a value of
    // `again` until it takes one.
    template <class Draw, class Again>
    void Type(const char* name, int16_t quantity, const Bounds& bounds, const Draw& draw,
              const Again& again) {
        QLineEdit* box = Box(w, name);
        double value = draw();
        for (int tries = 0; tries < 4; ++tries, value = again()) {
            const int decimals = 2 + static_cast<int>(draws.index(2));
            const sweep::Typed typed = TypeInto(box, quantity, value, decimals, kFixedUnits);
            context += std::string(" ") + name + "='" + typed.text + "'";
            const size_t shown = sink.texts.size();
            const bool accepted = LeftWithTab(box, sink);
            const QString message = sink.texts.size() > shown ? sink.texts.back() : QString();
            JudgeTexts(tally, sink, shown, context);
            JudgeTypedVerdict(tally, bounds, typed, quantity, kFixedUnits, accepted, message, context);
            if (accepted) return;
        }
    }
};

// The input boxes that show a text.
std::vector<QLineEdit*> Inputs(FCondBrineDP& w) {
    std::vector<QLineEdit*> boxes;
    for (const char* name : {"txtConc", "Text10", "Text11", "Text12", "Text20", "Text21", "Text22"}) {
        QLineEdit* box = Box(w, name);
        if (!box->isHidden()) boxes.push_back(box);
    }
    return boxes;
}

Verdict Calculate(FCondBrineDP& w, KeepingSink& sink, WindowTally& tally, const std::string& context) {
    const size_t shown = sink.texts.size();
    w.cmdCalculate_Click();
    Verdict o;
    o.text = JudgeTexts(tally, sink, shown, context);
    for (const tools::tDPModelRow& row : w.ModelRows())
        for (size_t p = 0; p < row.points(); ++p) {
            o.calculated = o.calculated || row.lngPointErr[p] == 0;
            const std::string& message = basic::At(row.sPointMessages, p);
            if (LibraryText(QString::fromStdString(message))) {
                ++tally.libraryTexts;
                Fault(tally, "library text in point " + std::to_string(p + 1) + ": " + message, context);
            }
        }
    return o;
}

bool LeaveAll(FCondBrineDP& w, KeepingSink& sink, WindowTally& tally, const std::string& context) {
    for (QLineEdit* box : Inputs(w)) {
        if (box->text().isEmpty() || LeftWithTab(box, sink)) continue;
        ++tally.leftRefused;
        Fault(tally,
              "untouched box refused: " + box->objectName().toStdString() + " '" + box->text().toStdString() +
                  "'",
              context);
        return false;
    }
    return true;
}

}  // namespace

void DrawTubeSidePressureDrop(sweep::Draws& draws, KeepingSink& sink, WindowTally& tally) {
    const auto [first, second] = UnitSystemPair(draws);
    g.giUnitSystem = first;
    auto w = std::make_unique<FCondBrineDP>();
    JudgeTexts(tally, sink, 0, "tube-side pressure drop, opened");
    sink.texts.clear();
    Choose(*w, "cboConfiguration", draws);
    Choose(*w, "cboBrine", draws);
    const frame::tFluidEntry& brine = basic::At(g.gtCondBrines, Combo(*w, "cboBrine")->currentIndex());
    // One model of the series (the first item is every model).
    if (!Choose(*w, "cboTubeMat", draws) || !Choose(*w, "cboSeries", draws) ||
        !Choose(*w, "cboModel", draws, 1))
        return;
    Choose(*w, "cboIn", draws);
    Typing t{*w, draws, sink, tally,
             "tube-side pressure drop, " + brine.sName + ", " +
                 Combo(*w, "cboModel")->currentText().toStdString() + ", " +
                 Combo(*w, "cboIn")->currentText().toStdString() + ", " + sweep::UnitSystemName(first) + ":"};
    if (Box(*w, "txtConc")->isEnabled()) {
        const Bounds range{brine.sngConcMin, false, brine.sngConcMax, false};
        const auto inside = [&] {
            return 5.0 * std::round(draws.uniform(brine.sngConcMin, brine.sngConcMax) / 5);
        };
        t.Type(
            "txtConc", kPlain, range,
            [&] {
                const double beyond[] = {brine.sngConcMax + 0.01, brine.sngConcMax + 20.0,
                                         brine.sngConcMin - 1.0, 100.0};
                return draws.oneIn(4) ? beyond[draws.index(std::size(beyond))] : inside();
            },
            inside);
    }
    if (Box(*w, "Text10")->isHidden()) {
        t.Type(
            "Text11", kPlain, kDensity, [&] { return draws.within(5, 4500); },
            [&] { return draws.uniform(500, 1500); });
        t.Type(
            "Text12", kPlain, kViscosity, [&] { return draws.within(0.05, 600); },
            [&] { return draws.uniform(0.5, 5); });
    } else {
        t.Type(
            "Text10", frame::kTemperature, kTemperature, [&] { return Temperature(draws); },
            [&] { return draws.uniform(5, 95); });
    }
    const double top = Combo(*w, "cboIn")->currentIndex() == 0 ? 200 : 4;
    const auto smallest = [&] {
        const double values[] = {0.05, 0.049, 0, -1};
        return draws.oneIn(5) ? values[draws.index(std::size(values))] : draws.uniform(0.05, top / 2);
    };
    const auto inside = [&] { return draws.uniform(0.05, top / 2); };
    t.Type("Text20", kPlain, kRangeValue, smallest, inside);
    if (!draws.oneIn(4)) {
        const double min = Box(*w, "Text20")->text().toDouble();
        t.Type(
            "Text21", kPlain, kRangeValue, [&] { return min + draws.uniform(0, top / 2); }, inside);
        const int points = 1 + static_cast<int>(draws.index(6));
        const double max = Box(*w, "Text21")->text().toDouble();
        t.Type(
            "Text22", kPlain, kRangeValue, [&] { return std::max(0.05, (max - min) / points); }, inside);
    }
    ++tally.draws;
    const Verdict a = Calculate(*w, sink, tally, t.context);
    g.giUnitSystem = second;
    if (!LeaveAll(*w, sink, tally, t.context + " shown in " + sweep::UnitSystemName(second))) return;
    const Verdict b = Calculate(*w, sink, tally, t.context + " shown in " + sweep::UnitSystemName(second));
    g.giUnitSystem = first;
    if (!LeaveAll(*w, sink, tally, t.context + " shown back")) return;
    const Verdict c = Calculate(*w, sink, tally, t.context + " shown back");
    JudgeThreeVerdicts(tally, a, b, c, t.context);
}

}  // namespace toolsweep
