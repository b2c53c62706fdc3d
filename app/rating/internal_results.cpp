/*
 * Builds the whole export in memory as one text and then hands it to the file replacement. Titles
 * and units come from the window's table, the numbered columns from the first record's array, and
 * each row from its own record. Outputs guards the access to a record's array, so a missing or
 * empty one raises an error instead of giving a short row.
 */
#include "rating/internal_results.h"

#include "basic/number_text.h"
#include "basic/replace_file.h"
#include "basic/run_error.h"
#include "frame/number_format.h"

namespace rating {

namespace {

// The record only points at its array, which must live until the text is built. The guard also
// keeps size() - 1 from wrapping round in the caller.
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
            // The file keeps "." whatever separator the margin text was shown with.
            return frame::WithPointDecimal(r.sMargin);
        case ResultField::Slot: {
            const std::vector<float>& out = Outputs(r);
            // The sign is tested before the cast, since a negative slot would turn into a huge
            // index.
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
    // Slot 0 is left out of the numbered run, so an array of four values gives the titles 1, 2, 3;
    // it appears only where a titled column asks for it. No records means no numbered titles.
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
    // The text is complete before the replacement starts, so an error raised by a bad record
    // leaves the path untouched.
    basic::ReplaceFile(path, InternalResultsText(programLine, table, records));
}

}  // namespace rating
