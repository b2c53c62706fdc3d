// Reads of the condenser product range: each routine runs one saved query of the product
// database with its parameters bound in the declared order, and either hands the result to the
// caller or reads a few fields of it.  A failure goes to the sink as a critical message named
// after the routine; values already set stay set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/product_database.h"
#include "database/recordset.h"
#include "rating/notice.h"

namespace condenser {

// Design limits of a series: pressures in Pa absolute, temperatures in degrees C.
struct tDesignLimits {
    float sngDesignPressure = 0;
    float sngDesignTempShell = 0;
    float sngDesignTempTubes = 0;
    float sngHPPressure = 0;
    float sngHTPressure = 0;
    float sngHTTempShell = 0;
    float sngHTTempTubes = 0;
};

// Design pressure of a series without a design-limit record.
inline constexpr float kDefaultDesignPressure = 2800000.0f;

// Fills the limits from the series' record, the stored gauge pressures (bar) turned into Pa
// absolute with the reduction factor; without a record only the design pressure is set.
void GetMaxPressure_C(const frame::ProductDatabase& db, const std::string& series, float reductionFactor,
                      tDesignLimits& limits, const rating::NoticeSink& sink);

// The recordset routines: true when the query ran; the recordset is replaced by the result.
bool GetModels_C(const frame::ProductDatabase& db, frame::RecordSet& rs, const std::string& configuration,
                 const std::string& series, const rating::NoticeSink& sink);
bool GetModelData_C(const frame::ProductDatabase& db, const std::string& series, const std::string& model,
                    const std::string& configuration, const std::string& tubeMaterial, frame::RecordSet& rs,
                    const rating::NoticeSink& sink);
bool GetTubeData_C(const frame::ProductDatabase& db, const std::string& series, const std::string& model,
                   const std::string& configuration, const std::string& tubeMaterial, frame::RecordSet& rs,
                   const rating::NoticeSink& sink);
bool GetTubeMaterials_C(const frame::ProductDatabase& db, frame::RecordSet& rs,
                        const std::string& configuration, float brineCode, const rating::NoticeSink& sink);
bool GetSeries_C(const frame::ProductDatabase& db, frame::RecordSet& rs, const std::string& configuration,
                 float brineCode, const std::string& tubeMaterial, const rating::NoticeSink& sink);

// True when the series is offered for sea water in the configuration (exactly one record).
bool IsMarineSeries(const frame::ProductDatabase& db, const std::string& series,
                    const std::string& configuration, const rating::NoticeSink& sink);

// "<description> - <material> - DE=<de>mm", or "No description found".
void GetTubeDescription_C(const frame::ProductDatabase& db, int16_t tubeId, const std::string& tubeMaterial,
                          std::string& description, const rating::NoticeSink& sink);

// The model's refrigerant nozzles (m) and nozzle configuration from its first record; a failure
// is reported under the routine name the caller gives.
void GetRefNozzle_C(const frame::ProductDatabase& db, const std::string& series, const std::string& model,
                    float& inletDiameter, float& outletDiameter, int16_t& nozzleConfiguration,
                    const rating::NoticeSink& sink, const std::string& routine = "GetRefNozzle_C");

// Check values 1 to 4 (velocity limits, m/s) of the tube type; 0.5, 1.2, 2 and 2.5 without a record.
void GetVelocityRange_C(const frame::ProductDatabase& db, std::vector<float>& sngCheckValue, int16_t tubeId,
                        const std::string& configuration, const std::string& tubeMaterial,
                        const rating::NoticeSink& sink);

// The entry point through which the rating windows set the velocity limits: GetVelocityRange_C.
void GetVelocityRange(const frame::ProductDatabase& db, std::vector<float>& sngCheckValue, int16_t tubeId,
                      const std::string& configuration, const std::string& tubeMaterial,
                      const rating::NoticeSink& sink);

// The brine code the series queries receive: 10001 for sea water, -1 for every other fluid.
float GetQueryBrineCode_C(float brineCode);

}  // namespace condenser
