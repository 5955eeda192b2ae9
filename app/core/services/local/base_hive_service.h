#pragma once

#include "core/services/local/box_record.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class BoxConnection;
class QSqlDatabase;

// The box store: one SQLite file per box in one folder, each record stored as its adapter's
// type id and bytes. Every operation opens its box, runs as one transaction and closes the box
// when no other operation uses it. The SQL runs without a suspension point, so operations on
// one box never interleave. Failures are thrown as BoxException with the store's texts.
class BaseHiveService {
public:
    explicit BaseHiveService(QString folder = defaultFolder());
    virtual ~BaseHiveService();
    BaseHiveService(const BaseHiveService&) = delete;
    BaseHiveService& operator=(const BaseHiveService&) = delete;

    // "<Documents>/PelnariChat".
    static QString defaultFolder();

    // Creates the folder, then registers the record adapters.
    QCoro::Task<> init();

    // The record stored under the key, or none.
    QCoro::Task<std::optional<BoxRecord>> getOne(QString box, QString key);
    // Stores the record under the key, replacing the earlier one.
    QCoro::Task<> insertOne(QString box, QString key, BoxRecord record);
    // Appends a record; the store gives it the next key.
    QCoro::Task<> insert(QString box, BoxRecord record);
    // Every record of the box, in order of insertion.
    QCoro::Task<QList<BoxRecord>> getAll(QString box);
    // Hands every record of the box to `rewrite`, in order of insertion, and gives each one
    // it returns bytes for those bytes, in the same transaction; keys and order stay.
    QCoro::Task<> rewriteEach(QString box,
                              std::function<std::optional<QByteArray>(const BoxRecord&)> rewrite);
    // Removes the first record (in order of insertion) that matches, by its key, in the same
    // transaction that found it. True when one was removed.
    QCoro::Task<bool> deleteFirstWhere(QString box, std::function<bool(const BoxRecord&)> matches);
    // Removes the first record that matches and appends the one `make` gives once the match was
    // looked for, in one transaction: a crash leaves either the old record or the new one. True
    // when one was replaced.
    QCoro::Task<bool> replaceFirstWhere(QString box, std::function<bool(const BoxRecord&)> matches,
                                        std::function<BoxRecord()> make);

    const QString& folder() const { return m_folder; }

protected:
    virtual void registerAdapter() = 0;
    void registerTypeId(quint32 typeId);

private:
    // Keeps a box open while an operation uses it.
    class BoxLease;

    BoxLease openBox(const QString& box);
    void requireRegistered(quint32 typeId) const;

    template <typename Work>
    auto inTransaction(const char* operation, const QString& box, Work&& work);

    QString m_folder;
    QSet<quint32> m_typeIds;
    struct OpenBox {
        std::unique_ptr<BoxConnection> connection;
        int users = 0;
    };
    std::map<QString, OpenBox> m_openBoxes;
};
