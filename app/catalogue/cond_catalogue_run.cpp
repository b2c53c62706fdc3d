/*
 * Rates the condenser models named by the data lines of a catalogue input file and collects one
 * result record per model and line. Control runs from the entry function at the end through Run,
 * RateLine and RateModel to MakeCalculation, which calls Rate once, or repeatedly to fit
 * correction factors or to match the capacity. The steps share the slot arrays sngIN, cv and
 * sngOUT and the status pair lngErr and sErrMsg, so their order matters: dew temperature,
 * geometry, fluid balance, factors, limits, rating. Two exception types sort the failures:
 * ModelFailure costs one model, EndRun stops everything, and Run turns what ends the run into a
 * message.
 */
#include "catalogue/cond_catalogue_run.h"

#include <cmath>
#include <limits>
#include <map>

#include "basic/checked.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "condenser/check_values.h"
#include "condenser/condenser_queries.h"
#include "condenser/correction_polynomials.h"
#include "condenser/corrective_factors.h"
#include "condenser/model_inputs.h"
#include "condenser/model_rating.h"
#include "condenser/result_record.h"
#include "condenser/run_preparation.h"
#include "database/record_fields.h"
#include "frame/module_clients.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "rating/design_temperature.h"
#include "rating/fluid_limit_refusal.h"
#include "rating/fluid_probes.h"
#include "rating/result_status.h"

namespace catalogue {

const InputLayout kCondenserLayout{16, {}, {chead::kSuperheating, chead::kSubcooling}};

namespace {

using frame::Field;
using frame::FieldText;

constexpr size_t kOutputSlots = 202;  // sngOUT 0 to 201
// Length of the value list stored with each record; MakeCalculation fills indices 0 to 7 in find
// mode.
constexpr size_t kCatalogueValues = 8;
constexpr float kUnset = calc::kUnset;
// A value of an output slot at or below this was never set by the rating.
constexpr float kUnsetBound = -5e34f;

// Input slots the run writes beyond the geometry.
namespace slot {
// Indices into sngIN. Slots 3 to 7 and 28 to 32 have no name here because AssignInputData writes
// them in loops.
constexpr size_t kBrineCode = 1, kConcentration = 2, kRefrigerant = 8, kCapacity = 11, kBrineTin = 12,
                 kBrineTout = 13, kFlow = 14, kBrineFouling = 15, kTdew = 20, kSuperheat = 21,
                 kSubcooling = 22, kRefFouling = 23, kFindDew = 25, kArrangement = 26, kProperties = 27,
                 kSuperheatTreated = 33, kSubcoolingTreated = 34, kPasses = 36, kTubes = 37,
                 kInnerDiameter = 71;
}  // namespace slot

// Output slots the run reads.
namespace out {
constexpr size_t kSubcoolingDuty = 11, kBrineTout = 22, kPressureDrop = 40, kCapacity = 67, kMargin = 68,
                 kVelocity = 94, kTdew = 110, kFinalMargin = 134, kTubes = 154, kLength = 156,
                 kUnheatedLength = 157, kCapacityFactor = 195, kPressureDropFactor = 196;
}  // namespace out

// The end of the whole run, with the box that says why.
struct EndRun {
    // Shown to the user as it stands, so the text has to name its line where there is one.
    std::string message;
    std::string routine;
};

// A model that cannot be rated: stored with the error and the run goes on.
struct ModelFailure {
    int32_t number;
    std::string description;
};

// Tests for the mark of an empty column in the input file. It differs from kUnset, the mark used
// towards the module, so a value that is not given must be translated before it goes into sngIN.
bool Given(float value) {
    return value != kNotGiven;
}

// Serves one run: Run moves the collected result out, so a second call would not start from a
// fresh state. Inputs, module, database and hooks are held by reference and must outlive the
// object.
class CondenserCatalogueRun {
  public:
    CondenserCatalogueRun(const CondCatalogueInputs& in, const automation::Object& module,
                          const frame::ProductDatabase& db, const CondCatalogueHooks& hooks)
        : in_(in), module_(module), db_(db), hooks_(hooks) {}

    CatalogueRun Run();

  private:
    void RateLine(const DataLine& d, size_t lineIndex);
    void RateModel(const DataLine& d, const frame::RecordSet& rs, std::vector<float>& values);
    float GetTdew(const DataLine& d);
    void AssignInputData(const DataLine& d, const frame::RecordSet& rs);
    void CalculateNominalData(const DataLine& d);
    void MakeCalculation(float dpCat, std::vector<float>& values);
    bool Accepted(float dpCat, bool fitDP) const;
    void NewFactors(float q0, float dpCat, bool fitDP);
    void Rate();
    [[noreturn]] void EndOnModuleError(const std::string& routine);
    // The hook is optional; without it the notice is dropped and the run goes on.
    void Notify(int16_t style, const std::string& text, const std::string& routine) const {
        if (hooks_.notify) hooks_.notify({style, text, "Warning!", routine});
    }
    std::string LineName() const { return "Line " + std::to_string(line_->fileLine + 1); }

    const CondCatalogueInputs& in_;
    const automation::Object& module_;
    const frame::ProductDatabase& db_;
    const CondCatalogueHooks& hooks_;
    // Grows while the run proceeds, so records stored before an early end are still returned.
    CatalogueRun run_;
    // Reset to kUnset for each model by RateModel, unlike cv, which is filled once in Run and then
    // only adjusted where a model needs it.
    std::vector<float> sngIN = std::vector<float>(condenser::in::kCondenserSlots, kUnset);
    std::vector<float> cv = std::vector<float>(condenser::check::kCondenserSlots, 0.0f);
    std::vector<float> sngOUT = std::vector<float>(kOutputSlots, kUnset);
    int32_t lngErr = 0;
    std::string sErrMsg;
    // Points into in_.file.data. It is null until the first line starts, which Run uses to decide
    // whether a message can name a line.
    const DataLine* line_ = nullptr;
    int32_t refrigerantCode_ = 0;  // the line's codes
    int32_t brineCode_ = 0;
    // The step in progress, set by the steps themselves, so that an error caught further out can
    // say where it arose.
    std::string routine_;
    // Kept across models and lines: the last series and tube type, their limits and velocities.
    std::string prevSeries_;
    // No tube has been seen yet: together with the empty prevSeries_ this makes the first model
    // load its limits.
    int16_t prevTube_ = -1;
    condenser::tDesignLimits limits_;
    // The record sets keep their cursor between lines, so a reader has to rewind them first.
    std::map<std::string, frame::RecordSet> models_;  // the models of each filter read so far
};

// Expects lngErr and sErrMsg to hold the answer of the module call just made, and leaves by
// throwing, so callers need no return after it.
void CondenserCatalogueRun::EndOnModuleError(const std::string& routine) {
    throw EndRun{LineName() + " (" + line_->model + "):\r\n" + frame::CalcErrorPrompt(lngErr, sErrMsg),
                 routine};
}

void CondenserCatalogueRun::Rate() {
    // Every rating starts with an empty status: the module adds its warnings to the list it is
    // given, so a list carried from pass to pass would double with every pass of the fit, and the
    // record would show warnings of ratings other than its own.
    lngErr = 0;
    sErrMsg.clear();
    if (hooks_.beforeRating) hooks_.beforeRating(sngIN, cv);
    // Reads the current sngIN and cv and leaves its results in sngOUT and its status in lngErr and
    // sErrMsg. A bad status does not throw here; MakeCalculation decides what it means.
    condenser::RateCondenserModel(module_, sngIN, cv, sngOUT, lngErr, sErrMsg, sngIN[slot::kBrineCode]);
    if (hooks_.afterRating) hooks_.afterRating();
    // Counts each pass of a fit or match, and also ratings that came back with an error status.
    ++run_.ratings;
}

// Gives the dew temperature of the line, taken directly from the file or found from the mean
// condensing temperature. The refrigerant is set on its side of the module first because the
// property calls below depend on it.
float CondenserCatalogueRun::GetTdew(const DataLine& d) {
    routine_ = "GetTdew";
    float concentration = kUnset;
    int16_t side = in_.refSide;
    const frame::FolquinClient folquin(module_);
    folquin.SetFluid_CAS(refrigerantCode_, concentration, side, lngErr, sErrMsg);
    if (lngErr != 0) EndOnModuleError(routine_);
    const float tm = d.value(ccol::kTmean);
    // A mean temperature of -999 means not given: -999 + 999 is 0, and the line's own dew
    // temperature is used. Rounding to two decimals lets small float deviations from -999 count as
    // well.
    if (basic::Round(static_cast<double>(tm) + 999, 2) == 0) return d.value(ccol::kTdew);
    // Successive substitution: the dew temperature whose mean condensing temperature is Tm.
    float t = tm;
    for (int pass = 0; pass < kDewPasses; ++pass) {
        float pressure = kUnset, mean = 0, bubble = 0;
        folquin.CalculateMeanCondensingTemperature(t, pressure, mean, bubble, lngErr, sErrMsg);
        if (lngErr != 0) EndOnModuleError(routine_);
        // Compared at two decimals, so the search stops once the mean lies within about 0.005 of
        // the target.
        if (basic::Round(static_cast<double>(mean) - tm, 2) == 0) return t;
        // Shifts the dew temperature by the remaining error. With a target of 40 and a first guess
        // of 40 that gives a mean of 39.2, the next guess is 40 + 40 - 39.2 = 40.8.
        t = tm + t - mean;
    }
    // Not converging fails the model only, whereas a module error in the loop above ends the run.
    throw ModelFailure{basic::err::InvalidCall, "the dew temperature of the mean condensing temperature " +
                                                    d.fields[ccol::kTmean] + " was not found in " +
                                                    std::to_string(kDewPasses) + " passes"};
}

// Fills sngIN from the data line and the model record. It must run before CalculateNominalData,
// which reads the tube count, passes, inner diameter, inlet temperature and concentration from
// these slots.
void CondenserCatalogueRun::AssignInputData(const DataLine& d, const frame::RecordSet& rs) {
    routine_ = "AssignInputData";
    lngErr = 0;
    sngIN[slot::kBrineCode] = d.value(ccol::kBrineCode);
    const float concentration = d.value(ccol::kConcentration);
    // The file's mark for a missing concentration must not reach the module as a number, so it
    // becomes kUnset.
    sngIN[slot::kConcentration] = Given(concentration) ? concentration : kUnset;
    for (size_t k = 3; k <= 7; ++k) sngIN[k] = kUnset;
    sngIN[slot::kRefrigerant] = d.value(ccol::kRefrigerant);
    sngIN[slot::kBrineTin] = d.value(ccol::kBrineTin);
    sngIN[slot::kBrineFouling] = d.value(ccol::kBrineFouling);
    sngIN[slot::kSubcooling] = d.value(ccol::kSubcooling);
    sngIN[slot::kRefFouling] = d.value(ccol::kRefFouling);
    sngIN[slot::kArrangement] = 1;
    // The order of the names fixes the slots: FlagDPI goes to 28, FlagDPE to 29, FlagALFAI to 30,
    // FlagALFAE to 31 and FlagBell to 32. Reordering the list would swap the flags.
    size_t k = 28;
    for (const char* flag : {"FlagDPI", "FlagDPE", "FlagALFAI", "FlagALFAE", "FlagBell"})
        sngIN[k++] = static_cast<float>(Field(rs, flag));
    condenser::AssignGeometricInputData_C(rs, sngIN, lngErr, sErrMsg, in_.calcParameters, hooks_.notify);
    // Only a positive status stops here, and it ends the whole run, not just this model.
    if (lngErr > 0)
        throw EndRun{LineName() + " (" + line_->model + "):\r\n" + rating::ErrorText(lngErr, sErrMsg),
                     routine_};
}

// Completes capacity, outlet temperature and flow from those the line gives. Capacity with outlet
// yields the flow, and a given velocity or hourly flow is then ignored; capacity alone yields the
// outlet; the outlet alone yields the capacity. With neither capacity nor outlet the model fails.
void CondenserCatalogueRun::CalculateNominalData(const DataLine& d) {
    routine_ = "CalculateNominalData";
    float q = d.value(ccol::kCapacity);
    float tout = d.value(ccol::kBrineTout);
    const float velocity = d.value(ccol::kVelocity);
    const float hourly = d.value(ccol::kFlow);
    auto flowOfVelocity = [&] {
        return condenser::CalculateFlowArea(velocity, sngIN[slot::kInnerDiameter], sngIN[slot::kTubes],
                                            sngIN[slot::kPasses]);
    };
    auto flowOfHourly = [&] {
        if (!Given(hourly))
            throw ModelFailure{basic::err::InvalidCall,
                               "no secondary-fluid flow is given (tube velocity and volume flow are -999)"};
        // Hourly flow to flow per second, rounded to three decimals first: 36 becomes 0.01.
        return static_cast<float>(basic::Round(hourly, 3) / 3600);
    };
    enum Case { kFlowFromBalance, kToutFromFlow, kCapacityFromFlow } balance;
    float flow = kUnset;
    if (Given(q)) {
        // The file's capacity is a thousandth of the unit used from here on: 250 becomes 250000.
        q *= 1000;
        if (Given(tout)) {
            balance = kFlowFromBalance;
        } else {
            // The tube velocity takes precedence; the hourly flow is looked at only when no
            // velocity is given, and fails the model if it is missing too.
            flow = Given(velocity) ? flowOfVelocity() : flowOfHourly();
            balance = kToutFromFlow;
        }
    } else {
        if (!Given(tout))
            throw ModelFailure{basic::err::InvalidCall,
                               "neither the capacity nor the secondary-fluid outlet temperature is given"};
        flow = Given(velocity) ? flowOfVelocity() : flowOfHourly();
        balance = kCapacityFromFlow;
    }
    const int32_t brine = brineCode_;
    float concentration = sngIN[slot::kConcentration];
    int16_t side = in_.brineSide;
    const frame::FolquinClient folquin(module_);
    folquin.SetFluid_CAS(brine, concentration, side, lngErr, sErrMsg);
    if (lngErr != 0) EndOnModuleError(routine_);
    const float tin = sngIN[slot::kBrineTin];
    // BalanceBrineSide's case: 2 outlet, 3 flow, 4 capacity computed.
    const int16_t computed = balance == kToutFromFlow ? 2 : balance == kFlowFromBalance ? 3 : 4;
    // The quantity to be computed is handed over as kUnset, here the outlet in case 2, and flow
    // and capacity likewise in the call below.
    const float argTu = computed == 2 ? kUnset : tout;
    float ro = kUnset, cp = kUnset;
    int16_t iCase = computed;
    const double v = folquin.BalanceBrineSide(iCase, ro, cp, brine, tin, argTu, computed == 3 ? kUnset : flow,
                                              computed == 4 ? kUnset : q, side, lngErr, sErrMsg);
    // The returned number is the flow, the outlet or the capacity depending on the case. It is
    // taken over only after a good status; the outlet is rounded to two decimals, so 34.567 is
    // rated as 34.57.
    if (lngErr == 0) {
        if (computed == 3) flow = static_cast<float>(v);
        if (computed == 2) tout = static_cast<float>(basic::Round(v, 2));
        if (computed == 4) q = static_cast<float>(v);
    }
    // The secondary fluid judged as the windows judge it: a typed end beyond its table that failed
    // the balance, or either end the rating is handed, typed or computed, fails the model with the
    // window's refusal; another module status ends the run.
    if (std::string refusal = rating::BalanceRefusal({lngErr, sErrMsg}, computed, tin, argTu, tout,
                                                     rating::SecondaryFluidOf(folquin), frame::kSIUnits);
        !refusal.empty())
        throw ModelFailure{basic::err::InvalidCall, std::move(refusal)};
    if (lngErr != 0) EndOnModuleError(routine_);
    // Written only after the refusal and status checks, so a rating never starts from a balance
    // that failed.
    sngIN[slot::kCapacity] = q;
    sngIN[slot::kBrineTout] = tout;
    sngIN[slot::kFlow] = flow;
}

// Judges the last rating against the tolerances, both in per cent. With a catalogue pressure drop
// of 20000 and a rated one of 20100 the deviation is 0.5, which a tolerance of 0.1 rejects.
bool CondenserCatalogueRun::Accepted(float dpCat, bool fitDP) const {
    const float margin = sngOUT[out::kMargin];
    // Written as a negated comparison so that a margin that is not a number is rejected too.
    if (!(std::fabs(margin) <= in_.tolQ)) return false;
    if (!fitDP) return true;
    const float dp = basic::Div(sngOUT[out::kPressureDrop] - dpCat, dpCat) * 100;
    return std::fabs(dp) <= in_.tolDP;
}

// Derives the next factors from the last rating, taking each result as proportional to its factor.
// Dividing by the factor the rating reports gives the uncorrected value, so every pass computes a
// whole new factor, not a change to the old one.
void CondenserCatalogueRun::NewFactors(float q0, float dpCat, bool fitDP) {
    // An unset subcooling duty (subcooling not treated) counts as no subcooling.
    const float sub = sngOUT[out::kSubcoolingDuty] <= kUnsetBound ? 0.0f : sngOUT[out::kSubcoolingDuty];
    // The subcooling duty is taken out on both sides, so the factor scales the remainder only. For
    // a target of 100, a rated 110, a duty of 10 and factor 1 the new factor is (100 - 10) / ((110
    // - 10) / 1) = 0.9.
    sngIN[condenser::in::kCapacityFactor] =
        basic::Div(q0 - sub, basic::Div(sngOUT[out::kCapacity] - sub, sngOUT[out::kCapacityFactor]));
    if (fitDP)
        sngIN[condenser::in::kPressureDropFactor] =
            basic::Div(dpCat, basic::Div(sngOUT[out::kPressureDrop], sngOUT[out::kPressureDropFactor]));
}

// Rates the model in one of three ways: once with the stored factors, repeatedly with a changing
// capacity until it matches, or repeatedly with changing factors until the catalogue values are
// met. The outcome stays in sngOUT, lngErr and sErrMsg for RateLine to store.
void CondenserCatalogueRun::MakeCalculation(float dpCat, std::vector<float>& values) {
    routine_ = "MakeCalculation";
    // Stays at not given outside find mode, and also when the first rating fails.
    values.assign(kCatalogueValues, kNotGiven);
    // The flag is 1 for the first and the closing rating of a fit and 0 for the passes between
    // them.
    sngIN[slot::kFindDew] = 1;
    Rate();
    if (lngErr > 0) return;
    // RateModel starts this slot at -1 or 0. After the first rating a 0 becomes 1 for the ratings
    // that follow, while -1 is kept.
    if (sngIN[slot::kProperties] == 0) sngIN[slot::kProperties] = 1;
    if (!in_.find) {
        if (!in_.matchInputTemp) return;
        // The capacity (and the flow with it) moved towards the rated one until the rating meets
        // the capacity it was given, the tube velocity kept below its limit.
        const float vmax = cv[4];
        for (int pass = 0; pass < kMatchPasses; ++pass) {
            const float q0 = sngIN[slot::kCapacity];
            const float m = sngOUT[out::kMargin];
            if (std::fabs(m) <= in_.tolQ) return;
            // Far from the goal the step is doubled. From a capacity of 100 rated at 110 with a
            // margin of 10 the next input is 120; with a margin below 1 the input moves just to
            // the rated value.
            const float f = std::fabs(m) >= 1 ? 2.0f : 1.0f;
            sngIN[slot::kCapacity] = (sngOUT[out::kCapacity] - q0) * f + q0;
            // The flow follows the capacity in the same ratio, which keeps the temperature change
            // of the secondary fluid as it was balanced.
            sngIN[slot::kFlow] = basic::Div(sngIN[slot::kCapacity], q0) * sngIN[slot::kFlow];
            const float v = basic::Div(sngIN[slot::kCapacity], q0) * sngOUT[out::kVelocity];
            // Both are cut by the same ratio to land just under the limit: a limit of 2 and an
            // expected velocity of 2.5 give 0.9999 * 0.8 = 0.79992, hence a velocity of 1.9998.
            if (v > vmax) {
                sngIN[slot::kCapacity] = sngIN[slot::kCapacity] * 0.9999f * basic::Div(vmax, v);
                sngIN[slot::kFlow] = sngIN[slot::kFlow] * 0.9999f * basic::Div(vmax, v);
            }
            Rate();
            if (lngErr > 0) return;
        }
        return;
    }
    // The target of the fit. Unlike the match above, the fit leaves the input capacity alone and
    // changes only the factors.
    const float q0 = sngIN[slot::kCapacity];
    // A catalogue pressure drop that is not given (or not above zero) is not fitted: the
    // capacity alone decides.
    const bool fitDP = dpCat > 0;
    // Taken before the first correction, so these values describe the model at factors of 1,
    // whatever the fit does later.
    values[0] = sngOUT[out::kCapacity];
    values[1] = sngOUT[out::kMargin];
    values[2] = sngOUT[out::kPressureDrop];
    values[3] = fitDP ? basic::Div(sngOUT[out::kPressureDrop] - dpCat, dpCat) * 100 : kNotGiven;
    values[4] = sngOUT[out::kBrineTout];
    values[5] = condenser::CalculateKValue(sngOUT[out::kCapacity], sngOUT[out::kTubes], sngOUT[out::kLength],
                                           sngOUT[out::kUnheatedLength]);
    values[6] = sngOUT[out::kTdew];
    values[7] = sngOUT[out::kFinalMargin];
    // Already within tolerance: the factors stay at 1 and the first rating is the result.
    if (Accepted(dpCat, fitDP)) return;
    NewFactors(q0, dpCat, fitDP);
    for (int pass = 0; pass < kFitPasses; ++pass) {
        sngIN[slot::kFindDew] = 0;
        Rate();
        // Here a non-zero status of either sign stops the fit. The user is told at once, and the
        // status stays in lngErr for the record.
        if (lngErr != 0) {
            Notify(1, LineName() + " (" + line_->model + "):\r\n" + frame::CalcErrorPrompt(lngErr, sErrMsg),
                   routine_);
            return;
        }
        if (Accepted(dpCat, fitDP)) break;
        NewFactors(q0, dpCat, fitDP);
    }
    // The closing rating runs with the factors of the accepted pass, or with the last corrected
    // ones when the passes run out, and its output and status are what the record receives.
    sngIN[slot::kFindDew] = 1;
    Rate();
}

// Prepares all inputs of one model and rates it. The steps build on each other through sngIN, so
// moving one can make a later step read kUnset.
void CondenserCatalogueRun::RateModel(const DataLine& d, const frame::RecordSet& rs,
                                      std::vector<float>& values) {
    const std::string& series = in_.file.header[chead::kSeries];
    const std::string& configuration = in_.file.header[chead::kConfiguration];
    const std::string& tubeMaterial = in_.file.header[chead::kTubeMaterial];
    // Clears what the previous model left, since a step may leave slots it does not need
    // untouched.
    std::fill(sngIN.begin(), sngIN.end(), kUnset);
    sngIN[slot::kProperties] = in_.file.headerNumber(chead::kSuperheating) == 1 ? -1.0f : 0.0f;
    sngIN[slot::kSuperheatTreated] = in_.file.headerNumber(chead::kSuperheating);
    sngIN[slot::kSubcoolingTreated] = in_.file.headerNumber(chead::kSubcooling);
    const float tdew = GetTdew(d);
    sngIN[slot::kTdew] = static_cast<float>(basic::Round(tdew, 2));
    // Superheat is the refrigerant inlet temperature above the dew point, for instance 70 - 45 =
    // 25. It uses the unrounded dew temperature.
    sngIN[slot::kSuperheat] = d.value(ccol::kRefTin) - tdew;
    AssignInputData(d, rs);
    CalculateNominalData(d);
    if (!in_.find) {
        float corrDP = static_cast<float>(Field(rs, "CorrDP"));
        float commCorrDP = static_cast<float>(Field(rs, "CommCorrDP"));
        condenser::AssignCorrectiveFactors_C(
            db_, FieldText(rs, "Series"), FieldText(rs, "Model"), FieldText(rs, "TubeMaterial"), corrDP,
            commCorrDP, configuration, refrigerantCode_, sngIN[condenser::in::kCapacityFactor],
            sngIN[condenser::in::kPressureDropFactor], -1, -1, hooks_.notify);
    } else {
        // Neutral start of a fit, so that the first rating shows the deviation of the uncorrected
        // model.
        sngIN[condenser::in::kCapacityFactor] = 1;
        sngIN[condenser::in::kPressureDropFactor] = 1;
    }
    // Needs the outlet temperature, which may have been computed, so it has to follow
    // CalculateNominalData.
    condenser::GetCorrectionQAQB(series, configuration, sngIN[slot::kSubcooling], sngIN[slot::kBrineTin],
                                 sngIN[slot::kBrineTout], sngIN[condenser::in::kPassFactor],
                                 sngIN[condenser::in::kTemperatureFactor]);
    routine_ = "GetAppPresRef";
    // Notices of this call are discarded on purpose by the empty sink; the status is still checked
    // below.
    const float p = condenser::GetAppPresRef(module_, static_cast<float>(refrigerantCode_),
                                             rating::GetDesignTemperature(tdew), 1.0f, lngErr, sErrMsg,
                                             [](const rating::Notice&) {});
    if (lngErr != 0) EndOnModuleError(routine_);
    // The velocity limits and the series' design limits change with the series and the tube; the
    // version is decided for every model on the line's own temperature and pressure.
    const std::string modelSeries = FieldText(rs, "Series");
    const int16_t tubeId = basic::CInt(Field(rs, "ID_TUBE"));
    if (modelSeries != prevSeries_ || tubeId != prevTube_) {
        condenser::GetVelocityRange(db_, cv, tubeId, FieldText(rs, "CFG"), tubeMaterial, hooks_.notify);
        condenser::GetMaxPressure_C(db_, series, cv[condenser::check::kPressureReduction], limits_,
                                    hooks_.notify);
    }
    std::string version, versionMessage;
    condenser::DecideHPVersion(limits_, cv, d.value(ccol::kRefTin), p, version, versionMessage);
    // Scaled to the unit of the rated pressure drop: 0.2 becomes 20000. A column that is not given
    // stays negative, which MakeCalculation reads as nothing to fit.
    const float dpCat = d.value(ccol::kPressureDrop) * 100000.0f;
    // Has to follow DecideHPVersion, because it tests the version decided there and then replaces
    // the design pressure.
    if ((modelSeries == "VKA" || modelSeries == "VKB") &&
        condenser::IsLargeHPShell(Field(rs, "DEXT"), version)) {
        cv[condenser::check::kDesignPressure] = condenser::kLargeShellPressure;
        version.clear();
    }
    // Set for each model, outside the series and tube check, because the limit comes from the
    // model's own record.
    condenser::HourlyToSecond(cv[condenser::check::kMaxFlow], static_cast<float>(Field(rs, "WMAX")));
    prevSeries_ = modelSeries;
    prevTube_ = tubeId;
    MakeCalculation(dpCat, values);
    frame::RemoveDuplicateItems(sErrMsg);
}

// Rates every model that the line's filter selects and stores one record for each, failed ones
// included.
void CondenserCatalogueRun::RateLine(const DataLine& d, size_t lineIndex) {
    line_ = &d;
    // The fluid codes of the line as 32-bit integers, the nearest (halves to even) as the module
    // takes them; a code beyond that range ends the run with Overflow, naming the line.
    refrigerantCode_ = basic::CLng(d.value(ccol::kRefrigerant));
    brineCode_ = basic::CLng(d.value(ccol::kBrineCode));
    const std::string& series = in_.file.header[chead::kSeries];
    const std::string& configuration = in_.file.header[chead::kConfiguration];
    const std::string& tubeMaterial = in_.file.header[chead::kTubeMaterial];
    // The percent sign is the database wildcard, so a line for all models selects the whole
    // series.
    const std::string filter = d.everyModel ? "%" : d.model;
    // The header fixes series, configuration and tube material: lines with the same model filter
    // (every line of "all models") read the same models once.
    auto kept = models_.find(filter);
    if (kept == models_.end()) {
        frame::RecordSet read;
        if (!condenser::GetModelData_C(db_, series, filter, configuration, tubeMaterial, read, hooks_.notify))
            throw EndRun{LineName() + ": the models of the line cannot be read.", "cmdCalculate"};
        kept = models_.emplace(filter, std::move(read)).first;
    }
    frame::RecordSet& rs = kept->second;
    // A set used by an earlier line stands at its end, so it is rewound before use. An empty
    // selection ends the run, since the line then names nothing to rate.
    if (rs.moveFirst().failed() || rs.eof())
        throw EndRun{LineName() + ": no model of the series " + series + " matches \"" + d.model +
                         "\" with the configuration " + configuration + " and the tube material " +
                         tubeMaterial + ".",
                     "cmdCalculate"};
    for (; !rs.eof(); rs.moveNext()) {
        lngErr = 0;
        sErrMsg.clear();
        if (hooks_.progress) hooks_.progress(FieldText(rs, "Model"));
        std::vector<float> values(kCatalogueValues, kNotGiven);
        // EndRun is caught by neither handler below, so it passes through to Run and no record is
        // stored for the current model.
        try {
            RateModel(d, rs, values);
        } catch (const ModelFailure& failure) {
            lngErr = failure.number;
            sErrMsg = LineName() + ": " + failure.description;
            // A ModelFailure arises before the first rating, so sngOUT would still hold the
            // previous model's results.
            std::fill(sngOUT.begin(), sngOUT.end(), kUnset);
            values.assign(kCatalogueValues, kNotGiven);
        } catch (const basic::RunError& e) {
            // A run-time failure of the model's steps (a zero divisor of the fit, a field of the
            // model record): that model fails, the others are rated.
            lngErr = e.number();
            sErrMsg = LineName() + ", " + routine_ + ": " + e.description();
            values.assign(kCatalogueValues, kNotGiven);
        }
        // The record index is a 16-bit integer. The run ends once 32767 records exist, so the
        // highest index used is 32766 and the cast below cannot overflow.
        if (run_.records.size() >= static_cast<size_t>(std::numeric_limits<int16_t>::max()))
            throw EndRun{LineName() + ": " + basic::errorDescription(basic::err::Overflow) +
                             " (too many models for one run)",
                         "cmdCalculate"};
        const auto index = static_cast<int16_t>(run_.records.size());
        condenser::SaveResult_C(configuration, rs, index, sngOUT, lngErr, sErrMsg, run_.records,
                                in_.customerCodes, in_.productsVersion);
        frame::tResultRecord& record = run_.records.back();
        record.sngCatalogueValues = values;
        // Kept in step with records: entry i names the data line that produced record i.
        run_.dataLines.push_back(lineIndex);
        // The record is already stored when the hook is called, so the result includes it even if
        // the hook raises.
        if (rating::IsFatalResult(record) && hooks_.fatal)
            hooks_.fatal(record.sWarnings.front() + "\r\n" + "End of calculation");
    }
}

// Drives all lines in file order and reports failures in the returned value. The check values are
// assigned first because the rating of each line reads cv.
CatalogueRun CondenserCatalogueRun::Run() {
    try {
        std::string refusal;
        if (!condenser::AssignCheckValues_C(in_.storedCheckValues, cv, refusal))
            throw EndRun{refusal, "cmdCalculate"};
        for (size_t i = 0; i < in_.file.data.size(); ++i) RateLine(in_.file.data[i], i);
        // Reached only when every line went through; after an early end the flag keeps its initial
        // state and message and routine give the reason.
        run_.completed = true;
    } catch (const EndRun& end) {
        run_.message = end.message;
        run_.routine = end.routine;
    } catch (const std::exception& e) {
        const basic::ErrorInfo info = basic::errorInfoOf(e);
        run_.message =
            (line_ ? LineName() + ":\r\n" : std::string()) + rating::ErrorText(info.number, info.description);
        run_.routine = "cmdCalculate";
    }
    return std::move(run_);
}

}  // namespace

CatalogueRun RunCondenserCatalogue(const CondCatalogueInputs& inputs, const automation::Object& module,
                                   const frame::ProductDatabase& db, const CondCatalogueHooks& hooks) {
    // The product database and its message texts do not change within the run: one read
    // transaction, and each message text read once.
    const frame::ReadScope reads(db);
    const frame::MessageTextCache messageTexts;
    return CondenserCatalogueRun(inputs, module, db, hooks).Run();
}

}  // namespace catalogue
