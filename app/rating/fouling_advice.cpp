/*
 * Decides when a rating window suggests another fouling factor and writes the texts for it.
 * FoulingAdvice judges a kept factor in SI and converts only for the message, while the other two
 * functions read the box text, let the frame rules choose a factor in the shown units and return
 * it scaled for the box. An empty optional means the box keeps its text.
 */
#include "rating/fouling_advice.h"

#include "basic/number_text.h"
#include "basic/rounding.h"
#include "calc/shown_limit.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/value_boxes.h"

namespace rating {

namespace {

constexpr double kFoulingScale = 10000;

float Shown(float factor, int16_t unitSystem, int16_t& unitError) {
    return frame::UnitCoversion(factor, -1, unitSystem, frame::kFoulingFactor, unitError);
}

// The parser's verdict is not looked at; the value starts at 0 in case the text gives no number.
double ShownNumber(const std::string& text) {
    double value = 0;
    frame::ParseLocalNumber(text, value);
    return value;
}

}  // namespace

std::string FoulingAdvice(float fouling, float minimum, const char* side, int16_t unitSystem) {
    const auto written = [](float factor) {
        return calc::Fixed(factor * static_cast<float>(kFoulingScale), 2);
    };
    // Both sides are compared as written: 0.0000428 and 0.000043 both read 0.43, so a gap the box
    // cannot show does not count by itself.
    if (!calc::Beyond(fouling < minimum, written(fouling), written(minimum))) return {};
    const auto shown = [&](float factor) {
        return frame::UnitCoversion(factor, -1, unitSystem, frame::kFoulingFactor);
    };
    const auto texts = frame::TextsApart(shown(fouling), shown(minimum), "0.000000");
    return std::string("The entered ") + side + " side fouling factor is lower than the minimum suggested " +
           texts[1] + " " + UnitLabel(frame::kFoulingFactor, unitSystem);
}

std::optional<std::string> HotOutletFouling(int16_t box, const std::string& boxText,
                                            const std::string& foulingText, int16_t unitSystem,
                                            int16_t& unitError) {
    float advised = 0;
    // The limit is converted because boxText holds a temperature in the units shown.
    const float limit = frame::UnitCoversion(kHotOutlet, -1, unitSystem, frame::kTemperature, unitError);
    if (!frame::CheckFoulingFactorTemp(box, boxText, static_cast<float>(ShownNumber(foulingText)), limit,
                                       Shown(kFoulingNormal, unitSystem, unitError),
                                       Shown(kFoulingHot, unitSystem, unitError), advised))
        return std::nullopt;
    // Going through the short number text drops the binary tail of the float: 0.000065 is read
    // back as a plain decimal and gives 0.65 in the box.
    const double advisedRead = std::stod(basic::SingleText(advised));
    return frame::LocalNumberText(basic::Round(advisedRead * kFoulingScale, 2));
}

std::optional<std::string> ChosenFluidFouling(float fluidCode, const std::string& foulingText,
                                              int16_t unitSystem, int16_t& unitError) {
    float advised = 0;
    if (!frame::CheckSeaWaterFouling(fluidCode, static_cast<float>(ShownNumber(foulingText) / kFoulingScale),
                                     Shown(kFoulingNormal, unitSystem, unitError),
                                     Shown(kFoulingSeaWater, unitSystem, unitError), advised))
        return std::nullopt;
    return frame::LocalNumberText(basic::Round(double(advised) * kFoulingScale, 2));
}

}  // namespace rating
