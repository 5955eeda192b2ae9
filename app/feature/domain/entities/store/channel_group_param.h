#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Query of the channel list with its stores.
struct ChannelGroupParam {
    Q_GADGET
    Q_PROPERTY(QString channelType MEMBER channelType)

public:
    // "MARKETPLACE" or "SOCIAL_COMMERCE".
    QString channelType = QStringLiteral("MARKETPLACE");

    bool operator==(const ChannelGroupParam&) const = default;

    QJsonObject toJson() const;
};
