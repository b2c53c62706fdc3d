/*
 * Finds correction factors in saved queries and writes them through the callers' reference
 * parameters, and marks the two corrections that the R&D mode may leave out. Both factor routines
 * preset neutral values and then go through LookUpFactors, which runs the query, lets
 * FilterFactorRow narrow the records and hands the row to the caller's lambda. A lookup that reads
 * nothing therefore still leaves usable factors. The bool answer tells the caller whether the
 * calculation may go on, not whether a row was found.
 */
#include "evaporator/corrective_factors_e.h"

#include "basic/checked.h"
#include "database/recordset.h"
#include "rating/matching_ref_code.h"
#include "rating/reported_query.h"

namespace evaporator {

namespace {

// The provider's "no value given for a parameter" failure, which the factor tables pass over.
constexpr int32_t kMissingParameterValue = -2147217890;
constexpr float kApplied = -999.0f;
constexpr float kExcluded = 0.0f;

// The parts in which the two lookups' messages differ; routine also names the source in notices
// and error reports.
struct FactorTable {
    const char* routine;
    const char* noun;  // "factors ... are" or "factor ... is"
    const char* verb;
};

// The factor row of the refrigerant (or of the reference refrigerant) in rs: the record count of
// the filtered rows, 0 when none.  A table fault (other than the passed-over one) sets err.
int FilterFactorRow(frame::RecordSet& rs, int32_t lngRefCode, int32_t lngRefRefCode, frame::DbError& err) {
    // A negative lngRefRefCode means that no reference refrigerant is given. With lngRefCode 1007,
    // a reference of -1 seeks 1007 and a reference of 1001 seeks 1001; 0 counts as a given code.
    const int32_t sought = lngRefRefCode < 0 ? lngRefCode : lngRefRefCode;
    const QString match = rating::MatchingRefCode(rs, sought, err);
    if (err.failed()) return 0;
    err = rs.setFilter(QStringLiteral("REFCODE"), match);
    if (err.failed()) return 0;
    // The general row stands in just for the rating's own refrigerant. For a given reference
    // refrigerant the count of 0 goes back, and LookUpFactors ends the calculation.
    if (rs.recordCount() > 0 || lngRefRefCode >= 0) return rs.recordCount();
    // A fault of this filter stays in err, which the caller tests before it looks at the count.
    err = rs.setFilter(QStringLiteral("ALL"), 1);
    return rs.recordCount();
}

// Runs the table query and finds the row; the read fields go to `read` on the filtered row.
// Answers the routine's result.
template <class Read>
bool LookUpFactors(const frame::ProductDatabase& db, const char* query,
                   const std::vector<frame::QueryParameter>& parameters, const FactorTable& table,
                   int32_t lngRefCode, int32_t lngRefRefCode, const rating::NoticeSink& sink, Read read) {
    auto notify = [&](int16_t style, const std::string& text) {
        if (sink) sink({style, text, "Warning!", table.routine});
    };
    frame::DbError err;
    // Sorts a failure that err already holds: the passed-over one answers false and is not
    // reported, another is reported and answers true. Hence the pairing with err.failed() at each
    // use.
    auto failed = [&] {
        if (err.number == kMissingParameterValue) return false;
        rating::Reported(err, table.routine, sink);
        return true;
    };
    frame::RecordSet rs = db.runSavedQuery(QString::fromLatin1(query), parameters, err);
    if (err.failed() && failed()) return false;
    // No records at all: the caller's preset factors stand and no notice is sent.
    if (rs.recordCount() == 0) return true;
    // A passed-over failure may still be in err. Left there, it could make FilterFactorRow return
    // 0 and look like a missing row.
    err = frame::DbError();
    const int rows = FilterFactorRow(rs, lngRefCode, lngRefRefCode, err);
    if (err.failed() && failed()) return false;
    if (rows > 0) {
        err = frame::DbError();
        read(rs, err);
        // A passed-over failure while reading still counts as success; a field that was not read
        // keeps its preset.
        return !(err.failed() && failed());
    }
    const std::string subject = std::string("The correction ") + table.noun;
    // Without a reference refrigerant the missing row is only an information message and the
    // rating goes on with neutral factors. With one, the answer is false and the run stops.
    if (lngRefRefCode < 0) {
        notify(0, subject + " related with the selected refrigerant" + " " + table.verb +
                      " missing from the database. Calculated performances" +
                      " are theoretical and not validated.");
        return true;
    }
    notify(1, subject + " related with the refrigerant code " + std::to_string(lngRefCode) + " " +
                  table.verb + " missing from the database. End of calculation!");
    return false;
}

}  // namespace

bool AssignCorrectiveFactors_E(const frame::ProductDatabase& db, const std::string& sSeries,
                               const std::string& sModel, float sngCorrDPBrine, bool boEvaporator,
                               int32_t lngRefCode, float& sngFactor, float& sngDPFactor, float& sngCommFactor,
                               int32_t lngRefRefCode, const rating::NoticeSink& sink) {
    sngFactor = 1.0f;
    sngCommFactor = 1.0f;
    // The pressure-drop factor comes from the caller's model record; the lookup below never
    // changes it.
    sngDPFactor = sngCorrDPBrine;
    const bool ok = LookUpFactors(db, boEvaporator ? "E_GetCorrectiveFactors_E" : "E_GetCorrectiveFactors_C",
                                  {{QStringLiteral("[SERIES?]"), QString::fromStdString(sSeries)},
                                   {QStringLiteral("[MODEL?]"), QString::fromStdString(sModel)}},
                                  {"AssignCorrectiveFactors_E", "factors", "are"}, lngRefCode, lngRefRefCode,
                                  sink, [&](const frame::RecordSet& rs, frame::DbError& err) {
                                      // Each output is written only after its own read succeeded.
                                      // If Comm_CF fails, sngFactor already holds the row's value
                                      // and sngCommFactor is still 1.0; LookUpFactors then judges
                                      // err.
                                      const double factor = rs.number(QStringLiteral("Factor"), err);
                                      if (err.failed()) return;
                                      sngFactor = static_cast<float>(factor);
                                      const double commercial = rs.number(QStringLiteral("Comm_CF"), err);
                                      if (!err.failed()) sngCommFactor = static_cast<float>(commercial);
                                  });
    // RateModelRecord multiplies the capacity factor by this value, so a Comm_CF of 0 with a
    // Factor of 0.95 would give 0 instead of 0.95.
    if (sngCommFactor <= 0) sngCommFactor = 1.0f;
    return ok;
}

bool AssignRefCorrectiveFactors_E(const frame::ProductDatabase& db, bool boEvaporator, int32_t lngRefCode,
                                  float& sngRefFactor, int32_t lngRefRefCode,
                                  const rating::NoticeSink& sink) {
    sngRefFactor = 1.0f;
    // The query takes no parameters, so the factor does not depend on series or model and one call
    // serves a whole run.
    return LookUpFactors(db, boEvaporator ? "E_GetCorrFactorsRef_E" : "E_GetCorrFactorsRef_C", {},
                         {"AssignRefCorrectiveFactors_E", "factor", "is"}, lngRefCode, lngRefRefCode, sink,
                         [&](const frame::RecordSet& rs, frame::DbError& err) {
                             const double factor = rs.number(QStringLiteral("Factor"), err);
                             if (!err.failed()) sngRefFactor = static_cast<float>(factor);
                         });
}

void AssignCorrectionExclusions_E(bool boEvaporator, bool rndMode, bool excludeSize, bool excludeLowT,
                                  std::vector<float>& sngCheckValue) {
    // The vector must already hold at least 21 elements; nothing here enlarges it.
    float& size = basic::At(sngCheckValue, 19);
    float& lowT = basic::At(sngCheckValue, 20);
    // Both are reset before the mode is tested, so an exclusion left by an earlier use of the same
    // vector does not survive.
    size = kApplied;
    lowT = kApplied;
    if (!rndMode || !boEvaporator) return;
    if (excludeSize) size = kExcluded;
    if (excludeLowT) lowT = kExcluded;
}

}  // namespace evaporator
