#include "desuperheater/result_record_d.h"

#include "basic/format.h"
#include "basic/parse.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "database/record_fields.h"
#include "frame/warning_texts.h"
#include "rating/margin_text.h"
#include "rating/notice.h"
#include "rating/warning_classes.h"
#include "rating/warning_filter.h"

namespace desuperheater {

namespace {

using frame::Field;
using frame::FieldText;

constexpr size_t kMarginSlot = 68;
constexpr float kLowestMargin = -5E34f;  // below: the rating gave no margin

// A value kept to one decimal, as the record stores volumes.
float OneDecimal(double value) {
    return static_cast<float>(basic::ToDouble(basic::Format(value, "0.0")));
}

}  // namespace

const std::vector<std::string>& DesupStopCodes() {
    static const std::vector<std::string> codes = {"W5001", "W5006", "W5007", "W5017", "W5018",
                                                   "W5021", "W5601", "W5602", "W5603", "W5604",
                                                   "W5605", "W5606", "W5607"};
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
    if (index < 0) basic::raise(basic::err::Subscript);
    results.resize(static_cast<size_t>(index) + 1);
    frame::tResultRecord& r = results[static_cast<size_t>(index)];
    try {
        r.sngResults = sngOUT;
        r.sSeries = FieldText(rs, "Series");
        r.sModel = FieldText(rs, "Model");
        r.sASME = productsVersion == 1 ? FieldText(rs, "ASME") : "NA";
        if (sngOUT.at(kMarginSlot) > kLowestMargin) {
            r.sMargin = rating::MarginText(sngOUT[kMarginSlot]);
            r.boMarginValid = true;
        } else {
            r.sMargin = "-999";
            r.boMarginValid = false;
        }
        r.sngVolumeB = OneDecimal(Field(rs, "VolumeB"));
        r.sngVolumeR = OneDecimal(Field(rs, "VolumeR"));
        r.sngReserveR = OneDecimal(Field(rs, "ReserveR"));
        r.sngDEXT = static_cast<float>(Field(rs, "DEXT"));
        r.lngErrCode = lngErr;
        r.sErrText = sErrMsg;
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
        r.sWarnings.assign(1, std::string());
        if (lngErr == 0 || lngErr == calc::kBlocking) {
            frame::GetMessage(sErrMsg, r.sWarnings);
            if (r.sWarnings.empty()) r.sWarnings.assign(1, std::string());
            r.iStatus = ClassifyWarningCode_D(lngErr, sErrMsg, customerCodes);
        } else {
            r.sWarnings[0] = rating::ErrorText(lngErr, sErrMsg);
            r.iStatus = rating::status::kStop;
        }
    } catch (const std::exception& e) {
        // A record that cannot be saved ends the run with its message, once.
        const basic::ErrorInfo info = basic::errorInfoOf(e);
        r.sWarnings.assign(1, rating::ErrorText(info.number, info.description));
        r.iStatus = rating::status::kStop;
    }
}

}  // namespace desuperheater
