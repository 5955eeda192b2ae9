#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

// A size chart the chat assistant may quote.
struct ChartEntity {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)

public:
    QString name;
    QString description;

    bool operator==(const ChartEntity&) const = default;

    static ChartEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
