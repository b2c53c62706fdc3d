#include "evaporator/result_record_e.h"

#include <algorithm>

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/parse.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "condenser/record_fields.h"
#include "condenser/result_record.h"
#include "evaporator/evaporator_tables.h"
#include "evaporator/rating_slots.h"
#include "evaporator/series_rules.h"
#include "frame/warning_texts.h"
#include "rating/notice.h"
#include "rating/result_status.h"
#include "rating/warning_classes.h"

namespace evaporator {

namespace {

namespace out = slot::out;

constexpr int kSecondInletT = 119;  // operating point of the dew-temperature search
constexpr int kSecondTdew = 120;
const char* const kNoMargin = "-999";
// The dew-temperature limit that the LT construction allows.
const char* const kLowDewLimit = "W5560";

float Slot(const std::vector<float>& v, int slot) {
    return basic::At(v, slot);
}

float ThroughFormat(double value, const char* pattern) {
    return static_cast<float>(basic::ToDouble(basic::Format(value, pattern)));
}

// True when the list holds blocking items and every one of them is the allowed dew-temperature
// limit.
bool OnlyLowDewBlock(const std::string& list) {
    bool any = false;
    for (const std::string& item : frame::SplitText(list, '/')) {
        if (item.rfind("W5", 0) != 0) continue;
        if (item.rfind(kLowDewLimit, 0) != 0) return false;
        any = true;
    }
    return any;
}

enum class Variant { New, Catalogue };

void Save(Variant variant, bool boEvaporator, const std::string& sVersionText, const frame::RecordSet& rs,
          int16_t iIndex, const std::vector<float>& sngOUT, float sngLTLimit, const std::string& sSeries,
          int32_t& lngErr, std::string& sErrMsg, std::vector<frame::tResultRecord>& atResults,
          const std::vector<std::string>& customerCodes, int16_t productsVersion) {
    if (iIndex < 0) basic::raise(basic::err::Subscript);
    atResults.resize(static_cast<size_t>(iIndex) + 1);
    frame::tResultRecord& r = atResults[static_cast<size_t>(iIndex)];
    try {
        r.sngResults = sngOUT;
        r.sSeries = sSeries;
        r.sModel = condenser::FieldText(rs, "Model");
        r.sASME = productsVersion == 1 ? condenser::FieldText(rs, "ASME") : "NA";
        const bool noMargin = Slot(sngOUT, out::kDeviation) <= calc::kUnset / 2 ||
                              (variant == Variant::New && Slot(sngOUT, kSecondTdew) <= -300);
        r.boMarginValid = !noMargin;
        r.sMargin = noMargin ? kNoMargin : condenser::MarginText(Slot(sngOUT, out::kDeviation));
        r.sngVolumeB = ThroughFormat(condenser::Field(rs, "VH2O"), "0.0");
        r.sngVolumeR = ThroughFormat(condenser::Field(rs, "VREF"), "0.0");
        r.sngLength = ThroughFormat(condenser::Field(rs, "Length"), "0");
        r.sngDEXT = static_cast<float>(condenser::Field(rs, "DEXT"));
        r.sConfiguration = "STD";
        if (boEvaporator && r.boMarginValid) {
            const std::string series = UpperSeries(sSeries);
            const float tdew = Slot(sngOUT, out::kTdew);
            if (variant == Variant::Catalogue) {
                if (std::min(Slot(sngOUT, out::kEvapStartT), tdew) < sngLTLimit) r.sConfiguration = "LT";
            } else if (series == "GLAVION" || series == "SELBAR-E" || series == "SELBAR3" ||
                       series == "SELBAR2") {
                const float second = Slot(sngOUT, kSecondInletT) - Slot(sngOUT, kSecondTdew) + tdew;
                if (std::min(tdew, second) < sngLTLimit) r.sConfiguration = "LT";
            } else if (series == "YS" && basic::Round(tdew - sngLTLimit, 4) < 0) {
                r.sConfiguration = "LT";
                // The LT construction allows a dew temperature below the table's lowest; any
                // other block stands.
                if (lngErr == 0 || (lngErr == calc::kBlocking && OnlyLowDewBlock(sErrMsg))) {
                    lngErr = 0;
                    if (!sErrMsg.empty() && sErrMsg.back() != '/') sErrMsg += "/";
                }
            }
        }
        if (variant == Variant::New) r.sVersion = sVersionText;
        r.lngErrCode = lngErr;
        r.sErrText = sErrMsg;
        r.tConn.sngRefIn = Slot(sngOUT, out::kEchoRefConnection1);
        r.tConn.sngRefOut = Slot(sngOUT, out::kEchoRefConnection2);
        r.tConn.sngBrineIn = Slot(sngOUT, 146);
        r.tConn.sngBrineOut = Slot(sngOUT, 147);
        // The condensing refrigerant of the heat pump enters through the other nozzle.
        r.tConn.sRefInText = condenser::FieldText(rs, boEvaporator ? "RCONNIN_String" : "RCONNOUT_String");
        r.tConn.sRefOutText = condenser::FieldText(rs, boEvaporator ? "RCONNOUT_String" : "RCONNIN_String");
        r.tConn.sBrineInText = condenser::FieldText(rs, "BRINEIN_String");
        r.tConn.sBrineOutText = condenser::FieldText(rs, "BRINEOUT_String");
        r.sWarnings.assign(1, std::string());
        if (lngErr == 0 || lngErr == calc::kBlocking) {
            frame::GetMessage(sErrMsg, r.sWarnings);
            if (r.sWarnings.empty()) r.sWarnings.assign(1, std::string());
            r.iStatus = ClassifyWarningCode_E(lngErr, sErrMsg, customerCodes);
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

}  // namespace

void SaveResultNEW_E(bool boEvaporator, const std::string& sVersionText, const frame::RecordSet& rs,
                     int16_t iIndex, const std::vector<float>& sngOUT, float sngLTLimit,
                     const std::string& sSeries, int32_t& lngErr, std::string& sErrMsg,
                     std::vector<frame::tResultRecord>& atResults,
                     const std::vector<std::string>& customerCodes, int16_t productsVersion) {
    Save(Variant::New, boEvaporator, sVersionText, rs, iIndex, sngOUT, sngLTLimit, sSeries, lngErr, sErrMsg,
         atResults, customerCodes, productsVersion);
}

void SaveResult_E(bool boEvaporator, const frame::RecordSet& rs, int16_t iIndex,
                  const std::vector<float>& sngOUT, float sngLTLimit, const std::string& sSeries,
                  int32_t& lngErr, std::string& sErrMsg, std::vector<frame::tResultRecord>& atResults,
                  const std::vector<std::string>& customerCodes, int16_t productsVersion) {
    Save(Variant::Catalogue, boEvaporator, std::string(), rs, iIndex, sngOUT, sngLTLimit, sSeries, lngErr,
         sErrMsg, atResults, customerCodes, productsVersion);
}

int16_t ClassifyWarningCode_E(int32_t lngErr, const std::string& sErrMsg,
                              const std::vector<std::string>& customerCodes) {
    return rating::ClassifyWarningCode(lngErr, sErrMsg, EvaporatorStopCodes(), customerCodes);
}

}  // namespace evaporator
