// The evaporator and heat-pump catalogue run: every data line of the catalogue input file rated
// with the matching models of the product database through the window's module object, the
// capacity and pressure-drop correction factors fitted to the catalogue by the chosen option,
// one result record per model.  Messages go to the caller's sink, the model being rated to its
// progress callback; no widget is touched.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "catalogue/catalogue_run.h"
#include "catalogue/evap_catalogue_inputs.h"
#include "catalogue/evap_catalogue_steps.h"
#include "database/product_database.h"
#include "rating/notice.h"

namespace catalogue {

struct EvapCatalogueHooks {
    rating::NoticeSink notify;                               // the routines' messages
    std::function<void(const std::string& model)> progress;  // before each model
    std::function<void(const std::string& text)> fatal;      // a fatal record's lines
    RatingProbe beforeRating;                                // before each rating
};

// One record per model, in file and query order, with its data line.  A module error of the dew
// search or of the balance, a failed model query or a missing correction factor ends the run early
// (no result file) with a message naming the line.  A model whose line has no dew temperature,
// lacks a balance value or holds a secondary-fluid end beyond the fluid's table (typed or computed:
// the window's refusal), or whose fit meets a zero divisor, is stored as a failed record ("Error
// <n>" naming the line) and the run goes on.
CatalogueRun RunEvapCatalogue(const EvapCatalogueInputs& inputs, const automation::Object& module,
                              const frame::ProductDatabase& db, const EvapCatalogueHooks& hooks);

}  // namespace catalogue
