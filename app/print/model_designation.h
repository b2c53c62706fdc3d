// The type designation of a rated model as the data sheets print it: the database model name
// with letters for the type, sea water, the refrigerant group, passes, version and the
// non-standard marker.
#pragma once

#include <string>

namespace print {

// "P" for R290, R1270, R600a, R600 and R1150, "A" for NH3, "K" for CO2, else "" (exact names).
std::string GetRefrigerantLetter(const std::string& refrigerant);
// "B" for "Sea water" exactly, else "".
std::string GetBrineLetter(const std::string& brine);

// Splits an evaporator model name into base, suffix and tail (base and suffix cleared first, the
// tail not).  "YS": up to 7 characters are the base, the rest the tail; "YR": base = the first two
// "-" parts, suffix the third (a name without "-" raises subscript, 9); others: base before the
// first "-", suffix up to the second.
void SplitSeriesName(const std::string& series, const std::string& model, std::string& tail,
                     std::string& base, std::string& suffix);

// The designation of a condenser or desuperheater model; writes the model suffix and may set the
// standard marker to "S".
std::string BuildCondModelCode(const std::string& model, const std::string& refrigerant,
                               const std::string& brine, const std::string& typeLetters,
                               const std::string& version, std::string& stdMarker, std::string& modelSuffix,
                               const std::string& circuits, const std::string& configuration);

// The designation of an evaporator or heat-pump model; may clear the version (series "YR" with
// configuration "LT") and set the standard marker to "S".  The configuration part keeps the
// letter case it was given ("lt" stays "lt").
std::string BuildEvapModelCode(const std::string& series, const std::string& model,
                               const std::string& refrigerant, const std::string& brine,
                               const std::string& typeLetters, std::string& version, std::string& stdMarker,
                               const std::string& circuits, const std::string& configuration, float passes);

}  // namespace print
