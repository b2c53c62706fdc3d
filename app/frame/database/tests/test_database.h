#pragma once
// Small SQLite files for the access-layer tests, made in a temporary folder.

#include <QString>
#include <QStringList>

namespace frame::testing {

// Creates the file and runs the statements on it; returns false when one fails.
bool makeDatabase(const QString& path, const QStringList& statements);

// The product database the build lays out in the program folder.
QString builtProductDatabase(int productsVersion);

}  // namespace frame::testing
