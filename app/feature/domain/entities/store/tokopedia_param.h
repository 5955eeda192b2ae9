#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// Tokopedia connection: an official store brings its own app keys, a power merchant picks an
// integration option.
struct TokopediaParam {
    Q_GADGET
    Q_PROPERTY(QString shopType MEMBER shopType)
    Q_PROPERTY(QString shopName MEMBER shopName)
    Q_PROPERTY(QString shopId MEMBER shopId)

public:
    // "official_store" or "power_merchant".
    QString shopType;
    QString shopName;
    QString shopId;
    QString appId;
    QString clientId;
    QString clientSecret;
    std::optional<qint64> integrateType;

    bool operator==(const TokopediaParam&) const = default;

    QJsonObject toOfficeStoreJSON() const;
    QJsonObject toPowerMerchantJSON() const;
    // The official-store body for "official_store", the power-merchant body otherwise.
    QJsonObject requestBody() const;
};
