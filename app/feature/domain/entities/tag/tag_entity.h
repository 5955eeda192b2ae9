#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One buyer tag. The colour is six upper-case hexadecimal digits RRGGBB when our tag form
// made it.
struct TagEntity {
    Q_GADGET

public:
    std::optional<qint64> tagId;
    std::optional<QString> tagName;
    std::optional<QString> tagCode;
    std::optional<QString> tagColor;

    bool operator==(const TagEntity&) const = default;

    static std::span<const RecordField<TagEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static TagEntity fromJson(const QJsonObject& json);
    // Nothing gives an empty list.
    static QList<TagEntity> toList(const QJsonValue& list);
    // The tag body, also sent when creating or editing a tag.
    QJsonObject toJson() const;
};
