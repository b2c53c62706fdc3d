/*
 * Composes the printed designation of a condenser or evaporator from its model name and options.
 * Both builders split the model, insert letters for brine, refrigerant, type and version, join the
 * remaining parts with dashes and end with the refrigerant's name if it has a letter. The
 * stdMarker argument is both read and written: a value passed in is printed, and an "S" set here
 * goes back to the caller.
 */
#include "print/model_designation.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "basic/format.h"
#include "basic/run_error.h"
#include "frame/product_rules.h"

namespace print {

namespace {

bool HoldsK(const std::string& text) {
    return text.find_first_of("Kk") != std::string::npos;
}

// Adds "-" unless the designation ends in one, then the part.
void AppendPart(std::string& designation, const std::string& part) {
    // An empty part still leaves its dash, and the next call reuses it: "X", then "" and "2",
    // gives "X-2".
    if (designation.empty() || designation.back() != '-') designation += '-';
    designation += part;
}

// Must run last: it drops one dash left by an empty final part, then names the refrigerant. One
// without a letter isn't named at all.
void FinishDesignation(std::string& designation, const std::string& refrigerantLetter,
                       const std::string& refrigerant) {
    if (!designation.empty() && designation.back() == '-') designation.pop_back();
    if (!refrigerantLetter.empty()) designation += " - " + refrigerant;
}

// The text before the first "-" and the text between the first and the second.
void SplitAtDashes(const std::string& model, std::string& base, std::string& suffix) {
    // "A-B-C" gives base "A" and suffix "B"; the rest is dropped. Without a dash the whole model
    // is the base and the suffix is empty.
    const size_t first = model.find('-');
    base = model.substr(0, first);
    suffix.clear();
    if (first == std::string::npos) return;
    const size_t second = model.find('-', first + 1);
    suffix = model.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

std::string GetRefrigerantLetter(const std::string& refrigerant) {
    if (refrigerant == "R290" || refrigerant == "R1270" || refrigerant == "R600a" || refrigerant == "R600" ||
        refrigerant == "R1150")
        return "P";
    if (refrigerant == "NH3") return "A";
    if (refrigerant == "CO2") return "K";
    return {};
}

std::string GetBrineLetter(const std::string& brine) {
    return brine == "Sea water" ? "B" : "";
}

// Only a YS model longer than 7 characters writes tail; otherwise the caller's value stays, so
// pass it in empty.
void SplitSeriesName(const std::string& series, const std::string& model, std::string& tail,
                     std::string& base, std::string& suffix) {
    base.clear();
    suffix.clear();
    if (series == "YS") {
        if (model.size() <= 7) {
            base = model;
        } else {
            base = model.substr(0, 7);
            tail = model.substr(7);
        }
        return;
    }
    if (series == "YR") {
        std::vector<std::string> parts;
        size_t start = 0;
        while (true) {
            const size_t dash = model.find('-', start);
            parts.push_back(
                model.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
            if (dash == std::string::npos) break;
            start = dash + 1;
        }
        // The base needs two parts, so a YR model without a dash raises an error. "A-B-C-D" gives
        // base "A-B" and suffix "C".
        if (parts.size() < 2) basic::raise(basic::err::Subscript);
        base = parts[0] + "-" + parts[1];
        if (parts.size() >= 3) suffix = parts[2];
        return;
    }
    SplitAtDashes(model, base, suffix);
}

std::string BuildCondModelCode(const std::string& model, const std::string& refrigerant,
                               const std::string& brine, const std::string& typeLetters,
                               const std::string& version, std::string& stdMarker, std::string& modelSuffix,
                               const std::string& circuits, const std::string& configuration) {
    std::string base, suffix;
    SplitAtDashes(model, base, suffix);
    modelSuffix = suffix;
    const std::string refrigerantLetter = GetRefrigerantLetter(refrigerant);
    // The sea water letter depends on a K in the base here, whereas the evaporator code adds it
    // regardless.
    const std::string seaLetter = HoldsK(base) ? GetBrineLetter(brine) : "";
    std::string letters = typeLetters + seaLetter + refrigerantLetter + version;
    // Letters bring in the "S" only when the base has no K, but a marker the caller passed in is
    // appended either way. Base "AK1" with NH3 and no other letters becomes "AK1A", while "AB1"
    // becomes "AB1AS".
    if (!letters.empty() && !HoldsK(base)) stdMarker = "S";
    if (!stdMarker.empty()) letters += stdMarker;
    std::string designation = base + letters;
    AppendPart(designation, suffix);
    if (!circuits.empty()) AppendPart(designation, circuits);
    if (!configuration.empty()) AppendPart(designation, configuration);
    FinishDesignation(designation, refrigerantLetter, refrigerant);
    return designation;
}

std::string BuildEvapModelCode(const std::string& series, const std::string& model,
                               const std::string& refrigerant, const std::string& brine,
                               const std::string& typeLetters, std::string& version, std::string& stdMarker,
                               const std::string& circuits, const std::string& configuration, float passes) {
    std::string tail, base, suffix;
    SplitSeriesName(series, model, tail, base, suffix);
    const std::string refrigerantLetter = GetRefrigerantLetter(refrigerant);
    const std::string seaLetter = GetBrineLetter(brine);
    std::string upper = configuration;
    // The unsigned char parameter matters, as toupper is undefined for negative values.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    // "lt" matches too and is printed as spelled; other configurations are left out.
    const std::string configurationPart = upper == "LT" ? configuration : "";
    // Has to precede the building of option, which contains the version. The caller's string is
    // emptied as well.
    if (!configurationPart.empty() && series == "YR") version.clear();
    base = frame::ResolveModelName(series, base, circuits);
    // The sea water letter comes before the refrigerant letter: "B", then "P" for R290.
    for (const std::string& letter : {seaLetter, refrigerantLetter}) {
        if (letter.empty()) continue;
        base += letter;
        if (stdMarker.empty()) stdMarker = "S";
    }
    // 4 passes with version "V" and type letters "T" give "4PVT"; 2 passes or fewer add nothing.
    std::string option = passes > 2 ? basic::Format(passes, "0") + "P" : "";
    option += version + typeLetters;
    if (!option.empty() && stdMarker.empty()) stdMarker = "S";
    // The marker follows the letters and precedes the YS tail, so this waits until option has had
    // its chance to set it.
    std::string designation = base + stdMarker + tail;
    for (const std::string& part : {suffix, option, configurationPart})
        if (!part.empty()) AppendPart(designation, part);
    FinishDesignation(designation, refrigerantLetter, refrigerant);
    return designation;
}

}  // namespace print
