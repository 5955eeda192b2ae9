#pragma once

#include "core/abstract/record_fields.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// One option of a dropdown. The leading visual is whatever the screen draws before the label
// (a tag chip, a channel logo); a QObject held there compares by identity.
struct DropdownItemEntity {
    Q_GADGET
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QVariant leadingVisual MEMBER leadingVisual)

public:
    QString value;
    QString label;
    std::optional<QColor> colour;
    QVariant leadingVisual;

    bool operator==(const DropdownItemEntity&) const = default;

    static std::span<const RecordField<DropdownItemEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;
};
