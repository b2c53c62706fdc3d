// The value and unit cells of the oil-heater data sheet.  The sheet is written in fixed units:
// every number is printed in the unit the record holds it in, scaled by a fixed factor where the
// row asks for it, in a fixed pattern ("0.00") with the user's decimal separator and a fixed unit
// text; the user's unit system plays no part.
//
// An unset value (at or below frame::kUnsetThreshold) prints "-": the slot itself, either operand
// of a scaled value, and the design fields that no window fills.  A scaled value beyond the
// 32-bit range raises overflow (6), which stops the sheet.
#pragma once

#include <string>

#include "frame/types.h"

namespace print::oilheater {

// The unit texts of the sheet.
inline constexpr const char* kKilowatt = "kW";
inline constexpr const char* kPercent = "%";
inline constexpr const char* kSquareMetre = "m2";
inline constexpr const char* kCubicMetrePerHour = "m3/h";
inline constexpr const char* kKilogramPerHour = "kg/h";
inline constexpr const char* kCelsius = "°C";
inline constexpr const char* kBarGauge = "barg";
inline constexpr const char* kKilopascal = "kPa";
inline constexpr const char* kCubicDecimetre = "dm3";
inline constexpr const char* kDesignUnits = "°C / barg";
inline constexpr const char* kDensityViscosityUnits = "kg/m3  / cP";
inline constexpr const char* kSpecificHeatUnit = "J/kgK";
inline constexpr const char* kConductivityUnit = "W/mK";
inline constexpr const char* kMillimetre = "mm";
inline constexpr const char* kMetrePerSecond = "m/s";

// The tube-side fluid code of steam, which condenses in the tubes.
inline constexpr float kSteamCode = 46;

// The value in the pattern; "-" when it is unset.
std::string PatternText(float value, const std::string& pattern);
// value x factor as a 32-bit product, in the pattern; "-" when the value is unset.
std::string ProductText(float value, float factor, const std::string& pattern);
// value / divisor as a 32-bit quotient, in the pattern; "-" when the value is unset.
std::string QuotientText(float value, float divisor, const std::string& pattern);
// An absolute pressure in Pa as bar gauge: value / 100000 - 1 in 64-bit, "0.00"; "-" when unset.
std::string GaugePressureText(float pascal);
// Two values in the pattern joined by " / " (each "-" on its own when unset).
std::string PairText(float first, float second, const std::string& pattern);
// The inspection text: sInspection, followed by " - Drawing " and the drawing number when the
// number is neither empty nor "N/A" (exact comparison).
std::string InspectionText(const frame::tResultRecord& record);

// True when the tube-side fluid code equals the steam code exactly.
bool IsCondensingTubeSide(float tubeFluidCode);

}  // namespace print::oilheater
