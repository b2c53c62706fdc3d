#pragma once
// The connection to a product database (SQLite file data/stgen.db for CE-code products,
// data/stgena.db for ASME products) and the saved queries it holds.
//
// Opening never creates a file: a missing file, or one that is not a product database (no
// table saved_queries), fails with its number and description and leaves the object closed.
// Text comparisons in the database are without regard to letter case, as its columns say.
// Every failure comes back as a DbError; nothing here shows a message.  One connection per
// object; used from the user-interface thread only.
//
// The connection keeps the statements it has prepared and the saved queries it has read, so a
// query run again costs neither SQLite's compiler nor the parsing of its text; a saved query whose
// stored text has changed since is read afresh.  A run of many reads holds a ReadScope, so that
// SQLite takes its file lock once for the run instead of once for every statement.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "database/db_error.h"
#include "database/recordset.h"
#include "database/saved_query.h"

class QSqlQuery;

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

    // Runs work in one write transaction on the connection: committed when work returns true,
    // rolled back when it returns false or the commit fails.  A read transaction of a ReadScope
    // is ended first (the next read begins another), so that the change is committed at once.
    DbError writeTransaction(const std::function<bool(QSqlQuery&, DbError&)>& work) const;

  private:
    friend class ReadScope;
    struct Cache;

    // Executes the statement, prepared once per connection, with its values; nullptr on failure.
    // The caller reads the records and then calls finish() on the query.
    QSqlQuery* execute(const QString& statement, const std::vector<QVariant>& values, DbError& err) const;
    // The saved query, parsed once for as long as its stored text stays the same.
    const SavedQuery* parsedQuery(const QString& name, DbError& err) const;
    RecordSet fetch(const QString& statement, const std::vector<QVariant>& values, DbError& err) const;
    void beginRead() const;
    void endRead() const;

    QString connectionName_;
    QString path_;
    std::unique_ptr<Cache> cache_;
};

// While alive, the reads of the database share one read transaction, which ends with the scope
// (SQLite then takes and releases its shared file lock once, instead of around every statement,
// and a saved query's stored text is read once).  The transaction begins with the first read; it
// also ends when the thread waits for events (a message box in the middle of a run) and begins
// again with the next read.  Scopes may nest: the outermost one ends the transaction.  Hold one
// around a run of reads, such as a calculation run over a series; another program that writes to
// the file meanwhile waits for the run's reads, as it would for one long statement.  Inside a
// scope, change the database through writeTransaction only.
class ReadScope {
  public:
    explicit ReadScope(const ProductDatabase& db);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

  private:
    const ProductDatabase& db_;
};

// Runs a prepared statement with its values and fetches every record.
RecordSet fetchAll(QSqlDatabase db, const QString& statement, const std::vector<QVariant>& values,
                   DbError& err);

}  // namespace frame
