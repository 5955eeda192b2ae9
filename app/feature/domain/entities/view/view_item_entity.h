#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One saved inbox view. `shareTo` is the name of an AssignChatEnum value: "me", "group" or
// "agent".
struct ViewItemEntity {
    Q_GADGET

public:
    std::optional<qint64> viewId;
    std::optional<QString> viewName;
    std::optional<bool> shareToOther;
    std::optional<bool> messageResolved;
    std::optional<bool> messageOpened;
    std::optional<qint64> groupId;
    std::optional<qint64> agentId;
    std::optional<qint64> totalChat;
    std::optional<QString> shareTo;

    bool operator==(const ViewItemEntity&) const = default;

    static std::span<const RecordField<ViewItemEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ViewItemEntity fromJson(const QJsonObject& json);
    // Nothing gives an empty list.
    static QList<ViewItemEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
    // The body of creating and of updating a view: no view id and no counter.
    QJsonObject toCreateViewJson() const;
};
