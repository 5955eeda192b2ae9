#pragma once

#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/message/message_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The open conversation's thread, newest first, with its paging and load state. `time` is the
// moment of the emission, so every change is seen.
struct MessagesState {
    Q_GADGET
    QML_VALUE_TYPE(messagesState)
    Q_PROPERTY(QList<MessageEntity> messages MEMBER messages)
    Q_PROPERTY(bool isLastPage MEMBER isLastPage)
    Q_PROPERTY(int fetchStatus READ fetchStatusValue)
    Q_PROPERTY(QString messageError READ messageErrorText)
public:
    std::optional<qint64> buyerId;
    qint64 cursor = 0;
    QList<MessageEntity> messages;
    bool isLastPage = false;
    std::optional<qint64> time;
    std::optional<QString> messageError;
    DataStatusEnum fetchStatus = DataStatusEnum::idle;

    int fetchStatusValue() const { return static_cast<int>(fetchStatus); }
    QString messageErrorText() const { return messageError.value_or(QString()); }

    bool operator==(const MessagesState&) const = default;
};
