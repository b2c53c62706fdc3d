#include "rating/matching_ref_code.h"

#include <QStringList>

#include "basic/parse.h"
#include "basic/rounding.h"

namespace rating {

// A list item that is not a whole number is a fault of the table.
QString MatchingRefCode(frame::RecordSet& rs, int32_t code, frame::DbError& err) {
    for (frame::DbError e = rs.moveFirst(); !e.failed() && !rs.eof(); e = rs.moveNext()) {
        const QString refCode = rs.text(QStringLiteral("REFCODE"), err);
        if (err.failed()) return {};
        for (const QString& item : refCode.split(QLatin1Char('/'))) {
            double value = 0;
            if (!basic::ParseDouble(item.toStdString(), value) || value != basic::Round(value)) {
                err.set(13, QStringLiteral("Type mismatch"));
                return {};
            }
            if (static_cast<int64_t>(value) == code) return refCode;
        }
    }
    return QStringLiteral("-999");
}

}  // namespace rating
