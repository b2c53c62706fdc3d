// Reads of the evaporator product range (evaporators and heat-pump condensers): each routine
// runs one saved query with its parameters bound in the declared order.  A failure goes to the
// sink as a critical message named after the routine; the recordset routines then leave an empty
// result and answer false.
#pragma once

#include <cstdint>
#include <string>

#include "database/product_database.h"
#include "database/recordset.h"
#include "rating/notice.h"

namespace evaporator {

bool GetSeries_E(const frame::ProductDatabase& db, frame::RecordSet& rs, const rating::NoticeSink& sink);
bool GetPossibleTubeMaterial_E(const frame::ProductDatabase& db, const std::string& series,
                               frame::RecordSet& rs, const rating::NoticeSink& sink);
// iHP: 0 evaporator, 1 heat-pump condenser.  An empty number of circuits matches every model.
bool GetComboModels_E(const frame::ProductDatabase& db, frame::RecordSet& rs, int16_t iHP,
                      const std::string& series, const std::string& tubeMaterial, const std::string& nc,
                      const rating::NoticeSink& sink);
// One record per model to rate, in rating order; model "%" matches every model.
bool GetModelData_E(const frame::ProductDatabase& db, const std::string& series, const std::string& model,
                    const std::string& nc, const std::string& tubeMaterial, int16_t iHP, frame::RecordSet& rs,
                    const rating::NoticeSink& sink);

// The series' superheating factor (check value 8) and outlet approach (check value 12), when the
// series has a row: the factor at least the table's value (0.7 when that is negative), the
// approach at most the table's value (2.5 when negative).  Without a row both stay as they came.
// False after a reported failure; values already read stay.
bool AssignSeriesChkVal_E(const frame::ProductDatabase& db, const std::string& series, float& sngDtSupeSF,
                          float& sngOutWApprMin, const rating::NoticeSink& sink);

}  // namespace evaporator
