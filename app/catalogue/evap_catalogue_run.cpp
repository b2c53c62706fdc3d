/*
 * Rates the models matching each catalogue line and gathers one record per model rated or refused.
 * For a line, the models come from a cached query; for a model, sngIN is filled in steps (dew
 * temperature, line values, refrigerant factors, model slots, balance, correction factors) before
 * MakeCalculation rates it and store saves the outcome. The steps build on each other through
 * sngIN, so their order matters. Problems take one of two ways: endWith gives up the run with a
 * message, while storeFailed saves a failed record and the loop goes on. Results that depend on
 * the line, the refrigerant or the model alone are kept and reused.
 */
#include "catalogue/evap_catalogue_run.h"

#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "database/record_fields.h"
#include "evaporator/corrective_factors_e.h"
#include "evaporator/evaporator_inputs.h"
#include "evaporator/evaporator_queries.h"
#include "evaporator/input_assembly_e.h"
#include "evaporator/model_inputs_e.h"
#include "evaporator/rating_slots.h"
#include "evaporator/result_record_e.h"
#include "evaporator/run_preparation_e.h"
#include "evaporator/series_rules.h"
#include "frame/warning_texts.h"
#include "rating/result_status.h"

namespace catalogue {

namespace {

namespace in = evaporator::slot::in;
namespace cv = evaporator::slot::cv;
namespace bounds = evaporator::slot::bounds;

constexpr float kCarbonSteelHole = 0.0102f;  // m, baffle hole of "CS" tubes
constexpr int kCatalogueDpField = 7;
// Field 8 has two uses: an evaporator takes it as it stands for the liquid temperature, a heat
// pump subtracts the dew temperature from it to get the superheat.
constexpr int kLiquidTField = 8;
constexpr int kSubcoolingField = 9;
constexpr int kSuperheatField = 12;
constexpr int kTubeFoulingField = 13;

// The model-record part of a model's inputs, as the window's assembly writes it: the slots and
// their values.  The assembly reads nothing of sngIN; it runs on an array filled with a NaN of a
// payload no number of the product database takes (SQLite keeps no NaN), so every slot that no
// longer holds that pattern is one it wrote.
using ModelSlots = std::vector<std::pair<size_t, float>>;

// The secondary-fluid balance of a data line and the slots it fills.
struct LineBalance {
    // Copied from sngIN after the first model's balance, so that later models of the line get the
    // same three values without a new module call.
    Balance balance = Balance::Missing;
    float capacity = 0, outletT = 0, flow = 0, density = calc::kUnset;
    // Kept here because lngErr and sErrMsg start afresh for each model, and a later model of the
    // line needs the text for its own failed record.
    std::string refusal;  // Balance::Refused: the window's refusal
};
constexpr uint32_t kNotWritten = 0x7FC0DEADu;

// Gives the slots in ascending order, or false with lngErr and sErrMsg set. The size must be that
// of the sngIN the slots are later copied into, since that copy does not check the index.
bool AssembleModelSlots(const evaporator::EvaporatorInputs& assembly, const frame::RecordSet& rs, size_t size,
                        ModelSlots& assembled, int32_t& lngErr, std::string& sErrMsg,
                        const rating::NoticeSink& notify) {
    std::vector<float> written(size, std::bit_cast<float>(kNotWritten));
    evaporator::AssignInputData(assembly, rs, written, lngErr, sErrMsg, notify);
    if (lngErr != 0) return false;
    // The bits are compared, not the floats: a NaN is unequal even to itself, so a float
    // comparison would report each slot as written. A slot the assembly sets to calc::kUnset
    // counts as written and is copied later.
    for (size_t k = 0; k < size; ++k)
        if (std::bit_cast<uint32_t>(written[k]) != kNotWritten) assembled.emplace_back(k, written[k]);
    return true;
}

}  // namespace

// An early end still returns the records stored up to then; completed is set just before the
// normal return, after the last line.
CatalogueRun RunEvapCatalogue(const EvapCatalogueInputs& opt, const automation::Object& module,
                              const frame::ProductDatabase& db, const EvapCatalogueHooks& hooks) {
    CatalogueRun result;
    // The product database and its message texts do not change within the run: one read
    // transaction, and each message text read once.
    const frame::ReadScope reads(db);
    const frame::MessageTextCache messageTexts;
    // Every rating of the run is counted.
    const RatingProbe counted = [&](const std::vector<float>& sngIN, const std::vector<float>& cv) {
        // Counted ahead of the callback, so the total does not depend on whether a hook is set.
        ++result.ratings;
        if (hooks.beforeRating) hooks.beforeRating(sngIN, cv);
    };
    size_t fileLine = 0;
    auto lineName = [&] { return "Line " + std::to_string(fileLine + 1); };
    // The routine name goes with the message; callers pass it when the error arose in a particular
    // step, otherwise the default stands.
    auto endWith = [&](const std::string& text, const char* routine = "cmdCalculate") {
        result.message = text;
        result.routine = routine;
        return result;
    };
    // The reference-refrigerant factor depends on the application and the refrigerant alone: it
    // is read once per refrigerant code of the run, so its information reaches the report once.
    std::map<int32_t, float> refFactors;
    // The filter alone is enough as key, because series, configuration, tube material and
    // application stay the same throughout the run.
    std::map<std::string, frame::RecordSet> modelsByFilter;
    // The model-record part of the inputs of each model (by filter and position), assembled once:
    // a model's fields do not change within the run.
    std::map<std::pair<std::string, int>, ModelSlots> modelInputs;
    // The fields a result record takes from each model, read once the same way: nothing for a model
    // whose record cannot give them, whose results are then saved from the record itself.
    std::map<std::pair<std::string, int>, std::optional<evaporator::ModelRecordFields>> modelFields;
    try {
        const bool boEvap = opt.boEvap;
        // One array serves the whole run. Unlike sngIN and sngOUT it is not reset between models,
        // so what a step writes into it is still there for the next model.
        std::vector<float> sngCheckValue =
            evaporator::RunCheckValues(boEvap, true, opt.excludeSize, opt.excludeLowT);
        // The value 2 is read back further down, where it sets the commercial factor to 1. A heat
        // pump gets 1 whatever the option says.
        sngCheckValue[cv::kCorrectionChoice] = boEvap && opt.excludeCommercial ? 2.0f : 1.0f;
        // Taken once before the loop, so later changes to the check values do not reach it; -999
        // stands for the heat pump, which has no such limit here.
        const float ltLimit = boEvap ? sngCheckValue[cv::kLTWallTemperature] : -999.0f;
        const float propertySwitch = IsInputFlagSet(opt.input);
        const std::string& series = opt.input.header[0];
        const std::string& configuration = opt.input.header[1];
        const std::string& tubeMaterial = opt.input.header[2];
        // The upper-case form serves the comparisons; queries and messages keep the spelling of
        // the file.
        const std::string upperSeries = evaporator::UpperSeries(series);
        const int16_t iHP = evaporator::ApplicationIndex(boEvap);
        // Just these two series have check values 8 and 12 read from the database; for others the
        // call is skipped and the values of RunCheckValues stay.
        if ((upperSeries == "GLAVION" || upperSeries == "YR") &&
            !evaporator::AssignSeriesChkVal_E(db, series, sngCheckValue[8], sngCheckValue[12], hooks.notify))
            return endWith("The values of the series " + series + " could not be read (see the report).");

        // The model-record part of the inputs goes through the evaporator window's own assembly.
        evaporator::EvaporatorInputs assembly;
        assembly.boEvaporator = boEvap;
        assembly.flowIndex = 0;
        assembly.dpModelIndex = opt.dpModelIndex;
        assembly.calcParameters = opt.calcParameters;
        assembly.rndMode = false;  // the model's own passes and circuits

        // One more than the bound, so that the bound itself is a valid index.
        std::vector<float> sngIN(bounds::kIn + 1, calc::kUnset);
        std::vector<float> sngOUT(bounds::kOut + 1, calc::kUnset);
        // Raised before each save, so the first record gets index 0 and counter is the index of
        // the record just stored.
        int16_t counter = -1;
        for (size_t i = 0; i < opt.input.data.size(); ++i) {
            const DataLine& line = opt.input.data[i];
            fileLine = line.fileLine;
            const DataFields& f = line.values;
            // Lines that ask for every model share the filter "%", and so share one query and its
            // cached inputs.
            const std::string filter = line.everyModel ? "%" : line.model;
            // The dew temperature and the secondary-fluid balance depend on the line alone: worked
            // out for its first model and taken for the others.
            std::optional<std::optional<float>> lineTdew;
            std::optional<LineBalance> lineBalance;
            // The models of a filter are read once per run: inside the run's read transaction a
            // second query with the same parameters gives the same records.
            auto models = modelsByFilter.find(filter);
            if (models == modelsByFilter.end()) {
                frame::RecordSet read;
                if (!evaporator::GetModelData_E(db, series, filter, configuration, tubeMaterial, iHP, read,
                                                hooks.notify))
                    return endWith(lineName() + ": the models of the series " + series +
                                   " could not be read (see the report).");
                models = modelsByFilter.emplace(filter, std::move(read)).first;
            }
            frame::RecordSet rs = models->second;
            // A line without a model ends the run instead of being passed over, so a completed run
            // has at least one record for each data line.
            if (rs.recordCount() == 0)
                return endWith(lineName() + ": no model of the series " + series + " matches " +
                               (line.everyModel ? std::string("the line") : line.model) + ".");
            // Several lines can take the same cached set, so the walk is started from the first
            // record explicitly.
            rs.moveFirst();
            for (; !rs.eof(); rs.moveNext()) {
                int32_t lngErr = 0;
                std::string sErrMsg;
                // The position identifies a model because the set of a filter is read just once. A
                // model reached both through "%" and by its own name has two keys and is assembled
                // for each.
                const std::pair<std::string, int> modelKey(filter, rs.absolutePosition());
                auto fields = modelFields.find(modelKey);
                if (fields == modelFields.end()) {
                    std::optional<evaporator::ModelRecordFields> read;
                    // A failed read does not end the run: the empty optional is cached, so it is
                    // not tried again, and the name and the saved record then come from the record
                    // set.
                    try {
                        read = evaporator::ReadModelRecordFields(boEvap, rs, opt.productsVersion);
                    } catch (const std::exception&) {
                    }
                    fields = modelFields.emplace(modelKey, std::move(read)).first;
                }
                const std::optional<evaporator::ModelRecordFields>& recordFields = fields->second;
                const std::string model = recordFields ? recordFields->model : frame::FieldText(rs, "Model");
                if (hooks.progress) hooks.progress(model);
                // Clears what the previous model left. A model refused before its rating is
                // therefore saved with unset outputs, not with those of its predecessor.
                std::fill(sngIN.begin(), sngIN.end(), calc::kUnset);
                std::fill(sngOUT.begin(), sngOUT.end(), calc::kUnset);
                sngIN[in::kReuseProperties] = propertySwitch;
                // Handed to MakeCalculation to be filled; a record stored before that call keeps
                // -999 throughout.
                std::vector<float> values(kCatalogueValueCount, -999.0f);
                // Works on the current lngErr, sErrMsg, sngOUT and values by reference, so these
                // must be final when it is called.
                auto store = [&] {
                    ++counter;
                    if (recordFields)
                        evaporator::SaveResult_E(boEvap, *recordFields, counter, sngOUT, ltLimit, series,
                                                 lngErr, sErrMsg, result.records, opt.customerCodes);
                    else
                        evaporator::SaveResult_E(boEvap, rs, counter, sngOUT, ltLimit, series, lngErr,
                                                 sErrMsg, result.records, opt.customerCodes,
                                                 opt.productsVersion);
                    frame::tResultRecord& record = result.records[static_cast<size_t>(counter)];
                    record.sngCatalogueValues = values;
                    // Pushed once for each record, which keeps dataLines parallel to records: the
                    // result file pairs the two by index.
                    result.dataLines.push_back(i);
                    if (rating::IsFatalResult(record) && hooks.fatal)
                        hooks.fatal(record.sWarnings.front() + "\r\n" + "End of calculation");
                };
                // A model that cannot be rated at the catalogue point is stored as failed.
                auto storeFailed = [&](const std::string& description) {
                    // The error number makes the save produce a failed record. The caller must
                    // continue afterwards, or the model would be rated and stored a second time.
                    lngErr = basic::err::InvalidCall;
                    sErrMsg = lineName() + ": " + description;
                    store();
                };

                // The outer optional says whether the search has run for this line, the inner one
                // whether it found a temperature. A search without a result is thus remembered
                // too, and each model of the line gets its failed record without a new search.
                if (!lineTdew) {
                    lineTdew = GetTdew(module, boEvap, opt.sngPoly, f, lngErr, sErrMsg);
                    if (lngErr != 0) {
                        return endWith(lineName() + " (" + line.model + "):\r\n" +
                                           frame::CalcErrorPrompt(lngErr, sErrMsg),
                                       "GetTdew");
                    }
                }
                const std::optional<float>& tdew = *lineTdew;
                if (!tdew) {
                    storeFailed("the dew temperature of the mean refrigerant temperature " + line.fields[11] +
                                " was not found in " + std::to_string(kMaxDewPasses) + " passes");
                    continue;
                }
                // Rounded before use, so the heat-pump superheat below is worked out from the same
                // two decimals that the rating receives: 45.456 becomes 45.46.
                sngIN[in::kTdew] = static_cast<float>(basic::Round(*tdew, 2));
                if (boEvap) {
                    sngIN[in::kSuperheat] = f[kSuperheatField];
                    sngIN[in::kLiquidTbub] = f[kLiquidTField];
                } else {
                    // With 70 in the field and a dew temperature of 45.5 the superheat is 24.5.
                    // The dew slot must already be set.
                    sngIN[in::kSuperheat] = f[kLiquidTField] - sngIN[in::kTdew];
                }
                sngIN[in::kSubcooling] = f[kSubcoolingField];
                sngIN[in::kTubeFouling] = f[kTubeFoulingField];
                // Has to run before the next step, which reads the refrigerant code out of sngIN.
                AssignThermalInputData(boEvap, opt.sngPoly, f, sngIN);

                const int32_t refCode = basic::CLng(sngIN[in::kRefrigerantCode]);
                auto known = refFactors.find(refCode);
                if (known == refFactors.end()) {
                    float factor = 1.0f;
                    if (!evaporator::AssignRefCorrectiveFactors_E(db, boEvap, refCode, factor, -1,
                                                                  hooks.notify))
                        return endWith(lineName() + ": no reference-refrigerant factor for the refrigerant " +
                                       std::to_string(refCode) + " (see the report).");
                    known = refFactors.emplace(refCode, factor).first;
                }
                sngIN[in::kReferenceRefrigerantFactor] = known->second;
                // The exclusion holds for the evaporator alone; with it, the call is skipped and
                // the correction slot is left as it is.
                if (!(boEvap && opt.excludeXiCorr))
                    evaporator::AssignSeriesRefFactor_E(boEvap, upperSeries, refCode,
                                                        sngIN[in::kRefrigerantCorrection]);
                auto assembled = modelInputs.find(modelKey);
                if (assembled == modelInputs.end()) {
                    ModelSlots part;
                    // An error here ends the run, so a failed assembly never enters the cache.
                    if (!AssembleModelSlots(assembly, rs, sngIN.size(), part, lngErr, sErrMsg, hooks.notify))
                        return endWith(
                            lineName() + " (" + model + "):\r\n" + rating::ErrorText(lngErr, sErrMsg),
                            "AssignInputData");
                    assembled = modelInputs.emplace(modelKey, std::move(part)).first;
                }
                // Laid over the line's inputs, so the model's value wins where both fill a slot.
                // The carbon-steel hole comes after this loop because it must in turn replace the
                // model's value.
                for (const auto& [k, value] : assembled->second) sngIN[k] = value;
                if (tubeMaterial == "CS") sngIN[in::kDHole] = kCarbonSteelHole;

                // Stands after the model slots because the balance is given the whole of sngIN;
                // the first model of the line supplies it.
                if (!lineBalance) {
                    LineBalance b;
                    b.balance = CalculateNominalData(module, boEvap, f, sngIN, b.density, lngErr, sErrMsg);
                    b.capacity = sngIN[in::kCapacity];
                    b.outletT = sngIN[in::kBrineOutletT];
                    b.flow = sngIN[in::kBrineFlow];
                    if (b.balance == Balance::Refused) b.refusal = sErrMsg;
                    lineBalance = b;
                } else {
                    sngIN[in::kCapacity] = lineBalance->capacity;
                    sngIN[in::kBrineOutletT] = lineBalance->outletT;
                    sngIN[in::kBrineFlow] = lineBalance->flow;
                }
                const Balance balance = lineBalance->balance;
                const float density = lineBalance->density;
                // Met just on the first model of a line, as it ends the run, so lngErr and sErrMsg
                // still belong to the balance call above.
                if (balance == Balance::Failed) {
                    return endWith(
                        lineName() + " (" + line.model + "):\r\n" + frame::CalcErrorPrompt(lngErr, sErrMsg),
                        "CalculateNominalData");
                }
                if (balance == Balance::Missing) {
                    storeFailed(
                        "neither the capacity nor the secondary-fluid outlet temperature is given, or no "
                        "secondary-fluid flow");
                    continue;
                }
                // The refusal was kept with the balance, so each model of the line is stored with
                // the same text.
                if (balance == Balance::Refused) {
                    storeFailed(lineBalance->refusal);
                    continue;
                }

                // Finding new factors starts from 1, so the stored ones have no influence on the
                // result.
                if (opt.findFactors) {
                    sngIN[in::kCapacityFactor] = 1;
                    sngIN[in::kBrineDpFactor] = 1;
                } else {
                    float commercial = 1.0f;
                    if (!evaporator::AssignCorrectiveFactors_E(
                            db, series, model, static_cast<float>(frame::Field(rs, "CorrDPBRINE")), boEvap,
                            refCode, sngIN[in::kCapacityFactor], sngIN[in::kBrineDpFactor], commercial, -1,
                            hooks.notify))
                        return endWith(lineName() + ": no correction factors of the model " + model +
                                       " (see the report).");
                    if (sngCheckValue[cv::kCorrectionChoice] == 2) commercial = 1.0f;
                    // The commercial factor has no slot of its own here and is folded into the
                    // capacity factor: 0.95 with a commercial 1.02 gives 0.969, or 0.95 when it is
                    // excluded.
                    sngIN[in::kCapacityFactor] = commercial * sngIN[in::kCapacityFactor];
                }
                // Needs the density from the balance and the current model's record, so it is
                // repeated for each model and cannot move further up.
                evaporator::AssignMaxBrineFlow_E(boEvap, rs, sngCheckValue, sngIN[in::kBrineCode], density);
                CheckSeriesVSTMin(series, sngCheckValue[cv::kRefVelocityMin]);

                // From bar to Pa: 0.35 becomes 35000.
                const float DPcat = f[kCatalogueDpField] * 100000.0f;
                // An error of the fit comes back in lngErr and sErrMsg and is not tested here:
                // store saves it with the record, and the run goes on with the next model.
                MakeCalculation(module, opt, DPcat, sngIN, sngCheckValue, sngOUT, values, lngErr, sErrMsg,
                                counted);
                // Must come before store, which passes the text on to the record; messages
                // repeated over several ratings then appear once.
                frame::RemoveDuplicateItems(sErrMsg);
                store();
            }
        }
        result.completed = true;
        return result;
    } catch (const std::exception& e) {
        // Turns an exception from any step into the run's message. The line is named once the loop
        // has reached one; an error during the preparation gets the bare text.
        const basic::ErrorInfo info = basic::errorInfoOf(e);
        return endWith((fileLine > 0 ? lineName() + ":\r\n" : std::string()) +
                       rating::ErrorText(info.number, info.description));
    }
}

}  // namespace catalogue
