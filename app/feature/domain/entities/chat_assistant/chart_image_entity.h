#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The text read out of a size-chart image: the chart row's name and description.
struct ChartImageEntity {
    Q_GADGET

public:
    std::optional<QString> sizeChartType;
    std::optional<QString> sizeChartInText;

    bool operator==(const ChartImageEntity&) const = default;

    static std::span<const RecordField<ChartImageEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ChartImageEntity fromJson(const QJsonObject& json);
};
