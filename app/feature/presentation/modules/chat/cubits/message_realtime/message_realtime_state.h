#pragma once

#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/realtime/notification_entity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The last realtime "message" event: its inbox row, its thread message and its notification,
// or the text of an event that could not be read, or word that the stream may have missed events.
// `sequence` counts events, so two equal events in a row are both seen.
struct MessageRealtimeState {
    Q_GADGET
    QML_VALUE_TYPE(messageRealtimeState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(ConversationEntity conversation MEMBER conversation)
    Q_PROPERTY(MessageEntity message MEMBER message)
    Q_PROPERTY(NotificationEntity notification MEMBER notification)
    Q_PROPERTY(QString errorText MEMBER errorText)
    Q_PROPERTY(bool repeated MEMBER repeated)
    Q_PROPERTY(qint64 sequence MEMBER sequence)
public:
    // QML reads the kind as an integer. `lost`: the stream dropped blocks it could not read, or
    // connected again after a loss, so lists fed by it may miss a message until they are read
    // again.
    enum Kind { init = 0, hasData = 1, failed = 2, lost = 3 };

    int kind = init;
    ConversationEntity conversation;
    MessageEntity message;
    NotificationEntity notification;
    QString errorText;
    // The stream delivered this message before (it replays after a reconnect): whatever it
    // brings was already counted and announced.
    bool repeated = false;
    qint64 sequence = 0;

    bool operator==(const MessageRealtimeState&) const = default;
};
