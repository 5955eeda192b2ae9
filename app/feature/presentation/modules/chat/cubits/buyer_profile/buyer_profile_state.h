#pragma once

#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The profile of the open conversation's buyer: idle (nothing asked yet), loading, loaded (the
// profile) or failed (the text to show).
struct BuyerProfileState {
    Q_GADGET
    QML_VALUE_TYPE(buyerProfileState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QVariant profile READ profileValue)
    Q_PROPERTY(QString message MEMBER message)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    std::optional<BuyerProfileEntity> profile;
    QString message;

    bool loading() const { return status == DataStatusEnum::loading; }
    bool hasData() const { return status == DataStatusEnum::loaded; }
    bool failed() const { return status == DataStatusEnum::failed; }
    // The profile's fields by name, or null.
    QVariant profileValue() const {
        return profile ? QVariant(profile->toVariantMap()) : QVariant::fromValue(nullptr);
    }

    bool operator==(const BuyerProfileState&) const = default;
};
