// Job files with one number line beyond its box, imported by the rating windows themselves (the
// condenser, the desuperheater, the evaporator in either application), in a unit system drawn:
// the window's own inputs exported, one value line (the secondary fluid's and refrigerant's boxes,
// the concentration's text, the oil and nozzle lines) set to a number beyond any box's bounds or at
// the edges of a Single, and the file imported.  The import refuses it with a text naming the
// file's line, its value and the bound in one unit, or it takes it; a value taken passes its box
// as the box is left in each unit system and shows no "Error in units conversion".
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "condenser/f_cond.h"
#include "condenser/job_lines.h"
#include "desuperheater/f_desup.h"
#include "desuperheater/job_lines_d.h"
#include "evaporator/f_evap.h"
#include "evaporator/job_lines_e.h"
#include "frame/form_events.h"
#include "frame/program_state.h"
#include "rating/job_file.h"
#include "rating/kept_value_boxes.h"
#include "sweep_typing.h"
#include "tool_window_sweep.h"

namespace toolsweep {

namespace {

using frame::g;

// The numbers a line is set to: below and above every box's bounds, the Single's ends.
constexpr const char* kBeyond[] = {"-1",         "0",      "-0.001",        "99999",          "-99999",
                                   "1E+30",      "-1E+30", "3.4028235E+38", "-3.4028235E+38", "119.99999",
                                   "100.000015", "1E+07"};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The file lines (0-based, the stamp line 0) that hold a box's number: the value lines of the table
// and the concentration's text line.
std::vector<size_t> NumberLines(const rating::JobFormat& format, const std::vector<rating::JobValue>& values,
                                size_t concentration) {
    std::vector<size_t> lines;
    size_t line = 2;
    for (size_t i = 0; i < format.lines.size(); ++i) {
        if (!rating::JobLinePresent(format, values, i)) continue;
        const rating::JobLineKind kind = format.lines[i].kind;
        if (kind == rating::JobLineKind::RealOrEmpty || kind == rating::JobLineKind::RealOrMinusOne ||
            i == concentration)
            lines.push_back(line);
        ++line;
    }
    return lines;
}

// Every box of the window that shows a text left as a user tabs through it: the boxes refused.
std::string LeftRefusals(rating::RatingWindow& w, const KeepingSink& sink) {
    std::string refused;
    for (QLineEdit* box : w.findChildren<QLineEdit*>()) {
        if (box->isHidden() || box->isReadOnly() || !box->isEnabled() || box->text().isEmpty()) continue;
        const size_t shown = sink.texts.size();
        const int beeps = sink.beeps;
        if (w.LeaveBox(box) && sink.texts.size() == shown && sink.beeps == beeps) continue;
        refused +=
            " " + box->objectName().toStdString() + " '" + box->text().toStdString() + "'" +
            (sink.texts.size() > shown ? ": " + sink.texts.back().toStdString() : std::string(" (a beep)"));
    }
    return refused;
}

// The unit label a text ends with after a number: "165 °C" gives "°C", "165" none.
QString TrailingLabel(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9.,]+(?:E[-+]?[0-9]+)?\\s*(.*)$"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    return m.hasMatch() ? m.captured(1).trimmed() : QStringLiteral("?");
}

// The text of every box of the window, to find the box an import changed.
std::vector<std::pair<QLineEdit*, QString>> BoxTexts(rating::RatingWindow& w) {
    std::vector<std::pair<QLineEdit*, QString>> texts;
    for (QLineEdit* box : w.findChildren<QLineEdit*>()) texts.emplace_back(box, box->text());
    return texts;
}

// Whether a box the import changed takes, typed, the text it now shows: the verdict the import
// must give the value.  A box the user cannot type into (disabled, hidden, read-only: the
// concentration of a fluid without one keeps its line as read) has no typed verdict, and counts
// as taking it.  False when no box changed.
bool TypedAsImported(rating::RatingWindow& w, const std::vector<std::pair<QLineEdit*, QString>>& before,
                     const KeepingSink& sink) {
    for (const auto& [box, text] : before) {
        if (box->text() == text) continue;
        if (box->isHidden() || box->isReadOnly() || !box->isEnabled()) return true;
        rating::ForgetKeptText(box);  // judged as typed, not as the value it keeps
        const size_t shown = sink.texts.size();
        const int beeps = sink.beeps;
        return w.LeaveBox(box) && sink.texts.size() == shown && sink.beeps == beeps;
    }
    return false;
}

struct Window {
    std::unique_ptr<rating::RatingWindow> window;
    const rating::JobFormat* format = nullptr;
    size_t concentration = 0;  // the concentration's index in the table
    std::string name;
};

Window Open(size_t kind) {
    Window w;
    if (kind == 0) {
        w.window = std::make_unique<condenser::FCond>();
        w.format = &condenser::CondenserJobFormat();
        w.concentration = condenser::cond_job::BrineBox0 + 1;
        w.name = "condenser";
    } else if (kind == 1) {
        w.window = std::make_unique<desuperheater::FDesup>();
        w.format = &desuperheater::DesupJobFormat();
        w.concentration = desuperheater::desup_job::BrineBox0 + 1;
        w.name = "desuperheater";
    } else {
        w.window = std::make_unique<evaporator::FEvap>();
        w.format = &evaporator::EvaporatorJobFormat();
        w.concentration = evaporator::evap_job::BrineBox0 + 1;
        w.name = kind == 2 ? "evaporator" : "heat pump";
    }
    return w;
}

}  // namespace

void DrawJobLine(sweep::Draws& draws, KeepingSink& sink, WindowTally& tally) {
    static QTemporaryDir folder;
    const std::string job = folder.filePath("job.cal").toStdString();
    const auto [first, second] = UnitSystemPair(draws);
    g.giUnitSystem = first;
    const size_t kind = draws.index(4);
    Window w = Open(kind);
    // The heat pump: the evaporator window's application chosen as a user chooses it.
    if (kind == 3) w.window->Events()->setComboIndex(w.window->findChild<QComboBox*>("cboApp"), 1);
    sink.texts.clear();
    if (!w.window->Export2File(job)) return;
    std::vector<std::string> lines = CrLfLines(ReadAll(job));
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const rating::JobReadResult read =
        rating::ParseJobFile(text, *w.format, [](const std::string&) { return false; });
    const std::vector<size_t> numbers = NumberLines(*w.format, read.values, w.concentration);
    const size_t line = numbers[draws.index(numbers.size())];
    const std::string number = kBeyond[draws.index(std::size(kBeyond))];
    lines[line] = number;
    {
        std::ofstream out(job, std::ios::binary | std::ios::trunc);
        for (const std::string& l : lines) out << l << "\r\n";
    }
    const std::string context =
        w.name + ", " + sweep::UnitSystemName(first) + ": line " + std::to_string(line + 1) + " = " + number;
    ++tally.draws;
    const size_t shown = sink.texts.size();
    const std::vector<std::pair<QLineEdit*, QString>> before = BoxTexts(*w.window);
    const bool taken = w.window->ImportFromFile(job);
    const QString message = JudgeTexts(tally, sink, shown, context);
    if (!taken) {
        ++tally.refused;
        // "Line N of the file holds V U, which its box does not take (Input value must be ... B U)."
        static const QRegularExpression refusal(QStringLiteral(
            "^Line (\\d+) of the file holds (.+), which its box does not take \\((Input value must be "
            "(?:higher|lower) than(?: or equal to)? (.+))\\)\\. Importing data is not possible!$"));
        const QRegularExpressionMatch m = refusal.match(message);
        if (!m.hasMatch()) {
            if (LibraryText(message)) return;  // counted
            ++tally.falseCause;
            Fault(tally, "refused without naming its line's value and bound: " + message.toStdString(),
                  context);
            return;
        }
        if (m.captured(1).toULongLong() != line + 1 ||
            TrailingLabel(m.captured(2)) != TrailingLabel(m.captured(4))) {
            ++tally.falseCause;
            Fault(tally, "refusal naming another line or mixing units: " + message.toStdString(), context);
        }
        return;
    }
    ++tally.calculated;
    // A number of 1E+29 or more in size that the window keeps, as its own export writes it back,
    // was taken beyond its box unless the box takes it typed as well (a box without a bound on that
    // side): the import's verdict must be the typed one.
    const double drawn = std::strtod(number.c_str(), nullptr);
    if (std::abs(drawn) >= 1e29 && !TypedAsImported(*w.window, before, sink) && w.window->Export2File(job)) {
        const std::vector<std::string> again = CrLfLines(ReadAll(job));
        if (line < again.size() &&
            static_cast<float>(std::strtod(again[line].c_str(), nullptr)) == static_cast<float>(drawn)) {
            ++tally.takenBeyond;
            Fault(tally, "taken and kept: exported again as '" + again[line] + "'", context);
        }
    }
    // Taken: every box passes as it is left, in the unit system typed, in another and back.
    std::string refused = LeftRefusals(*w.window, sink);
    for (const auto& [from, to] : {std::pair{first, second}, std::pair{second, first}}) {
        const size_t before = sink.texts.size();
        g.giUnitSystem = to;
        w.window->UpdateUnits(from, to);
        // An "Error in units conversion" box is among the error boxes counted.
        JudgeTexts(tally, sink, before, context + ", shown in " + sweep::UnitSystemName(to));
        refused += LeftRefusals(*w.window, sink);
    }
    if (!refused.empty()) {
        ++tally.takenBeyond;
        Fault(tally, "taken, then refused as left:" + refused, context);
    }
}

}  // namespace toolsweep
