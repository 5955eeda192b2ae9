#pragma once

#include "feature/domain/entities/store/channel_entity.h"

#include <QHash>
#include <QList>
#include <QString>

struct RequestFailure;

// What the channel holder knows of the seller's stores to judge a returning authorisation,
// and the texts of its failures.
namespace channel_marks {

// Whether each store is troubled, by store id; an absent mark counts as troubled, as the
// tables show it.
using StoreMarks = QHash<qint64, bool>;

void markStores(StoreMarks& marks, const QList<ChannelStoreEntity>& stores);
StoreMarks marksOfGroups(const QList<ChannelEntity>& channels);
// A store that was not known, or that was troubled and no longer is.
bool connectedSince(const StoreMarks& before, const StoreMarks& now);

// The server's or the transport's own text, else the general text to try again or restart.
QString failureText(const RequestFailure& failure);
QString generalFailure();

} // namespace channel_marks
