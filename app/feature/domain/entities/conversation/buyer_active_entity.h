#pragma once

#include "core/abstract/record_fields.h"
#include "core/constants/enums/buyer_ongoing_enum.h"
#include "feature/domain/entities/conversation/conversation_entity.h"

#include <QObject>
#include <QVariantMap>
#include <optional>

// The conversation selected in the inbox; both fields empty means none is selected.
struct BuyerActiveEntity {
    Q_GADGET

public:
    std::optional<ConversationEntity> conversation;
    std::optional<BuyerOngoingEnum> ongoing;

    bool operator==(const BuyerActiveEntity&) const = default;

    static std::span<const RecordField<BuyerActiveEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    // The given conversation, or the current one when none is given; `ongoing` is kept.
    BuyerActiveEntity copyWith(const std::optional<ConversationEntity>& newConversation) const {
        return {newConversation ? newConversation : conversation, ongoing};
    }
};
