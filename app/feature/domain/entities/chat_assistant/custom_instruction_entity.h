#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

// A free instruction to the chat assistant.
struct CustomInstructionEntity {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)

public:
    QString name;
    QString description;

    bool operator==(const CustomInstructionEntity&) const = default;

    static CustomInstructionEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
