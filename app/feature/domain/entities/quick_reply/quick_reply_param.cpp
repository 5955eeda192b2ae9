/*
 * Writes a quick-reply template as JSON in two forms, which differ in the template id and in how
 * they treat the group id.
 */
#include "feature/domain/entities/quick_reply/quick_reply_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject QuickReplyParam::toCreateJson() const {
    // A group id kept from an earlier choice must not go out with another scope: groupId 7 with
    // onlyMe gives a null group_id.
    const bool forGroup = shareTo == ShareToGroupValueEnum::group;
    return {
        {"template_name"_L1, templateName},
        {"category_id"_L1, categoryId},
        {"content"_L1, content},
        {"shortcut_code"_L1, shortcutCode},
        {"group_id"_L1, forGroup ? json::value(groupId) : QJsonValue(QJsonValue::Null)},
        {"image"_L1, json::value(image)},
        {"share_to"_L1, shareToValue(shareTo)},
        {"created_by"_L1, createdBy},
    };
}

// Unlike toCreateJson(), includes fr_id and writes groupId as held, whatever the scope.
QJsonObject QuickReplyParam::toJson() const {
    return {
        {"fr_id"_L1, json::value(frId)},        {"template_name"_L1, templateName},
        {"category_id"_L1, categoryId},         {"content"_L1, content},
        {"shortcut_code"_L1, shortcutCode},     {"image"_L1, json::value(image)},
        {"share_to"_L1, shareToValue(shareTo)}, {"group_id"_L1, json::value(groupId)},
        {"created_by"_L1, createdBy},
    };
}
