#include "database/product_database.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <atomic>

namespace frame {
namespace {

QString newConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("arvento-products-%1").arg(++counter);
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

ProductDatabase::ProductDatabase() : connectionName_(newConnectionName()) {}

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
    return err;
}

void ProductDatabase::close() {
    if (!QSqlDatabase::contains(connectionName_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    path_.clear();
    queries_.clear();
}

bool ProductDatabase::isOpen() const {
    return QSqlDatabase::contains(connectionName_) && QSqlDatabase::database(connectionName_, false).isOpen();
}

QSqlDatabase ProductDatabase::connection() const {
    return QSqlDatabase::database(connectionName_, false);
}

SavedQuery ProductDatabase::savedQuery(const QString& name, DbError& err) const {
    if (!isOpen()) {
        err.set(dberr::kNotOpen, QStringLiteral("Operation is not allowed when the object is closed."));
        return SavedQuery();
    }
    if (const auto kept = queries_.find(name); kept != queries_.end()) return kept->second;
    DbError own;
    RecordSet found = fetchAll(connection(), QStringLiteral("SELECT sql FROM saved_queries WHERE name = ?"),
                               {QVariant(name)}, own);
    if (!own.failed() && found.recordCount() == 0) {
        own.set(dberr::kQueryNotFound,
                QStringLiteral("The database cannot find the saved query '%1'.").arg(name));
    }
    const QString stored = found.text(QStringLiteral("sql"), own);
    if (own.failed()) {
        err.set(own.number, own.description);
        return SavedQuery();
    }
    DbError parsed;
    SavedQuery query = SavedQuery::parse(name, stored, parsed);
    if (parsed.failed()) {
        err.set(parsed.number, parsed.description);
        return query;
    }
    queries_[name] = query;
    return query;
}

QStringList ProductDatabase::savedQueryNames(DbError& err) const {
    QStringList names;
    if (!isOpen()) {
        err.set(dberr::kNotOpen, QStringLiteral("Operation is not allowed when the object is closed."));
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
    const SavedQuery query = savedQuery(name, own);
    const std::vector<QVariant> values =
        own.failed() ? std::vector<QVariant>() : query.bindValues(parameters, own);
    if (own.failed()) {
        err.set(own.number, own.description);
        return RecordSet();
    }
    RecordSet result = fetchAll(connection(), query.statement, values, own);
    if (own.failed()) err.set(own.number, QStringLiteral("Saved query %1: %2").arg(name, own.description));
    return result;
}

}  // namespace frame
