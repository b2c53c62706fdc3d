/*
 * Turns the result records of a run into the rows of a CSV export and passes them to the shared
 * writer. The table description, with its units from the head file, is built first, so an
 * unreadable head file stops the export before the writer is called.
 */
#include "desuperheater/internal_results_d.h"

#include "basic/run_error.h"
#include "frame/program_state.h"
#include "rating/internal_results.h"
#include "scramble/text_lines.h"

namespace desuperheater {

namespace {

// The four titled columns, then the units of the output slots as the head file's first line
// holds them.
rating::InternalResultsTable DesupTable() {
    std::vector<std::string> head;
    const basic::ErrorInfo e = scramble::ReadTextLines(frame::g.gsAppPath + "data/d_head.dat", head);
    if (e.number != 0) basic::raise(e.number, e.description);
    using F = rating::ResultField;
    rating::InternalResultsTable t;
    t.columns = {{"N", "-", F::Index, 0},
                 {"Model", "-", F::Model, 0},
                 {"iErr", "-", F::Status, 0},
                 {"Margin", "%", F::Margin, 0}};
    // An empty head file is accepted and gives an empty units line.
    t.slotUnits = head.empty() ? std::string() : head.front();
    return t;
}

}  // namespace

void SaveInternalResults_D(const std::vector<frame::tResultRecord>& results,
                           const std::filesystem::path& path) {
    const rating::InternalResultsTable table = DesupTable();
    std::vector<rating::InternalResultsRecord> records;
    records.reserve(results.size());
    // Each row holds the address of the record's output array, so results must stay unchanged
    // until the writer returns.
    for (const frame::tResultRecord& r : results)
        records.push_back({r.sModel, r.sConfiguration, r.iStatus, r.sMargin, &r.sngResults, r.sErrText});
    const frame::tPgmInfo& p = frame::g.gtPgmInfo;
    rating::WriteInternalResults(path, p.sPgmName + " " + p.sPgmVersion + " - " + p.sPgmDate, table, records);
}

}  // namespace desuperheater
