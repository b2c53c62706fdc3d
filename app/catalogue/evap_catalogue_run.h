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
#include "catalogue/evap_catalogue_inputs.h"
#include "catalogue/evap_catalogue_steps.h"
#include "database/product_database.h"
#include "frame/types.h"
#include "rating/notice.h"

namespace catalogue {

struct EvapCatalogueHooks {
    rating::NoticeSink notify;                               // what the report shows during the run
    std::function<void(const std::string& model)> progress;  // before each model
    RatingProbe beforeRating;                                // before each rating
};

struct EvapCatalogueResult {
    std::vector<frame::tResultRecord> records;  // one per model, in file and query order
    std::vector<size_t> dataLines;              // per record: its data line (0 the first after the header)
    bool ended = false;                         // ended early: no result file
    std::string sEndMessage;                    // the box an early end shows afterwards
    std::string routine;                        // the routine it names
};

EvapCatalogueResult RunEvapCatalogue(const EvapCatalogueInputs& inputs, const automation::Object& module,
                                     const frame::ProductDatabase& db, const EvapCatalogueHooks& hooks);

}  // namespace catalogue
