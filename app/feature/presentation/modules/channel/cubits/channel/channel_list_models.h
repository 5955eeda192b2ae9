#pragma once

#include "core/abstract/keyed_list_model.h"
#include "cubits/channel/channel_state.h"

#include <QObject>

// The channel page's three lists as QML shows them: the store table, the channel groups and
// the back-office stores, each with the roles its delegates read besides the records' fields.
class ChannelListModels {
public:
    using RowModel = KeyedListModel<ChannelStoreEntity, qint64>;
    using ChannelModel = KeyedListModel<ChannelEntity, qint64>;
    using OmnichannelModel = KeyedListModel<OmnichannelEntity, qint64>;

    explicit ChannelListModels(QObject* parent);

    // Brings each list in line with the state's.
    void show(const ChannelState& state);

    RowModel rows;
    ChannelModel channels;
    OmnichannelModel omnichannel;
};
