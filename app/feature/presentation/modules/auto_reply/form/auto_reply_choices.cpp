/*
 * Turns stores and ids into the values QML pickers read, and picked values back into ids. The
 * builders skip rows without an id, since an item needs a key to be selected by.
 */
#include "form/auto_reply_choices.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace auto_reply_choices {

namespace {

// Keys are text: id 12 becomes "12", which leaves the empty string free for the item meaning all.
QVariantMap item(qint64 key, const QString& label) {
    return {{QStringLiteral("key"), QString::number(key)}, {QStringLiteral("label"), label}};
}

} // namespace

QVariantList channels(const QList<ChannelStoreEntity>& stores) {
    // The hash has no order of its own, so the list remembers where each channel first appeared.
    // Stores of channels 3 "A", 5 "B", 3 "C" give 3 "C", then 5 "B".
    QList<qint64> order;
    QHash<qint64, QString> names;
    for (const ChannelStoreEntity& store : stores) {
        if (!store.channelId)
            continue;
        if (!names.contains(*store.channelId))
            order.append(*store.channelId);
        // Overwrites on each store, so a last store without a channel name leaves the label empty.
        names.insert(*store.channelId, store.channelName.value_or(QString()));
    }
    QVariantList items;
    for (const qint64 id : order)
        items.append(item(id, names.value(id)));
    return items;
}

QVariantList stores(const QList<ChannelStoreEntity>& stores) {
    QVariantList items;
    for (const ChannelStoreEntity& store : stores) {
        if (store.storeId)
            items.append(item(*store.storeId, store.storeName.value_or(QString())));
    }
    return items;
}

QVariantList withAll(const QVariantList& items) {
    QVariantList all{QVariantMap{{QStringLiteral("key"), QString()},
                                 {QStringLiteral("label"), qtTrId("auto_reply_all")}}};
    all.append(items);
    return all;
}

QVariantList idList(const QList<qint64>& ids) {
    QVariantList values;
    for (const qint64 id : ids)
        values.append(id);
    return values;
}

// Checks for a number, not for a range: 0 and negative ids pass through, and the caller has to
// drop them.
QList<qint64> idsOf(const QVariantList& values) {
    QList<qint64> ids;
    for (const QVariant& value : values) {
        bool number = false;
        const qint64 id = value.toLongLong(&number);
        if (number)
            ids.append(id);
    }
    return ids;
}

} // namespace auto_reply_choices
