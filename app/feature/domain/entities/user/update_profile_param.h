#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// Body of the profile update; finishing onboarding adds its mark.
struct UpdateProfileParam {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)

public:
    QString name;
    std::optional<QString> picture;
    std::optional<bool> isOnboard;

    bool operator==(const UpdateProfileParam&) const = default;

    QJsonObject toJSON() const;
};
