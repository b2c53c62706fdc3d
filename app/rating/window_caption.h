// The caption of a condenser-family rating window: the kind of window, the model (without the
// dashes of "-- ALL --"), the passes, and the fluids with the concentration.
#pragma once

#include <QString>

#include "frame/types.h"

class QComboBox;

namespace rating {

// "<kind>: <model> [<passes>] -  Fluids:  <refrigerant>  /  <fluid> <concentration>%", the fluid
// the user-defined one when it is set, the "%" only after a concentration.
QString RatingCaption(const QString& kind, const QComboBox* models, const QComboBox* passes,
                      const QComboBox* refrigerants, const QComboBox* brines,
                      const frame::tOtherFluidData& userFluid, const QString& concentration);

}  // namespace rating
