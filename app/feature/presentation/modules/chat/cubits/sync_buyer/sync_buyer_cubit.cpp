/*
 * Publishes loading and then the outcome of one buyer's synchronisation, with the SyncBuyerEntity
 * built once from the conversation carried in each state. Since calls for several buyers overlap
 * in one state, that entity is what tells a listener whose outcome it sees.
 */
#include "cubits/sync_buyer/sync_buyer_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/usecases/chat/sync_chat_by_buyer_use_case.h"
#include "injection/service_locator.h"

SyncBuyerCubit::SyncBuyerCubit(QObject* parent)
    : SyncBuyerCubit(di().get<SyncChatByBuyerUseCase>(), parent) {}

SyncBuyerCubit::SyncBuyerCubit(SyncChatByBuyerUseCase& syncByBuyer, QObject* parent)
    : Cubit(SyncBuyerState{}, parent)
    , m_syncByBuyer(syncByBuyer) {}

QCoro::Task<> SyncBuyerCubit::syncByBuyer(ConversationEntity conversation) {
    const SyncBuyerEntity buyer = SyncBuyerEntity::fromConversation(conversation);
    emitState({SyncBuyerState::loading, buyer, std::nullopt});
    const auto failed = [this, buyer](const RequestFailure& failure) {
        emitState({SyncBuyerState::failed, buyer, failure.serverMessage()});
    };
    // An id the server never gave would address a made-up conversation: nothing is sent.
    if (buyer.buyerId <= 0) {
        // Loading is already published, so the refusal still has to publish failed to end it.
        failed(RequestFailure{});
        co_return;
    }
    // The lane is created on a buyer's first call, and std::map leaves it in place when lanes for
    // other buyers are added.
    co_await awaitedRequest(
        *this, m_syncs[buyer.buyerId], m_syncByBuyer.invoke(buyer.buyerId),
        [this, buyer](const QString&) {
            emitState({SyncBuyerState::success, buyer, std::nullopt});
        },
        failed);
}
