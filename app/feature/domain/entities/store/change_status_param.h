#pragma once

#include <QJsonObject>
#include <QObject>
#include <optional>

// Switches a store on or off; the store id travels in the path.
struct ChangeStatusParam {
    Q_GADGET
    Q_PROPERTY(bool status MEMBER status)

public:
    std::optional<qint64> storeId;
    bool status = false;

    bool operator==(const ChangeStatusParam&) const = default;

    QJsonObject toJson() const;
};
