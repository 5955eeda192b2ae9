#pragma once

#include <QString>
#include <QtGlobal>

// The replies this process is sending right now, by buyer and created-at text. A box record of
// one of them is a send under way, not one cut off by a crash.
namespace in_flight_replies {

void add(qint64 buyerId, const QString& createdAt);
void remove(qint64 buyerId, const QString& createdAt);
bool contains(qint64 buyerId, const QString& createdAt);

} // namespace in_flight_replies
