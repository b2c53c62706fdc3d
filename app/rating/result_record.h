// What the result records of the rating runs share: the record of a rated model written into its
// place in the list, a failure while writing it ending the run with its message; the model's
// names and catalogue volumes read from the product record; the warning texts and status that
// follow from the rating's answer.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "basic/run_error.h"
#include "database/recordset.h"
#include "frame/types.h"

namespace rating {

// results[index], the list grown to that index (a negative index raises Subscript).
inline frame::tResultRecord& ResultRecordAt(std::vector<frame::tResultRecord>& results, int16_t index) {
    if (index < 0) basic::raise(basic::err::Subscript);
    results.resize(static_cast<size_t>(index) + 1);
    return results[static_cast<size_t>(index)];
}

// A record that could not be written: status 2 with "Error ..." as its only warning text, so the
// run stops once with that message.
void FailedResultRecord(frame::tResultRecord& record, const std::exception& failure);

// Writes results[index] (the list grown to that index) with `write`; a failure of the record (a
// missing field or a Null) is kept in it as FailedResultRecord keeps it.
template <class Write>
void SaveResultRecord(std::vector<frame::tResultRecord>& results, int16_t index, Write write) {
    frame::tResultRecord& record = ResultRecordAt(results, index);
    try {
        write(record);
    } catch (const std::exception& e) {
        FailedResultRecord(record, e);
    }
}

// The start of the record of the model on which rs stands: the rating's outputs, the series, the
// model and its ASME mark (products version 1; else "NA").
void StartResultRecord(frame::tResultRecord& record, const frame::RecordSet& rs,
                       const std::vector<float>& sngOUT, int16_t productsVersion);

// The model's volumes (refrigerant, reserve, secondary fluid; kept to one decimal) and its shell
// diameter.
void ReadModelVolumes(frame::tResultRecord& record, const frame::RecordSet& rs);

// Whether a rating's status pair holds a warning list (lngErr 0 or the blocking code), not the
// text of an error.
bool IsWarningList(int32_t lngErr);

// The warning texts and status of the rating's answer: with lngErr 0 or the blocking code, the
// texts of the list's codes from the product database's message table (sErrMsg as GetMessage
// leaves it) and the status of its codes among the stop and customer codes; with another error,
// its "Error ..." text and status 2.
void ClassifyResultRecord(frame::tResultRecord& record, int32_t lngErr, std::string& sErrMsg,
                          const std::vector<std::string>& stopCodes,
                          const std::vector<std::string>& customerCodes);

}  // namespace rating
