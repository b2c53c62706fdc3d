// The condenser catalogue run: every data line of a catalogue file rated with the models of the
// product database it names, through the condenser module's MakeRatingNEW, and (in the mode "Find
// new corr. factors") the capacity and secondary-fluid pressure-drop correction factors fitted
// until the rating gives the catalogue's capacity and pressure drop within the tolerances.
//
// Per data line: the models of the series (every one for a numeric model field); per model the
// dew temperature of the line, the nominal secondary-fluid balance, the model inputs, the stored
// or unit correction factors, the design pressure and the pressure version, then the ratings of
// the mode, one record each (SaveResult_C) with the catalogue values of its first rating.
//
// The run never shows a box: the routines' notices go to hooks.notify with the routine's name.
// It ends early (no result file) on a module error of the dew search, of the balance or of the
// design pressure, on a data line without any model and on a refrigerant or secondary-fluid code
// beyond a 32-bit integer (Overflow); the message names the line.  A code is taken as the nearest
// integer, halves to even.  A model
// whose dew search does not converge, whose balance lacks a value or holds a secondary-fluid end
// beyond the fluid's table (typed or computed: the window's refusal, in SI), or whose fit meets a
// zero divisor is stored as a failed record ("Error <n>" naming the line) and the run goes on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "catalogue/catalogue_run.h"
#include "catalogue/input_file.h"
#include "database/product_database.h"
#include "rating/notice.h"

namespace catalogue {

// The condenser file: 16 fields a data line; header lines 2 and 3 (superheating and subcooling
// treated) are numbers.
extern const InputLayout kCondenserLayout;

// Columns of a condenser data line.
namespace ccol {
inline constexpr size_t kModel = 0;
inline constexpr size_t kRefrigerant = 1;
inline constexpr size_t kCapacity = 2;      // kW
inline constexpr size_t kBrineTin = 3;      // degrees C
inline constexpr size_t kBrineTout = 4;     // degrees C
inline constexpr size_t kVelocity = 5;      // m/s in the tubes
inline constexpr size_t kFlow = 6;          // m3/h
inline constexpr size_t kPressureDrop = 7;  // bar
inline constexpr size_t kRefTin = 8;        // degrees C
inline constexpr size_t kSubcooling = 9;    // K
inline constexpr size_t kTdew = 10;         // degrees C
inline constexpr size_t kTmean = 11;        // degrees C
inline constexpr size_t kRefFouling = 12;   // m2 K/W
inline constexpr size_t kBrineCode = 13;
inline constexpr size_t kConcentration = 14;  // %
inline constexpr size_t kBrineFouling = 15;   // m2 K/W
}  // namespace ccol

// Header lines the condenser run reads.
namespace chead {
inline constexpr size_t kSeries = 0;
inline constexpr size_t kConfiguration = 1;
inline constexpr size_t kSuperheating = 2;
inline constexpr size_t kSubcooling = 3;
inline constexpr size_t kTubeMaterial = 5;
}  // namespace chead

struct CondCatalogueInputs {
    CatalogueInput file;
    bool find = true;             // "Find new corr. factors"; else "Include old corr. factors"
    bool matchInputTemp = false;  // with "Include old corr. factors": "Match input temp."
    float tolQ = 0.1f;            // per cent
    float tolDP = 0.1f;
    int16_t refSide = 1;
    int16_t brineSide = 2;
    // Program settings.
    std::vector<float> storedCheckValues;
    std::array<float, 2> calcParameters{11000.0f, 1.5f};
    std::vector<std::string> customerCodes;
    int16_t productsVersion = 0;
};

struct CondCatalogueHooks {
    rating::NoticeSink notify;                               // the routines' messages
    std::function<void(const std::string& model)> progress;  // before each model
    std::function<void(const std::string& text)> fatal;      // a fatal record's lines
    // The arrays of each rating just before MakeRatingNEW, and its end (benchmarks, tests).
    std::function<void(const std::vector<float>& sngIN, const std::vector<float>& sngCheckValue)>
        beforeRating;
    std::function<void()> afterRating;
};

// Passes of the "Match input temp." loop and of the fit, at most.
inline constexpr int kMatchPasses = 22;
inline constexpr int kFitPasses = 22;
// Passes of the dew-temperature search, at most.
inline constexpr int kDewPasses = 101;

CatalogueRun RunCondenserCatalogue(const CondCatalogueInputs& inputs, const automation::Object& module,
                                   const frame::ProductDatabase& db, const CondCatalogueHooks& hooks);

}  // namespace catalogue
