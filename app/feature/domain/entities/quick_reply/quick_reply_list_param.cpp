/*
 * Writes the template list query. toJson() hands its members to the static query(), so the keys
 * are spelled in one place.
 */
#include "feature/domain/entities/quick_reply/quick_reply_list_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject QuickReplyListParam::toJson() const {
    return query(categoryId, search, page, pageSize);
}

// The page size is a parameter, so a caller is not bound to the constant 25; an empty search goes
// out as empty text.
QJsonObject QuickReplyListParam::query(qint64 categoryId, const QString& search, qint64 page,
                                       qint64 pageSize) {
    return {
        {"category_id"_L1, categoryId},
        {"search"_L1, search},
        {"page"_L1, page},
        {"pageSize"_L1, pageSize},
    };
}
