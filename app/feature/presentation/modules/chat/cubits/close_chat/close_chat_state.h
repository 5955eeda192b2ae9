#pragma once

#include "feature/domain/entities/message/status_chat_response_entity.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Closing (solving) or reopening one conversation: init, loading (with the buyer, so a list
// can show progress on its row), success (the text and the server's answer) or failed. With
// `lostAnswer` the answer was lost and the text says the change may have been saved; a success
// then carries what the server holds, read again, and a failure that it could not be read.
struct CloseChatState {
    Q_GADGET
    QML_VALUE_TYPE(closeChatState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool lostAnswer MEMBER lostAnswer)
    Q_PROPERTY(QVariant response READ responseValue)
public:
    // QML reads the kind as an integer.
    enum Kind { init = 0, loading, success, failed };

    int kind = init;
    qint64 buyerId = 0;
    QString message;
    std::optional<StatusChatResponseEntity> response;
    bool lostAnswer = false;

    QVariant responseValue() const {
        return response ? QVariant(response->toVariantMap()) : QVariant::fromValue(nullptr);
    }

    bool operator==(const CloseChatState&) const = default;
};
