#pragma once

#include "chat_channels_state.h"
#include "core/configs/qml/state_holder.h"
#include "feature/domain/usecases/channel/every_channel_store.h"

class GetChannelStoresUseCase;

// The connected stores, read whole (100 a page until an empty page), for the store dropdown.
// Every load starts again from the loading state; any failure is the failed state.
class ChatChannelsCubit : public PELNARI_CUBIT(ChatChannelsState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ChatChannelsCubit, ChatChannelsState)
public:
    static constexpr int kPageSize = channelStorePageSize;

    explicit ChatChannelsCubit(QObject* parent = nullptr);
    explicit ChatChannelsCubit(GetChannelStoresUseCase& stores, QObject* parent = nullptr);

    // `chosenIds`: the store ids already chosen, marked in the loaded state.
    Q_INVOKABLE void getAllChannel(const QStringList& chosenIds);

private:
    GetChannelStoresUseCase& m_stores;
};
