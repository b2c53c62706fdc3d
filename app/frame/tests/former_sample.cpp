/*
 * Feeds SQL into SQLite files over short-lived connections and reads such statements from a text
 * file. An empty string means success. The first failure stops the remaining statements and, when
 * both product databases are changed, leaves the second one untouched.
 */
#include "former_sample.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "frame/program_state.h"

namespace samplecopy {

QString ChangeDatabaseFile(const QString& path, const QStringList& sql) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // The path in the name gives each file a connection of its own.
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
    // The block above ends the life of db and its queries first, because Qt wants no user of a
    // connection left when it is removed.
    QSqlDatabase::removeDatabase(name);
    return failure;
}

QStringList FormerSample() {
    QFile file(QStringLiteral(FORMER_SAMPLE_SQL));
    QStringList statements;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return statements;
    // A statement has to fit on one line, and "--" marks a comment only at the very start of a
    // line.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith("--")) statements << QString::fromUtf8(line);
    return statements;
}

QString ChangeProgramDatabases(const QStringList& sql) {
    for (const char* name : {"data/stgen.db", "data/stgena.db"}) {
        const QString failure = ChangeDatabaseFile(QString::fromStdString(frame::g.gsAppPath + name), sql);
        if (!failure.isEmpty()) return failure;
    }
    return {};
}

}  // namespace samplecopy
