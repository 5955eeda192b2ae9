#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// The query of a store's voucher list, sent as a POST body.
struct VoucherParam {
    Q_GADGET
    Q_PROPERTY(qint64 channelId MEMBER channelId)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)

public:
    static constexpr qint64 kPageSize = 25;

    qint64 channelId = 0;
    qint64 storeId = 0;
    // "ongoing" when the list opens, else the chosen VoucherFilterEnum value's name.
    QString status;
    std::optional<QString> q;
    qint64 page = 1;
    qint64 pageSize = kPageSize;
    // The token the previous page returned.
    std::optional<QString> nextPageToken;

    bool operator==(const VoucherParam&) const = default;

    // The request body. next_page_token only from page 2 on and only with a token: the first
    // page never continues an earlier listing.
    QJsonObject toGetListJson() const;
    // All seven keys.
    QJsonObject toJson() const;

    // Each value left out keeps the current one; channel, store and search stay.
    VoucherParam copyWith(const std::optional<QString>& newNextPageToken = std::nullopt,
                          std::optional<qint64> newPage = std::nullopt,
                          const std::optional<QString>& newStatus = std::nullopt) const;
};
