/*
 * Fills result records from the product recordset and from the rating's answer. Exceptions from
 * reading fields are not caught here; under SaveResultRecord they end in FailedResultRecord, which
 * puts the error in place of the warnings and sets the stop status. That function and
 * ClassifyResultRecord both leave at least one entry in sWarnings.
 */
#include "rating/result_record.h"

#include "basic/format.h"
#include "basic/parse.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "database/record_fields.h"
#include "frame/warning_texts.h"
#include "rating/notice.h"
#include "rating/warning_classes.h"

namespace rating {

namespace {

// A value kept to one decimal, as the record stores volumes.
float OneDecimal(double value) {
    // Rounds by way of text: 12.34 becomes "12.3" and is read back as 12.3.
    return static_cast<float>(basic::ToDouble(basic::Format(value, "0.0")));
}

}  // namespace

void FailedResultRecord(frame::tResultRecord& record, const std::exception& failure) {
    const basic::ErrorInfo info = basic::errorInfoOf(failure);
    // Replaces earlier warnings; the other fields already written stay as they are.
    record.sWarnings.assign(1, ErrorText(info.number, info.description));
    record.iStatus = status::kStop;
}

void StartResultRecord(frame::tResultRecord& record, const frame::RecordSet& rs,
                       const std::vector<float>& sngOUT, int16_t productsVersion) {
    record.sngResults = sngOUT;
    record.sSeries = frame::FieldText(rs, "Series");
    record.sModel = frame::FieldText(rs, "Model");
    // The ASME field is read for products version 1 only, so other versions do not need it in the
    // recordset.
    record.sASME = productsVersion == 1 ? frame::FieldText(rs, "ASME") : "NA";
}

void ReadModelVolumes(frame::tResultRecord& record, const frame::RecordSet& rs) {
    record.sngVolumeB = OneDecimal(frame::Field(rs, "VolumeB"));
    record.sngVolumeR = OneDecimal(frame::Field(rs, "VolumeR"));
    record.sngReserveR = OneDecimal(frame::Field(rs, "ReserveR"));
    record.sngDEXT = static_cast<float>(frame::Field(rs, "DEXT"));
}

bool IsWarningList(int32_t lngErr) {
    return lngErr == 0 || lngErr == calc::kBlocking;
}

void ClassifyResultRecord(frame::tResultRecord& record, int32_t lngErr, std::string& sErrMsg,
                          const std::vector<std::string>& stopCodes,
                          const std::vector<std::string>& customerCodes) {
    record.sWarnings.assign(1, std::string());
    if (IsWarningList(lngErr)) {
        frame::GetMessage(sErrMsg, record.sWarnings);
        // The message lookup may leave no texts, so the single empty entry is restored.
        if (record.sWarnings.empty()) record.sWarnings.assign(1, std::string());
        // Comes after GetMessage because it classifies the text as that call leaves it.
        record.iStatus = ClassifyWarningCode(lngErr, sErrMsg, stopCodes, customerCodes);
    } else {
        record.sWarnings[0] = ErrorText(lngErr, sErrMsg);
        record.iStatus = status::kStop;
    }
}

}  // namespace rating
