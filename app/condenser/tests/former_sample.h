// Changed copies of the sample product database for the tests: SQL run on a database file, and the
// rows of an earlier sample (former_sample.sql) that tests were written against.
#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

#include "frame/program_state.h"

namespace samplecopy {

// Runs the statements on a database file (a copy of the sample): "" when all ran, else the first
// statement that failed and why.
inline QString ChangeDatabaseFile(const QString& path, const QStringList& sql) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QString name = "changed-sample-" + path;
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (!db.open()) failure = path + ": " + db.lastError().text();
        for (const QString& statement : sql) {
            if (!failure.isEmpty()) break;
            QSqlQuery q(db);
            if (!q.exec(statement)) failure = statement.left(200) + ": " + q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return failure;
}

// The statements of former_sample.sql, one a line (comments left out).
inline QStringList FormerSample() {
    // The compiler names this header relative to the build folder, the parent of the program folder.
    std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path();
    if (folder.is_relative())
        folder = std::filesystem::path(PROGRAM_DIR).parent_path().parent_path() / folder;
    QFile file(QString::fromStdString((folder / "former_sample.sql").string()));
    QStringList statements;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return statements;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith("--")) statements << QString::fromUtf8(line);
    return statements;
}

// Runs the statements on both product databases of the running program's folder (a test program
// folder's copies): "" when all ran.
inline QString ChangeProgramDatabases(const QStringList& sql) {
    for (const char* name : {"data/stgen.db", "data/stgena.db"}) {
        const QString failure = ChangeDatabaseFile(QString::fromStdString(frame::g.gsAppPath + name), sql);
        if (!failure.isEmpty()) return failure;
    }
    return {};
}

}  // namespace samplecopy
