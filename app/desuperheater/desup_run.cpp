/*
 * Rates the models of a series one after another and collects the answers as result records. For
 * each catalogue record the inputs are assigned, corrected and given to the module; the answer
 * goes through SaveResult_D into out.records and gets a PED category. The check values in cv, the
 * input and output vectors and the previous series and tube carry over between models, so the
 * order of the steps matters. After the loop PrepareRatedList makes the listed results.
 */
#include "desuperheater/desup_run.h"

#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "condenser/check_values.h"
#include "condenser/condenser_queries.h"
#include "condenser/corrective_factors.h"
#include "database/record_fields.h"
#include "desuperheater/model_inputs_d.h"
#include "desuperheater/result_record_d.h"
#include "frame/module_clients.h"
#include "frame/product_rules.h"
#include "frame/warning_texts.h"
#include "rating/result_status.h"
#include "rating/series_run.h"

namespace desuperheater {

namespace {
namespace I = desup_slots::in;

using frame::Field;
using frame::FieldText;
}  // namespace

DesupRunResult RunDesupSeries(const DesupInputs& in, const automation::Object& module,
                              const frame::ProductDatabase& db, const DesupRunHooks& hooks) {
    DesupRunResult out;
    // A copy, because the caller's inputs are const while GetVelocityRange hands its result back
    // through cv. Short input is padded with 0 up to kCheckSlots.
    std::vector<float> cv = in.sngCheckValue;
    cv.resize(std::max(cv.size(), kCheckSlots), 0.0f);
    std::vector<float> sngIN(kInSlots, calc::kUnset);
    std::vector<float> sngOUT(kOutSlots, calc::kUnset);
    // One read transaction for the whole run: the catalogue, message and fluid-group reads of the
    // models share one lock of the database file instead of taking it for every statement.
    const frame::ReadScope reads(db);
    try {
        // Index 0 stands for the whole series, with the percent sign as the wildcard for the model
        // name.
        const std::string modelFilter = in.modelIndex == 0 ? "%" : in.sModel;
        frame::RecordSet rs;
        if (!condenser::GetModelData_C(db, in.sSeries, modelFilter, in.sConfigCode, in.sTubeMaterial, rs,
                                       hooks.notify)) {
            out.failed = true;
            return out;
        }
        // The design pressure in bar gauge over the reduction value, for the PED category.
        const float pedPressure = (cv[condenser::check::kDesignPressure] / 100000.0f - 1.0f) /
                                  cv[condenser::check::kPressureReduction];
        frame::PEDCategories pedCategories(in.refrigerantCode);
        // Counts saved records, not models: skipped models take no number, so out.records has no
        // gaps.
        int16_t index = -1;
        std::string prevSeries;
        int16_t prevTube = -1;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            int32_t lngErr = 0;
            std::string sErrMsg;
            const std::string model = FieldText(rs, "Model");
            if (hooks.progress) hooks.progress(model);
            if (Field(rs, "NPASSES") > 1 && in.flowIndex == 1) continue;  // co-current: one pass only
            AssignInputData_D(in, rs, sngIN, lngErr, sErrMsg, hooks.notify);
            // The model gets no record, but the run goes on with the next one.
            if (lngErr != 0) continue;

            const std::string series = FieldText(rs, "Series");
            const int16_t tubeId = basic::CInt(Field(rs, "ID_TUBE"));
            if (in.corrIndex > 0) {
                float corrDP = static_cast<float>(Field(rs, "CorrDP"));
                float commCorrDP = static_cast<float>(Field(rs, "CommCorrDP"));
                // A failure here ends the whole run: records saved so far stay in out, but listed
                // is not filled.
                if (!condenser::AssignCorrectiveFactors_C(
                        db, series, model, FieldText(rs, "TubeMaterial"), corrDP, commCorrDP, in.sConfigCode,
                        static_cast<int32_t>(sngIN[I::kRefrigerantCode]), sngIN[I::kKFactor],
                        sngIN[I::kTubeDpFactor], in.corrIndex, in.lngCorrRefCode, hooks.notify)) {
                    out.failed = true;
                    return out;
                }
                sngIN[I::kKFactor] = 1;  // only the pressure-drop factor acts on a desuperheater
            }
            // The range is read again just when the series or tube changes. Models skipped above
            // leave both prev values alone, which fits because cv still holds the range of the
            // last rated model.
            if (series != prevSeries || tubeId != prevTube)
                condenser::GetVelocityRange(db, cv, tubeId, FieldText(rs, "CFG"), in.sTubeMaterial,
                                            hooks.notify);

            if (hooks.beforeRating) hooks.beforeRating(sngIN, cv);
            frame::FolquinClient(module).Rate(frame::FolquinClient::Rating::MakeRatingDesuperheater_NTU,
                                              sngIN, cv, sngOUT, lngErr, sErrMsg);
            // Runs also when the module reports an error through lngErr, but not when Rate throws.
            if (hooks.afterRating) hooks.afterRating();
            out.calculated = true;
            if (in.brineCode == calc::kSeaWater) sngOUT[desup_slots::out::kBrineCode] = calc::kSeaWater;
            // Has to come before SaveResult_D, so that a repeated item reaches the record once.
            frame::RemoveDuplicateItems(sErrMsg);
            ++index;
            SaveResult_D(in.sConfigCode, in.sApprovalVersion, rs, index, sngOUT, lngErr, sErrMsg, out.records,
                         in.customerCodes, in.productsVersion);
            frame::tResultRecord& record = out.records[static_cast<size_t>(index)];
            // A kDesignPressure of 2600000 with a reduction value of 1 gives a pedPressure of
            // 2600000 / 100000 - 1 = 25.
            record.sPEDCategory = pedCategories.of(Field(rs, "VolumeR"), pedPressure, 1.0f);
            // The record that ends the loop is already saved, so it is among those handed to
            // PrepareRatedList.
            if (rating::EndsModelLoop(record, 1, hooks.notify)) break;
            prevTube = tubeId;
            prevSeries = series;
        }
        // The whole band is listed, no cut around the best model.
        out.listed = rating::PrepareRatedList(out.records,
                                              {.marginMin = kDesupMarginMin,
                                               .marginMax = kDesupMarginMax,
                                               .aroundBest = -999,
                                               .rndMode = in.rndMode},
                                              hooks.notify);
    } catch (const std::exception& e) {
        // An exception from one model ends the run for all. The read transaction is still open
        // here, as reads was declared outside the try.
        rating::EndFailedRun(out, e, hooks.notify);
    }
    return out;
}

}  // namespace desuperheater
