/*
 * Runs the saved queries that fill the window's choices and supply the model records and series
 * limits of a rating. The recordset routines only bind their parameters and leave running and
 * reporting to rating::RunReportedQuery. AssignSeriesChkVal_E runs its query itself, because it
 * passes over one kind of failure and limits the values it reads by those it was given.
 */
#include "evaporator/evaporator_queries.h"

#include "rating/reported_query.h"

namespace evaporator {

namespace {

using frame::QueryParameter;

// The value is taken as UTF-8, so names with other than ASCII characters must reach these routines
// in that encoding.
QueryParameter Text(const char* name, const std::string& value) {
    return {QString::fromLatin1(name), QString::fromStdString(value)};
}
QueryParameter Integer(const char* name, int16_t value) {
    return {QString::fromLatin1(name), QVariant(static_cast<int>(value))};
}
// Makes a LIKE pattern that finds the text anywhere in the field: "2" becomes "%2%", which matches
// "2" and also "12". An empty text gives "%%".
std::string AnyCircuits(const std::string& nc) {
    return "%" + nc + "%";
}

// The provider's "no value given for a parameter" failure, which the series values pass over.
constexpr int32_t kMissingParameterValue = -2147217890;

}  // namespace

bool GetSeries_E(const frame::ProductDatabase& db, frame::RecordSet& rs, const rating::NoticeSink& sink) {
    return rating::RunReportedQuery(db, "E_GetSeries", {}, rs, "GetSeries_E", sink);
}

bool GetPossibleTubeMaterial_E(const frame::ProductDatabase& db, const std::string& series,
                               frame::RecordSet& rs, const rating::NoticeSink& sink) {
    return rating::RunReportedQuery(db, "E_GetPossibleTubeMaterial", {Text("[Series?]", series)}, rs,
                                    "GetPossibleTubeMaterial_E", sink);
}

bool GetComboModels_E(const frame::ProductDatabase& db, frame::RecordSet& rs, int16_t iHP,
                      const std::string& series, const std::string& tubeMaterial, const std::string& nc,
                      const rating::NoticeSink& sink) {
    // The values are bound by position as well as named, so keep this order in step with the saved
    // query.
    return rating::RunReportedQuery(db, "E_GetComboModels",
                                    {Text("[NC?]", AnyCircuits(nc)), Text("[Series?]", series),
                                     Text("[TubeMaterial?]", tubeMaterial), Integer("[HP?]", iHP)},
                                    rs, "GetComboModels_E", sink);
}

bool GetModelData_E(const frame::ProductDatabase& db, const std::string& series, const std::string& model,
                    const std::string& nc, const std::string& tubeMaterial, int16_t iHP, frame::RecordSet& rs,
                    const rating::NoticeSink& sink) {
    // Unlike the circuits, the model is passed without added wildcards, so a plain name selects
    // that model alone and the caller supplies "%" itself.
    return rating::RunReportedQuery(
        db, "E_CollectModelData",
        {Text("[Model?]", model), Text("[NC?]", AnyCircuits(nc)), Text("[Series?]", series),
         Text("[TubeMaterial?]", tubeMaterial), Integer("[HP?]", iHP)},
        rs, "GetModelData_E", sink);
}

bool AssignSeriesChkVal_E(const frame::ProductDatabase& db, const std::string& series, float& sngDtSupeSF,
                          float& sngOutWApprMin, const rating::NoticeSink& sink) {
    const std::string routine = "AssignSeriesChkVal_E";
    // Both limits are taken from the incoming values before the reads overwrite them. With 0.8
    // coming in, a row value of 0.6 ends as 0.8; with -1 coming in the floor is 0.7, so 0.5 ends
    // as 0.7.
    const float floor = sngDtSupeSF >= 0 ? sngDtSupeSF : 0.7f;
    // The approach is limited from above: 3 coming in and 4 in the row gives 3, while a negative
    // value coming in and 2 in the row gives 2.
    const float ceiling = sngOutWApprMin >= 0 ? sngOutWApprMin : 2.5f;
    frame::DbError err;
    frame::RecordSet rs =
        db.runSavedQuery(QStringLiteral("E_GetChkValues"), {Text("[SERIES?]", series)}, err);
    auto failed = [&] {
        if (err.number == kMissingParameterValue) return false;
        rating::Reported(err, routine, sink);
        return true;
    };
    if (err.failed() && failed()) return false;
    // Leaves before the limits are applied, so a negative incoming value stays negative for a
    // series without a row.
    if (rs.recordCount() == 0) return true;
    // Clears a passed-over failure, so that the test after the read sees only the read's own
    // result.
    err = frame::DbError();
    const double superheat = rs.number(QStringLiteral("DtSupe_SF"), err);
    if (err.failed() && failed()) return false;
    // After a passed-over failure the incoming value stays, and a negative one is then raised to
    // 0.7 by the floor below.
    if (!err.failed()) sngDtSupeSF = static_cast<float>(superheat);
    err = frame::DbError();
    const double approach = rs.number(QStringLiteral("OutWApprMin"), err);
    if (err.failed() && failed()) return false;
    if (!err.failed()) sngOutWApprMin = static_cast<float>(approach);
    if (sngDtSupeSF < floor) sngDtSupeSF = floor;
    if (sngOutWApprMin > ceiling) sngOutWApprMin = ceiling;
    return true;
}

}  // namespace evaporator
