// The lists of a condenser-family window that follow one another: tube material, series and
// model, for the configuration and secondary fluid chosen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/recordset.h"

#include "database/product_database.h"
#include "rating/notice.h"

class QComboBox;

namespace frame {
class FormEvents;
}

namespace condenser {

// Fills the tube-material combo box (its Click handler runs through the form's events, so the
// series and models follow); without a tube material the message "No available tube materials
// for the selected configuration and brine!" and the three lists emptied.
void FillComboTubeMaterials_C(const frame::ProductDatabase& db, const std::string& configuration,
                              float brineCode, QComboBox* tubeMaterials, QComboBox* series, QComboBox* models,
                              frame::FormEvents* events, const rating::NoticeSink& notify);

// The lists after the choice of a secondary fluid: the tube materials (FillComboTubeMaterials_C),
// then, for a fluid of code above 10000, the series VKB chosen when it is listed.
void FillListsOfBrine_C(const frame::ProductDatabase& db, const std::string& configuration, float brineCode,
                        QComboBox* tubeMaterials, QComboBox* series, QComboBox* models,
                        frame::FormEvents* events, const rating::NoticeSink& notify);

// The series records of the tube material for the configuration and secondary fluid, in `rs`.
// False when the query failed (reported) or found none: then the message "No available series to
// calculate!" and the series and model lists emptied.
bool GetSeriesList_C(const frame::ProductDatabase& db, frame::RecordSet& rs, const std::string& configuration,
                     float brineCode, const std::string& tubeMaterial, QComboBox* series, QComboBox* models,
                     const rating::NoticeSink& notify);

// The series records into the capacity-range list and the series list (its Click handler runs
// through the form's events): the stored ranges kept in `storedRanges`, shown in the unit system.
void FillComboSeries_C(frame::RecordSet& rs, QComboBox* series, QComboBox* ranges,
                       std::vector<std::string>& storedRanges, frame::FormEvents* events, int16_t unitSystem,
                       int16_t& unitError);

// A series chosen: its capacity range shown beside it (none past the ranges listed) and its models
// listed as FillComboModels_C lists them.
void FollowSeries_C(const frame::ProductDatabase& db, const std::string& configuration,
                    const QComboBox* series, QComboBox* ranges, QComboBox* models, frame::FormEvents* events,
                    const rating::NoticeSink& notify);

// The models of the series for the configuration, after "-- ALL --"; the model chosen before is
// chosen again through the form's events when the series has it (else none is chosen).
void FillComboModels_C(const frame::ProductDatabase& db, const std::string& configuration,
                       const std::string& series, QComboBox* models, frame::FormEvents* events,
                       const rating::NoticeSink& notify);

}  // namespace condenser
