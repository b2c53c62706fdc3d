// The rating sweep's evaporator window: one series run of the DX evaporator (or heat-pump
// condenser) mode on drawn inputs, after the window's checks and heat balance.
#pragma once

#include "automation/object.h"
#include "database/product_database.h"
#include "sweep_by_name.h"
#include "sweep_support.h"

namespace sweep {

// Draws the choices and values of one run as a user could enter them, takes the window's steps
// before the run (refused draws counted as such) and rates every model of the drawn series
// through RunEvaporatorSeries in R&D mode, counting each model's outcome.
// `near` draws, from a sequence of its own (so that it shifts none of the values drawn), which box
// is now and then typed within a display step of another box or of a limit (TypeNear).  Every
// run's listed items are compared with the list (JudgeItemsAgainstList); in a run the hunt finds
// due, one model is rated by name at its inputs' limits and over a range of flows (HuntModel).
void EvaporatorSweepRun(bool evaporatorMode, Draws& draws, Draws& near, Hunt& hunt,
                        const automation::Object& module, const frame::ProductDatabase& db, Tally& tally,
                        Recorder* recorder);

}  // namespace sweep
