/*
 * Holds the preview chat as a value type that QML reads through its properties. The status is
 * reduced to flags, and the message list is turned into a variant on each read.
 */
#pragma once

#include "core/abstract/record_field_values.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/chat_assistant/ai_message_entity.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The preview conversation, oldest first, and whether an answer is under way (loading), came
// (loaded) or failed.
struct AIMessagesState {
    Q_GADGET
    QML_VALUE_TYPE(aiMessagesState)
    Q_PROPERTY(QVariant messages READ messageMaps)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(bool empty READ empty)
public:
    QList<AIMessageEntity> messages;
    // While idle, loading and failed are both false, just as after a loaded answer, so these flags
    // alone don't tell the two apart.
    DataStatusEnum status = DataStatusEnum::idle;

    bool loading() const { return status == DataStatusEnum::loading; }
    bool failed() const { return status == DataStatusEnum::failed; }
    bool empty() const { return messages.isEmpty(); }
    QVariant messageMaps() const { return record_values::toVariant(messages); }

    bool operator==(const AIMessagesState&) const = default;
};
