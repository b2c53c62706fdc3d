// Changed copies of the sample product database for the tests: SQL run on a database file, and the
// rows of an earlier sample (former_sample.sql) that tests were written against.
#pragma once

#include <QString>
#include <QStringList>

namespace samplecopy {

// Runs the statements on a database file (a copy of the sample): "" when all ran, else the first
// statement that failed and why.
QString ChangeDatabaseFile(const QString& path, const QStringList& sql);

// The statements of former_sample.sql, one a line (comments left out).
QStringList FormerSample();

// Runs the statements on both product databases of the running program's folder (a test program
// folder's copies): "" when all ran.
QString ChangeProgramDatabases(const QStringList& sql);

}  // namespace samplecopy
