/*
 * Converts the result records of a calculation into rows for the shared internal-results writer
 * and adds a title line of program name, version and date.
 */
#include "condenser/internal_results_c.h"

#include "condenser/condenser_tables.h"

#include "frame/program_state.h"
#include "rating/internal_results.h"

namespace condenser {

void SaveInternalResults_C(const std::string& /*brineName*/, const std::string& /*refrigerantName*/,
                           const std::vector<frame::tResultRecord>& results, const std::string& path) {
    std::vector<rating::InternalResultsRecord> records;
    records.reserve(results.size());
    // Each row points at the output array of its record, so the loop must take references and
    // results must outlive the write.
    for (const frame::tResultRecord& r : results)
        records.push_back({r.sModel, r.sConfiguration, r.iStatus, r.sMargin, &r.sngResults, r.sErrText});
    const frame::tPgmInfo& p = frame::g.gtPgmInfo;
    rating::WriteInternalResults(path, p.sPgmName + " " + p.sPgmVersion + " - " + p.sPgmDate,
                                 CondenserInternalResultsTable(), records);
}

}  // namespace condenser
