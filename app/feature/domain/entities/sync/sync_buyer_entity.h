#pragma once

#include <QObject>
#include <QString>

struct ConversationEntity;

// The conversation being synchronised on its own.
struct SyncBuyerEntity {
    Q_GADGET
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(QString buyerName MEMBER buyerName)

public:
    qint64 buyerId = 0;
    // -1 when the conversation has no store id.
    qint64 storeId = -1;
    QString buyerName;

    bool operator==(const SyncBuyerEntity&) const = default;

    static SyncBuyerEntity fromConversation(const ConversationEntity& conversation);
};
