/*
 * Stores the rating of one model as a result record and derives its status, mostly by handing the
 * desuperheater's own stop codes to the shared rating routines. SaveResult_D fills the record from
 * the outputs and the catalogue record and classifies it as its last step. ClassifyWarningCode_D
 * uses the same stop-code list, so a code added there affects both.
 */
#include "desuperheater/result_record_d.h"

#include "basic/format.h"
#include "basic/parse.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "database/record_fields.h"
#include "frame/warning_texts.h"
#include "rating/margin_text.h"
#include "rating/notice.h"
#include "rating/result_record.h"
#include "rating/warning_classes.h"
#include "rating/warning_filter.h"

namespace desuperheater {

namespace {

using frame::Field;
using frame::FieldText;

constexpr size_t kMarginSlot = 68;
constexpr float kLowestMargin = -5E34f;  // below: the rating gave no margin

}  // namespace

// The list is built on the first call and then shared, so callers may keep the returned reference.
const std::vector<std::string>& DesupStopCodes() {
    static const std::vector<std::string> codes = {"W5001", "W5006", "W5007", "W5017", "W5018",
                                                   "W5021", "W5600", "W5601", "W5602", "W5603",
                                                   "W5604", "W5605", "W5606", "W5607", "W5610"};
    return codes;
}

int16_t ClassifyWarningCode_D(int32_t lngErr, const std::string& sErrMsg,
                              const std::vector<std::string>& customerCodes) {
    return rating::ClassifyWarningCode(lngErr, sErrMsg, DesupStopCodes(), customerCodes);
}

bool IsWarningShown_D(const std::string& warning, int16_t status, bool rndMode,
                      const std::vector<std::string>& customerCodes) {
    return rating::IsWarningShown(warning, status, rndMode, customerCodes, {});
}

void SaveResult_D(const std::string& configuration, const std::string& version, const frame::RecordSet& rs,
                  int16_t index, const std::vector<float>& sngOUT, int32_t lngErr, std::string& sErrMsg,
                  std::vector<frame::tResultRecord>& results, const std::vector<std::string>& customerCodes,
                  int16_t productsVersion) {
    // The filling runs as a callback, so an exception from a missing field or a short sngOUT
    // passes through SaveResultRecord first.
    rating::SaveResultRecord(results, index, [&](frame::tResultRecord& r) {
        rating::StartResultRecord(r, rs, sngOUT, productsVersion);
        // at() checks the slot once, which makes the unchecked access below valid. A value equal
        // to the limit, or NaN, counts as no margin.
        if (sngOUT.at(kMarginSlot) > kLowestMargin) {
            r.sMargin = rating::MarginText(sngOUT[kMarginSlot]);
            r.boMarginValid = true;
        } else {
            // The text only marks the absence; boMarginValid is what separates it from a real
            // margin.
            r.sMargin = "-999";
            r.boMarginValid = false;
        }
        rating::ReadModelVolumes(r, rs);
        r.lngErrCode = lngErr;
        r.sErrText = sErrMsg;
        // Connection sizes come from the catalogue record, so nozzles typed in R&D mode do not
        // appear here.
        r.tConn.sngRefIn = static_cast<float>(Field(rs, "refin"));
        r.tConn.sngRefOut = static_cast<float>(Field(rs, "refout"));
        r.tConn.sngBrineIn = static_cast<float>(Field(rs, "BRINEIN"));
        r.tConn.sngBrineOut = static_cast<float>(Field(rs, "BRINEOUT"));
        r.tConn.sRefInText = FieldText(rs, "REFIN_String");
        r.tConn.sRefOutText = FieldText(rs, "REFOUT_String");
        r.tConn.sBrineInText = FieldText(rs, "BRINEIN_String");
        r.tConn.sBrineOutText = FieldText(rs, "BRINEOUT_String");
        r.sConfiguration = configuration;
        r.sVersion = version;
        r.sngLength = static_cast<float>(Field(rs, "Length"));
        // Comes last, when the record already holds its error number, its own copy of the message
        // and the catalogue data.
        rating::ClassifyResultRecord(r, lngErr, sErrMsg, DesupStopCodes(), customerCodes);
    });
}

}  // namespace desuperheater
