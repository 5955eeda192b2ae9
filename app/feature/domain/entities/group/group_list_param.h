#pragma once

#include <QJsonObject>
#include <QObject>

// Page query of the group list; the tag list and the TikTok Shop store list send the same body.
struct GroupListParam {
    Q_GADGET
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)

public:
    qint64 page = 1;
    qint64 pageSize = 25;

    bool operator==(const GroupListParam&) const = default;

    QJsonObject toJson() const;
};
