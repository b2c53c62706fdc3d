/*
 * Turns the rating output of one model into an entry of atResults. The public save functions all
 * end in Save, which takes the model's data through ModelFieldSource, either straight from the
 * recordset or from fields that ReadModelRecordFields collected earlier. Save settles margin and
 * construction first, because the LT decision may clear lngErr; only then does it store the error
 * pair and have the record classified, so this order must stay.
 */
#include "evaporator/result_record_e.h"

#include <algorithm>

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/parse.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "database/record_fields.h"
#include "evaporator/evaporator_tables.h"
#include "evaporator/rating_slots.h"
#include "evaporator/series_rules.h"
#include "frame/warning_texts.h"
#include "rating/margin_text.h"
#include "rating/notice.h"
#include "rating/result_record.h"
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

// Rounds to the precision of the pattern by formatting and parsing back, so the stored number
// equals its displayed form: 12.34 with "0.0" becomes 12.3.
float ThroughFormat(double value, const char* pattern) {
    return static_cast<float>(basic::ToDouble(basic::Format(value, pattern)));
}

// True when the list holds blocking items and every one of them is the allowed dew-temperature
// limit.
bool OnlyLowDewBlock(const std::string& list) {
    bool any = false;
    for (const std::string& item : frame::SplitText(list, '/')) {
        if (item.rfind("W5", 0) != 0) continue;
        // Codes are compared as prefixes, so an item with text after its code still matches.
        // "W5560/W0570" gives true, because the second item does not start with W5 and is skipped;
        // "W5560/W5100" gives false.
        if (item.rfind(kLowDewLimit, 0) != 0) return false;
        any = true;
    }
    // Stays false for a list without W5 items, so a blocking status with no such item to explain
    // it is not taken for the dew limit.
    return any;
}

// New applies LT rules by series and stores the version text; Catalogue applies one rule and
// stores no version.
enum class Variant { New, Catalogue };

// The model record's fields as a result record takes them, each read when it is asked for: from
// the record, or from the fields read before.
class ModelFieldSource {
  public:
    // Keeps only a pointer, and the getters read when called, so the recordset must outlive this
    // object and stay on the same model until the last getter has run.
    ModelFieldSource(const frame::RecordSet& rs, bool boEvaporator, int16_t productsVersion)
        : rs_(&rs), evaporator_(boEvaporator), productsVersion_(productsVersion) {}
    explicit ModelFieldSource(const ModelRecordFields& known) : known_(&known) {}

    std::string Model() const { return known_ ? known_->model : frame::FieldText(*rs_, "Model"); }
    std::string Asme() const {
        // The ASME column is read only for productsVersion 1, so recordsets of other versions need
        // not hold it.
        if (known_) return known_->asme;
        return productsVersion_ == 1 ? frame::FieldText(*rs_, "ASME") : "NA";
    }
    float VolumeB() const {
        return known_ ? known_->volumeB : ThroughFormat(frame::Field(*rs_, "VH2O"), "0.0");
    }
    float VolumeR() const {
        return known_ ? known_->volumeR : ThroughFormat(frame::Field(*rs_, "VREF"), "0.0");
    }
    float Length() const {
        return known_ ? known_->length : ThroughFormat(frame::Field(*rs_, "Length"), "0");
    }
    float Dext() const { return known_ ? known_->dext : static_cast<float>(frame::Field(*rs_, "DEXT")); }
    // The condensing refrigerant of the heat pump enters through the other nozzle.
    std::string RefIn() const {
        return known_ ? known_->refIn
                      : frame::FieldText(*rs_, evaporator_ ? "RCONNIN_String" : "RCONNOUT_String");
    }
    std::string RefOut() const {
        return known_ ? known_->refOut
                      : frame::FieldText(*rs_, evaporator_ ? "RCONNOUT_String" : "RCONNIN_String");
    }
    std::string BrineIn() const {
        return known_ ? known_->brineIn : frame::FieldText(*rs_, "BRINEIN_String");
    }
    std::string BrineOut() const {
        return known_ ? known_->brineOut : frame::FieldText(*rs_, "BRINEOUT_String");
    }

  private:
    // Each constructor sets exactly one of the two pointers. The getters test known_ first and
    // otherwise dereference rs_ without a check.
    const frame::RecordSet* rs_ = nullptr;
    const ModelRecordFields* known_ = nullptr;
    bool evaporator_ = true;
    int16_t productsVersion_ = 0;
};

void Save(Variant variant, bool boEvaporator, const std::string& sVersionText, const ModelFieldSource& fields,
          int16_t iIndex, const std::vector<float>& sngOUT, float sngLTLimit, const std::string& sSeries,
          int32_t& lngErr, std::string& sErrMsg, std::vector<frame::tResultRecord>& atResults,
          const std::vector<std::string>& customerCodes) {
    // The fields are read inside the callback, so a missing one raises while SaveResultRecord is
    // running and not before it is entered.
    rating::SaveResultRecord(atResults, iIndex, [&](frame::tResultRecord& r) {
        r.sngResults = sngOUT;
        r.sSeries = sSeries;
        r.sModel = fields.Model();
        r.sASME = fields.Asme();
        // The deviation is compared with half of kUnset, so it need not match the marker exactly.
        // The New variant also needs a second operating point: a dew temperature of -300 or less
        // is below absolute zero in Celsius and cannot be a result.
        const bool noMargin = Slot(sngOUT, out::kDeviation) <= calc::kUnset / 2 ||
                              (variant == Variant::New && Slot(sngOUT, kSecondTdew) <= -300);
        r.boMarginValid = !noMargin;
        r.sMargin = noMargin ? kNoMargin : rating::MarginText(Slot(sngOUT, out::kDeviation));
        r.sngVolumeB = fields.VolumeB();
        r.sngVolumeR = fields.VolumeR();
        r.sngLength = fields.Length();
        r.sngDEXT = fields.Dext();
        r.sConfiguration = "STD";
        // A heat-pump model, or one without a valid margin, keeps "STD" and its error status
        // untouched.
        if (boEvaporator && r.boMarginValid) {
            const std::string series = UpperSeries(sSeries);
            const float tdew = Slot(sngOUT, out::kTdew);
            if (variant == Variant::Catalogue) {
                if (std::min(Slot(sngOUT, out::kEvapStartT), tdew) < sngLTLimit) r.sConfiguration = "LT";
            } else if (series == "GLAVION" || series == "SELBAR-E" || series == "SELBAR3" ||
                       series == "SELBAR2") {
                // Shifts the dew temperature by the inlet-to-dew difference of the second point.
                // With an inlet of 3, a second dew of 5 and a tdew of 2 this gives 0, so a limit
                // of 1 selects LT although tdew alone would not.
                const float second = Slot(sngOUT, kSecondInletT) - Slot(sngOUT, kSecondTdew) + tdew;
                if (std::min(tdew, second) < sngLTLimit) r.sConfiguration = "LT";
            } else if (series == "YS" && basic::Round(tdew - sngLTLimit, 4) < 0) {
                // The difference was rounded to four decimals before the test, so a dew
                // temperature 0.00004 below the limit still counts as on it and stays "STD", while
                // 0.0002 below gives "LT".
                r.sConfiguration = "LT";
                // The LT construction allows a dew temperature below the table's lowest; any
                // other block stands.
                if (lngErr == 0 || (lngErr == calc::kBlocking && OnlyLowDewBlock(sErrMsg))) {
                    // Only the number is cleared, and in the caller's variable too; the W5560 item
                    // stays in the text.
                    lngErr = 0;
                    if (!sErrMsg.empty() && sErrMsg.back() != '/') sErrMsg += "/";
                }
            }
        }
        if (variant == Variant::New) r.sVersion = sVersionText;
        // Must follow the LT branch, so that the record holds the status as it stands after a
        // possible clearing.
        r.lngErrCode = lngErr;
        r.sErrText = sErrMsg;
        // Connection sizes come from the rating outputs, the connection texts from the model's
        // fields.
        r.tConn.sngRefIn = Slot(sngOUT, out::kEchoRefConnection1);
        r.tConn.sngRefOut = Slot(sngOUT, out::kEchoRefConnection2);
        r.tConn.sngBrineIn = Slot(sngOUT, 146);
        r.tConn.sngBrineOut = Slot(sngOUT, 147);
        r.tConn.sRefInText = fields.RefIn();
        r.tConn.sRefOutText = fields.RefOut();
        r.tConn.sBrineInText = fields.BrineIn();
        r.tConn.sBrineOutText = fields.BrineOut();
        rating::ClassifyResultRecord(r, lngErr, sErrMsg, EvaporatorStopCodes(), customerCodes);
    });
}

}  // namespace

void SaveResultNEW_E(bool boEvaporator, const std::string& sVersionText, const frame::RecordSet& rs,
                     int16_t iIndex, const std::vector<float>& sngOUT, float sngLTLimit,
                     const std::string& sSeries, int32_t& lngErr, std::string& sErrMsg,
                     std::vector<frame::tResultRecord>& atResults,
                     const std::vector<std::string>& customerCodes, int16_t productsVersion) {
    // The temporary field source lives until Save returns, which covers every read made through
    // its pointer.
    Save(Variant::New, boEvaporator, sVersionText, ModelFieldSource(rs, boEvaporator, productsVersion),
         iIndex, sngOUT, sngLTLimit, sSeries, lngErr, sErrMsg, atResults, customerCodes);
}

void SaveResult_E(bool boEvaporator, const frame::RecordSet& rs, int16_t iIndex,
                  const std::vector<float>& sngOUT, float sngLTLimit, const std::string& sSeries,
                  int32_t& lngErr, std::string& sErrMsg, std::vector<frame::tResultRecord>& atResults,
                  const std::vector<std::string>& customerCodes, int16_t productsVersion) {
    // The empty version text is a filler: the Catalogue variant does not store it.
    Save(Variant::Catalogue, boEvaporator, std::string(), ModelFieldSource(rs, boEvaporator, productsVersion),
         iIndex, sngOUT, sngLTLimit, sSeries, lngErr, sErrMsg, atResults, customerCodes);
}

ModelRecordFields ReadModelRecordFields(bool boEvaporator, const frame::RecordSet& rs,
                                        int16_t productsVersion) {
    // Uses the same getters as a direct save, so rounding and the "NA" default are already applied
    // to the collected values. The inlet and outlet texts are assigned here according to
    // boEvaporator, so fields read for one mode must not be reused for the other.
    const ModelFieldSource source(rs, boEvaporator, productsVersion);
    ModelRecordFields f;
    f.model = source.Model();
    f.asme = source.Asme();
    f.volumeB = source.VolumeB();
    f.volumeR = source.VolumeR();
    f.length = source.Length();
    f.dext = source.Dext();
    f.refIn = source.RefIn();
    f.refOut = source.RefOut();
    f.brineIn = source.BrineIn();
    f.brineOut = source.BrineOut();
    return f;
}

void SaveResult_E(bool boEvaporator, const ModelRecordFields& fields, int16_t iIndex,
                  const std::vector<float>& sngOUT, float sngLTLimit, const std::string& sSeries,
                  int32_t& lngErr, std::string& sErrMsg, std::vector<frame::tResultRecord>& atResults,
                  const std::vector<std::string>& customerCodes) {
    // With collected fields, boEvaporator only decides whether the LT rule applies; it no longer
    // swaps the refrigerant connections.
    Save(Variant::Catalogue, boEvaporator, std::string(), ModelFieldSource(fields), iIndex, sngOUT,
         sngLTLimit, sSeries, lngErr, sErrMsg, atResults, customerCodes);
}

int16_t ClassifyWarningCode_E(int32_t lngErr, const std::string& sErrMsg,
                              const std::vector<std::string>& customerCodes) {
    // Uses the same stop codes as Save, so a caller can class an error pair without storing a
    // record.
    return rating::ClassifyWarningCode(lngErr, sErrMsg, EvaporatorStopCodes(), customerCodes);
}

}  // namespace evaporator
