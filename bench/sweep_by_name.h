// The ratings of the modules called by name on the arrays a window's run handed one of its models,
// as a caller of the module calls them: every rating method of the application's module with each
// input the module judges drawn at its limit, one written step (0.01) either side and, for a
// signed difference (superheat, subcooling), at its sign; and the first method again over a range
// of secondary-fluid flows.  Faults: a run-time error (a library failure among them) where an
// input check should have answered, a self-contradicting text, a negative signed difference that
// rates, a verdict that the value an item writes for its input would change, and a block by a
// non-convergence code beside a flow that rates.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "automation/object.h"
#include "database/product_database.h"
#include "frame/types.h"
#include "sweep_capture.h"
#include "sweep_rerated.h"
#include "sweep_support.h"

namespace sweep {

// An input a module's checks judge: its slot in sngIN, the block codes whose item writes its
// value first, whether it is a signed difference (negative: a state that cannot exist, to be
// blocked) and its limits given the arrays (inputs, check values).
struct JudgedInput {
    std::string name;
    size_t slot = 0;
    std::vector<std::string> codes;
    bool signedDifference = false;
    std::function<std::vector<double>(const std::vector<float>& sngIN, const std::vector<float>& cv)> limits;
};

// A switch a module keeps on purpose where its rating steps with the flow: its name as the sweep's
// report writes it and, from a rated flow's output array, whether the rating lies past it.  The
// heat pump's dry zone switches off where the dew lies more than 2 K above the water at the
// vapour's inlet end; the DX evaporator's refrigerant temperature turns to falling along the tubes
// where the evaporation starts at or above the temperature it ends at.
struct KeptSwitch {
    std::string name;
    std::string mark;  // what a scan's line writes beside a rated flow past it
    std::function<bool(const std::vector<float>& sngOUT)> past;
};

// The slots a flow scan reads and sets beyond the flow: the required capacity (scaled with the flow
// as the window scales it), the dew-search switch (0 in the scan of the flow alone, so that the
// capacity is rated at the given dew), the calculated capacity of the first result block with the
// secondary fluid's inlet and outlet around it, the check value of the outlet's tolerance (K) and
// the module's kept switch (none: no `past`).
struct FlowScanSlots {
    size_t capacity = 0;
    size_t search = 0;
    size_t calculated = 0;
    size_t inletT = 0, outletT = 0;
    size_t outletTolerance = 0;
    KeptSwitch kept;
};

// A rating method called by name, with the slots it is called with set (the dew search on or off),
// its output array's size, the slot of the secondary-fluid flow, the inputs it judges and, for the
// heat pump and the DX evaporator, the slots its flow scans read.
struct ByNameMethod {
    std::string method;
    std::vector<std::pair<size_t, float>> presets;
    size_t outSlots = 0;
    size_t flowSlot = 0;
    std::vector<JudgedInput> inputs;
    std::optional<FlowScanSlots> scan;
    std::string about() const;  // "MakeCondRatingNEW (slot 25 = 1)"
};

// The methods of each application's module on its window's arrays: the DX evaporator (current and
// earlier rating), the heat-pump condenser (current and earlier, each with and without the dew
// search), the condenser (current and earlier) and the desuperheater (effectiveness-NTU and mean
// temperature difference).  The first is the one the window calls.
std::vector<ByNameMethod> EvaporatorMethods();
std::vector<ByNameMethod> HeatPumpMethods();
std::vector<ByNameMethod> CondenserMethods();
std::vector<ByNameMethod> DesupMethods();

// The values an input is rated at: each limit and one written step (0.01) either side; a signed
// difference also at 0, -0.001, -0.004 and -0.006 and 0.01 either side of 0.
std::vector<float> ValuesAt(const JudgedInput& input, const std::vector<float>& sngIN,
                            const std::vector<float>& cv);

// A call by name whose error it raised is its status pair: the number (-1 for none) and text.
CapturedRating CapturedCall(const std::function<void(int32_t& lngErr, std::string& sErrMsg)>& call);

// A method rated by name on copies of the arrays into an output array of `outSlots` preset with the
// unset marker: its status pair, or the number and text of an error it raised; the output array
// goes to `out` when given.
CapturedRating RateByName(const automation::Object& module, const std::string& method,
                          std::vector<float> sngIN, std::vector<float> sngCheckValue, size_t outSlots,
                          std::vector<float>* out = nullptr);

// The texts of an answer's warning list as the window shows them (none for an error).
std::vector<std::string> TextsOf(const CapturedRating& answer);

// The first value of the first item of a list whose code is one of `codes`, as the item writes
// it ("W5562_0.00_-1E+35_0/" gives 0); none when no item has such a code or its value is no number.
std::optional<double> WrittenValue(const std::string& list, const std::vector<std::string>& codes);

// A value as the faults' lines write it: nine significant digits, a Single's whole precision.
std::string ValueText(double v);

// The verdict of an answer: its lngErr and its first block code.
std::string AnswerVerdict(const CapturedRating& answer);

// What is wrong with the answer of a rating at `value` of the input ("" nothing): a run-time error
// or library failure (any lngErr but 0 and 500000), a text of its list (`texts`, as the window
// shows them) that contradicts itself, a negative signed difference rated, or a verdict other than
// that of the same rating at the value its item writes (`atWritten`, rated there when the item
// writes another value than the one rated).
std::string ByNameFault(const CapturedRating& answer, float value, const JudgedInput& input,
                        const std::vector<std::string>& texts, const std::optional<double>& written,
                        const std::optional<CapturedRating>& atWritten);

// The block codes of the modules that say an iteration did not converge: the W5 rows of the
// product database's message table whose text says "did not converge".
std::set<std::string> NonConvergenceCodes(const frame::ProductDatabase& db);
// The block codes whose texts name a switch of the model at which the capacity jumps, so that no
// outlet balances there (a kept switch, not a fault).
std::set<std::string> NamedSwitchCodes(const frame::ProductDatabase& db);
// The block codes whose texts say that the exchanger's capacity and the secondary fluid's balance
// do not meet over the outlet's whole range (a state of the model the module found by rating the
// range, not an iteration that did not converge; kept, not a fault).
std::set<std::string> NoBalanceCodes(const frame::ProductDatabase& db);

// The flow factors of a scan: 0.6 to 1.8 times the flow, in steps of 0.02.
std::vector<double> FlowFactors();

// Of the answers of one model at rising flows, the indices of the blocks by one of `codes` (the
// non-convergence codes, or those naming a switch) beside a flow that rates.
std::vector<size_t> BlocksBesideRated(const std::vector<CapturedRating>& answers,
                                      const std::set<std::string>& codes);

// The codes that tell an unsettled search but also end a range of flows where nothing settles (a
// dry zone as long as the tubes, no dew temperature within the velocities, a dew search stopped at
// the secondary fluid's outlet): W5530, W5545 and the warning W0043.
const std::set<std::string>& UnsettledCodes();

// Of the answers of one model at rising flows, the indices of those holding one of `codes` (a block
// or a warning) with a flow that rates without them on either side.
std::vector<size_t> UnsettledBetweenRated(const std::vector<CapturedRating>& answers,
                                          const std::set<std::string>& codes);

// One flow of a scan: its answer, the calculated capacity, the fall from it that the outlet's
// tolerance allows (the capacity times the tolerance over the secondary fluid's rise: a capacity
// known to its outlet's tolerance) and whether the rating lies past the module's kept switch.
struct ScanPoint {
    CapturedRating answer;
    double capacity = 0;
    double allowedFall = 0;
    bool pastSwitch = false;
};

// Flows of a scan judged against the module's kept switch: faults, and those that lie across the
// switch, kept on purpose.
struct SwitchJudged {
    std::vector<size_t> faults;
    std::vector<size_t> atSwitch;
};

// The capacity falls of a scan at rising flows, from one rated flow to the next rated one beyond
// the fall the first allows: at the kept switch (one of the two past it, the other not), or
// anywhere else, a fault.  The index is the higher flow's.
SwitchJudged CapacityFallsOf(const std::vector<ScanPoint>& points);

// The blocks of a scan (`blocks`, indices of its points) judged against the kept switch: a block
// lies across it where the nearest rated flows below and above it lie on its two sides (the
// balance of an iteration can step over its root there); a block without a rated flow on one side,
// or between two on one side, is a fault.
SwitchJudged BlocksAcrossSwitch(const std::vector<ScanPoint>& points, const std::vector<size_t>& blocks);

// What the sweep hunts with beside the windows' runs: a sequence of draws of its own (so that it
// shifts none of the values drawn), one started run in `every` (0 never) whose models, one drawn
// among them, are rated by name, and the non-convergence codes.
struct Hunt {
    explicit Hunt(uint64_t seed) : draws(seed) {}
    Draws draws;
    size_t every = 16;
    std::set<std::string> nonConvergence;
    // The codes of blocks that name the model's switch where the capacity jumps (kept).
    std::set<std::string> namedSwitch;
    // The codes of blocks that find no balance over the outlet's range (kept).
    std::set<std::string> noBalance;
    // Whether the run about to start is hunted in (one draw per started run).
    bool due() { return every > 0 && draws.oneIn(every); }
};

// One model of a run's arrays (drawn with the hunt's draws) rated by name through every method
// at its inputs' limits and across its slots' domains (sweep_domains.h), then each model its run
// rated (`records`, the run's records) by the first method over the flow factors: the flow alone
// and, where the method has scan slots, the capacity scaled with the flow on the window's arrays
// (its dew search as the window set it) and the flow alone at the given dew, judged for
// non-convergence beside rated flows and capacities that fall; on `module` (the run's module
// object, its fluids as the run set them), counted into the tally with `inputs` for the faults'
// lines.
void HuntModel(const automation::Object& module, const std::vector<ByNameMethod>& methods,
               const std::vector<RatedArrays>& rated, const std::vector<frame::tResultRecord>& records,
               Hunt& hunt, Tally& tally, const std::string& inputs);

}  // namespace sweep
