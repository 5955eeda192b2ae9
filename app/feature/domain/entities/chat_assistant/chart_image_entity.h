#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// The text read out of a size-chart image: the chart row's name and description.
struct ChartImageEntity {
    Q_GADGET

public:
    std::optional<QString> sizeChartType;
    std::optional<QString> sizeChartInText;

    bool operator==(const ChartImageEntity&) const = default;

    static ChartImageEntity fromJson(const QJsonObject& json);
};
