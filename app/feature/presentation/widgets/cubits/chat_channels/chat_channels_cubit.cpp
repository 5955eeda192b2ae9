/*
 * Loads the stores for the dropdown in one request: the loading state goes out first, then either
 * the state built by ChatChannelsState::loaded() or a failed state with the failure's message.
 */
#include "chat_channels_cubit.h"

#include "feature/domain/usecases/channel/every_channel_store.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "injection/service_locator.h"

ChatChannelsCubit::ChatChannelsCubit(QObject* parent)
    : ChatChannelsCubit(di().get<GetChannelStoresUseCase>(), parent) {}

ChatChannelsCubit::ChatChannelsCubit(GetChannelStoresUseCase& stores, QObject* parent)
    : Cubit(ChatChannelsState{}, parent)
    , m_stores(stores) {}

void ChatChannelsCubit::getAllChannel(const QStringList& chosenIds) {
    // A new state and not a changed copy, so the rows and choices of an earlier load are gone once
    // loading begins.
    ChatChannelsState loading;
    loading.status = DataStatusEnum::loading;
    emitState(loading);
    // The answer comes after this method has returned, so the handler keeps its own copy of
    // chosenIds.
    request(
        everyChannelStore(m_stores, std::nullopt),
        [this, chosenIds](QList<ChannelStoreEntity> rows) {
            emitState(ChatChannelsState::loaded(std::move(rows), chosenIds));
        },
        [this](const RequestFailure& failure) {
            ChatChannelsState failed;
            failed.status = DataStatusEnum::failed;
            failed.message = failure.message;
            emitState(failed);
        });
}
