// The steps of the evaporator and heat-pump catalogue run for one data line and one model: the
// dew temperature of the line, its thermal inputs, the secondary-fluid balance at the catalogue
// point, and the ratings of a model with the fit of its two correction factors.  Each works on
// the rating arrays and the module object it is given; nothing here shows a message.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "catalogue/evap_catalogue_inputs.h"
#include "rating/notice.h"

namespace catalogue {

// The numbers of one data line by field index (DataLine::values: element 0, the model field, and
// the unread field 5 are 0), -999 where the catalogue gives no value.
using DataFields = std::vector<float>;

// Fluid slots of the module in the evaporator window.
inline constexpr int16_t kEvapRefSide = 2;
inline constexpr int16_t kEvapBrineSide = 1;

// Ratings per model at most: the first, 32 fitting passes and the final one.
inline constexpr int kMaxFitPasses = 32;
inline constexpr int kMaxMatchPasses = 22;
inline constexpr int kMaxDewPasses = 101;
inline constexpr int kCatalogueValueCount = 10;

// Called with the arrays just before each rating (benchmarks, tests).
using RatingProbe =
    std::function<void(const std::vector<float>& sngIN, const std::vector<float>& sngCheckValue)>;

// A module status of a step: the run ends, with the status shown once afterwards.
struct ModuleFailure {
    int32_t lngErr = 0;
    std::string sErrMsg;
    std::string routine;
};

// -1 when field 1 of header line 3 is 1 (the refrigerant properties at every pass), else 0.
float IsInputFlagSet(const CatalogueInput& input);

// The dew temperature of the line: field 10 when field 11 is not given, else the one whose mean
// refrigerant temperature is field 11 to 0.01 K, searched in at most 101 passes.  Nothing when
// the search does not settle; a module status sets lngErr (the run ends).
std::optional<float> GetTdew(const automation::Object& module, bool boEvap, float sngPoly,
                             const DataFields& f, int32_t& lngErr, std::string& sErrMsg);

// Slots 1 to 16 and 26 of the line (without the balance of slots 11, 13 and 14).
void AssignThermalInputData(bool boEvap, float sngPoly, const DataFields& f, std::vector<float>& sngIN);

// The outcome of the secondary-fluid balance.
enum class Balance {
    Done,     // slots 11, 13 and 14 hold the catalogue point
    Missing,  // the line lacks a value the balance needs: the model is stored as failed
    Refused,  // the secondary fluid's table does not hold an end (the window's refusal in sErrMsg,
              // lngErr 0): the model is stored as failed
    Failed,   // a module status in lngErr: the run ends
};

// The catalogue point of the line: capacity and outlet temperature give the flow, capacity and
// flow the outlet temperature, outlet temperature and flow the capacity.  sngDensity: the
// secondary fluid's density at the mean temperature.  The fluid is judged at both ends the rating
// is handed, the line's and the computed one, and at a typed end that failed the balance, as the
// windows judge it, in SI.
Balance CalculateNominalData(const automation::Object& module, bool boEvap, const DataFields& f,
                             std::vector<float>& sngIN, float& sngDensity, int32_t& lngErr,
                             std::string& sErrMsg);

// The capacity factor that gives Q: the part of the capacity above the superheating duty (slot 14,
// 0 when unset) taken as proportional to the factor in use (slot 131).  A zero divisor raises
// division by zero.
float ScaleByCapacityRatio(bool boEvap, float Q, const std::vector<float>& sngOUT);
// The pressure-drop factor that gives X: X / (slot 38 / slot 132); a zero divisor raises.
float ScaleByOutputRatio(float X, const std::vector<float>& sngOUT);

// The ratings of one model by the run's option: one rating ("Rating"), the capacity moved toward
// the calculated one ("Match input temp."), or the fit of slots 99 and 100 to the catalogue
// capacity and pressure drop DPcat (Pa) within the tolerances.  sngCatalogueValues: the ten
// values of the first rating of a fit, else -999.  The status of the last rating (or the error
// that ended the fit) stays in lngErr and sErrMsg for the record.
void MakeCalculation(const automation::Object& module, const EvapCatalogueInputs& in, float DPcat,
                     std::vector<float>& sngIN, std::vector<float>& sngCheckValue, std::vector<float>& sngOUT,
                     std::vector<float>& sngCatalogueValues, int32_t& lngErr, std::string& sErrMsg,
                     const RatingProbe& probe = {});

// The series' smallest refrigerant vapour velocity: 6.0 for YR; always true.
bool CheckSeriesVSTMin(const std::string& series, float& sngVSTMin);

}  // namespace catalogue
