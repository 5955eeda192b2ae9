#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// Marks conversations read: the picked ones, or every one when none was picked.
struct ReadChatParam {
    Q_GADGET
    Q_PROPERTY(QList<qint64> buyerIds MEMBER buyerIds)
    Q_PROPERTY(QString type MEMBER type)

public:
    QList<qint64> buyerIds;
    QString type;

    bool operator==(const ReadChatParam&) const = default;

    // "bulk" for an empty selection, "selected" otherwise.
    static ReadChatParam fromSelection(const QList<qint64>& buyerIds);
    // {"buyer_ids", "type"}
    QJsonObject toJson() const;
};
