#pragma once

#include "feature/domain/entities/vault/vault_response_data.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <optional>

// The whole body of the secret store's read reply.
struct VaultResponse {
    Q_GADGET

public:
    std::optional<QString> requestId;
    std::optional<QString> leaseId;
    std::optional<bool> renewable;
    std::optional<qint64> leaseDuration;
    std::optional<VaultResponseData> data;
    // Carried unread.
    QJsonValue wrapInfo = QJsonValue(QJsonValue::Null);
    QJsonValue warnings = QJsonValue(QJsonValue::Null);
    QJsonValue auth = QJsonValue(QJsonValue::Null);

    bool operator==(const VaultResponse&) const = default;

    static VaultResponse fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
