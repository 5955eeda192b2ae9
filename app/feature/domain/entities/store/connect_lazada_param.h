#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

struct ChannelStoreEntity;

// Body that asks for the Lazada authorisation page.
struct ConnectLazadaParam {
    Q_GADGET
    Q_PROPERTY(QString shopName MEMBER shopName)
    Q_PROPERTY(QString email MEMBER email)

public:
    QString shopName;
    QString email;

    bool operator==(const ConnectLazadaParam&) const = default;

    // Re-authorising a connected store: its name and its Lazada account e-mail.
    static ConnectLazadaParam forStore(const ChannelStoreEntity& store);

    QJsonObject toJson() const;
};
