/*
 * Loads the stores for a picker and offers them twice: in the state, and as a list model that
 * follows the state. A request moves the state from loading to data or failure, and each emitted
 * state refreshes the model.
 */
#include "cubits/store_auto_reply/store_auto_reply_cubit.h"

#include "cubits/auto_reply/auto_reply_failure.h"
#include "feature/domain/usecases/channel/every_channel_store.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "injection/service_locator.h"

StoreAutoReplyCubit::StoreAutoReplyCubit(QObject* parent)
    : StoreAutoReplyCubit(di().get<GetChannelStoresUseCase>(), parent) {}

StoreAutoReplyCubit::StoreAutoReplyCubit(GetChannelStoresUseCase& stores, QObject* parent)
    : Cubit(StoreAutoReplyState{}, parent)
    , m_stores(stores)
    , m_rows([](const ChannelStoreEntity& row) { return row.storeId.value_or(-1); }, this) {
    // The model is filled from here alone in this code, so emitting a state is enough to update
    // both views.
    QObject::connect(this, &CubitBase::stateChanged, this,
                     [this] { m_rows.setItems(state().stores); });
}

// An invalid variant, text such as "abc", 0 and -3 become nullopt, which asks for all channels.
void StoreAutoReplyCubit::getShopData(const QVariant& channelId) {
    bool number = false;
    const qint64 id = channelId.toLongLong(&number);
    getShopData(number && id > 0 ? std::optional(id) : std::nullopt);
}

void StoreAutoReplyCubit::getShopData(std::optional<qint64> channelId) {
    // The previous stores travel through loading, and through a failure below, so the picker keeps
    // its items until a new list arrives.
    emitState({StoreAutoReplyState::loadingKind, state().stores, {}});
    request(
        everyChannelStore(m_stores, channelId),
        [this](const QList<ChannelStoreEntity>& stores) {
            emitState({StoreAutoReplyState::hasDataKind, stores, {}});
        },
        [this](const RequestFailure& failure) {
            emitState(
                {StoreAutoReplyState::failedKind, state().stores, autoReplyFailureText(failure)});
        });
}
