/*
 * Maps shortcuts between JSON and ShortcutEntity, singly or as a list. One table of members and
 * keys drives fromJson() and toJson(), and fields() gives other code the same table.
 */
#include "feature/domain/entities/quick_reply/shortcut_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// images is the one field not marked Required. Its key is plural, while a quick-reply template
// uses "image".
constexpr record_form::Description describedFields{
    RECORD_FIELD(ShortcutEntity, frId, "fr_id", Required),
    RECORD_FIELD(ShortcutEntity, templateName, "template_name", Required),
    RECORD_FIELD(ShortcutEntity, categoryId, "category_id", Required),
    RECORD_FIELD(ShortcutEntity, categoryName, "category_name", Required),
    RECORD_FIELD(ShortcutEntity, content, "content", Required),
    RECORD_FIELD(ShortcutEntity, shortcutCode, "shortcut_code", Required),
    RECORD_FIELD(ShortcutEntity, images, "images"),
};

} // namespace

// The table is a namespace-scope constant, so the span stays valid after the call.
std::span<const RecordField<ShortcutEntity>> ShortcutEntity::fields() {
    return describedFields.table;
}

ShortcutEntity ShortcutEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<ShortcutEntity> ShortcutEntity::toList(const QJsonValue& list) {
    return record_json::toList<ShortcutEntity>(list, "data"_L1);
}

QJsonObject ShortcutEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

// Takes only the record, without the table that the JSON calls are given.
QVariantMap ShortcutEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
