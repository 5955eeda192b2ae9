/*
 * Builds the voucher list query in two forms and derives the query of a following page or another
 * filter from the current one.
 */
#include "feature/domain/entities/voucher/voucher_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject VoucherParam::toGetListJson() const {
    QJsonObject body{
        {"channel_id"_L1, channelId}, {"store_id"_L1, storeId}, {"status"_L1, status},
        {"q"_L1, json::value(q)},     {"page"_L1, page},        {"pageSize"_L1, pageSize},
    };
    // Page 2 with the token "abc" sends it; page 1 with the same token, or page 2 with an empty
    // one, omits the key.
    if (nextPageToken && !nextPageToken->isEmpty() && page != 1)
        body.insert("next_page_token"_L1, *nextPageToken);
    return body;
}

QJsonObject VoucherParam::toJson() const {
    return {
        {"channel_id"_L1, channelId},
        {"store_id"_L1, storeId},
        {"status"_L1, status},
        {"q"_L1, json::value(q)},
        {"page"_L1, page},
        {"pageSize"_L1, pageSize},
        {"next_page_token"_L1, json::value(nextPageToken)},
    };
}

VoucherParam VoucherParam::copyWith(const std::optional<QString>& newNextPageToken,
                                    std::optional<qint64> newPage,
                                    const std::optional<QString>& newStatus) const {
    // Positional initialisation: the values must follow the order of the members in the struct.
    // The page size is set to kPageSize, 25. An unset token keeps the old one, so to drop it pass
    // an empty text, which toGetListJson leaves out.
    return {channelId,
            storeId,
            newStatus.value_or(status),
            q,
            newPage.value_or(page),
            kPageSize,
            newNextPageToken ? newNextPageToken : nextPageToken};
}
