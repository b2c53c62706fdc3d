// The product choices a condenser-family window hands to its run: the flow arrangement, the tube
// material, the series and the model (its position and text) as the lists show them.
#pragma once

#include <QComboBox>

#include "frame/qt_text.h"
#include "rating/product_choices.h"

namespace rating {

inline void ReadSeriesChoice(ProductChoices& in, const QComboBox* flow, const QComboBox* tubeMaterials,
                             const QComboBox* series, const QComboBox* models) {
    in.flowIndex = flow->currentIndex();
    in.sTubeMaterial = frame::S(tubeMaterials->currentText());
    in.sSeries = frame::S(series->currentText());
    in.modelIndex = models->currentIndex();
    in.sModel = frame::S(models->currentText());
}

}  // namespace rating
