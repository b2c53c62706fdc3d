// The evaporator window's series run once its checks have passed, in either mode: every model of
// the chosen series (or the one chosen model) rated with MakeEvapRatingNEW (evaporator) or
// MakeCondRatingNEW (heat-pump condenser) of the window's module object, each answer saved as a
// result record, the loop stopped at the first fatal result, and the records prepared for the
// list.  Messages go to the caller's sink, the model being rated to its progress callback; no
// widget is touched.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "database/product_database.h"
#include "database/recordset.h"
#include "evaporator/evaporator_inputs.h"
#include "frame/types.h"
#include "rating/series_run.h"

namespace evaporator {

using EvaporatorRunHooks = rating::SeriesRunHooks;

struct EvaporatorRunResult : rating::SeriesRunResult {
    std::string sVersion;  // the pressure version of the last choice
};

// The listed band of the capacity margin, per cent.
inline constexpr float kEvapMarginMin = -1.0f;
inline constexpr float kEvapMarginMax = 50.0f;
// Fluid slot of the refrigerant in the module.
inline constexpr int16_t kRefSide = 2;

// What the model loop carries from one model to the next.
struct ModelLoopState {
    std::vector<float> sngIN;
    std::vector<float> sngCheckValue;
    std::vector<float> sngOUT;
    std::string sVersion;
    float sngPSChosen = 0;  // bar, the pressure of the chosen version
    float sngPRef = 0;      // Pa, the saturation pressure at the design temperature
    float sngLTLimit = -999.0f;
    int16_t index = -1;  // of the last record written
    std::vector<frame::tResultRecord> records;
    bool calculated = false;
};

enum class ModelOutcome {
    Skipped,  // not rated (version, co-current passes, an assembly error)
    Rated,    // a record was written at state.index
    Stop,     // the correction factors refused: the run ends
};

// One model of the loop, on the record rs stands on: version check, passes notice, flow rule,
// inputs, corrections, largest flow, the rating, the record with circuits and PED category.
ModelOutcome RateModelRecord(const EvaporatorInputs& in, const automation::Object& module,
                             const frame::ProductDatabase& db, const frame::RecordSet& rs,
                             ModelLoopState& state, const EvaporatorRunHooks& hooks);

EvaporatorRunResult RunEvaporatorSeries(const EvaporatorInputs& inputs, const automation::Object& module,
                                        const frame::ProductDatabase& db, const EvaporatorRunHooks& hooks);

// The temperature at which the design pressure is checked: the dew temperature, at least 45
// degrees C (evaporator) or 55 (heat pump), compared in the modules' units as it stands.
float GetDesignTemperature(float sngTdew, bool boEvaporator);

// Selects the refrigerant on its side of the module (no concentration), with its log line.
void SetRefrigerant(const automation::Object& module, float refrigerantCode, int32_t& code,
                    float& concentration, int32_t& lngErr, std::string& sErrMsg);

// The refrigerant's saturation pressure (Pa) at the temperature and quality, the unset marker
// above the fluid's range; nothing after CheckCalcError has shown a module error.
std::optional<float> GetAppPresRef(const automation::Object& module, float refrigerantCode, float temperature,
                                   float quality, int32_t& lngErr, std::string& sErrMsg);

// Evaporator mode: the inlet quality after expansion of the liquid (module units), nothing in
// heat-pump mode or when the call failed; above 0.3 (refrigerants 1007 and 1001) or 0.4, and up to
// 1, a warning goes to the sink.  A failure of the call itself sets the status pair after its own
// message.
std::optional<float> CheckInletQuality(const automation::Object& module, bool boEvaporator,
                                       int32_t refrigerantCode, float tdew, float tc, float dtsubc,
                                       int32_t& lngErr, std::string& sErrMsg, const rating::NoticeSink& sink);

}  // namespace evaporator
