// The rating sweep: every series and model of the build's sample product database rated through
// the rating windows' series runs on drawn inputs that the windows' checks accept (over the
// boxes' whole bounds, each limit now and then exactly, R&D mode on and off), counting per
// application the models rated, blocked, skipped and ended in a run-time error, the runs a
// status-2 answer ended before the series' last model and the models they never reached, and
// every status-2 answer by its code, shared by every model of the series or model-dependent.
// Lists every block code the ratings gave with its count, the codes of the modules' block range
// (the product database's messages) that none gave, and the boxes' values drawn.  Exits 1 on a
// run-time error, a model-dependent run end, a self-contradicting text among the ratings'
// warnings and the windows' notices and refusals (one that compares two values it shows equal,
// "2 K is below 2 K", or shows "-0.0") or a draw whose verdict before the run another unit system,
// a change of unit system and back or the job saved and opened again would change.  Also exits 1
// on a box of a job re-shown, shown in another unit system or opened that refuses its untouched
// text as it is left, on an item that shows another number than the list for the same value, and
// on a fault of the ratings called by name (sweep_by_name.h): at their inputs' limits, across their
// slots' domains (sweep_domains.h), a block by a non-convergence code beside a flow that rates and a
// capacity that falls with a rising flow beyond the outlet's tolerance (a block or fall across a
// switch the module keeps, the heat pump's dry zone or the DX evaporator's falling refrigerant
// temperature, counted apart, not a fault); and on a dew-line read of the fluid library the
// tables contradict (sweep_dew_line.h).  Seeded and repeatable; optionally writes
// every rating's outputs to a file, so that two builds can be compared rating by rating.
//
//   rating_sweep [--seed N] [--ratings N] [--record FILE] [--only NAME] [--arrays FOLDER]
//                [--modules FOLDER] [--hunt N] [--unjudged LIST]
//
// --ratings: the models each application rates at least (default 5000); --only: one application
// (evaporator, heatpump, condenser, desuperheater) or the fluid library's dew lines (dew-line); --arrays: the
// arrays of each run-time error of the evaporator window written into the folder as a JSON case of the
// module's rating tests;
// --modules: the rating modules (libmeridel.so, libfolquin.so) loaded from that folder, the
// program data, product database and fluid-property library still the build's, so that the
// modules of two builds are compared on the same draws; --hunt: one started run in N (default 16,
// 0 none) rates one of its models by name at its inputs' limits and over a range of flows;
// --unjudged: counts, comma-separated, that are reported but do not make the sweep exit 1
// ("by-name", "left", "flows", "items", "falls", "domains", "dew-line": the by-name faults, the
// boxes refused when left, the non-convergence blocks beside a rated flow, the items shown otherwise
// than the list, the capacities that fall with a rising flow, the by-name faults across the slots'
// domains, the dew-line mismatches).
// Every draw is typed in SI units, in one draw of four in US units and in another one of four in
// metric-technical units instead; in one draw of four a box is typed within a display step of
// another box or of a limit, with more decimals than the box shows.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "database/recordset.h"
#include "frame/program_state.h"
#include "frame/warning_texts.h"
#include "program_data.h"
#include "sweep_condenser.h"
#include "sweep_dew_line.h"
#include "sweep_evaporator.h"
#include "sweep_support.h"
#include "sweep_typing.h"

namespace {

struct Application {
    const char* name;
    std::function<automation::Object()> module;
    std::function<void(sweep::Draws&, sweep::Draws&, sweep::Hunt&, const automation::Object&, sweep::Tally&,
                       sweep::Recorder*)>
        run;
};

// The unit systems the boxes are typed in (the program's unit systems, data/settings), and the
// offsets of the unit systems' and the near boxes' sequences from the applications' own.
constexpr int16_t kSiSystem = 0;
constexpr int16_t kMetricSystem = 1;
constexpr int16_t kUsSystem = 2;
constexpr uint64_t kHuntStreams = 4;  // the sequences of the ratings by name
constexpr uint64_t kUnitStreams = 8;
constexpr uint64_t kNearStreams = 12;  // the sequences of the boxes typed near another box or a limit

long long L(int64_t v) {
    return static_cast<long long>(v);
}

// A text on one line: its line breaks written as \r and \n.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char ch : text) out += ch == '\r' ? "\\r" : ch == '\n' ? "\\n" : std::string(1, ch);
    return out;
}

// The counts of one application, the inputs of each failure and the status-2 answers by code;
// then the same counts as tab-separated lines that sum over the sweeps of several seeds:
//   total <application> <count> <n>, code <application> <block code> <n>,
//   end <application> <status-2 code> <shared by every model> <model-dependent>,
//   box <application> <box: value drawn> <runs>.
void Report(const sweep::Tally& t) {
    std::printf(
        "%-14s runs %lld, draws refused %lld, models rated %lld, blocked %lld, run-time errors %lld, "
        "fluid-library failures %lld, skipped %lld, failed runs %lld, runs ended before the last model "
        "%lld (models not reached %lld), model-dependent run ends %lld, self-contradicting texts %lld, "
        "unit-dependent verdicts %lld, re-shown or opened verdicts %lld, boxes refused when left %lld, "
        "ratings by name %lld (faults %lld), flow scans %lld (non-convergence blocks beside a rated flow "
        "%lld; across %s, kept, %lld; naming the switch where the capacity jumps, kept, %lld; finding no "
        "balance over the outlet's range, kept, %lld), "
        "items compared with the list %lld (shown otherwise %lld), capacity falls beyond the outlet "
        "tolerance "
        "%lld (at %s, kept, %lld), ratings by name across the domains %lld (faults "
        "%lld), dew-line reads %lld (mismatches %lld)\n",
        t.application.c_str(), L(t.runs), L(t.refused), L(t.rated), L(t.blocked), L(t.runErrors),
        L(t.fluidErrors), L(t.skipped), L(t.failedRuns), L(t.endedEarly), L(t.notReached),
        L(t.modelDependentEnds), L(t.contradictions), L(t.unitDependent), L(t.shownAgain), L(t.leftRefused),
        L(t.byNameRatings), L(t.byNameFaults), L(t.flowScans), L(t.flowBlocks), t.keptSwitch.c_str(),
        L(t.flowSwitchBlocks), L(t.flowNamedBlocks), L(t.flowNoBalanceBlocks), L(t.itemsCompared),
        L(t.itemsOtherwise), L(t.flowFalls), t.keptSwitch.c_str(), L(t.flowSwitchFalls), L(t.domainRatings),
        L(t.domainFaults), L(t.dewReads), L(t.dewFaults));
    for (const auto& [code, count] : t.stopCodes)
        std::printf("  status 2 %-22s shared by every model %lld, model-dependent %lld\n", code.c_str(),
                    L(count.shared), L(count.modelDependent));
    for (const std::string& e : t.errorInputs) std::printf("  run-time error: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.endInputs)
        std::printf("  model-dependent run end: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.contradictionInputs)
        std::printf("  self-contradicting text: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.unitDependentInputs)
        std::printf("  unit-dependent verdict: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.shownAgainInputs)
        std::printf("  re-shown or opened verdict: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.leftRefusedInputs)
        std::printf("  box refused when left: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.byNameInputs) std::printf("  by-name fault: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.flowBlockInputs)
        std::printf("  non-convergence block beside a rated flow: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.itemsOtherwiseInputs)
        std::printf("  item shown otherwise: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.flowFallInputs)
        std::printf("  capacity falls with a rising flow: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.flowSwitchBlockInputs)
        std::printf("  non-convergence block across %s (kept): %s\n", t.keptSwitch.c_str(),
                    OneLine(e).c_str());
    for (const std::string& e : t.flowSwitchInputs)
        std::printf("  capacity falls at %s (kept): %s\n", t.keptSwitch.c_str(), OneLine(e).c_str());
    for (const std::string& e : t.flowNamedBlockInputs)
        std::printf("  block naming the switch where the capacity jumps, beside a rated flow (kept): %s\n",
                    OneLine(e).c_str());
    for (const std::string& e : t.flowNoBalanceInputs)
        std::printf("  block finding no balance over the outlet's range, beside a rated flow (kept): %s\n",
                    OneLine(e).c_str());
    for (const std::string& e : t.domainInputs)
        std::printf("  by-name domain fault: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.dewInputs) std::printf("  dew-line mismatch: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.failedInputs) std::printf("  failed run: %s\n", OneLine(e).c_str());
    for (const std::string& e : t.fluidErrorInputs)
        std::printf("  fluid-library failure: %s\n", OneLine(e).c_str());
    const char* a = t.application.c_str();
    const std::string blocksKept = "non-convergence blocks across " + t.keptSwitch + " (kept)";
    const std::string fallsKept = "capacity falls at " + t.keptSwitch + " (kept)";
    const std::pair<const char*, int64_t> totals[] = {
        {"runs", t.runs},
        {"draws refused", t.refused},
        {"ratings", t.ratings()},
        {"rated", t.rated},
        {"blocked", t.blocked},
        {"run-time errors", t.runErrors},
        {"fluid-library failures", t.fluidErrors},
        {"skipped", t.skipped},
        {"failed runs", t.failedRuns},
        {"runs ended before the last model", t.endedEarly},
        {"models not reached", t.notReached},
        {"model-dependent run ends", t.modelDependentEnds},
        {"self-contradicting texts", t.contradictions},
        {"unit-dependent verdicts", t.unitDependent},
        {"re-shown or opened verdicts", t.shownAgain},
        {"boxes refused when left", t.leftRefused},
        {"ratings by name", t.byNameRatings},
        {"by-name faults", t.byNameFaults},
        {"flow scans", t.flowScans},
        {"non-convergence blocks beside a rated flow", t.flowBlocks},
        {blocksKept.c_str(), t.flowSwitchBlocks},
        {"blocks naming the switch where the capacity jumps (kept)", t.flowNamedBlocks},
        {"blocks finding no balance over the outlet's range (kept)", t.flowNoBalanceBlocks},
        {"items compared with the list", t.itemsCompared},
        {"items shown otherwise than the list", t.itemsOtherwise},
        {"capacity falls beyond the outlet tolerance", t.flowFalls},
        {fallsKept.c_str(), t.flowSwitchFalls},
        {"ratings by name across the domains", t.domainRatings},
        {"by-name domain faults", t.domainFaults},
        {"dew-line reads", t.dewReads},
        {"dew-line mismatches", t.dewFaults}};
    for (const auto& [name, n] : totals) std::printf("total\t%s\t%s\t%lld\n", a, name, L(n));
    for (const auto& [code, n] : t.blockCodes) std::printf("code\t%s\t%s\t%lld\n", a, code.c_str(), L(n));
    for (const auto& [code, count] : t.stopCodes)
        std::printf("end\t%s\t%s\t%lld\t%lld\n", a, code.c_str(), L(count.shared), L(count.modelDependent));
    for (const auto& [box, n] : t.boxes) std::printf("box\t%s\t%s\t%lld\n", a, box.c_str(), L(n));
    std::fflush(stdout);
}

// The block codes (W5nnn) of the product database's message table: the modules' block range.
std::set<std::string> BlockRange(const frame::ProductDatabase& db) {
    std::set<std::string> codes;
    frame::DbError err;
    frame::RecordSet rs = frame::fetchAll(
        db.connection(), QStringLiteral("SELECT CODE FROM Messages WHERE CODE LIKE 'W5%' ORDER BY CODE"), {},
        err);
    if (err.failed()) return codes;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        codes.insert(rs.text(QStringLiteral("CODE"), err).toStdString());
    return codes;
}

// The new judgements' counts of a tally that make the sweep fail, less those named unjudged.
int64_t HuntFailures(const sweep::Tally& t, const std::string& unjudged) {
    const std::string list = "," + unjudged + ",";
    auto judged = [&](const char* name) {
        return list.find("," + std::string(name) + ",") == std::string::npos;
    };
    return (judged("by-name") ? t.byNameFaults : 0) + (judged("left") ? t.leftRefused : 0) +
           (judged("flows") ? t.flowBlocks : 0) + (judged("items") ? t.itemsOtherwise : 0) +
           (judged("falls") ? t.flowFalls : 0) + (judged("domains") ? t.domainFaults : 0) +
           (judged("dew-line") ? t.dewFaults : 0);
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    int64_t ratings = 5000;
    std::string record, only, arrays, unjudged;
    size_t huntEvery = 16;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (option == "--ratings")
            ratings = std::strtoll(argv[i + 1], nullptr, 10);
        else if (option == "--record")
            record = argv[i + 1];
        else if (option == "--only")
            only = argv[i + 1];
        else if (option == "--arrays")
            arrays = argv[i + 1];
        else if (option == "--hunt")
            huntEvery = std::strtoull(argv[i + 1], nullptr, 10);
        else if (option == "--unjudged")
            unjudged = argv[i + 1];
        else if (option == "--modules")
            ModuleFolder() = std::string(argv[i + 1]) + "/";
        else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    sweep::QuietSink sink;
    frame::SetUiSink(&sink);
    LoadProgramData();
    std::optional<frame::MessageTextCache> texts(std::in_place);  // the warning texts read once
    frame::g.gboRnDVersion = true;
    const frame::ProductDatabase& db = *frame::g.gdbProducts;
    std::unique_ptr<sweep::Recorder> recorder;
    if (!record.empty()) {
        recorder = std::make_unique<sweep::Recorder>(record);
        if (!recorder->ok()) {
            std::fprintf(stderr, "cannot write %s\n", record.c_str());
            return 2;
        }
    }
    const Application applications[] = {
        {"evaporator", EvaporatorModule,
         [&](sweep::Draws& d, sweep::Draws& n, sweep::Hunt& h, const automation::Object& m, sweep::Tally& t,
             sweep::Recorder* r) { sweep::EvaporatorSweepRun(true, d, n, h, m, db, t, r); }},
        {"heatpump", EvaporatorModule,
         [&](sweep::Draws& d, sweep::Draws& n, sweep::Hunt& h, const automation::Object& m, sweep::Tally& t,
             sweep::Recorder* r) { sweep::EvaporatorSweepRun(false, d, n, h, m, db, t, r); }},
        {"condenser", [] { return CondenserModule(); },
         [&](sweep::Draws& d, sweep::Draws& n, sweep::Hunt& h, const automation::Object& m, sweep::Tally& t,
             sweep::Recorder* r) { sweep::CondenserSweepRun(d, n, h, m, db, t, r); }},
        {"desuperheater", [] { return CondenserModule(); },
         [&](sweep::Draws& d, sweep::Draws& n, sweep::Hunt& h, const automation::Object& m, sweep::Tally& t,
             sweep::Recorder* r) { sweep::DesupSweepRun(d, n, h, m, db, t, r); }},
    };
    const std::set<std::string> nonConvergence = sweep::NonConvergenceCodes(db);
    const std::set<std::string> namedSwitch = sweep::NamedSwitchCodes(db);
    const std::set<std::string> noBalance = sweep::NoBalanceCodes(db);
    // Run-time errors, model-dependent run ends, self-contradicting texts, unit-dependent verdicts,
    // verdicts of a job re-shown or opened again.
    int64_t failures = 0;
    std::set<std::string> reached;
    uint64_t stream = 0;
    for (const Application& a : applications) {
        ++stream;  // each application draws from its own sequence of the seed
        if (!only.empty() && only != a.name) continue;
        sweep::Draws draws(seed * 16 + stream);
        // The unit system of each draw from a sequence of its own, so that it takes nothing from
        // the sequence of the values.
        sweep::Draws unitDraws(seed * 16 + kUnitStreams + stream);
        sweep::Draws nearDraws(seed * 16 + kNearStreams + stream);
        sweep::Hunt hunt(seed * 16 + kHuntStreams + stream);
        hunt.every = huntEvery;
        hunt.nonConvergence = nonConvergence;
        hunt.namedSwitch = namedSwitch;
        hunt.noBalance = noBalance;
        const automation::Object module = a.module();
        sweep::Tally tally;
        tally.application = a.name;
        tally.arraysFolder = arrays;
        // A draw the checks refuse rates nothing: a run of refusals far beyond the usual share ends
        // the application's sweep instead of looping.
        while (tally.ratings() < ratings && tally.refused < 100 * (tally.ratings() + 100)) {
            // US in one draw of four (the draws that were US before metric-technical was drawn),
            // metric-technical in another one of four.
            const size_t system = unitDraws.index(4);
            frame::g.giUnitSystem = system == 0 ? kUsSystem : system == 1 ? kMetricSystem : kSiSystem;
            tally.unitSystem = sweep::UnitSystemName(frame::g.giUnitSystem);
            a.run(draws, nearDraws, hunt, module, tally, recorder.get());
        }
        Report(tally);
        failures += tally.runErrors + tally.modelDependentEnds + tally.contradictions + tally.unitDependent +
                    tally.shownAgain + HuntFailures(tally, unjudged);
        for (const auto& [code, n] : tally.blockCodes) reached.insert(code);
    }
    // The fluid library's dew lines, the same for every seed.
    if (only.empty() || only == "dew-line") {
        sweep::Tally tally;
        tally.application = "dew-line";
        sweep::SweepDewLines(tally);
        Report(tally);
        failures += HuntFailures(tally, unjudged);
    }
    // The codes of the range no rating of this sweep gave.
    for (const std::string& code : BlockRange(db))
        if (!reached.count(code)) std::printf("never\t%s\n", code.c_str());
    texts.reset();
    frame::SetUiSink(nullptr);
    CloseProgramData();
    return failures == 0 ? 0 : 1;
}
