/*
 * Declares the outer envelope of the secret store's reply, with the secret nested inside it.
 */
#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/vault/vault_response_data.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The whole body of the secret store's read reply.
struct VaultResponse {
    Q_GADGET

public:
    std::optional<QString> requestId;
    std::optional<QString> leaseId;
    std::optional<bool> renewable;
    std::optional<qint64> leaseDuration;
    // Each level below is optional too, so a reader of the base URL has to check this, then its
    // data, then apiUrlChat.
    std::optional<VaultResponseData> data;
    // Carried unread.
    QJsonValue wrapInfo = QJsonValue(QJsonValue::Null);
    // Starts as Null rather than Undefined; QJsonValue treats the two as unequal, which matters to
    // operator==.
    QJsonValue warnings = QJsonValue(QJsonValue::Null);
    QJsonValue auth = QJsonValue(QJsonValue::Null);

    bool operator==(const VaultResponse&) const = default;

    static std::span<const RecordField<VaultResponse>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static VaultResponse fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
