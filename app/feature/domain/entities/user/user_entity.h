#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/group/group_entity.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One user account: the signed-in user, and each agent of the agent lists. The signed-in user
// is cached as the text of toJson and read back with fromJson, so the two must round-trip.
struct UserEntity {
    Q_GADGET
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 roleId MEMBER roleId)
    Q_PROPERTY(QList<GroupEntity> usersGroups MEMBER usersGroups)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    qint64 userId = 0;
    QString email;
    QString name;
    // 1 Super Admin, 2 Account Admin, 3 Admin, 4 Agent.
    qint64 roleId = 0;
    std::optional<QString> roleName;
    // Always a list: an absent value reads as one without elements.
    QList<GroupEntity> usersGroups;
    std::optional<QString> picture;
    std::optional<qint64> companyId;
    std::optional<bool> isOwner;
    // The account is verified.
    std::optional<bool> isActive;
    // The seller account has not finished onboarding.
    std::optional<bool> isNewTenant;
    std::optional<QString> tenantId;
    // The signed-in user's own groups; empty (written as null) when absent.
    std::optional<QList<GroupEntity>> groups;
    // Selection mark of the agent tables.
    bool isSelected = false;

    bool operator==(const UserEntity&) const = default;

    static std::span<const RecordField<UserEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static UserEntity fromJson(const QJsonObject& json);
    static QList<UserEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;

    struct Changes {
        std::optional<QString> name;
        std::optional<bool> isSelected;
        bool nullablePicture = false;
    };
    // Only the name, the selection mark and the picture (cleared) change in a copy.
    UserEntity copyWith(const Changes& changes) const;
};
