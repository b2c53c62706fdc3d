/*
 * Turns the outputs of one rating and the model's catalogue record into a stored result record.
 * Both public savers end in Save, which fills the record inside a callback given to
 * rating::SaveResultRecord; the variant decides about the second margin, the source of the
 * refrigerant connections and the version data. The version warning has to join the error text
 * before that text is copied and classified.
 */
#include "condenser/result_record.h"

#include "condenser/condenser_tables.h"

#include "basic/format.h"
#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "database/record_fields.h"
#include "frame/warning_texts.h"
#include "rating/margin_text.h"
#include "rating/result_record.h"
#include "rating/warning_classes.h"

namespace condenser {

namespace {

// Indexes into sngOUT. A catalogue save needs the array to reach only slot 68 here; the other
// variant also reads 110, and 201 or 164 and 165 as the margin and the nozzles require.
constexpr size_t kMarginSlot = 68;
constexpr size_t kDewTemperatureSlot = 110;
constexpr size_t kSecondMarginSlot = 201;
constexpr size_t kRefInletSlot = 164;
constexpr size_t kRefOutletSlot = 165;
const char* const kNoMargin = "-999";

// An output array that is too short raises Subscript instead of being read past its end.
float Slot(const std::vector<float>& out, size_t slot) {
    if (slot >= out.size()) basic::raise(basic::err::Subscript);
    return out[slot];
}

// A number turned to its text and read back.
float ThroughText(float value) {
    // The stored number is the one its text shows, so sngRefIn agrees with the digits in
    // sRefInText.
    return static_cast<float>(basic::ToDouble(basic::SingleText(value)));
}

enum class Variant { New, Catalogue };

// sErrMsg is the caller's string, so a version warning added here is still in it after the call.
void Save(Variant variant, const std::string& configuration, const std::string& version,
          const frame::RecordSet& rs, int16_t index, const std::vector<float>& sngOUT,
          const std::string& stdMarker, bool customNozzles, int32_t lngErr, std::string& sErrMsg,
          std::vector<frame::tResultRecord>& results, const std::vector<std::string>& customerCodes,
          int16_t productsVersion) {
    rating::SaveResultRecord(results, index, [&](frame::tResultRecord& r) {
        rating::StartResultRecord(r, rs, sngOUT, productsVersion);
        // A threshold, not an equality, marks a missing margin. With 12 in slot 68 and -300 in
        // slot 110, Variant::New stores no margin while Variant::Catalogue stores 12.
        const bool noMargin = Slot(sngOUT, kMarginSlot) <= -5E34f ||
                              (variant == Variant::New && Slot(sngOUT, kDewTemperatureSlot) <= -300);
        if (noMargin) {
            r.sMargin = kNoMargin;
            if (variant == Variant::New) r.sMargin2 = kNoMargin;
            r.boMarginValid = false;
        } else {
            r.sMargin = rating::MarginText(Slot(sngOUT, kMarginSlot));
            r.boMarginValid = true;
            if (variant == Variant::New) r.sMargin2 = rating::MarginText(Slot(sngOUT, kSecondMarginSlot));
        }
        rating::ReadModelVolumes(r, rs);
        // Custom nozzles take their diameters from the rating, since the record holds only the
        // catalogue connections.
        if (variant == Variant::New && customNozzles) {
            r.tConn.sngRefIn = ThroughText(Slot(sngOUT, kRefInletSlot));
            r.tConn.sngRefOut = ThroughText(Slot(sngOUT, kRefOutletSlot));
            r.tConn.sRefInText = "Din_i_" + basic::SingleText(Slot(sngOUT, kRefInletSlot));
            r.tConn.sRefOutText = "Dout_i_" + basic::SingleText(Slot(sngOUT, kRefOutletSlot));
        } else {
            r.tConn.sngRefIn = static_cast<float>(frame::Field(rs, "refin"));
            r.tConn.sngRefOut = static_cast<float>(frame::Field(rs, "refout"));
            r.tConn.sRefInText = frame::FieldText(rs, "REFIN_String");
            r.tConn.sRefOutText = frame::FieldText(rs, "REFOUT_String");
        }
        r.tConn.sngBrineIn = static_cast<float>(frame::Field(rs, "BRINEIN"));
        r.tConn.sngBrineOut = static_cast<float>(frame::Field(rs, "BRINEOUT"));
        r.tConn.sBrineInText = frame::FieldText(rs, "BRINEIN_String");
        r.tConn.sBrineOutText = frame::FieldText(rs, "BRINEOUT_String");
        r.sConfiguration = configuration;
        if (variant == Variant::New) {
            // Set before the warning call below, which reads the version from the record.
            r.sVersion = version;
            r.sStdMarker = stdMarker;
            AddQAVersionWarning_C(r.sSeries, r.sVersion, lngErr, sErrMsg);
        }
        r.lngErrCode = lngErr;
        r.sErrText = sErrMsg;
        r.sngLength = static_cast<float>(frame::Field(rs, "Length"));
        // Comes last, so the classification sees the filled record and the text with its version
        // warning.
        rating::ClassifyResultRecord(r, lngErr, sErrMsg, CondenserStopCodes(), customerCodes);
    });
}

}  // namespace

void SaveResultNEW_C(const std::string& configuration, const std::string& version, const frame::RecordSet& rs,
                     int16_t index, const std::vector<float>& sngOUT, const std::string& stdMarker,
                     bool customNozzles, int32_t lngErr, std::string& sErrMsg,
                     std::vector<frame::tResultRecord>& results,
                     const std::vector<std::string>& customerCodes, int16_t productsVersion) {
    Save(Variant::New, configuration, version, rs, index, sngOUT, stdMarker, customNozzles, lngErr, sErrMsg,
         results, customerCodes, productsVersion);
}

void SaveResult_C(const std::string& configuration, const frame::RecordSet& rs, int16_t index,
                  const std::vector<float>& sngOUT, int32_t lngErr, std::string& sErrMsg,
                  std::vector<frame::tResultRecord>& results, const std::vector<std::string>& customerCodes,
                  int16_t productsVersion) {
    // The empty version, the empty marker and the false are never looked at under
    // Variant::Catalogue.
    Save(Variant::Catalogue, configuration, std::string(), rs, index, sngOUT, std::string(), false, lngErr,
         sErrMsg, results, customerCodes, productsVersion);
}

void AddQAVersionWarning_C(const std::string& series, const std::string& version, int32_t lngErr,
                           std::string& sErrMsg) {
    // The text of a failed rating is not a list of warnings, so nothing may be added to it or
    // removed from it.
    if (series != "QA" || !rating::IsWarningList(lngErr)) return;
    // Exact matches only: an empty version or any other text gives no code and leads to the
    // removal below.
    const char* code = version == "HP" ? "W0045" : (version == "T" ? "W0046" : nullptr);
    if (code == nullptr) {
        frame::RemoveItemsContaining(sErrMsg, "W0045");
        frame::RemoveItemsContaining(sErrMsg, "W0046");
        return;
    }
    if (!sErrMsg.empty()) sErrMsg += "/";
    // A substring search over the whole text, so the code is found whatever values follow it.
    if (sErrMsg.find(code) != std::string::npos) return;
    const std::string unset = basic::SingleText(calc::kUnset);
    // The entry has four parts joined by underscores: the code, the unset marker twice, and 18.
    sErrMsg += std::string(code) + "_" + unset + "_" + unset + "_18";
}

}  // namespace condenser
