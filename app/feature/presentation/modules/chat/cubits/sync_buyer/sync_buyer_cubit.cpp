#include "cubits/sync_buyer/sync_buyer_cubit.h"

#include "cubits/inbox_action/action_outcome.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/usecases/chat/sync_chat_by_buyer_use_case.h"
#include "injection/service_locator.h"

#include <QPointer>

namespace {

QCoro::Task<ActionOutcome<QString>> sendSync(SyncChatByBuyerUseCase& sync, qint64 buyerId) {
    if (!isRealId(buyerId))
        return refusedAction<QString>();
    return attempt(sync.invoke(buyerId));
}

} // namespace

SyncBuyerCubit::SyncBuyerCubit(QObject* parent)
    : SyncBuyerCubit(di().get<SyncChatByBuyerUseCase>(), parent) {}

SyncBuyerCubit::SyncBuyerCubit(SyncChatByBuyerUseCase& syncByBuyer, QObject* parent)
    : Cubit(SyncBuyerState{}, parent)
    , m_syncByBuyer(syncByBuyer) {}

QCoro::Task<> SyncBuyerCubit::syncByBuyer(ConversationEntity conversation) {
    QPointer<SyncBuyerCubit> self(this);
    const SyncBuyerEntity buyer = SyncBuyerEntity::fromConversation(conversation);
    emitState({SyncBuyerState::loading, buyer, std::nullopt});
    QCoro::Task<ActionOutcome<QString>> work = sendSync(m_syncByBuyer, buyer.buyerId);
    const ActionOutcome<QString> outcome = co_await std::move(work);
    if (!self)
        co_return;
    if (outcome.failure)
        emitState({SyncBuyerState::failed, buyer, outcome.failure->serverMessage});
    else
        emitState({SyncBuyerState::success, buyer, std::nullopt});
}
