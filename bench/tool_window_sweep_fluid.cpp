// The other-fluid dialog in the tool windows' sweep: its five value boxes typed at, inside and
// beyond each limit in the unit each shows, left, OK; shown in another unit system and back, every
// box left untouched, OK each time; then opened again from the record its OK gave, as a window
// opens it, every box left, OK.
#include <QLineEdit>
#include <array>
#include <utility>

#include "frame/program_state.h"
#include "rating/f_other_fluid.h"
#include "sweep_support.h"
#include "sweep_typing.h"
#include "tool_window_sweep.h"

namespace toolsweep {

namespace {

using frame::g;
using rating::FOtherFluid;

// The bounds of the dialog's boxes in the modules' units: density kg/m3, specific heat J/(kg K),
// conductivity W/(m K), viscosity Pa s, freezing point deg C.
const std::array<Bounds, FOtherFluid::kValueCount> kBounds = {{
    {0.0, true, 2500.0, false},
    {0.0, true, 5000.0, false},
    {0.0, true, 1.0, false},
    {0.1 / 1000, false, 200.0 / 1000, false},
    {-50.0, false, 50.0, false},
}};

QLineEdit* Box(FOtherFluid& d, int i) {
    return d.findChild<QLineEdit*>(QString("TxtVal%1").arg(i));
}

std::array<float, FOtherFluid::kValueCount> Members(const FOtherFluid& d) {
    return {d.sngDensity, d.sngSpHeat, d.sngThCond, d.sngViscosity, d.sngFPoint};
}

// A value of a box: at or inside its bounds now and then, else beyond them, just or far.
double Drawn(sweep::Draws& draws, const Bounds& bounds, bool beyond) {
    const double lo = *bounds.lower, hi = *bounds.upper;
    const double span = hi - lo;
    if (!beyond) {
        switch (draws.index(4)) {
            case 0:
                return bounds.lowerStrict ? lo + span * 1e-4 : lo;
            case 1:
                return hi;
            default:
                return draws.uniform(lo + span * 1e-4, hi);
        }
    }
    const double far = std::max(std::abs(lo), std::abs(hi)) * 1000;
    const double values[] = {lo - span * 1e-4, hi + span * 1e-4, lo - far, hi + far, -1, 0, lo, hi * 1.01};
    return values[draws.index(std::size(values))];
}

// Every box that shows a text left untouched; each refusal is a fault.
bool LeaveAll(FOtherFluid& d, const KeepingSink& sink, WindowTally& tally, const std::string& context) {
    bool all = true;
    for (int i = 0; i < FOtherFluid::kValueCount; ++i) {
        QLineEdit* box = Box(d, i);
        if (box->text().isEmpty() || LeftWithTab(box, sink)) continue;
        ++tally.leftRefused;
        Fault(tally,
              "untouched box refused: TxtVal" + std::to_string(i) + " '" + box->text().toStdString() + "'",
              context);
        all = false;
    }
    return all;
}

}  // namespace

void DrawOtherFluid(sweep::Draws& draws, KeepingSink& sink, WindowTally& tally) {
    const auto [first, second] = UnitSystemPair(draws);
    g.giUnitSystem = first;
    FOtherFluid d;
    d.Load();
    std::string context = "other fluid, " + sweep::UnitSystemName(first) + ":";
    for (int i = 0; i < FOtherFluid::kValueCount; ++i) {
        QLineEdit* box = Box(d, i);
        const Bounds& bounds = kBounds[size_t(i)];
        // The freezing point may stay empty: not given.
        if (i == 4 && draws.oneIn(4)) continue;
        const int decimals = 2 + static_cast<int>(draws.index(3));
        bool beyond = draws.oneIn(3);
        // A refused box keeps the focus: the user types another value, within its bounds.
        for (int tries = 0; tries < 4; ++tries, beyond = false) {
            const sweep::Typed typed = TypeInto(box, FOtherFluid::kQuantities[size_t(i)],
                                                Drawn(draws, bounds, beyond), decimals, first);
            const size_t shown = sink.texts.size();
            const bool accepted = LeftWithTab(box, sink);
            context += " TxtVal" + std::to_string(i) + "='" + typed.text + "'";
            const QString message = sink.texts.size() > shown ? sink.texts.back() : QString();
            JudgeTexts(tally, sink, shown, context);
            JudgeTypedVerdict(tally, bounds, typed, FOtherFluid::kQuantities[size_t(i)], first, accepted,
                              message, context);
            if (accepted) break;
        }
    }
    ++tally.draws;
    // OK takes an empty freezing point as not given: the values kept from then on.
    std::array<float, FOtherFluid::kValueCount> kept{};
    bool firstOk = true;
    auto ok = [&](const char* showing) {
        const size_t shown = sink.texts.size();
        d.okClicked();
        JudgeTexts(tally, sink, shown, context);
        if (std::exchange(firstOk, false)) kept = Members(d);
        if (Members(d) != kept) {
            ++tally.verdictsApart;
            Fault(tally, std::string("kept values changed, ") + showing, context);
        }
        return d.boOK;
    };
    const bool a = ok("typed");
    g.giUnitSystem = second;
    d.UpdateUnits(first, second);
    if (!LeaveAll(d, sink, tally, context + " shown in " + sweep::UnitSystemName(second))) return;
    const bool b = ok("in the other unit system");
    g.giUnitSystem = first;
    d.UpdateUnits(second, first);
    if (!LeaveAll(d, sink, tally, context + " shown back")) return;
    const bool c = ok("shown back");
    // Opened again from the record, as a window opens the dialog for its user-defined fluid.
    frame::tOtherFluidData record;
    rating::GetOtherFluidData(d, record);
    FOtherFluid again;
    rating::PutOtherFluidData(again, record);
    again.Load();
    if (!LeaveAll(again, sink, tally, context + " opened again")) return;
    const size_t shown = sink.texts.size();
    again.okClicked();
    JudgeTexts(tally, sink, shown, context);
    const bool e = again.boOK && Members(again) == kept;
    (a ? tally.calculated : tally.refused) += 1;
    if (a != b || a != c || a != e) {
        ++tally.verdictsApart;
        Fault(tally,
              std::string("verdicts apart: typed ") + (a ? "OK" : "refused") + ", other unit system " +
                  (b ? "OK" : "refused") + ", shown back " + (c ? "OK" : "refused") + ", opened again " +
                  (e ? "OK with the values kept" : "refused or other values"),
              context);
    }
}

}  // namespace toolsweep
