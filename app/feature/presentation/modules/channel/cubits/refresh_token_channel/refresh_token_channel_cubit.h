#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/refresh_token_channel/refresh_token_channel_state.h"

struct ChannelStoreEntity;
class ConnectOmnichannelStoreUseCase;
class RefreshTokenUseCase;

// Re-authorises one connected store on the server: a token renewal on its marketplace, or a
// new connection through the back office. Only the backend's own "success" counts as a
// renewal; any 200 reply of the back-office connection counts. Stores without an id of their
// own (none, 0 or -1) are refused here and nothing is sent.
class RefreshTokenChannelCubit : public PELNARI_CUBIT(RefreshTokenChannelState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(RefreshTokenChannelCubit, RefreshTokenChannelState)
public:
    explicit RefreshTokenChannelCubit(QObject* parent = nullptr);
    RefreshTokenChannelCubit(RefreshTokenUseCase& refresh,
                             ConnectOmnichannelStoreUseCase& connectOmnichannel,
                             QObject* parent = nullptr);

    void refreshTokenChannel(const ChannelStoreEntity& store);
    void refreshTokenOmniChannel(const ChannelStoreEntity& store);
    // The same for a store row as QML has it: its channel and its ids.
    Q_INVOKABLE void refreshTokenChannel(qint64 channelId, qint64 storeId);
    Q_INVOKABLE void refreshTokenOmniChannel(qint64 omniStoreId);

private:
    // The answer's state, and its toast.
    void settle(RefreshTokenChannelState outcome);

    RefreshTokenUseCase& m_refresh;
    ConnectOmnichannelStoreUseCase& m_connectOmnichannel;
};
