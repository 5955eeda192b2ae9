#pragma once

#include "feature/domain/entities/store/channel_store_entity.h"

#include <QList>
#include <QVariantList>

// The menu items of the channel and store pickers, as {key, label} maps in menu order.
namespace auto_reply_choices {

// One item per channel of the stores, at the place of its first store and named after its
// last one; stores without a channel are left out.
QVariantList channels(const QList<ChannelStoreEntity>& stores);
// One item per store with an id, in list order.
QVariantList stores(const QList<ChannelStoreEntity>& stores);
// The items led by one with the empty key for all of them ("Semua" / "All").
QVariantList withAll(const QVariantList& items);
// Ids as the numbers QML reads.
QVariantList idList(const QList<qint64>& ids);
// Numbers from QML as ids; anything that is no number is left out.
QList<qint64> idsOf(const QVariantList& values);

} // namespace auto_reply_choices
