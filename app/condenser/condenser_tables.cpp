/*
 * Supplies the fixed tables that describe the condenser's results: stop and warning codes, the
 * internal export and the result list. Each table function builds its table on the first call in a
 * local static and returns a reference to it, so callers share one copy that lives as long as the
 * program. The result list is assembled by CondenserFamilyColumns, which sets a window's own
 * columns around a common geometry block. Small readers supply the cells that come from a record's
 * fields instead of an output slot, converting units where needed.
 */
#include "condenser/condenser_tables.h"

#include "calc/status.h"
#include "folquin/cond_rating_slots.h"

namespace condenser {

namespace {

namespace in = folquin::tCondRatingSlots::in;
namespace out = folquin::tCondRatingSlots::out;

}  // namespace

const std::vector<std::string>& CondenserStopCodes() {
    static const std::vector<std::string> codes = {"W5001", "W5003", "W5006", "W5007", "W5015", "W5016",
                                                   "W5017", "W5018", "W5022", "W5830", "W5835"};
    return codes;
}

const std::vector<std::string>& CondenserShownVersionCodes() {
    static const std::vector<std::string> codes = {"W0046", "W0045"};
    return codes;
}

// The lambda runs once, when the static is initialised. It yields 5 record columns followed by 29
// slot columns, the 34 of the table.
const rating::InternalResultsTable& CondenserInternalResultsTable() {
    static const rating::InternalResultsTable table = [] {
        rating::InternalResultsTable t;
        using F = rating::ResultField;
        t.columns = {{"N", "-", F::Index, 0},
                     {"Model", "-", F::Model, 0},
                     {"CFG", "-", F::Configuration, 0},
                     {"iErr", "-", F::Status, 0},
                     {"Margin", "%", F::Margin, 0}};
        // The condenser's own outputs, then the same quantities of the rating at the reference
        // conditions.
        const struct {
            const char* title;
            const char* unit;
            int slot;
        } slots[] = {
            {"Qcalc", "W", 67},      {"K", "W/m2K", 70},     {"DTML", "°C", 69},     {"Stot", "m2", 7},
            {"Qsc", "W", 11},        {"Ksc", "W/m2K", 12},   {"DTMLsc", "°C", 15},   {"Ssc", "m2", 19},
            {"Qcond", "W", 64},      {"Kcond", "W/m2K", 62}, {"DTMLcond", "°C", 24}, {"Scon", "m2", 63},
            {"wDP", "Pa", 40},       {"wVel", "m/s", 28},    {"Margin", "%", 134},   {"Qcalc", "W", 133},
            {"K", "W/m2K", 136},     {"DTML", "°C", 135},    {"Stot", "m2", 7},      {"Qsc", "W", 77},
            {"Ksc", "W/m2K", 78},    {"DTMLsc", "°C", 81},   {"Ssc", "m2", 85},      {"Qcond", "W", 130},
            {"Kcond", "W/m2K", 128}, {"DTMLcond", "°C", 90}, {"Scon", "m2", 129},    {"wDP", "Pa", 106},
            {"wVel", "m/s", 94}};
        // Keeps the order of the array, which is therefore the column order of the export.
        for (const auto& s : slots) t.columns.push_back({s.title, s.unit, F::Slot, s.slot});
        // One unit per slot, separated by commas and starting at slot 1: the seventh entry is m2,
        // the unit of Stot in slot 7, and the eleventh is W, that of Qsc. The position is the only
        // link to the slot, so adding or dropping an entry shifts the units of the slots after it.
        // The pieces join into one string, which is why each line but the last ends with a comma.
        t.slotUnits =
            "-,%,-,W,m3/s,°C,m2,°C,°C,-,W,W/m2K,W/m2K,W/m2K,°C,°C,m,-,m2,m/s,-,"
            "°C,°C,°C,-,°C,°C,m/s,-,-,m/s,-,m/s,-,Pa,Pa,Pa,Pa,Pa,Pa,-,-,°C,°C,Pa,"
            "°C,Pa,°C,kg/s,m/s,-,m/s,-,Pa,Pa,Pa,Pa,-,-,W/m2K,W/m2K,W/m2K,m2,W,m2K/W,"
            "-,W,%,°C,W/m2K,J/kgK,W/mK,kg/m3,kg/ms,°C,-,W,W/m2K,W/m2K,W/m2K,°C,°C,"
            "m,-,m2,m/s,-,°C,°C,°C,-,°C,°C,m/s,-,-,m/s,-,m/s,-,Pa,Pa,Pa,Pa,Pa,Pa,-,-,"
            "°C,°C,Pa,°C,Pa,°C,kg/s,m/s,-,m/s,-,Pa,Pa,Pa,Pa,-,-,W/m2K,W/m2K,W/m2K,"
            "m2,W,m2K/W,-,W,%,°C,W/m2K,J/kgK,W/mK,kg/m3,kg/ms,-,-,-,-,-,-,-,-,-,-,"
            "-,-,-,-,-,m,m,m,-,-,-,W/mK,m,m,m,m,m,-,m,-,m,m2/m,m,m,m,m,rad,m,-,-,"
            "m2K/W,-,m2/m,m,m,-,m,deg °,-,m2K/W,-,W/m2K,-,-,-,-,-,-,-,-";
        return t;
    }();
    return table;
}

namespace {

// What the result lists show beside output slots, in the modules' units: the shell's outer
// diameter, the overall unit length (stored in mm) and the two volumes (stored in litres).
float ShellDiameter(const frame::tResultRecord& r) {
    return r.sngDEXT;
}
// Millimetres to metres: a stored 2500 is shown as 2.5.
float OverallLength(const frame::tResultRecord& r) {
    return r.sngLength / 1000.0f;
}
// Litres to cubic metres: a stored 40 is shown as 0.04. The secondary volume below is treated
// alike.
float RefrigerantVolume(const frame::tResultRecord& r) {
    return r.sngVolumeR / 1000.0f;
}
float SecondaryVolume(const frame::tResultRecord& r) {
    return r.sngVolumeB / 1000.0f;
}

}  // namespace

// beforeGeometry must not exceed the size of own, because it is used as an iterator offset without
// a check. The result holds 3 leading columns, the own columns and 8 geometry columns. The entries
// are copied, so the list passed in need not outlive the call.
std::vector<rating::ResultColumnDefinition> CondenserFamilyColumns(
    std::initializer_list<rating::ResultColumnDefinition> own, std::size_t beforeGeometry) {
    using S = rating::ResultSource;
    std::vector<rating::ResultColumnDefinition> columns = {
        {"Model", 18, S::Model, {}},
        {"---", 18, S::Sign, {}},
        {"  Margin  ", 25, S::Margin, {}},
    };
    columns.insert(columns.end(), own.begin(), own.begin() + beforeGeometry);
    columns.insert(
        columns.end(),
        {
            {"Sext", 9, S::Value, rating::SlotOf(out::kArea), "", false, false},
            {"wNP", 18, S::Value, rating::SlotOf(out::GeometryEcho(in::kTubePasses)), "0", true, false},
            {"ODshell", 11, S::Value, ShellDiameter, "", false, false},
            {"LTot", 11, S::Value, OverallLength, "", false, false},
            {"LT", 11, S::Value, rating::SlotOf(out::GeometryEcho(in::kTubeLength)), "", false, true},
            {"NT", 18, S::Value, rating::SlotOf(out::GeometryEcho(in::kTubeCount)), "0", true, true},
            {"rVol", 34, S::Value, RefrigerantVolume, "", false, false},
            {"wVol", 42, S::Value, SecondaryVolume, "", false, false},
        });
    // The remaining own columns; when beforeGeometry equals the size of own this range is empty
    // and the geometry closes the list.
    columns.insert(columns.end(), own.begin() + beforeGeometry, own.end());
    return columns;
}

const std::vector<rating::ResultColumnDefinition>& CondenserResultColumns() {
    using S = rating::ResultSource;
    // The final argument 5 puts wDP to DTML before the geometry block and the six columns from
    // wWMIN on after it, so 3 + 5 + 8 + 6 gives 22 columns.
    static const std::vector<rating::ResultColumnDefinition> columns = CondenserFamilyColumns(
        {
            {"wDP", 30, S::Value, rating::SlotOf(out::Final(out::kTubeDp)), "", false, false},
            {"wVel", 16, S::Value, rating::SlotOf(out::kVelocityCheck), "", false, false},
            {"rTdew", 1, S::Value, rating::SlotOf(out::kFinalTdew), "", false, false},
            {"Kmean", 10, S::Value, rating::SlotOf(out::Final(out::kMeanU)), "", false, true},
            {"DTML", 0, S::Value, rating::SlotOf(out::Final(out::kMeanDT)), "", false, true},
            {"wWMIN", 40, S::Value, rating::SlotOf(out::kFlowAtMinVelocity), "0.0", false, false},
            {"wWMAX", 40, S::Value, rating::SlotOf(out::kMaxBrineFlow), "0.0", false, false},
            {"rMFR", 6, S::Value, rating::SlotOf(out::Final(out::kMassFlow)), "", false, true},
            {"rDP", 30, S::Value, rating::SlotOf(out::Final(out::kShellDp)), "", false, true},
            {"rVel_IN", 16, S::Value, rating::SlotOf(out::Final(out::kRefNozzleInVelocity)), "", false, true},
            {"rVel_OUT", 16, S::Value, rating::SlotOf(out::Final(out::kRefNozzleOutVelocity)), "", false,
             true},
        },
        5);
    return columns;
}

}  // namespace condenser
