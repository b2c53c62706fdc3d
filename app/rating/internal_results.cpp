#include "rating/internal_results.h"

#include "basic/number_text.h"
#include "basic/replace_file.h"
#include "basic/run_error.h"

namespace rating {

namespace {

const std::vector<float>& Outputs(const InternalResultsRecord& r) {
    if (r.sngResults == nullptr || r.sngResults->empty()) basic::raise(basic::err::Subscript);
    return *r.sngResults;
}

std::string FieldText(const InternalResultsColumn& c, size_t index, const InternalResultsRecord& r) {
    switch (c.field) {
        case ResultField::Index:
            return std::to_string(index);
        case ResultField::Model:
            return r.sModel;
        case ResultField::Configuration:
            return r.sConfiguration;
        case ResultField::Status:
            return std::to_string(r.iStatus);
        case ResultField::Margin:
            return r.sMargin;
        case ResultField::Slot: {
            const std::vector<float>& out = Outputs(r);
            if (c.slot < 0 || static_cast<size_t>(c.slot) >= out.size()) basic::raise(basic::err::Subscript);
            return basic::SingleText(out[static_cast<size_t>(c.slot)]);
        }
    }
    return {};
}

}  // namespace

std::string InternalResultsText(const std::string& programLine, const InternalResultsTable& table,
                                const std::vector<InternalResultsRecord>& records) {
    std::string text = programLine + "\r\n";
    for (const InternalResultsColumn& c : table.columns) text += c.title + ",";
    const size_t n = records.empty() ? 0 : Outputs(records.front()).size() - 1;
    for (size_t j = 1; j <= n; ++j) text += std::to_string(j) + ",";
    text += "\r\n";
    for (const InternalResultsColumn& c : table.columns) text += c.unit + ",";
    text += table.slotUnits + "\r\n";
    for (size_t i = 0; i < records.size(); ++i) {
        const InternalResultsRecord& r = records[i];
        std::string line;
        for (const InternalResultsColumn& c : table.columns) {
            if (!line.empty()) line += ",";
            line += FieldText(c, i, r);
        }
        const std::vector<float>& out = Outputs(r);
        for (size_t j = 1; j < out.size(); ++j) line += "," + basic::SingleText(out[j]);
        text += line + "," + r.sErrText + "\r\n";
    }
    return text;
}

void WriteInternalResults(const std::filesystem::path& path, const std::string& programLine,
                          const InternalResultsTable& table,
                          const std::vector<InternalResultsRecord>& records) {
    basic::ReplaceFile(path, InternalResultsText(programLine, table, records));
}

const InternalResultsTable& CondenserInternalResultsTable() {
    static const InternalResultsTable table = [] {
        InternalResultsTable t;
        using F = ResultField;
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

}  // namespace rating
