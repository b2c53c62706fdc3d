/*
 * Runs a saved query and turns a failure into a notice, so that callers need only test a bool. The
 * query fills the error object, and Reported must read it before the result is handed over.
 */
#include "rating/reported_query.h"

namespace rating {

bool Reported(const frame::DbError& err, const std::string& routine, const NoticeSink& sink) {
    if (!err.failed()) return true;
    if (sink) sink({1, ErrorText(err.number, err.description.toStdString()), "Warning!", routine});
    return false;
}

bool RunReportedQuery(const frame::ProductDatabase& db, const char* query,
                      const std::vector<frame::QueryParameter>& parameters, frame::RecordSet& rs,
                      const std::string& routine, const NoticeSink& sink) {
    frame::DbError err;
    frame::RecordSet result = db.runSavedQuery(QString::fromLatin1(query), parameters, err);
    if (!Reported(err, routine, sink)) {
        // Rows of an earlier query must not pass for this one's.
        rs = frame::RecordSet();
        return false;
    }
    rs = std::move(result);
    return true;
}

}  // namespace rating
