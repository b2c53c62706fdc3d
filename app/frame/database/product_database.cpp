#include "database/product_database.h"

#include <QAbstractEventDispatcher>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <atomic>
#include <unordered_map>

namespace frame {
namespace {

QString newConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("arvento-products-%1").arg(++counter);
}

// The records of an executed query, every one fetched.
RecordSet readRecords(QSqlQuery& query) {
    const QSqlRecord shape = query.record();
    QStringList fields;
    for (int i = 0; i < shape.count(); ++i) fields << shape.fieldName(i);
    std::vector<QVariantList> records;
    while (query.next()) {
        QVariantList row;
        row.reserve(shape.count());
        for (int i = 0; i < shape.count(); ++i) row << query.value(i);
        records.push_back(std::move(row));
    }
    return RecordSet(fields, std::move(records));
}

const QString& notOpenText() {
    static const QString text = QStringLiteral("Operation is not allowed when the object is closed.");
    return text;
}

}  // namespace

RecordSet fetchAll(QSqlDatabase db, const QString& statement, const std::vector<QVariant>& values,
                   DbError& err) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        err.set(dberr::kCommandFailed, query.lastError().text());
        return RecordSet();
    }
    for (size_t i = 0; i < values.size(); ++i) query.bindValue(static_cast<int>(i), values[i]);
    if (!query.exec()) {
        err.set(dberr::kCommandFailed, query.lastError().text());
        return RecordSet();
    }
    return readRecords(query);
}

// What the connection keeps between calls.  The statements are SQLite's prepared statements,
// reset after each use so that none holds a lock; a saved query is kept with the text it was
// parsed from.
struct ProductDatabase::Cache {
    struct Parsed {
        QString stored;
        SavedQuery query;
        DbError parseError;
        bool parsed = false;
        quint64 checkedIn = 0;  // the read transaction in which stored was last read, 0 none
    };
    // One statement per saved query that has run; the bound only keeps a database of very many
    // queries from holding them all.
    static constexpr size_t kMostStatements = 256;

    QSqlDatabase db;  // the open connection, invalid while closed
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> statements;
    std::unordered_map<QString, Parsed> queries;  // by the name asked
    int readScopes = 0;
    bool reading = false;          // a read transaction of the scopes is open
    bool readRefused = false;      // the scopes' transaction could not begin: read without one
    quint64 readNumber = 0;        // counts the read transactions begun
    QMetaObject::Connection idle;  // ends the read transaction when the thread waits for events
};

ProductDatabase::ProductDatabase()
    : connectionName_(newConnectionName()), cache_(std::make_unique<Cache>()) {}

ProductDatabase::~ProductDatabase() {
    close();
}

QString ProductDatabase::defaultPath(const QString& appPath, int productsVersion) {
    return appPath + QStringLiteral("data/") +
           (productsVersion == 1 ? QStringLiteral("stgena.db") : QStringLiteral("stgen.db"));
}

DbError ProductDatabase::open(const QString& path) {
    close();
    DbError err;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile()) {
        err.set(dberr::kUnspecified, QStringLiteral("Could not find file '%1'.").arg(path));
        return err;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        // mode=rw: open the existing file for reading and writing, never create one.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        url.setQuery(QStringLiteral("mode=rw"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        if (!db.open()) {
            err.set(dberr::kUnspecified,
                    QStringLiteral("Cannot open database '%1': %2").arg(path, db.lastError().text()));
        } else {
            QSqlQuery probe(db);
            if (!probe.exec(QStringLiteral(
                    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'saved_queries'")) ||
                !probe.next() || probe.value(0).toInt() != 1) {
                err.set(dberr::kUnspecified, QStringLiteral("Unrecognized database format '%1'.").arg(path));
            }
        }
    }
    if (err.failed()) {
        QSqlDatabase::removeDatabase(connectionName_);
        return err;
    }
    path_ = path;
    cache_->db = QSqlDatabase::database(connectionName_, false);
    return err;
}

void ProductDatabase::close() {
    endRead();
    cache_->statements.clear();
    cache_->queries.clear();
    cache_->db = QSqlDatabase();
    if (!QSqlDatabase::contains(connectionName_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    path_.clear();
}

bool ProductDatabase::isOpen() const {
    return QSqlDatabase::contains(connectionName_) && QSqlDatabase::database(connectionName_, false).isOpen();
}

QSqlDatabase ProductDatabase::connection() const {
    return QSqlDatabase::database(connectionName_, false);
}

QSqlQuery* ProductDatabase::execute(const QString& statement, const std::vector<QVariant>& values,
                                    DbError& err) const {
    if (cache_->readScopes > 0 && !cache_->reading && !cache_->readRefused) beginRead();
    auto found = cache_->statements.find(statement);
    if (found == cache_->statements.end()) {
        auto query = std::make_unique<QSqlQuery>(cache_->db);
        query->setForwardOnly(true);
        if (!query->prepare(statement)) {
            err.set(dberr::kCommandFailed, query->lastError().text());
            return nullptr;
        }
        if (cache_->statements.size() >= Cache::kMostStatements) cache_->statements.clear();
        found = cache_->statements.emplace(statement, std::move(query)).first;
    }
    QSqlQuery* query = found->second.get();
    for (size_t i = 0; i < values.size(); ++i) query->bindValue(static_cast<int>(i), values[i]);
    if (!query->exec()) {
        err.set(dberr::kCommandFailed, query->lastError().text());
        cache_->statements.erase(found);  // prepared afresh next time
        return nullptr;
    }
    return query;
}

RecordSet ProductDatabase::fetch(const QString& statement, const std::vector<QVariant>& values,
                                 DbError& err) const {
    QSqlQuery* query = execute(statement, values, err);
    if (!query) return RecordSet();
    RecordSet result = readRecords(*query);
    query->finish();
    return result;
}

const SavedQuery* ProductDatabase::parsedQuery(const QString& name, DbError& err) const {
    if (!isOpen()) {
        err.set(dberr::kNotOpen, notOpenText());
        return nullptr;
    }
    // Inside one read transaction the stored text cannot change: it is read once per transaction.
    const auto known = cache_->queries.find(name);
    if (cache_->reading && known != cache_->queries.end() && known->second.checkedIn == cache_->readNumber) {
        const Cache::Parsed& entry = known->second;
        if (entry.parseError.failed()) err.set(entry.parseError.number, entry.parseError.description);
        return &entry.query;
    }
    static const QString lookup = QStringLiteral("SELECT sql FROM saved_queries WHERE name = ?");
    DbError own;
    RecordSet found = fetch(lookup, {QVariant(name)}, own);
    if (!own.failed() && found.recordCount() == 0) {
        own.set(dberr::kQueryNotFound,
                QStringLiteral("The database cannot find the saved query '%1'.").arg(name));
    }
    const QString stored = found.text(QStringLiteral("sql"), own);
    if (own.failed()) {
        cache_->queries.erase(name);
        err.set(own.number, own.description);
        return nullptr;
    }
    Cache::Parsed& entry = cache_->queries[name];
    // Compared as stored: the text may change while the program runs.
    if (!entry.parsed || entry.stored != stored) {
        entry.parsed = true;
        entry.stored = stored;
        entry.parseError = DbError();
        entry.query = SavedQuery::parse(name, stored, entry.parseError);
    }
    entry.checkedIn = cache_->reading ? cache_->readNumber : 0;
    if (entry.parseError.failed()) err.set(entry.parseError.number, entry.parseError.description);
    return &entry.query;
}

SavedQuery ProductDatabase::savedQuery(const QString& name, DbError& err) const {
    const SavedQuery* query = parsedQuery(name, err);
    return query ? *query : SavedQuery();
}

QStringList ProductDatabase::savedQueryNames(DbError& err) const {
    QStringList names;
    if (!isOpen()) {
        err.set(dberr::kNotOpen, notOpenText());
        return names;
    }
    RecordSet all =
        fetchAll(connection(), QStringLiteral("SELECT name FROM saved_queries ORDER BY name"), {}, err);
    for (int i = 0; i < all.recordCount(); ++i, all.moveNext())
        names << all.text(QStringLiteral("name"), err);
    return names;
}

RecordSet ProductDatabase::runSavedQuery(const QString& name, const std::vector<QueryParameter>& parameters,
                                         DbError& err) const {
    DbError own;
    const SavedQuery* query = parsedQuery(name, own);
    const std::vector<QVariant> values =
        own.failed() ? std::vector<QVariant>() : query->bindValues(parameters, own);
    if (own.failed()) {
        err.set(own.number, own.description);
        return RecordSet();
    }
    RecordSet result = fetch(query->statement, values, own);
    if (own.failed()) err.set(own.number, QStringLiteral("Saved query %1: %2").arg(name, own.description));
    return result;
}

DbError ProductDatabase::writeTransaction(const std::function<bool(QSqlQuery&, DbError&)>& work) const {
    DbError err;
    if (!isOpen()) {
        err.set(dberr::kNotOpen, notOpenText());
        return err;
    }
    endRead();
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        err.set(dberr::kCommandFailed, db.lastError().text());
    } else {
        bool done = false;
        {
            QSqlQuery query(db);
            done = work(query, err);
        }
        if (!done || !db.commit()) {
            if (done) err.set(dberr::kCommandFailed, db.lastError().text());
            db.rollback();
        }
    }
    return err;
}

// Begun by the first read of a scope (again after a write or a wait), so that the lock is held only
// while the run is reading.
void ProductDatabase::beginRead() const {
    if (cache_->reading || !cache_->db.isOpen()) return;
    cache_->reading = cache_->db.transaction();
    if (!cache_->reading) {
        cache_->readRefused = true;
        return;
    }
    ++cache_->readNumber;
    // A run that waits for the user (a message box between two models) holds no lock meanwhile.
    if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance())
        cache_->idle =
            QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, [this] { endRead(); });
}

void ProductDatabase::endRead() const {
    if (!cache_->reading) return;
    QObject::disconnect(cache_->idle);
    cache_->reading = false;
    // Nothing was written, so ending either way only releases the lock.
    if (!cache_->db.commit()) cache_->db.rollback();
}

ReadScope::ReadScope(const ProductDatabase& db) : db_(db) {
    ++db_.cache_->readScopes;
}

ReadScope::~ReadScope() {
    if (--db_.cache_->readScopes > 0) return;
    db_.endRead();
    db_.cache_->readRefused = false;
}

}  // namespace frame
