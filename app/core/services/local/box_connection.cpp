#include "core/services/local/box_connection.h"

#include "core/utils/private_files.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <stdexcept>

namespace {

QString uniqueConnectionName(const QString& boxName) {
    static std::atomic<quint64> counter{0};
    return QStringLiteral("box:%1:%2").arg(boxName).arg(++counter);
}

void fail(const QSqlError& error) {
    throw std::runtime_error(error.text().toStdString());
}

// SQLite gives its journal the mode of the database file, so a private file keeps its side
// files private as well; those an earlier version left behind are tightened. A file that
// cannot be made here is left to SQLite, whose reason is the one reported.
void makeBoxFilePrivate(const QString& filePath) {
    private_files::makeFile(filePath);
    for (const char* side : {"-journal", "-wal", "-shm"})
        private_files::tighten(filePath + QLatin1StringView(side));
}

} // namespace

BoxConnection::BoxConnection(const QString& boxName, const QString& filePath)
    : m_connectionName(uniqueConnectionName(boxName)) {
    try {
        makeBoxFilePrivate(filePath);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(filePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            fail(db.lastError());
        // record_key is set for records stored under a key and empty for appended ones; id
        // gives appended records their order.
        QSqlQuery create(db);
        if (!create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS records ("
                                        "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                        "record_key TEXT UNIQUE, "
                                        "type_id INTEGER NOT NULL, "
                                        "data BLOB NOT NULL)")))
            fail(create.lastError());
    } catch (...) {
        QSqlDatabase::removeDatabase(m_connectionName);
        throw;
    }
}

BoxConnection::~BoxConnection() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase BoxConnection::database() const {
    return QSqlDatabase::database(m_connectionName, false);
}
