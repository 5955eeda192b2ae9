/*
 * Maps quick-reply templates between JSON and QuickReplyEntity, singly or as a list. fromJson()
 * and toJson() share one table of members and keys, which fields() also hands out, so a new field
 * is added to the struct and the table and not to each method.
 */
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The five Required fields are the ones held as plain values; the others fill optionals and may
// stay empty. Keep the mark and the member type in step when a field changes.
constexpr record_form::Description describedFields{
    RECORD_FIELD(QuickReplyEntity, frId, "fr_id", Required),
    RECORD_FIELD(QuickReplyEntity, templateName, "template_name", Required),
    RECORD_FIELD(QuickReplyEntity, categoryId, "category_id", Required),
    RECORD_FIELD(QuickReplyEntity, content, "content", Required),
    RECORD_FIELD(QuickReplyEntity, shortcutCode, "shortcut_code", Required),
    RECORD_FIELD(QuickReplyEntity, image, "image"),
    RECORD_FIELD(QuickReplyEntity, shareTo, "share_to"),
    RECORD_FIELD(QuickReplyEntity, groupId, "group_id"),
    RECORD_FIELD(QuickReplyEntity, createdAt, "created_at"),
    RECORD_FIELD(QuickReplyEntity, createdBy, "created_by"),
    RECORD_FIELD(QuickReplyEntity, updatedAt, "updated_at"),
    RECORD_FIELD(QuickReplyEntity, updatedBy, "updated_by"),
};

} // namespace

// A view of the static table, valid after the call.
std::span<const RecordField<QuickReplyEntity>> QuickReplyEntity::fields() {
    return describedFields.table;
}

QuickReplyEntity QuickReplyEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<QuickReplyEntity> QuickReplyEntity::toList(const QJsonValue& list) {
    return record_json::toList<QuickReplyEntity>(list, "data"_L1);
}

QJsonObject QuickReplyEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap QuickReplyEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
