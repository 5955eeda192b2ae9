/*
 * Builds the search query through QuickReplyListParam, so both lists share one query format.
 */
#include "feature/domain/entities/quick_reply/shortcut_list_param.h"

#include "feature/domain/entities/quick_reply/quick_reply_list_param.h"

QJsonObject ShortcutListParam::toJson() const {
    return QuickReplyListParam::query(categoryId, search, page, pageSize);
}
