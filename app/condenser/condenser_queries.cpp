/*
 * Runs the saved queries on the condenser product range and turns their results into recordsets,
 * limits or texts. Every query goes through RunInto, which reports a failure to the sink and
 * answers false. Routines that read fields gather the errors of their reads in one DbError, check
 * it once with Reported, and only then write to the caller's variables, so a failed read never
 * leaves a half-updated result. A query that ran may still have found no records, and what that
 * means is decided separately by the routine or its caller.
 */
#include "condenser/condenser_queries.h"

#include <cmath>

#include "basic/number_text.h"
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "rating/reported_query.h"

namespace condenser {

namespace {

using frame::DbError;
using frame::QueryParameter;
using frame::RecordSet;

// The value is taken as UTF-8, the parameter name as Latin-1.
QueryParameter Text(const char* name, const std::string& value) {
    return {QString::fromLatin1(name), QString::fromStdString(value)};
}
// Binds the value as a float, without widening it to double.
QueryParameter Single(const char* name, float value) {
    return {QString::fromLatin1(name), QVariant(value)};
}
QueryParameter Long(const char* name, int32_t value) {
    return {QString::fromLatin1(name), QVariant(value)};
}

using rating::Reported;

// True means only that the query ran; the recordset may be empty, so callers that need a record
// must check recordCount.
bool RunInto(const frame::ProductDatabase& db, const char* query,
             const std::vector<QueryParameter>& parameters, RecordSet& rs, const std::string& routine,
             const rating::NoticeSink& sink) {
    return rating::RunReportedQuery(db, query, parameters, rs, routine, sink);
}

// 100000 x (1 + gauge bar x factor), formed in double precision.
float AbsolutePressure(double gaugeBar, float factor) {
    // The factor reduces the gauge part only, and the 1 bar of atmosphere is added in full. A
    // stored 27 bar gives 2800000 Pa with factor 1 and 2530000 Pa with factor 0.9.
    return static_cast<float>((1.0 + gaugeBar * static_cast<double>(factor)) * 100000.0);
}

}  // namespace

void GetMaxPressure_C(const frame::ProductDatabase& db, const std::string& series, float reductionFactor,
                      tDesignLimits& limits, const rating::NoticeSink& sink) {
    const std::string routine = "GetMaxPressure_C";
    RecordSet rs;
    if (!RunInto(db, "C_GetMaxPressure", {Text("[SERIES?]", series)}, rs, routine, sink)) return;
    if (rs.recordCount() == 0) {
        // The default is already an absolute pressure, so neither the factor nor the atmosphere is
        // applied. The other limits keep the values the caller passed in.
        limits.sngDesignPressure = kDefaultDesignPressure;
        return;
    }
    DbError err;
    // All the reads below share this one error object, so a single check after the last of them
    // covers the whole record.
    auto field = [&](const char* name) { return rs.number(QLatin1StringView(name), err); };
    // Collected in a local copy so that the caller's limits are replaced as a whole or not at all.
    tDesignLimits read;
    read.sngDesignPressure = AbsolutePressure(field("DESIGNPRESSURE"), reductionFactor);
    read.sngDesignTempShell = static_cast<float>(field("DESIGNTEMP_SHELL"));
    read.sngDesignTempTubes = static_cast<float>(field("DESIGNTEMP_TUBES"));
    read.sngHPPressure = AbsolutePressure(field("HIGHPRESSURE"), reductionFactor);
    read.sngHTPressure = AbsolutePressure(field("HIGHTEMP_PRESSURE"), reductionFactor);
    read.sngHTTempShell = static_cast<float>(field("HIGHTEMP_TEMP_SHELL"));
    read.sngHTTempTubes = static_cast<float>(field("HIGHTEMP_TEMP_TUBES"));
    // Reported answers true when there was no error to report.
    if (Reported(err, routine, sink)) limits = read;
}

bool GetModels_C(const frame::ProductDatabase& db, RecordSet& rs, const std::string& configuration,
                 const std::string& series, const rating::NoticeSink& sink) {
    return RunInto(db, "C_GetModels", {Text("[CFG?]", configuration), Text("[SERIES?]", series)}, rs,
                   "GetModels_C", sink);
}

// An empty result still answers true, so the caller has to look at the record count before reading
// fields.
bool GetModelData_C(const frame::ProductDatabase& db, const std::string& series, const std::string& model,
                    const std::string& configuration, const std::string& tubeMaterial, RecordSet& rs,
                    const rating::NoticeSink& sink) {
    return RunInto(db, "C_CollectModelData",
                   {Text("[Model?]", model), Text("[Series?]", series), Text("[CFG?]", configuration),
                    Text("[TubeMaterial?]", tubeMaterial)},
                   rs, "GetModelData_C", sink);
}

// Takes the same four keys as GetModelData_C but runs a different query, so the two recordsets
// should not be exchanged.
bool GetTubeData_C(const frame::ProductDatabase& db, const std::string& series, const std::string& model,
                   const std::string& configuration, const std::string& tubeMaterial, RecordSet& rs,
                   const rating::NoticeSink& sink) {
    return RunInto(db, "C_GetDataBrineDP",
                   {Text("[Model?]", model), Text("[Series?]", series), Text("[CFG?]", configuration),
                    Text("[TubeMaterial?]", tubeMaterial)},
                   rs, "GetTubeData_C", sink);
}

// The brine code is bound as given. Callers must first pass it through GetQueryBrineCode_C, as
// FillComboTubeMaterials_C does.
bool GetTubeMaterials_C(const frame::ProductDatabase& db, RecordSet& rs, const std::string& configuration,
                        float brineCode, const rating::NoticeSink& sink) {
    return RunInto(db, "C_GetComboTubeMaterials",
                   {Text("[CFG?]", configuration), Single("[BrineCode?]", brineCode)}, rs,
                   "GetTubeMaterials_C", sink);
}

// Expects the reduced brine code as well; GetSeriesList_C converts it before calling.
bool GetSeries_C(const frame::ProductDatabase& db, RecordSet& rs, const std::string& configuration,
                 float brineCode, const std::string& tubeMaterial, const rating::NoticeSink& sink) {
    return RunInto(db, "C_GetSeries",
                   {Text("[CFG?]", configuration), Single("[BrineCode?]", brineCode),
                    Text("[TubeMaterial?]", tubeMaterial)},
                   rs, "GetSeries_C", sink);
}

// A failed query also answers false, so the result alone does not tell a series that is not
// offered for sea water from one that could not be checked; the sink gets the message in the
// second case.
bool IsMarineSeries(const frame::ProductDatabase& db, const std::string& series,
                    const std::string& configuration, const rating::NoticeSink& sink) {
    RecordSet rs;
    if (!RunInto(db, "C_CheckMarineSeries",
                 {Text("[Series?]", series), Text("[CFG?]", configuration),
                  Single("[BrineCode?]", calc::kSeaWater)},
                 rs, "IsMarineSeries", sink))
        return false;
    // Two or more records count as no, just as none does.
    return rs.recordCount() == 1;
}

void GetTubeDescription_C(const frame::ProductDatabase& db, int16_t tubeId, const std::string& tubeMaterial,
                          std::string& description, const rating::NoticeSink& sink) {
    const std::string routine = "GetTubeDescription_C";
    RecordSet rs;
    if (!RunInto(db, "C_GetTubeDescription",
                 {Long("[ID_TUBE?]", tubeId), Text("[TubeMaterial?]", tubeMaterial)}, rs, routine, sink))
        return;
    // Finding no tube replaces the description with a fixed text, whereas a failed query leaves
    // the caller's text unchanged.
    if (rs.recordCount() == 0) {
        description = "No description found";
        return;
    }
    DbError err;
    // The three reads are joined before the error check, so a text built from a failed read is
    // dropped below and never reaches the caller.
    const std::string text = rs.text(QStringLiteral("TubeDescription"), err).toStdString() + " - " +
                             rs.text(QStringLiteral("TubeMaterial"), err).toStdString() +
                             " - DE=" + basic::DoubleText(rs.number(QStringLiteral("de"), err)) + "mm";
    if (Reported(err, routine, sink)) description = text;
}

void GetRefNozzle_C(const frame::ProductDatabase& db, const std::string& series, const std::string& model,
                    float& inletDiameter, float& outletDiameter, int16_t& nozzleConfiguration,
                    const rating::NoticeSink& sink, const std::string& routine) {
    RecordSet rs;
    if (!RunInto(db, "C_GetRefNozzle", {Text("[Series?]", series), Text("[Model?]", model)}, rs, routine,
                 sink))
        return;
    DbError err;
    const double in = rs.number(QStringLiteral("refin"), err);
    const double out = rs.number(QStringLiteral("refout"), err);
    const double cfg = rs.number(QStringLiteral("RefNozzleCfg"), err);
    // None of the three outputs has been touched yet, so after a failed read the caller keeps its
    // previous nozzle data.
    if (!Reported(err, routine, sink)) return;
    inletDiameter = static_cast<float>(in);
    outletDiameter = static_cast<float>(out);
    // Rounded and not truncated, because the number arrives as a double: 1.9999 becomes 2, not 1.
    nozzleConfiguration = static_cast<int16_t>(std::lround(cfg));
}

void GetVelocityRange_C(const frame::ProductDatabase& db, std::vector<float>& sngCheckValue, int16_t tubeId,
                        const std::string& configuration, const std::string& tubeMaterial,
                        const rating::NoticeSink& sink) {
    const std::string routine = "GetVelocityRange_C";
    RecordSet rs;
    if (!RunInto(db, "C_GetVelocityRange",
                 {Long("[ID_TUBE?]", tubeId), Text("[CFG?]", configuration),
                  Text("[TubeMaterial?]", tubeMaterial)},
                 rs, routine, sink))
        return;
    // The order is that of the names below, the two lower limits and then the two upper ones.
    // These values stand when the tube type has no record.
    float limits[4] = {0.5f, 1.2f, 2.0f, 2.5f};
    if (rs.recordCount() != 0) {
        DbError err;
        const char* names[4] = {"Vmin1", "Vmin2", "Vmax1", "Vmax2"};
        for (int i = 0; i < 4; ++i)
            limits[i] = static_cast<float>(rs.number(QLatin1StringView(names[i]), err));
        // A record that cannot be read does not fall back to the defaults; the check values stay
        // as they were.
        if (!Reported(err, routine, sink)) return;
    }
    // Slots 1 to 4 need an array of at least five values. A shorter one is reported as a subscript
    // error through the same sink, and nothing is written.
    if (sngCheckValue.size() < 5) {
        DbError err;
        err.set(basic::err::Subscript,
                QString::fromStdString(basic::errorDescription(basic::err::Subscript)));
        Reported(err, routine, sink);
        return;
    }
    // Shifted by one because slot 0 is not a velocity limit: 0.5 goes to slot 1 and 2.5 to slot 4
    // when the defaults apply.
    for (int i = 0; i < 4; ++i) sngCheckValue[static_cast<size_t>(i + 1)] = limits[i];
}

void GetVelocityRange(const frame::ProductDatabase& db, std::vector<float>& sngCheckValue, int16_t tubeId,
                      const std::string& configuration, const std::string& tubeMaterial,
                      const rating::NoticeSink& sink) {
    GetVelocityRange_C(db, sngCheckValue, tubeId, configuration, tubeMaterial, sink);
}

float GetQueryBrineCode_C(float brineCode) {
    // Exact comparison works here because a float holds whole numbers of this size exactly. Code
    // 10001 passes through, while 10002 or 0 becomes -1.
    return brineCode == calc::kSeaWater ? static_cast<float>(calc::kSeaWater) : -1.0f;
}

}  // namespace condenser
