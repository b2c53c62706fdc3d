/*
 * Rates the queried models of a series one by one and gathers their result records. One record set
 * drives the loop: a row fills the input slots, the series rules may change the design pressure or
 * the version, the module object writes the output slots, and these are saved with the row under a
 * running index. The input slots, the check values and the previous row's keys live across
 * iterations, so the order of steps inside the loop matters. After the loop the records are
 * prepared for the list, and an exception on the way is handed to the common failure routine.
 */
#include "condenser/condenser_run.h"

#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "condenser/check_values.h"
#include "condenser/condenser_queries.h"
#include "condenser/correction_polynomials.h"
#include "condenser/corrective_factors.h"
#include "condenser/input_assembly.h"
#include "condenser/model_inputs.h"
#include "condenser/model_rating.h"
#include "condenser/result_record.h"
#include "database/record_fields.h"
#include "folquin/cond_rating_slots.h"
#include "frame/product_rules.h"
#include "frame/warning_texts.h"
#include "rating/result_status.h"
#include "rating/series_run.h"

namespace condenser {

namespace {

constexpr size_t kOutputSlots = 202;  // sngOUT 0 to 201
using folquin::tCondRatingSlots::in::kPropertyReuse;

// Design pressure of the high-pressure version on long tubes (QA, QB).
constexpr float kLongTubePressure = 3400000.0f;
constexpr double kLongestHPTube = 2.15;  // m

// Compares exact text, so the refrigerant must be spelt as in this list. R410A is refused for VQT
// and VQTZ, which accept R32 alone, and accepted for other series. The caller asks only for series
// outside the QA, QB, VKA and VKB branches.
bool NotApprovedRefrigerant(const std::string& series, const std::string& refrigerant) {
    if (series == "VQT" || series == "VQTZ") return refrigerant == "R32";
    for (const char* r : {"R410A", "R452B", "R454B", "DR5", "R32"})
        if (refrigerant == r) return true;
    return false;
}

}  // namespace

CondenserRunResult RunCondenserSeries(const CondenserInputs& in, const automation::Object& module,
                                      const frame::ProductDatabase& db, const CondenserRunHooks& hooks) {
    const frame::ReadScope reads(db);  // one read transaction for the run's queries
    CondenserRunResult out;
    out.sVersion = in.sVersion;
    out.boCustomNozzles = in.boCustomNozzles;
    auto notify = [&](int16_t style, const std::string& text) {
        if (hooks.notify) hooks.notify({style, text, "Warning!", {}});
    };
    // A copy, because the series rules overwrite the design pressure and each rated model its flow
    // limit. Padding with zeros up to kCondenserSlots keeps the indexed accesses below within the
    // vector even when the inputs bring fewer values.
    std::vector<float> cv = in.sngCheckValue;
    cv.resize(std::max(cv.size(), check::kCondenserSlots), 0.0f);
    std::vector<float> sngIN(in::kCondenserSlots, calc::kUnset);
    std::vector<float> sngOUT(kOutputSlots, calc::kUnset);
    std::string& version = out.sVersion;
    try {
        const std::string modelFilter = in.modelIndex == 0 ? "%" : in.sModel;
        // With -1 the slot stays put for the whole run, since the later steps only act on 0 and 1.
        // With 0 the first model computes the refrigerant properties and the following ones run
        // with 1.
        sngIN[kPropertyReuse] = in.chkPhysProp ? -1.0f : 0.0f;
        // Both factors depend on the run's inputs and not on a record, so they are computed once
        // before the loop.
        GetCorrectionQAQB(in.sSeries, in.sCfgCode, in.sngSubcooling, in.sngBrineTin, in.sngBrineTout,
                          sngIN[in::kPassFactor], sngIN[in::kTemperatureFactor]);
        frame::RecordSet rs;
        if (!GetModelData_C(db, in.sSeries, modelFilter, in.sCfgCode, in.sTubeMaterial, rs, hooks.notify)) {
            out.failed = true;
            return out;
        }
        // Counts saved records, not rows: skipped rows do not advance it, so it remains a valid
        // position in out.records.
        int16_t index = -1;
        std::string prevSeries, prevDext;
        int16_t prevTube = -1;
        // Counts the rows that break a geometry rule, so that the warning appears for the first of
        // them only.
        int16_t geometryHits = 0;
        // The design pressure (check value 9) the module's refrigerant record was computed with.
        float recordPressure = calc::kUnset;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            int32_t lngErr = 0;
            std::string sErrMsg;
            const std::string model = frame::FieldText(rs, "Model");
            if (hooks.progress) hooks.progress(model);
            if (frame::Field(rs, "NPASSES") > 1 && in.flowIndex == 1) continue;  // co-current: one pass only
            AssignInputData(in, rs, sngIN, lngErr, sErrMsg, out.sStdMarker, out.boCustomNozzles,
                            hooks.notify);
            // An input error drops the model without a record. The previous-row keys are left
            // unchanged too, so the next row is compared with the last one that got through.
            if (lngErr != 0) continue;

            const std::string series = frame::FieldText(rs, "Series");
            const int16_t tubeId = basic::CInt(frame::Field(rs, "ID_TUBE"));
            const std::string dext = frame::FieldText(rs, "DEXT");
            if (in.corrIndex > 0) {
                // Local copies, because the call may reset both factors to 1. With correction
                // choice 0 the call is left out and this step does not touch the two factor slots.
                float corrDP = static_cast<float>(frame::Field(rs, "CorrDP"));
                float commCorrDP = static_cast<float>(frame::Field(rs, "CommCorrDP"));
                if (!AssignCorrectiveFactors_C(db, series, model, frame::FieldText(rs, "TubeMaterial"),
                                               corrDP, commCorrDP, in.sCfgCode,
                                               static_cast<int32_t>(sngIN[in::kRefrigerantCode]),
                                               sngIN[in::kCapacityFactor], sngIN[in::kPressureDropFactor],
                                               in.corrIndex, in.lngCorrRefCode, hooks.notify)) {
                    out.failed = true;
                    return out;
                }
            }
            // The velocity limits stay in cv between rows, so they are queried again only when the
            // series or the tube changes.
            if (series != prevSeries || tubeId != prevTube)
                GetVelocityRange(db, cv, tubeId, frame::FieldText(rs, "CFG"), in.sTubeMaterial, hooks.notify);

            // Series rules of the product range.
            bool rate = true;
            // Two ways to refuse a model: rate = false passes over this one and goes on to the
            // next, while endLoop leaves the loop before the current model is rated or saved.
            bool endLoop = false;
            if (series == "QA" || series == "QB") {
                // Every record is tested: a long tube after a shorter one of the same length is
                // still a long tube.
                if (frame::Field(rs, "LTUBE") > kLongestHPTube) {
                    ++geometryHits;
                    if (version == "HP") {
                        cv[check::kDesignPressure] = kLongTubePressure;
                        if (geometryHits < 2)
                            notify(in.rndMode ? 0 : 1,
                                   series + " series: tube lengths higher than 22" +
                                       " are not availble for the high pressure version!");
                        // Outside R&D mode a long tube is skipped and shorter ones further on can
                        // still be rated; in R&D mode it is rated at the pressure just set.
                        rate = in.rndMode;
                    }
                }
            } else if (series == "VKA" || series == "VKB") {
                if ((dext != prevDext || tubeId != prevTube) &&
                    IsLargeHPShell(frame::Field(rs, "DEXT"), version)) {
                    cv[check::kDesignPressure] = kLargeShellPressure;
                    ++geometryHits;
                    // version refers to out.sVersion, so clearing it also tells the caller that
                    // the version was dropped.
                    if (!in.rndMode) version.clear();
                    if (geometryHits < 2)
                        notify(in.rndMode ? 0 : 1, series + " series: shell diameters 508, 559 and 610" +
                                                       " mm are not availble in the high pressure version!");
                    endLoop = !in.rndMode;
                }
            } else if ((series != prevSeries || tubeId != prevTube) &&
                       NotApprovedRefrigerant(series, in.sRefrigerant)) {
                notify(0, "This series is not approved with " + in.sRefrigerant + "!");
                const bool vqt = series == "VQT" || series == "VQTZ";
                // VQT and VQTZ keep their version in R&D mode; for the other series it is cleared
                // in both modes.
                if (!vqt || !in.rndMode) version.clear();
                endLoop = !in.rndMode;
            }
            if (endLoop) break;

            if (rate) {
                HourlyToSecond(cv[check::kMaxFlow], static_cast<float>(frame::Field(rs, "WMAX")));
                // The refrigerant record belongs to a design pressure: a model rated at another
                // one (the series rules above change it) gets a new record.
                if (sngIN[kPropertyReuse] == 1 && cv[check::kDesignPressure] != recordPressure)
                    sngIN[kPropertyReuse] = 0;
                if (hooks.beforeRating) hooks.beforeRating(sngIN, cv);
                RateCondenserModel(module, sngIN, cv, sngOUT, lngErr, sErrMsg, in.brineCode);
                // Remembers the pressure behind the current refrigerant record, which the test
                // before the rating compares for the next model. With -1 nothing is reused, so
                // there is nothing to remember.
                if (sngIN[kPropertyReuse] != -1) recordPressure = cv[check::kDesignPressure];
                if (hooks.afterRating) hooks.afterRating();
                out.calculated = true;
                frame::RemoveDuplicateItems(sErrMsg);
                // Advanced before saving, so the first record gets index 0 and the access below
                // reads the record just stored.
                ++index;
                SaveResultNEW_C(in.sCfgCode, version, rs, index, sngOUT, out.sStdMarker, out.boCustomNozzles,
                                lngErr, sErrMsg, out.records, in.customerCodes, in.productsVersion);
                frame::tResultRecord& record = out.records[static_cast<size_t>(index)];
                // Turns the design pressure from Pa absolute into bar gauge before the reduction:
                // 3400000 gives 34 - 1 = 33, which is then divided by the reduction value.
                const float ps =
                    (cv[check::kDesignPressure] / 100000.0f - 1.0f) / cv[check::kPressureReduction];
                record.sPEDCategory =
                    frame::GetPEDcategory(frame::Field(rs, "VolumeR"), sngIN[in::kRefrigerantCode], ps, 1.0f);
                // Tested after saving, so the blocking record itself stays in the results as the
                // last one.
                if (rating::EndsModelLoop(record, 1, hooks.notify)) break;
            }
            if (sngIN[kPropertyReuse] == 0)
                sngIN[kPropertyReuse] = 1;  // the next models reuse the refrigerant properties
            prevTube = tubeId;
            prevSeries = series;
            prevDext = dext;
        }
        // Also reached when the loop was broken off, so the models rated until then are still
        // listed. It stands inside the try block, so its own exceptions end the run in the same
        // way.
        out.listed = rating::PrepareRatedList(
            out.records, {.marginMin = kCondMarginMin, .marginMax = kCondMarginMax, .rndMode = in.rndMode},
            hooks.notify);
    } catch (const std::exception& e) {
        rating::EndFailedRun(out, e, hooks.notify);
    }
    return out;
}

}  // namespace condenser
