/*
 * Stores typed records in one SQLite file per box and runs each record operation in a transaction.
 * The methods hand a lambda to inTransaction(), which gets the connection from openBox(), commits
 * when the lambda returns and rolls back when it throws. Open connections are shared through
 * m_openBoxes and dropped with the last BoxLease on them. A type id must be registered before
 * records of that type are read or written, or the operation fails.
 */
#include "core/services/local/base_hive_service.h"

#include "core/exceptions/box_exception.h"
#include "core/services/local/box_connection.h"
#include "core/utils/private_files.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QSqlQuery& query) {
    throw std::runtime_error(query.lastError().text().toStdString());
}

// QSqlQuery reports failure by its return value only; throwing here makes inTransaction() roll
// back instead of committing the statements before it.
void exec(QSqlQuery& query) {
    if (!query.exec())
        fail(query);
}

QString errorText(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

} // namespace

// A counted hold on an open box. openBox() raises the count before it makes the lease; the
// destructor lowers it and, at zero, erases the entry and with it the connection. The lease keeps
// raw pointers, so it must not outlive the service that gave it.
class BaseHiveService::BoxLease {
public:
    BoxLease(BaseHiveService& owner, QString box, BoxConnection& connection)
        : m_owner(&owner)
        , m_box(std::move(box))
        , m_connection(&connection) {}
    // The source loses its owner, so its destructor leaves the count alone and one hold is
    // released once.
    BoxLease(BoxLease&& other) noexcept
        : m_owner(std::exchange(other.m_owner, nullptr))
        , m_box(std::move(other.m_box))
        , m_connection(other.m_connection) {}
    BoxLease(const BoxLease&) = delete;
    BoxLease& operator=(const BoxLease&) = delete;
    BoxLease& operator=(BoxLease&&) = delete;

    ~BoxLease() {
        if (!m_owner)
            return;
        auto it = m_owner->m_openBoxes.find(m_box);
        if (it != m_owner->m_openBoxes.end() && --it->second.users == 0)
            m_owner->m_openBoxes.erase(it);
    }

    QSqlDatabase database() const { return m_connection->database(); }

private:
    BaseHiveService* m_owner;
    QString m_box;
    BoxConnection* m_connection;
};

BaseHiveService::BaseHiveService(QString folder)
    : m_folder(std::move(folder)) {}

BaseHiveService::~BaseHiveService() = default;

QString BaseHiveService::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/PelnariChat");
}

QCoro::Task<> BaseHiveService::init() {
    if (!private_files::makeFolder(m_folder))
        throw BoxException(QStringLiteral("the box folder %1 cannot be created").arg(m_folder));
    registerAdapter();
    co_return;
}

void BaseHiveService::registerTypeId(quint32 typeId) {
    m_typeIds.insert(typeId);
}

// Inside inTransaction() this throw undoes the whole operation and reaches the caller as a
// BoxException.
void BaseHiveService::requireRegistered(quint32 typeId) const {
    if (!m_typeIds.contains(typeId))
        throw std::runtime_error(
            QStringLiteral("no adapter is registered for type id %1").arg(typeId).toStdString());
}

BaseHiveService::BoxLease BaseHiveService::openBox(const QString& box) {
    try {
        auto it = m_openBoxes.find(box);
        if (it == m_openBoxes.end()) {
            // The connection is made before the entry is added: if opening throws, no entry
            // without users stays in the map.
            OpenBox opened;
            opened.connection = std::make_unique<BoxConnection>(
                box, QDir(m_folder).filePath(box + QStringLiteral(".sqlite")));
            it = m_openBoxes.emplace(box, std::move(opened)).first;
        }
        // With two leases on a box the count is 2: the first to end lowers it to 1, the second
        // erases the entry.
        ++it->second.users;
        return BoxLease(*this, box, *it->second.connection);
    } catch (const std::exception& error) {
        throw BoxException(QStringLiteral("OPEN BOX ERROR %1 | %2").arg(box, errorText(error)));
    }
}

// Nothing suspends between begin and commit, so other coroutines of the same thread cannot slip
// in. The return type is deduced, so this body must stand above the methods that call it.
template <typename Work>
auto BaseHiveService::inTransaction(const char* operation, const QString& box, Work&& work) {
    try {
        // Declared before `db`, so that this handle is destroyed before the lease can drop the
        // connection.
        BoxLease lease = openBox(box);
        QSqlDatabase db = lease.database();
        if (!db.transaction())
            throw std::runtime_error(db.lastError().text().toStdString());
        try {
            // A void result cannot be held in a variable, hence two branches. In both the commit
            // comes first, so a caller gets a result only once the changes are stored.
            if constexpr (std::is_void_v<decltype(work(db))>) {
                work(db);
                if (!db.commit())
                    throw std::runtime_error(db.lastError().text().toStdString());
            } else {
                auto result = work(db);
                if (!db.commit())
                    throw std::runtime_error(db.lastError().text().toStdString());
                return result;
            }
        } catch (...) {
            // A failed commit lands here as well. Whatever was thrown is rolled back, but the
            // outer handler converts only std::exception; other types pass through unchanged.
            db.rollback();
            throw;
        }
    } catch (const std::exception& error) {
        throw BoxException(QStringLiteral("[%1] BOX: %2 | %3")
                               .arg(QLatin1StringView(operation), box, errorText(error)));
    }
}

QCoro::Task<std::optional<BoxRecord>> BaseHiveService::getOne(QString box, QString key) {
    co_return inTransaction("getOne", box, [&](QSqlDatabase& db) -> std::optional<BoxRecord> {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT id, type_id, data FROM records WHERE record_key = ?"));
        query.addBindValue(key);
        exec(query);
        // A missing key is an answer, not a failure: the transaction still commits and the caller
        // gets an empty optional.
        if (!query.next())
            return std::nullopt;
        BoxRecord record{query.value(0).toLongLong(), query.value(1).toUInt(),
                         query.value(2).toByteArray()};
        requireRegistered(record.typeId);
        return record;
    });
}

QCoro::Task<> BaseHiveService::insertOne(QString box, QString key, BoxRecord record) {
    inTransaction("insertOne", box, [&](QSqlDatabase& db) {
        requireRegistered(record.typeId);
        QSqlQuery query(db);
        // An existing key is updated in place, so the row keeps its id and its position in
        // getAll(). The conflict clause needs a unique constraint on record_key.
        query.prepare(QStringLiteral("INSERT INTO records (record_key, type_id, data) "
                                     "VALUES (?, ?, ?) ON CONFLICT (record_key) DO UPDATE "
                                     "SET type_id = excluded.type_id, data = excluded.data"));
        query.addBindValue(key);
        query.addBindValue(record.typeId);
        query.addBindValue(record.data);
        exec(query);
    });
    co_return;
}

// Adds a row without giving a key. The rowId of the passed record is not used; the database
// assigns the id.
QCoro::Task<> BaseHiveService::insert(QString box, BoxRecord record) {
    inTransaction("insert", box, [&](QSqlDatabase& db) {
        requireRegistered(record.typeId);
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO records (type_id, data) VALUES (?, ?)"));
        query.addBindValue(record.typeId);
        query.addBindValue(record.data);
        exec(query);
    });
    co_return;
}

namespace {

// Reads the whole table into memory, so callers can change rows while they loop without a SELECT
// still open. The order by id is what "first" means in the methods below.
QList<BoxRecord> allRecords(QSqlDatabase& db) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT id, type_id, data FROM records ORDER BY id"));
    exec(query);
    QList<BoxRecord> records;
    while (query.next())
        records.append(BoxRecord{query.value(0).toLongLong(), query.value(1).toUInt(),
                                 query.value(2).toByteArray()});
    return records;
}

} // namespace

QCoro::Task<QList<BoxRecord>> BaseHiveService::getAll(QString box) {
    co_return inTransaction("getAll", box, [&](QSqlDatabase& db) {
        QList<BoxRecord> records = allRecords(db);
        // One unregistered type fails the whole call; no partial list is returned.
        for (const BoxRecord& record : std::as_const(records))
            requireRegistered(record.typeId);
        return records;
    });
}

// All rewrites share one transaction: if `rewrite` throws on the third record, the updates of the
// first two are undone. Only the data changes; type id and row id stay.
QCoro::Task<>
BaseHiveService::rewriteEach(QString box,
                             std::function<std::optional<QByteArray>(const BoxRecord&)> rewrite) {
    inTransaction("rewriteEach", box, [&](QSqlDatabase& db) {
        for (const BoxRecord& record : allRecords(db)) {
            requireRegistered(record.typeId);
            const std::optional<QByteArray> data = rewrite(record);
            if (!data)
                continue;
            QSqlQuery query(db);
            query.prepare(QStringLiteral("UPDATE records SET data = ? WHERE id = ?"));
            query.addBindValue(*data);
            query.addBindValue(record.rowId);
            exec(query);
        }
    });
    co_return;
}

// Inserts the made record whether or not an old one matched; the result tells if one was removed.
// The replacement is a new row rather than an update, so its type may differ and a key of the old
// row is not carried over.
QCoro::Task<bool> BaseHiveService::replaceFirstWhere(QString box,
                                                     std::function<bool(const BoxRecord&)> matches,
                                                     std::function<BoxRecord()> make) {
    // Errors name this operation "replace", not the method's own name.
    co_return inTransaction("replace", box, [&](QSqlDatabase& db) {
        std::optional<BoxRecord> old;
        const QList<BoxRecord> records = allRecords(db);
        for (const BoxRecord& record : records) {
            requireRegistered(record.typeId);
            if (matches(record)) {
                old = record;
                break;
            }
        }
        // Built and checked before the delete, and called even when nothing matched.
        const BoxRecord next = make();
        requireRegistered(next.typeId);
        if (old) {
            QSqlQuery remove(db);
            remove.prepare(QStringLiteral("DELETE FROM records WHERE id = ?"));
            remove.addBindValue(old->rowId);
            exec(remove);
        }
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO records (type_id, data) VALUES (?, ?)"));
        query.addBindValue(next.typeId);
        query.addBindValue(next.data);
        exec(query);
        return old.has_value();
    });
}

// Deletes at most one row, the match with the lowest id, and returns false when nothing matches.
// Errors name the operation "deleteAt".
QCoro::Task<bool> BaseHiveService::deleteFirstWhere(QString box,
                                                    std::function<bool(const BoxRecord&)> matches) {
    co_return inTransaction("deleteAt", box, [&](QSqlDatabase& db) {
        const QList<BoxRecord> records = allRecords(db);
        for (const BoxRecord& record : records) {
            // Checked only up to the match: with rows 4 and 7 and a match on 4, the type of row 7
            // is not looked at.
            requireRegistered(record.typeId);
            if (!matches(record))
                continue;
            QSqlQuery query(db);
            query.prepare(QStringLiteral("DELETE FROM records WHERE id = ?"));
            query.addBindValue(record.rowId);
            exec(query);
            return query.numRowsAffected() == 1;
        }
        return false;
    });
}
