// The series factors of the QA and QB condensers (input slots 101 and 102): fitted polynomials
// of the subcooling, the secondary-fluid temperature rise and its inlet temperature, measured by
// the maker; and the overall coefficient of a catalogue point.
#pragma once

#include <string>

namespace condenser {

// Pass factor of the one-pass configurations ("1", "1 pass", "1 PASS", "1P", letter case as
// written) and of the others.
float GetPassFactor(const std::string& configuration, float subcooling, float temperatureRise);
double GetSinglePassFactor(double subcooling);
double GetMultiPassFactor(double subcooling, double temperatureRise);
// Factor of the secondary-fluid inlet temperature in degrees C.
double GetTemperatureFactor(double inletTemperature);

// Slots 101 and 102 for the series: the two factors for QA and QB, 1 for every other series.
void GetCorrectionQAQB(const std::string& series, const std::string& configuration, float subcooling,
                       float inletTemperature, float outletTemperature, float& passFactor,
                       float& temperatureFactor);

// Q / ((T1 - T2) A), -999 for a negative Q; division by zero raises.
float CalculateKValue(float q, float area, float t1, float t2);

}  // namespace condenser
