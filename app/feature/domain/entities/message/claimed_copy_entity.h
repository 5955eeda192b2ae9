#pragma once

#include <QString>
#include <QtGlobal>

// A server row that confirmed a reply sent from this program: the row is that reply's, and
// never the copy of another reply whose outcome is looked for.
struct ClaimedCopyEntity {
    qint64 buyerId = 0;
    qint64 messageId = 0;
    // The created-at of the reply it confirmed.
    QString createdAt;

    bool operator==(const ClaimedCopyEntity&) const = default;
};
