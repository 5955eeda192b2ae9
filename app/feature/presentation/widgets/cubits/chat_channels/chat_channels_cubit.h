#pragma once

#include "chat_channels_state.h"
#include "core/configs/qml/state_holder.h"

class BaseApiService;

// The connected stores, read whole (100 a page until an empty page), for the store dropdown.
// Every load starts again from the loading state; any failure is the failed state.
class ChatChannelsCubit : public PELNARI_CUBIT(ChatChannelsState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ChatChannelsCubit, ChatChannelsState)
public:
    static constexpr int kPageSize = 100;
    static constexpr int kMaxPages = 100;

    explicit ChatChannelsCubit(QObject* parent = nullptr);
    explicit ChatChannelsCubit(BaseApiService& api, QObject* parent = nullptr);

    // `chosenIds`: the store ids already chosen, marked in the loaded state.
    Q_INVOKABLE void getAllChannel(const QStringList& chosenIds);

private:
    BaseApiService& m_api;
};
