#include "cubits/buyers/buyers_state.h"

std::optional<qint64> BuyersState::activeBuyerId() const {
    if (buyerActive && buyerActive->conversation)
        return buyerActive->conversation->buyerId;
    return std::nullopt;
}

const ConversationEntity* BuyersState::activeConversation() const {
    return buyerActive && buyerActive->conversation ? &*buyerActive->conversation : nullptr;
}

int BuyersState::activeStageValue() const {
    const BuyerOngoingEnum stage = buyerActive
                                       ? buyerActive->ongoing.value_or(BuyerOngoingEnum::none)
                                       : BuyerOngoingEnum::none;
    return static_cast<int>(stage);
}
