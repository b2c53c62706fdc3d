/*
 * Exports the results of a calculation as one table: four leading columns, then the output slots
 * with their units. It only gathers the program stamp, the unit line and a record per result;
 * rating::WriteInternalResults does the writing.
 */
#include "evaporator/internal_results_e.h"

#include <fstream>

#include "basic/run_error.h"
#include "frame/program_state.h"
#include "rating/internal_results.h"

namespace evaporator {

namespace {

// The first line of a header file, without its line end.
std::string HeaderLine(const std::string& path) {
    // Binary mode does no line-end translation, so a CR before the LF stays in the text and is
    // removed below.
    std::ifstream in(path, std::ios::binary);
    if (!in) basic::raise(basic::err::FileNotFound);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

void SaveInternalResults_E(bool boEvaporator, const std::vector<frame::tResultRecord>& atResults,
                           const std::string& sCsvFile) {
    const frame::ProgramState& g = frame::g;
    rating::InternalResultsTable table;
    using F = rating::ResultField;
    table.columns = {{"N", "-", F::Index, 0},
                     {"Model", "-", F::Model, 0},
                     {"iErr", "-", F::Status, 0},
                     {"Margin", "%", F::Margin, 0}};
    // Read before the writer is called, so a missing header file raises while the CSV is still
    // untouched.
    table.slotUnits = HeaderLine(g.gsAppPath + "data/" + (boEvaporator ? "e_head.dat" : "h_head.dat"));
    std::vector<rating::InternalResultsRecord> records;
    records.reserve(atResults.size());
    // Each record points at the result's output array instead of copying it, so atResults must
    // stay unchanged until the write is done.
    for (const frame::tResultRecord& r : atResults)
        records.push_back({r.sModel, r.sConfiguration, r.iStatus, r.sMargin, &r.sngResults, r.sErrText});
    const frame::tPgmInfo& p = g.gtPgmInfo;
    rating::WriteInternalResults(sCsvFile, p.sPgmName + " " + p.sPgmVersion + " - " + p.sPgmDate, table,
                                 records);
}

}  // namespace evaporator
