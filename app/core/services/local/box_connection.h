#pragma once

#include <QString>

class QSqlDatabase;

// An open SQLite file of one box. Opening it creates the file and its table when needed, so a
// file that is not a database fails here, with SQLite's reason. Closing removes the
// connection; no query of it may be alive by then.
class BoxConnection {
public:
    BoxConnection(const QString& boxName, const QString& filePath);
    ~BoxConnection();
    BoxConnection(const BoxConnection&) = delete;
    BoxConnection& operator=(const BoxConnection&) = delete;

    QSqlDatabase database() const;

private:
    QString m_connectionName;
};
