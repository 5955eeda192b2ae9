#pragma once

#include <QJsonObject>
#include <QObject>

// One page of the tag catalogue.
struct TagsParam {
    Q_GADGET
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)

public:
    qint64 page = 1;
    qint64 pageSize = 25;

    bool operator==(const TagsParam&) const = default;

    // {"page", "pageSize"}
    QJsonObject toJson() const;
};
