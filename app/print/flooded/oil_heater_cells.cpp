/*
 * Turns values of the record into the texts of the oil-heater cells. Each number function first
 * tests for an unset value, then scales, then formats; the pair joins two such texts.
 */
#include "print/flooded/oil_heater_cells.h"

#include "basic/checked.h"
#include "frame/number_format.h"
#include "frame/unit_conversion.h"

namespace print::oilheater {

namespace {

bool Unset(float value) {
    return value <= frame::kUnsetThreshold;
}

}  // namespace

std::string PatternText(float value, const std::string& pattern) {
    if (Unset(value)) return "-";
    return frame::FormatNumber(value, pattern);
}

std::string ProductText(float value, float factor, const std::string& pattern) {
    if (Unset(value)) return "-";
    return frame::FormatNumber(basic::Checked(value * factor), pattern);
}

std::string QuotientText(float value, float divisor, const std::string& pattern) {
    // The test must come before the division: a large negative marker divided by 1000 could rise
    // above the threshold and print as a number.
    if (Unset(value)) return "-";
    return frame::FormatNumber(basic::Div(value, divisor), pattern);
}

std::string GaugePressureText(float pascal) {
    if (Unset(pascal)) return "-";
    // 100000 Pa gives "0.00", and a pressure below that a negative gauge value.
    return frame::FormatNumber(static_cast<double>(pascal) / 100000.0 - 1.0, "0.00");
}

std::string PairText(float first, float second, const std::string& pattern) {
    return PatternText(first, pattern) + " / " + PatternText(second, pattern);
}

std::string InspectionText(const frame::tResultRecord& record) {
    std::string text = record.sInspection;
    if (!record.sDrawingNumber.empty() && record.sDrawingNumber != "N/A")
        text += " - Drawing " + record.sDrawingNumber;
    return text;
}

bool IsCondensingTubeSide(float tubeFluidCode) {
    // 46 has an exact float form, so plain equality is enough.
    return tubeFluidCode == kSteamCode;
}

}  // namespace print::oilheater
