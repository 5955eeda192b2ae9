#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// The secret itself: the backend base URL.
struct VaultData {
    Q_GADGET

public:
    std::optional<QString> apiUrlChat;

    bool operator==(const VaultData&) const = default;

    static VaultData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
