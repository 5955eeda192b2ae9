#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The number of conversations the backend rates negative, as last reported (none before the
// first answer), the publication time, and the text of the last failed refresh.
struct SentimentCountState {
    Q_GADGET
    QML_VALUE_TYPE(sentimentCountState)
    Q_PROPERTY(QVariant count READ countValue)
    Q_PROPERTY(QString message READ messageText)
public:
    std::optional<qint64> count;
    std::optional<qint64> time;
    std::optional<QString> message;

    QVariant countValue() const { return count ? QVariant(*count) : QVariant::fromValue(nullptr); }
    QString messageText() const { return message.value_or(QString()); }

    bool operator==(const SentimentCountState&) const = default;
};
