#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Query of the templates of one category, or of every category with id -1.
struct QuickReplyListParam {
    Q_GADGET
    Q_PROPERTY(qint64 categoryId MEMBER categoryId)
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(qint64 page MEMBER page)

public:
    static constexpr qint64 pageSize = 25;

    qint64 categoryId = -1;
    QString search;
    qint64 page = 1;

    bool operator==(const QuickReplyListParam&) const = default;

    QJsonObject toJson() const;
    // The writer this query shares with the shortcut search.
    static QJsonObject query(qint64 categoryId, const QString& search, qint64 page,
                             qint64 pageSize);
};
