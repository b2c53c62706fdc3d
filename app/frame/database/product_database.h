#pragma once
// The connection to a product database (SQLite file data/stgen.db for CE-code products,
// data/stgena.db for ASME products) and the saved queries it holds.
//
// Opening never creates a file: a missing file, or one that is not a product database (no
// table saved_queries), fails with its number and description and leaves the object closed.
// Text comparisons in the database are without regard to letter case, as its columns say.
// Every failure comes back as a DbError; nothing here shows a message.  One connection per
// object; used from the user-interface thread only.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "database/db_error.h"
#include "database/recordset.h"
#include "database/saved_query.h"

namespace frame {

class ProductDatabase {
  public:
    ProductDatabase();
    ~ProductDatabase();
    ProductDatabase(const ProductDatabase&) = delete;
    ProductDatabase& operator=(const ProductDatabase&) = delete;

    // The default file of the program folder appPath (ending in "/"): data/stgen.db for
    // products version 0, data/stgena.db for 1.
    static QString defaultPath(const QString& appPath, int productsVersion);

    // Opens an existing product database for reading and writing; closes a connection that
    // was open before.  An empty path is an error: the caller chooses the file.
    DbError open(const QString& path);
    void close();
    bool isOpen() const;
    QString path() const { return path_; }

    // Runs the saved query `name` with its parameters given in the query's order.
    RecordSet runSavedQuery(const QString& name, const std::vector<QueryParameter>& parameters,
                            DbError& err) const;
    // The stored query as declared (names and order of its parameters); for checks and tests.
    SavedQuery savedQuery(const QString& name, DbError& err) const;
    QStringList savedQueryNames(DbError& err) const;

    // The open connection, for the table editors of this library.
    QSqlDatabase connection() const;

  private:
    QString connectionName_;
    QString path_;
    // The saved queries read so far, by name: the program never changes them while a database
    // is open, and a calculation runs several per model.
    mutable std::map<QString, SavedQuery> queries_;
};

// Runs a prepared statement with its values and fetches every record.
RecordSet fetchAll(QSqlDatabase db, const QString& statement, const std::vector<QVariant>& values,
                   DbError& err);

}  // namespace frame
