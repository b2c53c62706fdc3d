#include "condenser/condenser_tables.h"

#include "calc/status.h"

namespace condenser {

const std::vector<std::string>& CondenserStopCodes() {
    static const std::vector<std::string> codes = {"W5001", "W5003", "W5006", "W5007", "W5015", "W5016",
                                                   "W5017", "W5018", "W5022", "W5830", "W5835"};
    return codes;
}

const std::vector<std::string>& CondenserShownVersionCodes() {
    static const std::vector<std::string> codes = {"W0046", "W0045"};
    return codes;
}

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
        for (const auto& s : slots) t.columns.push_back({s.title, s.unit, F::Slot, s.slot});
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

const std::vector<ResultColumnDefinition>& CondenserResultColumns() {
    using S = ResultSource;
    static const std::vector<ResultColumnDefinition> columns = {
        {"Model", 18, S::Model, 0, "", false, false},
        {"---", 18, S::Sign, 0, "", false, false},
        {"  Margin  ", 25, S::Margin, 0, "", false, false},
        {"wDP", 30, S::Slot, 106, "", false, false},
        {"wVel", 16, S::Slot, 94, "", false, false},
        {"rTdew", 1, S::Slot, 110, "", false, false},
        {"Kmean", 10, S::Slot, 136, "", false, true},
        {"DTML", 0, S::Slot, 135, "", false, true},
        {"Sext", 9, S::Slot, 7, "", false, false},
        {"wNP", 18, S::Slot, 153, "0", true, false},
        {"ODshell", 11, S::ShellDiameter, 0, "", false, false},
        {"LTot", 11, S::OverallLength, 0, "", false, false},
        {"LT", 11, S::Slot, 156, "", false, true},
        {"NT", 18, S::Slot, 154, "0", true, true},
        {"rVol", 34, S::RefrigerantVolume, 0, "", false, false},
        {"wVol", 42, S::SecondaryVolume, 0, "", false, false},
        {"wWMIN", 40, S::Slot, 199, "0.0", false, false},
        {"wWMAX", 40, S::Slot, 198, "0.0", false, false},
        {"rMFR", 6, S::Slot, 115, "", false, true},
        {"rDP", 30, S::Slot, 123, "", false, true},
        {"rVel_IN", 16, S::Slot, 116, "", false, true},
        {"rVel_OUT", 16, S::Slot, 118, "", false, true},
    };
    return columns;
}

float ResultColumnValue(const ResultColumnDefinition& column, const frame::tResultRecord& r) {
    switch (column.source) {
        case ResultSource::Slot: {
            const auto k = static_cast<size_t>(column.slot);
            return k < r.sngResults.size() ? r.sngResults[k] : calc::kUnset;
        }
        case ResultSource::ShellDiameter:
            return r.sngDEXT;
        case ResultSource::OverallLength:
            return r.sngLength / 1000.0f;
        case ResultSource::RefrigerantVolume:
            return r.sngVolumeR / 1000.0f;
        case ResultSource::SecondaryVolume:
            return r.sngVolumeB / 1000.0f;
        default:
            return calc::kUnset;
    }
}

const char* StatusSign(int16_t status) {
    return status == -1 ? "-" : (status == 0 ? "!!" : "?");
}

}  // namespace condenser
