#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// One AI reply suggestion.
struct AIAssistEntity {
    Q_GADGET

public:
    std::optional<QString> content;

    bool operator==(const AIAssistEntity&) const = default;

    static AIAssistEntity fromJson(const QJsonObject& json);
    // Nothing gives an empty list.
    static QList<AIAssistEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
