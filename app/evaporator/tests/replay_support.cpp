/*
 * Checks a finished run by rating the models of its series again and comparing the stored numbers
 * bit by bit. ReplayProblems selects the models, sets both fluids on the module and then, model by
 * model, has the expected arrays built from the test's own SQL, rates them and looks up the run's
 * record by model name. Each difference becomes one line of text, so an empty list means
 * agreement. The product database in the global program state must be open beforehand.
 */
#include "replay_support.h"

#include <cstring>

#include "built_module.h"
#include "calc/status.h"
#include "evaporator/model_inputs_e.h"
#include "frame/module_clients.h"
#include "frame/program_state.h"
#include "frame/unit_conversion.h"

namespace evaptest {

namespace {

using evaporator::EvaporatorInputs;

// The test's own SQL on the program's product database.
frame::RecordSet Select(const QString& sql) {
    frame::DbError err;
    return frame::fetchAll(frame::g.gdbProducts->connection(), sql, {}, err);
}

// The arrays of one model as the slot tables give them.
void ExpectedArrays(const EvaporatorInputs& in, const frame::RecordSet& row, bool first,
                    std::vector<float>& sngIN, std::vector<float>& cv) {
    frame::DbError err;
    auto f = [&](const char* name) { return static_cast<float>(row.number(name, err)); };
    // Slots not assigned below keep kUnset, and the bitwise comparison covers them too, so a slot
    // that only the run fills also shows as a difference.
    sngIN.assign(102, calc::kUnset);
    const auto& r = in.sngRefValue;
    sngIN[1] = in.brineCode;
    sngIN[8] = in.refrigerantCode;
    if (in.boEvaporator) {
        sngIN[9] = in.sngOilValue[0];
        sngIN[10] = in.sngOilValue[1];
        sngIN[19] = r[5];
        sngIN[20] = r[0];
        sngIN[21] = r[1];
    } else {
        sngIN[19] = r[0] - r[2];
        sngIN[21] = 3.0f;
    }
    sngIN[11] = in.sngCapacity;
    sngIN[12] = in.sngBrineTin;
    sngIN[13] = in.sngBrineTout;
    sngIN[14] = in.sngBrineFlow;
    sngIN[15] = in.sngBrineFouling;
    sngIN[16] = 0;
    sngIN[18] = r[2];
    sngIN[23] = r[6];
    sngIN[25] = 1;
    sngIN[26] = 1;
    sngIN[27] = first ? 0.0f : 1.0f;
    // Must come before the corrections: it sets 99 and 100 to 1, which the block below then
    // replaces.
    const bool modelRead = ModelSlots(row, in.boEvaporator, sngIN);
    if (in.corrIndex > 0) {
        // The model's row for the refrigerant (its code in the "/" list), else its general row;
        // the reference factor likewise from the reference table of the application.
        const QString app = in.boEvaporator ? "E" : "C";
        const QString code = QString::number(static_cast<int>(in.refrigerantCode));
        // The slashes around list and code make whole codes match: 1004 is found in 1001/1004, 100
        // is not.
        const QString listed = "('/' || REFCODE || '/') LIKE '%/" + code + "/%'";
        frame::RecordSet factors =
            Select("SELECT Factor, Comm_CF FROM E_CorrectiveFactors WHERE APP = '" + app +
                   "' AND SERIES = '" + row.text("Series", err) + "' AND MODEL = '" + row.text("Model", err) +
                   "' AND (" + listed + " OR \"ALL\" = 1) ORDER BY \"ALL\", RowOrder");
        if (factors.recordCount() > 0) {
            // Comm_CF counts only if corrIndex is not 2 and the value is above 0: 0.95 with 0.98
            // gives 0.931, with index 2 just 0.95.
            const float commercial = static_cast<float>(factors.number("Comm_CF", err));
            sngIN[99] = static_cast<float>(factors.number("Factor", err)) *
                        (in.corrIndex == 2 || commercial <= 0 ? 1.0f : commercial);
        }
        sngIN[100] = f("CorrDPBRINE");
        frame::RecordSet reference =
            Select("SELECT Factor FROM E_CorrFactorsRef WHERE APP = '" + app + "' AND (" + listed +
                   " OR \"ALL\" = 1) ORDER BY \"ALL\", RowOrder");
        sngIN[101] = reference.recordCount() > 0 ? static_cast<float>(reference.number("Factor", err)) : 1.0f;
    }
    cv = in.sngCheckValue;
    cv[9] = static_cast<float>(row.number("WMAX", err) / 3600.0);  // water
    cv[21] = static_cast<float>(in.corrIndex);
    // An empty array cannot equal one the run filled, so a failed read surfaces as a difference in
    // sngIN.
    if (err.failed() || !modelRead) sngIN.clear();
}

}  // namespace

bool ModelSlots(const frame::RecordSet& row, bool boEvaporator, std::vector<float>& sngIN) {
    frame::DbError err;
    auto f = [&](const char* name) { return static_cast<float>(row.number(name, err)); };
    sngIN[28] = f("FlagALFAE");
    sngIN[29] = f("FlagDPE");
    sngIN[30] = f(boEvaporator ? "FlagALFAIvap" : "FlagALFAIcon");
    sngIN[31] = f(boEvaporator ? "FlagDPIvap" : "FlagDPIcon");
    sngIN[32] = f("FlagALFAIgas");
    sngIN[33] = f("FlagDPIgas");
    sngIN[35] = 0;
    // The pairs of slot and field come from the program's own table, so the replay follows when a
    // geometry slot is added there.
    for (const evaporator::GeometrySlot& g : evaporator::GeometrySlots())
        sngIN[static_cast<size_t>(g.slot)] = f(g.field);
    sngIN[97] = 3.0f;
    sngIN[98] = 1.5f;
    sngIN[99] = 1.0f;
    sngIN[100] = 1.0f;
    return !err.failed();
}

namespace {

// Comparing bytes is stricter than ==: 0.0 and -0.0 differ, while a NaN equals one with the same
// bits. The size check comes first and keeps memcmp within both arrays.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

}  // namespace

automation::Object Module() {
    return testprogram::BuiltModule("libmeridel.so", "cSTEvapInside");
}

std::vector<std::string> ReplayProblems(const EvaporatorInputs& in, const std::vector<float>& table,
                                        float psBar, const std::vector<frame::tResultRecord>& records,
                                        bool allListed, const std::vector<std::vector<float>>* runInputs,
                                        const std::vector<std::vector<float>>* runChecks) {
    std::vector<std::string> problems;
    auto problem = [&](const std::string& model, const std::string& what) {
        problems.push_back(model + ": " + what);
    };
    // The order matters: runInputs and runChecks are matched to these rows by position, so the run
    // must have rated the models in the order of "Index".
    frame::RecordSet rows =
        Select(QString("SELECT * FROM E_Models WHERE Series = '%1' AND %2 = 1 ORDER BY \"Index\"")
                   .arg(QString::fromStdString(in.sSeries), in.boEvaporator ? "EVAP" : "HEATPUMP"));
    if (rows.recordCount() == 0) return {"no model rows"};
    if (runInputs && runInputs->size() != static_cast<size_t>(rows.recordCount()))
        return {"rated " + std::to_string(runInputs->size()) + " models of " +
                std::to_string(rows.recordCount())};
    std::vector<float> base(26, 0.0f);
    std::copy(table.begin(), table.end(), base.begin());
    base[19] = -999;  // corrections applied
    base[20] = -999;
    automation::Object replay = Module();
    int32_t lngErr = 0;
    std::string sErrMsg;
    int16_t brineSide = 1, refSide = 2;
    const frame::MeridelClient meridel(replay);
    meridel.SetFluid_CAS(int32_t(in.brineCode), calc::kUnset, brineSide, lngErr, sErrMsg);
    meridel.SetFluid_CAS(int32_t(in.refrigerantCode), calc::kUnset, refSide, lngErr, sErrMsg);
    int i = 0, found = 0;
    frame::DbError err;
    // i advances in the loop header, so it stays in step with the rows even when an unlisted model
    // is skipped with continue.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext(), ++i) {
        std::vector<float> sngIN, cv, out(221, 0.0f);
        EvaporatorInputs withTable = in;
        withTable.sngCheckValue = base;
        ExpectedArrays(withTable, rows, i == 0, sngIN, cv);
        const std::string model = rows.text("Model", err).toStdString();
        if (runInputs && !SameBits(sngIN, (*runInputs)[static_cast<size_t>(i)]))
            problem(model, "sngIN differs");
        if (runChecks && !SameBits(cv, (*runChecks)[static_cast<size_t>(i)]))
            problem(model, "sngCheckValue differs");
        // Clears what the fluid calls or the previous model left, so that the status compared
        // below belongs to this rating.
        lngErr = 0;
        sErrMsg.clear();
        meridel.Rate(in.boEvaporator ? frame::MeridelClient::Rating::MakeEvapRatingNEW
                                     : frame::MeridelClient::Rating::MakeCondRatingNEW,
                     sngIN, cv, out, lngErr, sErrMsg);
        const frame::tResultRecord* record = nullptr;
        for (const auto& r : records)
            if (r.sModel == model) record = &r;
        if (!record) {
            if (allListed) problem(model, "not listed");
            continue;
        }
        ++found;
        if (!SameBits(record->sngResults, out)) problem(model, "sngResults differ");
        if (record->lngErrCode != lngErr) problem(model, "status " + std::to_string(record->lngErrCode));
        if (record->sNC != in.sNC) problem(model, "circuits " + record->sNC);
        // Group 2: above 50 bar litres I, above 200 II, above 1000 III, above 3000 IV.
        const double volume = rows.number("VREF", err);
        // With 16 bar, 60 litres give 960 and category II, 70 litres give 1120 and III. A volume
        // of 1 litre or less is exempt whatever the product.
        const double ps = psBar * volume;
        const char* category = ps > 3000   ? "IV"
                               : ps > 1000 ? "III"
                               : ps > 200  ? "II"
                               : ps > 50   ? "I"
                                           : "PedExempt";
        if (volume <= 1) category = "PedExempt";
        if (record->sPEDCategory != category)
            problem(model, "PED " + record->sPEDCategory + ", not " + category);
    }
    // Without this line, a run that stored no matching record would pass as agreement when
    // allListed is false.
    if (found == 0) problems.push_back("no record replayed");
    return problems;
}

}  // namespace evaptest
