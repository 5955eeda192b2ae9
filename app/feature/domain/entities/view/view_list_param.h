#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// One page of the user's own saved views; only the page changes between queries.
struct ViewListParam {
    Q_GADGET
    Q_PROPERTY(QString shareTo MEMBER shareTo)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)

public:
    QString shareTo = QStringLiteral("me");
    qint64 page = 1;
    qint64 pageSize = 100;

    bool operator==(const ViewListParam&) const = default;

    // {"share_to", "page", "pageSize"}
    QJsonObject toJson() const;
};
