#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>

// The rules removed in one go.
struct MultiAutoReplyDeletedParam {
    Q_GADGET

public:
    QList<qint64> ids;

    bool operator==(const MultiAutoReplyDeletedParam&) const = default;

    QJsonObject toParam() const;
};
