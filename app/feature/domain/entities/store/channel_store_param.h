#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// Query of the store list.
struct ChannelStoreParam {
    Q_GADGET
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(qint64 perPage MEMBER perPage)

public:
    std::optional<QString> search;
    // "MARKETPLACE" or "SOCIAL_COMMERCE".
    std::optional<QString> channelType;
    qint64 page = 1;
    qint64 perPage = 10;
    std::optional<qint64> channelId;
    // The empty text for every store, "normal" or "issue".
    std::optional<QString> status;

    bool operator==(const ChannelStoreParam&) const = default;

    QJsonObject toJson() const;
};
