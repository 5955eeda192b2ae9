#pragma once

#include "core/abstract/keyed_list_model.h"
#include "core/configs/qml/state_holder.h"
#include "cubits/store_auto_reply/store_auto_reply_state.h"

#include <QVariant>

class GetChannelStoresUseCase;

// The stores a responder can be bound to: every store of one channel, or of all channels. A
// newer request drops the answer of an older one.
class StoreAutoReplyCubit : public PELNARI_CUBIT(StoreAutoReplyState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(StoreAutoReplyCubit, StoreAutoReplyState)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
public:
    explicit StoreAutoReplyCubit(QObject* parent = nullptr);
    explicit StoreAutoReplyCubit(GetChannelStoresUseCase& stores, QObject* parent = nullptr);

    KeyedListModelBase* rowModel() { return &m_rows; }

    void getShopData(std::optional<qint64> channelId);
    // A channel id, or null (or a missing id, 0 or less) for the stores of all channels.
    Q_INVOKABLE void getShopData(const QVariant& channelId = {});

private:
    GetChannelStoresUseCase& m_stores;
    KeyedListModel<ChannelStoreEntity, qint64> m_rows;
};
