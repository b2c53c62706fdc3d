/*
 * Builds throwaway SQLite files from SQL statements and gives the path of the built product
 * database for a version number.
 */
#include "test_database.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include "database/product_database.h"

namespace frame::testing {

bool makeDatabase(const QString& path, const QStringList& statements) {
    const QString name = QStringLiteral("fixture-maker");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString& statement : statements) ok = ok && query.exec(statement);
        db.close();
    }
    // Qt needs the connection's database and query objects gone before the name is removed, hence
    // the inner block above.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QString builtProductDatabase(int productsVersion) {
    return ProductDatabase::defaultPath(QStringLiteral(PROGRAM_DIR), productsVersion);
}

}  // namespace frame::testing
