// Everything the evaporator catalogue window hands to its run: the application, the window's
// options and tolerances, the lines of the catalogue input file and the program settings the
// record of a model needs.  The window fills it from its controls; the run reads nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/input_file.h"

namespace catalogue {

// The data lines of an evaporator or heat-pump catalogue: 17 fields, field 5 not read.
inline const InputLayout kEvapLayout{17, {5}, {}};

struct EvapCatalogueInputs {
    bool boEvap = true;    // false: heat-pump condenser
    float sngPoly = 0;     // 1: some refrigerant properties from the module's polynomials
    int dpModelIndex = 0;  // 0 the model's own, 1 Bell-Delaware, 2 Wills-Johnston
    // The correction exclusions of the evaporator (the heat pump has none).
    bool excludeSize = false;
    bool excludeLowT = false;
    bool excludeXiCorr = false;
    bool excludeCommercial = false;
    bool findFactors = true;      // "Find new corr. factors"; else "Include old corr. factors"
    bool matchInputTemp = false;  // with the old factors: "Match input temp." instead of "Rating"
    float sngTolQ = 0.1f;         // %, capacity
    float sngTolDP = 0.1f;        // %, secondary-fluid pressure drop
    CatalogueInput input;         // the catalogue input file, read and checked

    // Program settings the result records read.
    int16_t productsVersion = 0;
    std::vector<std::string> customerCodes;
    std::array<float, 2> calcParameters{3.0f, 1.5f};
};

}  // namespace catalogue
