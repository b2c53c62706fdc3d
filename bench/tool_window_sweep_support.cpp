#include <QApplication>
#include <QFocusEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "sweep_runs.h"
#include "sweep_verdicts.h"
#include "tool_window_sweep.h"

namespace toolsweep {

int KeepingSink::messageBox(const frame::BoxRequest& request) {
    texts.push_back(request.text);
    return frame::answer::OK;
}

bool LibraryText(const QString& text) {
    // The library's failure, or a module's refusal of a slot outside its domain (W5594), which a
    // window judges before it asks the module.
    return text.startsWith("Error") || text.contains("invalid property") || text.contains("FLUXEN") ||
           text.contains("Input slot");
}

bool LeftWithTab(QLineEdit* box, const KeepingSink& sink) {
    const size_t texts = sink.texts.size();
    const int beeps = sink.beeps;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
    return sink.texts.size() == texts && sink.beeps == beeps;
}

int Bounds::Side(float kept) const {
    // Compared as the boxes compare the values they keep, in 32-bit floats.
    if (lower) {
        const float bound = static_cast<float>(*lower);
        if (lowerStrict ? kept <= bound : kept < bound) return -1;
    }
    if (upper) {
        const float bound = static_cast<float>(*upper);
        if (upperStrict ? kept >= bound : kept > bound) return 1;
    }
    return 0;
}

sweep::Typed TypeInto(QLineEdit* box, int16_t quantity, double value, int decimals, int16_t unitSystem) {
    rating::ValueBoxDefinition definition;
    definition.quantity = quantity;
    sweep::Typed typed = sweep::TypeInto(definition, value, decimals, unitSystem);
    box->setText(QString::fromStdString(typed.text));
    return typed;
}

namespace {

// The values (modules' units) a typed text stands for: its number give or take half a step of its
// last decimal, converted from the unit shown.
std::pair<float, float> TypedSpan(const std::string& text, int16_t quantity, int16_t unitSystem) {
    std::string plain = text;
    std::replace(plain.begin(), plain.end(), ',', '.');
    const size_t point = plain.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
    const double number = std::strtod(plain.c_str(), nullptr);
    const double half = 0.5 * std::pow(10.0, -decimals);
    rating::ValueBoxDefinition definition;
    definition.quantity = quantity;
    const double a = sweep::ModuleNumber(number - half, definition, unitSystem);
    const double b = sweep::ModuleNumber(number + half, definition, unitSystem);
    return {static_cast<float>(std::min(a, b)), static_cast<float>(std::max(a, b))};
}

}  // namespace

void JudgeTypedVerdict(WindowTally& tally, const Bounds& bounds, const sweep::Typed& typed, int16_t quantity,
                       int16_t unitSystem, bool accepted, const QString& message,
                       const std::string& context) {
    const auto [low, high] = TypedSpan(typed.text, quantity, unitSystem);
    const int lowSide = bounds.Side(low), highSide = bounds.Side(high);
    const bool within = lowSide == 0 && highSide == 0;
    const int beyond = lowSide == highSide ? lowSide : 0;  // -1 or 1 where every value lies beyond
    const std::string what = "'" + typed.text + "' (kept " + std::to_string(typed.kept) + ") ";
    if (accepted) {
        if (beyond == 0) return;
        ++tally.takenBeyond;
        Fault(tally, what + "taken beyond its box", context);
        return;
    }
    if (!within && beyond == 0) return;
    // A range message names the side of its bound: "must be lower than ..." refuses a value above.
    const bool namesAbove = message.contains("must be lower");
    const bool namesBelow = message.contains("must be higher");
    if ((beyond > 0 && namesAbove) || (beyond < 0 && namesBelow)) return;
    // A text that is no number of the box's type is refused with a beep alone.
    if (!within && message.isEmpty()) return;
    ++tally.falseCause;
    Fault(tally, what + "refused: " + (message.isEmpty() ? std::string("(a beep)") : message.toStdString()),
          context);
}

QString JudgeTexts(WindowTally& tally, const KeepingSink& sink, size_t from, const std::string& context) {
    QString last;
    for (size_t i = from; i < sink.texts.size(); ++i) {
        const QString& text = sink.texts[i];
        last = text;
        if (LibraryText(text)) {
            ++tally.libraryTexts;
            Fault(tally, "library text: " + text.toStdString(), context);
        }
        if (sweep::ContradictsItself(text.toStdString())) {
            ++tally.alike;
            Fault(tally, "compares alike: " + text.toStdString(), context);
        }
    }
    return last;
}

void JudgeThreeVerdicts(WindowTally& tally, const Verdict& a, const Verdict& b, const Verdict& c,
                        const std::string& context) {
    (a.calculated ? tally.calculated : tally.refused) += 1;
    if (a.calculated != b.calculated || a.calculated != c.calculated) {
        ++tally.verdictsApart;
        Fault(tally,
              "verdicts apart: " + a.text.toStdString() + " / " + b.text.toStdString() + " / " +
                  c.text.toStdString(),
              context);
    } else if (!a.calculated && a.text != c.text) {
        ++tally.refusalsApart;
        Fault(tally, "refusals apart: " + a.text.toStdString() + " / " + c.text.toStdString(), context);
    }
}

void Fault(WindowTally& tally, const std::string& what, const std::string& context) {
    tally.faults.push_back(what + " [" + context + "]");
}

void PrintTally(const char* window, const WindowTally& tally, size_t show) {
    std::printf("%s: %ld draws, %ld calculated, %ld refused\n", window, tally.draws, tally.calculated,
                tally.refused);
    std::printf(
        "  faults: library texts %ld, boxes refused when left %ld, verdicts apart %ld, refusals apart %ld, "
        "self-contradicting texts %ld, refusals naming a false cause %ld, values taken beyond their box "
        "%ld\n",
        tally.libraryTexts, tally.leftRefused, tally.verdictsApart, tally.refusalsApart, tally.alike,
        tally.falseCause, tally.takenBeyond);
    for (size_t i = 0; i < tally.faults.size() && i < show; ++i)
        std::printf("    %s\n", tally.faults[i].c_str());
}

std::pair<int16_t, int16_t> UnitSystemPair(sweep::Draws& draws) {
    const std::vector<int16_t> systems = sweep::UnitSystems();
    const size_t first = draws.index(systems.size());
    size_t second = draws.index(systems.size() - 1);
    if (second >= first) ++second;
    return {systems[first], systems[second]};
}

}  // namespace toolsweep
