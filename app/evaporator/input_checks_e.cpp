#include "evaporator/input_checks_e.h"

#include "calc/shown_limit.h"
#include "evaporator/series_rules.h"
#include "frame/number_format.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/fouling_advice.h"
#include "rating/input_check.h"
#include "rating/value_boxes.h"

namespace evaporator {

namespace {

// Refrigerants that need steel tubes.
constexpr float kSteelOnlyRefCodes[] = {48.0f, 5138.0f};
constexpr float kVelocityFactorYR = 1.5f;
// The series' application limits, degrees C: the wall temperature at nominal condition of GLAVION
// (above) and YR (from, to), the dew temperature of YS (from), and the lowest of a special selection.
constexpr float kGlavionLowestWallT = 0;
constexpr float kYRHighestWallT = 0;
constexpr float kYRLowestWallT = -30;
constexpr float kYSLowestDewT = -20;
constexpr float kLowestSpecialT = -40;
// The texts an empty oil box gets before an evaporator's run: no oil mass, viscosity 1.
const char* const kOilDefaults[kOilBoxCount] = {"0", "1"};

}  // namespace

bool CheckSeriesVSTMin(float& sngVapourVelocityMin, const std::string& sSeries, float sngTdew,
                       float sngBrineTout, bool rndMode, int16_t unitSystem, std::string& message) {
    const std::string unit = rating::UnitLabel(frame::kTemperature, unitSystem);
    auto shown = [&](float v) { return frame::UnitCoversion(v, -1, unitSystem, frame::kTemperature); };
    auto t = [&](float v) { return frame::FormatNumber(shown(v), "0.0") + " " + unit; };
    // A temperature judged beyond its limit, the words comparing them and the limit: the two told
    // apart where "0.0" shows them alike.
    auto compared = [&](float v, const char* words, float limit) {
        const auto texts = frame::TextsApart(shown(v), shown(limit), "0.0");
        return texts[0] + " " + unit + words + texts[1] + " " + unit;
    };
    auto beyond = [](bool failed, float v, float limit) {
        return rating::Beyond(failed, v, limit, frame::kTemperature);
    };
    const std::string contact =
        "Please, for special selections down to " + t(kLowestSpecialT) + " contact HALVORN.";
    const std::string s = UpperSeries(sSeries);
    const float wall = (sngTdew + sngBrineTout) / 2;
    const std::string atNominal = "The calculated wall temperature at nominal condition ";
    if (s == "GLAVION") {
        if (!beyond(!(wall > kGlavionLowestWallT), wall, kGlavionLowestWallT)) return true;
        message = atNominal + compared(wall, " is lower than the limit ", kGlavionLowestWallT) + " of the " +
                  sSeries + " series." + "\r\n" + "Please, select YR series or check your input data.";
        return rndMode;
    }
    if (s == "YR") {
        if (beyond(wall > kYRHighestWallT, wall, kYRHighestWallT)) {
            message = atNominal + compared(wall, " is higher than ", kYRHighestWallT) + "." + "\r\n" +
                      "Please, select Glavion series or check your input data.";
            return rndMode;
        }
        if (!beyond(wall < kYRLowestWallT, wall, kYRLowestWallT)) {
            sngVapourVelocityMin = sngVapourVelocityMin * kVelocityFactorYR;
            return true;
        }
        message = atNominal + t(wall) + " is lower than " + "the lower validation limit of the " + sSeries +
                  " series." + "\r\n" + contact;
        return rndMode;
    }
    if (s == "YS") {
        if (!beyond(sngTdew < kYSLowestDewT, sngTdew, kYSLowestDewT)) return true;
        message = "The nominal evaporating temperature " +
                  compared(sngTdew, " is lower than the limit ", kYSLowestDewT) + " of the " + sSeries +
                  " series." + "\r\n" + contact;
        return rndMode;
    }
    return true;
}

InputCheckVerdict CheckInputData(const InputCheckData& d) {
    InputCheckVerdict v;
    // A steel-only refrigerant on other tubes stops silently.
    for (float code : kSteelOnlyRefCodes)
        if (d.refrigerantCode == code && d.sTubeMaterial != "CS" && d.sTubeMaterial != "StS")
            return rating::Refused(v, {}, -1);
    for (int box = 0; box < kBrineBoxes + kRefBoxes; ++box)
        if (d.required[static_cast<size_t>(box)] && !d.filled[static_cast<size_t>(box)])
            return rating::Refused(v, "Some input data is missing!", box);

    if (d.filled[kFoulingBox])
        if (std::string advice =
                rating::FoulingAdvice(d.sngBrineFouling, d.minimumFouling, "shell", d.unitSystem);
            !advice.empty())
            v.notices.push_back(std::move(advice));

    // Each temperature test refuses its limit itself (a state the rating cannot take: vapour below
    // its dew point, evaporation at or above the fluid's outlet, a liquid not above the evaporating
    // temperature, a negative subcooling or superheating), whatever decimals the boxes show.
    auto refused = [](bool failed, float value, float limit, int16_t quantity) {
        return rating::Beyond(failed, value, limit, quantity, calc::AtLimit::Fails);
    };
    const auto& kept = d.refValues;
    if (!d.boEvaporator) {
        const float vapour = kept[ref::kVapourInlet], dew = kept[ref::kTdew];
        if (refused(vapour < dew, vapour, dew, frame::kTemperature))
            return rating::Refused(v, "DTsuph must be higher than 0!", kRefBox + 0);
        return v;
    }
    for (size_t k = 0; k < v.oilTexts.size(); ++k)
        if (!d.oilFilled[k]) v.oilTexts[k] = kOilDefaults[k];
    const float tbub = kept[ref::kTbubbleLiquid], subcooling = kept[ref::kSubcooling], te = kept[ref::kTdew],
                superheat = kept[ref::kSuperheat];
    if (d.filled[kOutletBox]) {
        if (refused(te >= d.sngBrineTout, te, d.sngBrineTout, frame::kTemperature))
            return rating::Refused(v,
                                   std::string("The evaporating temperature must ") +
                                       "be lower than the outlet brine temperature!",
                                   kRefBox + 2);
        float velocity = 1;
        std::string message;
        const bool within =
            CheckSeriesVSTMin(velocity, d.sSeries, te, d.sngBrineTout, d.rndMode, d.unitSystem, message);
        if (!message.empty()) v.notices.push_back(message);
        v.vapourVelocityFactor = velocity;
        if (!within) return rating::Refused(v, {}, -1);
    }
    if (refused(tbub <= te, tbub, te, frame::kTemperature))
        return rating::Refused(v,
                               std::string("The entered bubble point condensing temperature must ") +
                                   "be higher than the evaporating temperature!",
                               kRefBox + 0);
    if (refused(subcooling < 0, subcooling, 0, frame::kTemperatureDifference))
        return rating::Refused(v, "DTsubc must be higher than 0!", kRefBox + 1);
    // A subcooling that reaches the difference between the bubble and the evaporating temperatures
    // is refused.
    const float difference = tbub - te;
    if (refused(subcooling >= difference, subcooling, difference, frame::kTemperatureDifference))
        return rating::Refused(
            v,
            std::string("DTsubc is not compatible with the entered condensing ") +
                "and evaporating temperatures: it must be lower than " +
                rating::ShownApart(subcooling, difference, frame::kTemperatureDifference, d.unitSystem)[1] +
                " " + rating::UnitLabel(frame::kTemperatureDifference, d.unitSystem),
            kRefBox + 1);
    if (refused(superheat < 0, superheat, 0, frame::kTemperatureDifference))
        return rating::Refused(v, "DTsuph must be higher than 0!", kRefBox + 5);
    return v;
}

}  // namespace evaporator
