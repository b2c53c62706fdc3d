#pragma once
// Failures of the product-database access layer: an error number and its description, the
// numbers being those the program's error messages have always shown for the same faults.

#include <QString>
#include <cstdint>

namespace frame {

struct DbError {
    int32_t number = 0;
    QString description;

    bool failed() const { return number != 0; }
    // Records a failure unless one is already recorded: a run of reads keeps its first fault,
    // so a caller can read several fields and look once at the end.
    void set(int32_t errorNumber, const QString& text);
};

namespace dberr {
inline constexpr int32_t kInvalidUseOfNull = 94;        // a Null read as a number or as text
inline constexpr int32_t kTypeMismatch = 13;            // a value that is not a number
inline constexpr int32_t kNoCurrentRecord = 3021;       // BOF or EOF, or an empty result
inline constexpr int32_t kItemNotFound = 3265;          // no field of that name
inline constexpr int32_t kUnspecified = -2147467259;    // opening failed (missing or foreign file)
inline constexpr int32_t kQueryNotFound = -2147217865;  // no saved query of that name
inline constexpr int32_t kParameters = -2147217904;     // parameters differ from the query's
inline constexpr int32_t kCommandFailed = -2147217900;  // the statement itself failed
inline constexpr int32_t kIntegrity = -2147217873;      // a value the table's rules refuse
inline constexpr int32_t kNotOpen = 3704;               // the connection is closed
}  // namespace dberr

}  // namespace frame
