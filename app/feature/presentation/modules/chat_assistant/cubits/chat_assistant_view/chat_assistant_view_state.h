#pragma once

#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Which view the wide assistant page shows, and which assistant it is about: the one
// previewed (and, while editing, the one edited) and the full configuration being edited.
struct ChatAssistantViewState {
    Q_GADGET
    QML_VALUE_TYPE(chatAssistantViewState)
    Q_PROPERTY(View view MEMBER view)
    Q_PROPERTY(QVariant chatAssistant READ chatAssistantMap)
    Q_PROPERTY(QVariant chatAssistantDetail READ detailMap)
public:
    enum View { list, preview, add, edit };
    Q_ENUM(View)

    View view = list;
    std::optional<ChatAssistantEntity> chatAssistant;
    std::optional<ChatAssistantDetailEntity> chatAssistantDetail;

    QVariant chatAssistantMap() const {
        return chatAssistant ? QVariant(chatAssistant->toVariantMap()) : QVariant();
    }
    QVariant detailMap() const {
        return chatAssistantDetail ? QVariant(chatAssistantDetail->toVariantMap()) : QVariant();
    }

    bool operator==(const ChatAssistantViewState&) const = default;
};
