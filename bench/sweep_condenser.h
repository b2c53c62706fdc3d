// The rating sweep's condenser and desuperheater windows: one series run of each on drawn inputs,
// after the window's checks and heat balance.
#pragma once

#include "automation/object.h"
#include "database/product_database.h"
#include "sweep_by_name.h"
#include "sweep_support.h"

namespace sweep {

// Draws the choices and values of one condenser run as a user could enter them, takes the
// window's steps before the run (refused draws counted as such) and rates every model of the
// drawn series through RunCondenserSeries in R&D mode, counting each model's outcome.
// `near` draws, from a sequence of its own (so that it shifts none of the values drawn), which box
// is now and then typed within a display step of another box or of a limit (TypeNear).  Every
// run's listed items are compared with the list (JudgeItemsAgainstList); in a run the hunt finds
// due, one model is rated by name at its inputs' limits and over a range of flows (HuntModel).
void CondenserSweepRun(Draws& draws, Draws& near, Hunt& hunt, const automation::Object& module,
                       const frame::ProductDatabase& db, Tally& tally, Recorder* recorder);

// The same for the desuperheater window and RunDesupSeries.
void DesupSweepRun(Draws& draws, Draws& near, Hunt& hunt, const automation::Object& module,
                   const frame::ProductDatabase& db, Tally& tally, Recorder* recorder);

}  // namespace sweep
