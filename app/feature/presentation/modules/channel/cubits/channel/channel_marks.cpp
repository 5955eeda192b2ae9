/*
 * Reduces store lists to one troubled mark per store id, compares two such snapshots to detect a
 * new connection, and picks the text for a failure.
 */
#include "cubits/channel/channel_marks.h"

#include "core/abstract/request_failure.h"

namespace channel_marks {

void markStores(StoreMarks& marks, const QList<ChannelStoreEntity>& stores) {
    for (const ChannelStoreEntity& store : stores) {
        // A store without an expiry flag counts as troubled; one without an id is left out.
        if (store.storeId)
            marks.insert(*store.storeId, store.isExpired.value_or(true));
    }
}

StoreMarks marksOfGroups(const QList<ChannelEntity>& channels) {
    StoreMarks marks;
    for (const ChannelEntity& channel : channels)
        markStores(marks, channel.tenantChannels.value_or(QList<ChannelStoreEntity>()));
    return marks;
}

bool connectedSince(const StoreMarks& before, const StoreMarks& now) {
    for (auto it = now.begin(); it != now.end(); ++it) {
        // True then false counts, as does a new id; false then false, or a vanished store, does
        // not.
        const auto known = before.constFind(it.key());
        if (known == before.constEnd() || (*known && !it.value()))
            return true;
    }
    return false;
}

QString generalFailure() {
    return qtTrId("auth_problem_occurred");
}

QString failureText(const RequestFailure& failure) {
    return failure.ownText ? failure.message : generalFailure();
}

} // namespace channel_marks
