// A rated evaporator or heat-pump model stored as a result record: status class, margin, the
// construction ("STD" or "LT"), a copy of the outputs, the warning texts, connections and volumes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/recordset.h"
#include "frame/types.h"

namespace evaporator {

// Fills results[index] (growing or cutting the array to that index) from the rating of the model
// on which rs stands.  lngErr and sErrMsg may change: a YS result below the LT wall temperature
// whose only block is the dew-temperature limit the LT construction allows (W5560) is cleared to 0.
// A failure of the record (a missing field or a Null) gives status 2 with "Error ..." as the first
// warning text, so the run stops once with that message.
void SaveResultNEW_E(bool boEvaporator, const std::string& sVersionText, const frame::RecordSet& rs,
                     int16_t iIndex, const std::vector<float>& sngOUT, float sngLTLimit,
                     const std::string& sSeries, int32_t& lngErr, std::string& sErrMsg,
                     std::vector<frame::tResultRecord>& atResults,
                     const std::vector<std::string>& customerCodes, int16_t productsVersion);

// The catalogue-fitting variant: the margin from slot 63 alone, one LT rule for every series
// (the lower of the inlet and dew temperatures), no version.
void SaveResult_E(bool boEvaporator, const frame::RecordSet& rs, int16_t iIndex,
                  const std::vector<float>& sngOUT, float sngLTLimit, const std::string& sSeries,
                  int32_t& lngErr, std::string& sErrMsg, std::vector<frame::tResultRecord>& atResults,
                  const std::vector<std::string>& customerCodes, int16_t productsVersion);

// What a result record takes from its model record, as the record holds it: the model, its ASME
// code ("NA" outside the ASME products), volumes and length through their display patterns, the
// outer diameter and the connection texts (the heat pump's refrigerant enters through the other
// nozzle).
struct ModelRecordFields {
    std::string model, asme, refIn, refOut, brineIn, brineOut;
    float volumeB = 0, volumeR = 0, length = 0, dext = 0;
};
// The fields of the model on which rs stands; a missing field or a Null raises.
ModelRecordFields ReadModelRecordFields(bool boEvaporator, const frame::RecordSet& rs,
                                        int16_t productsVersion);

// SaveResult_E with the model's fields read before (a run that saves a model many times reads them
// once).
void SaveResult_E(bool boEvaporator, const ModelRecordFields& fields, int16_t iIndex,
                  const std::vector<float>& sngOUT, float sngLTLimit, const std::string& sSeries,
                  int32_t& lngErr, std::string& sErrMsg, std::vector<frame::tResultRecord>& atResults,
                  const std::vector<std::string>& customerCodes);

// -1, 0, 1 or 2 by the evaporator's stop codes and the customer codes given.
int16_t ClassifyWarningCode_E(int32_t lngErr, const std::string& sErrMsg,
                              const std::vector<std::string>& customerCodes);

}  // namespace evaporator
