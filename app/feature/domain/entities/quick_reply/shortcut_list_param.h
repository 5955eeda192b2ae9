#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Query of the composer's shortcut search: always the first 50 matches.
struct ShortcutListParam {
    Q_GADGET
    Q_PROPERTY(qint64 categoryId MEMBER categoryId)
    Q_PROPERTY(QString search MEMBER search)

public:
    static constexpr qint64 page = 1;
    static constexpr qint64 pageSize = 50;

    qint64 categoryId = 0;
    QString search;

    bool operator==(const ShortcutListParam&) const = default;

    QJsonObject toJson() const;
};
