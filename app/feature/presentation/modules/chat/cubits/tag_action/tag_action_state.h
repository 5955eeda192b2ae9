#pragma once

#include "core/constants/enums/tag_action_enum.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/tag/tag_entity.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The tag panel: closed (no action), or open on the list, the new-tag form or the edit form,
// for one conversation; `tag` is the tag being edited.
struct TagActionState {
    Q_GADGET
    QML_VALUE_TYPE(tagActionState)
    Q_PROPERTY(int action READ actionValue)
    Q_PROPERTY(QVariant tag READ tagValue)
    Q_PROPERTY(qint64 buyerId READ buyerIdValue)
public:
    std::optional<TagActionEnum> action;
    std::optional<TagEntity> tag;
    std::optional<ConversationEntity> conversation;

    // -1 when the panel is closed.
    int actionValue() const { return action ? static_cast<int>(*action) : -1; }
    QVariant tagValue() const {
        return tag ? QVariant(tag->toVariantMap()) : QVariant::fromValue(nullptr);
    }
    // -1 without a conversation.
    qint64 buyerIdValue() const { return conversation ? conversation->buyerId : -1; }

    bool operator==(const TagActionState&) const = default;
};
