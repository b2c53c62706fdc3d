// The fouling factors the window tests type against the minimum suggested, 2E-5 m2 K/W (slot 5 of
// the condenser and desuperheater check values, slot 0 of the evaporator's: data/checks), and the
// advice each window gives, judged as the fouling box writes both in SI (times 10000, two
// decimals): one verdict in every unit system, and never a factor called lower than a minimum its
// box shows alike.
#pragma once

#include <QString>
#include <cstdio>

namespace foulingtest {

struct FoulingCase {
    const char* name;
    double factor;  // m2 K/W
    bool advised;
};

// 1.99E-5 and 1.996E-5 are written 0.20 in SI, as the minimum: no advice, though below it.
// 1.949E-5 is written 0.19: advised in every unit system.
inline const FoulingCase kFoulingCases[] = {
    {"fouling 1.99E-5", 1.99e-5, false},
    {"fouling 1.996E-5", 1.996e-5, false},
    {"fouling 2E-5", 2e-5, false},
    {"fouling 1.949E-5", 1.949e-5, true},
};

// The text a user types into a fouling box for the factor in the unit system (SI, metric-technical,
// US): the factor times 10000 in the system's unit by the units table's factors (data/units.txt),
// to six decimals without trailing zeros.
inline QString TypedFouling(double factor, int system) {
    static const double kFactors[] = {1, 0.8598452, 0.1761102};
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", factor * 1e4 / kFactors[system]);
    QString written(text);
    while (written.endsWith('0')) written.chop(1);
    if (written.endsWith('.')) written.chop(1);
    return written;
}

// The advice on 1.949E-5 in the unit system (SI, metric-technical, US) of a window whose fouling box
// is on `side`: the minimum written as the factor itself, six decimals, with the unit shown.  By
// the units table's factors (data/units.txt): SI 0.00001949 against 0.000020; metric-technical
// (0.8598452) 0.000022667 against 0.000023260, both "0.000023" to six decimals, apart as 0.0000227
// and 0.0000233; US (0.1761102) 0.00011067 against 0.00011357.
inline QString Advice(const char* side, int system) {
    static const char* const kUnits[] = {"m²·K/W", "h·m²·°C/kcal", "h·ft²·°F/Btu"};
    static const char* const kFactor[] = {"0.000020", "0.0000233", "0.000114"};
    return QString("The entered %1 side fouling factor is lower than the minimum suggested %2 %3")
        .arg(side, kFactor[system], kUnits[system]);
}

}  // namespace foulingtest
