// The tube-material list of a condenser window for its configuration and secondary fluid.
#pragma once

#include <string>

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

}  // namespace condenser
