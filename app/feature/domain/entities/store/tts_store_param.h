#pragma once

#include <QJsonObject>
#include <QObject>

// Page query of the TikTok Shop store-binding list.
struct TtsStoreParam {
    Q_GADGET
    Q_PROPERTY(qint64 page MEMBER page)

public:
    static constexpr qint64 pageSize = 25;

    qint64 page = 1;

    bool operator==(const TtsStoreParam&) const = default;

    // Same body as the group list query.
    QJsonObject toJson() const;
};
