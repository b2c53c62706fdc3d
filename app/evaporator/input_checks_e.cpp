#include "evaporator/input_checks_e.h"

#include "basic/rounding.h"
#include "basic/run_error.h"
#include "evaporator/series_rules.h"
#include "frame/number_format.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/input_check.h"
#include "rating/value_boxes.h"

namespace evaporator {

namespace {

// Refrigerants that need steel tubes.
constexpr float kSteelOnlyRefCodes[] = {48.0f, 5138.0f};
constexpr float kVelocityFactorYR = 1.5f;

using frame::LocalNumber;

}  // namespace

bool CheckSeriesVSTMin(float& sngVapourVelocityMin, const std::string& sSeries, float sngTdew,
                       float sngBrineTout, bool rndMode, int16_t unitSystem, std::string& message) {
    const std::string unit = rating::UnitLabel(frame::kTemperature, unitSystem);
    auto shown = [&](float v) { return frame::UnitCoversion(v, -1, unitSystem, frame::kTemperature); };
    auto t = [&](float v) { return frame::FormatNumber(shown(v), "0.0") + " " + unit; };
    // A temperature, the words comparing it with its limit and the limit: the two told apart when
    // "0.0" shows them alike, and words that hold at equality for two that the unit shown leaves
    // equal (a wall exactly at 0 is not above the limit, and no lower).
    auto compared = [&](float v, const char* words, const char* wordsAtEquality, float limit) {
        const auto texts = frame::TextsApart(shown(v), shown(limit), "0.0");
        if (LocalNumber(texts[0]) == LocalNumber(texts[1]))
            return texts[1] + " " + unit + wordsAtEquality + texts[1] + " " + unit;
        return texts[0] + " " + unit + words + texts[1] + " " + unit;
    };
    const std::string contact = "Please, for special selections down to " + t(-40) + " contact HALVORN.";
    const std::string s = UpperSeries(sSeries);
    const float wall = (sngTdew + sngBrineTout) / 2;
    const std::string atNominal = "The calculated wall temperature at nominal condition ";
    if (s == "GLAVION") {
        if (wall > 0) return true;
        message = atNominal + compared(wall, " is lower than the limit ", " is not above the limit ", 0) +
                  " of the " + sSeries + " series." + "\r\n" +
                  "Please, select YR series or check your input data.";
        return rndMode;
    }
    if (s == "YR") {
        if (wall > 0) {
            message = atNominal + compared(wall, " is higher than ", " is not below ", 0) + "." + "\r\n" +
                      "Please, select Glavion series or check your input data.";
            return rndMode;
        }
        if (wall >= -30) {
            sngVapourVelocityMin = sngVapourVelocityMin * kVelocityFactorYR;
            return true;
        }
        message = atNominal + t(wall) + " is lower than " + "the lower validation limit of the " + sSeries +
                  " series." + "\r\n" + contact;
        return rndMode;
    }
    if (s == "YS") {
        if (!(basic::Round(sngTdew - (-20.0f), 4) < 0)) return true;
        message = "The nominal evaporating temperature " +
                  compared(sngTdew, " is lower than the limit ", " is not above the limit ", -20) +
                  " of the " + sSeries + " series." + "\r\n" + contact;
        return rndMode;
    }
    return true;
}

InputCheckVerdict CheckInputData(const InputCheckData& d) {
    InputCheckVerdict v;
    v.oilTexts = d.oilTexts;
    // A steel-only refrigerant on other tubes stops silently.
    for (float code : kSteelOnlyRefCodes)
        if (d.refrigerantCode == code && d.sTubeMaterial != "CS" && d.sTubeMaterial != "StS")
            return rating::Refused(v, {}, -1);
    for (int box = 0; box < kBrineBoxes + kRefBoxes; ++box)
        if (d.required[static_cast<size_t>(box)] && d.texts[static_cast<size_t>(box)].empty())
            return rating::Refused(v, "Some input data is missing!", box);

    const double minimum = rating::ShownFouling(d.minimumFouling, d.unitSystem);
    const std::string& fouling = d.texts[5];
    if (!fouling.empty() && LocalNumber(fouling) < minimum)
        v.notices.push_back("The entered shell side fouling factor is lower than the minimum suggested " +
                            frame::FormatNumber(minimum, "0.00") + " " +
                            rating::UnitLabel(frame::kFoulingFactor, d.unitSystem));

    auto ref = [&](int i) { return LocalNumber(d.texts[static_cast<size_t>(kRefBox + i)]); };
    if (!d.boEvaporator) {
        if (ref(0) - ref(2) < 0) return rating::Refused(v, "DTsuph must be higher than 0!", kRefBox + 0);
        return v;
    }
    if (v.oilTexts[0].empty()) v.oilTexts[0] = "0";
    if (v.oilTexts[1].empty()) v.oilTexts[1] = "1";
    const double tbub = ref(0), subcooling = ref(1), te = ref(2), superheat = ref(5);
    if (!d.texts[4].empty()) {
        if (te >= LocalNumber(d.texts[4]))
            return rating::Refused(v,
                                   std::string("The evaporating temperature must ") +
                                       "be lower than the outlet brine temperature!",
                                   kRefBox + 2);
        float velocity = 1;
        std::string message;
        const bool within = CheckSeriesVSTMin(velocity, d.sSeries, d.sngTdew, d.sngBrineTout, d.rndMode,
                                              d.unitSystem, message);
        if (!message.empty()) v.notices.push_back(message);
        v.vapourVelocityFactor = velocity;
        if (!within) return rating::Refused(v, {}, -1);
    }
    if (tbub <= te)
        return rating::Refused(v,
                               std::string("The entered bubble point condensing temperature must ") +
                                   "be higher than the evaporating temperature!",
                               kRefBox + 0);
    if (subcooling < 0) return rating::Refused(v, "DTsubc must be higher than 0!", kRefBox + 1);
    // Judged on the kept values: a subcooling that reaches the difference between the bubble and the
    // evaporating temperatures is refused, one value one verdict in every unit system.
    const float keptSubcooling = d.refValues[ref::kSubcooling];
    const float keptDifference = d.refValues[ref::kTbubbleLiquid] - d.refValues[ref::kTdew];
    if (rating::Beyond(keptSubcooling >= keptDifference, keptSubcooling, keptDifference,
                       frame::kTemperatureDifference, calc::AtLimit::Fails))
        return rating::Refused(v,
                               std::string("DTsubc is not compatible with the entered condensing ") +
                                   "and evaporating temperatures: it must be lower than " +
                                   rating::ShownApart(keptSubcooling, keptDifference,
                                                      frame::kTemperatureDifference, d.unitSystem)[1] +
                                   " " + rating::UnitLabel(frame::kTemperatureDifference, d.unitSystem),
                               kRefBox + 1);
    if (superheat < 0) return rating::Refused(v, "DTsuph must be higher than 0!", kRefBox + 5);
    return v;
}

}  // namespace evaporator
