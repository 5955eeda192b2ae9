#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Query of the rule list; the filters are texts, the empty text when not filtered.
struct AutoReplyListParam {
    Q_GADGET
    Q_PROPERTY(QString storeId MEMBER storeId)
    Q_PROPERTY(QString channelId MEMBER channelId)
    Q_PROPERTY(QString typeReply MEMBER typeReply)
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(qint64 page MEMBER page)

public:
    static constexpr qint64 pageSize = 25;

    QString storeId;
    QString channelId;
    QString typeReply = QStringLiteral("responder");
    QString search;
    qint64 page = 1;

    bool operator==(const AutoReplyListParam&) const = default;

    QJsonObject toJson() const;
};
