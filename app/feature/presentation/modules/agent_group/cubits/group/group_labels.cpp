/*
 * Turns a group's optional agent total and store list into the values GroupCubit offers as row
 * roles, and rewords one kind of delete failure. A missing optional reads like zero agents or no
 * stores, so callers need no check of their own.
 */
#include "group_labels.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace group_labels {

namespace {

// A missing name and an empty one both end as "-".
QString storeName(const ChannelStoreEntity& store) {
    const QString name = store.storeName.value_or(QString());
    return name.isEmpty() ? QStringLiteral("-") : name;
}

} // namespace

QString agentsLabel(const GroupEntity& group, bool zeroCounts) {
    const qint64 count = group.totalAgent.value_or(0);
    if (count == 0 && !zeroCounts)
        return QStringLiteral("-");
    return qtTrId("groups_agent_count").arg(count);
}

QString storesLabel(const GroupEntity& group, bool zeroCounts) {
    const QList<ChannelStoreEntity> stores =
        group.groupStores.value_or(QList<ChannelStoreEntity>());
    if (stores.isEmpty())
        return zeroCounts ? qtTrId("groups_store_count").arg(0) : QStringLiteral("-");
    if (stores.size() == 1)
        return storeName(stores.first());
    return qtTrId("groups_store_count").arg(stores.size());
}

// With two or more stores the row shows their number from storesLabel() and gets no icon.
QString storeIcon(const GroupEntity& group) {
    const QList<ChannelStoreEntity> stores =
        group.groupStores.value_or(QList<ChannelStoreEntity>());
    return stores.size() == 1 ? stores.first().getIconAssetChannel().value_or(QString())
                              : QString();
}

QVariantList storeTips(const GroupEntity& group) {
    QVariantList tips;
    for (const ChannelStoreEntity& store : group.groupStores.value_or(QList<ChannelStoreEntity>()))
        tips.append(
            QVariantMap{{QStringLiteral("image"), store.getIconAssetChannel().value_or(QString())},
                        {QStringLiteral("text"), storeName(store)}});
    return tips;
}

QString deleteFailureText(const QString& message) {
    // A case-sensitive search within the message: "violates foreign key constraint" is reworded,
    // while "Foreign Key" passes through unchanged.
    if (message.contains(QStringLiteral("foreign key")))
        return qtTrId("groups_in_use");
    return message;
}

} // namespace group_labels
