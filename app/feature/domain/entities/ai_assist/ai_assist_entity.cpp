/*
 * Converts a reply suggestion to and from JSON by one table that ties the member to its key.
 * Reading, writing and fields() share that table, so a new member needs one row here to take part
 * in all three.
 */
#include "feature/domain/entities/ai_assist/ai_assist_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr record_form::Description describedFields{
    RECORD_FIELD(AIAssistEntity, content, "content"),
};

} // namespace

std::span<const RecordField<AIAssistEntity>> AIAssistEntity::fields() {
    // The span points into a constant with static lifetime, so callers may keep it.
    return describedFields.table;
}

AIAssistEntity AIAssistEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<AIAssistEntity> AIAssistEntity::toList(const QJsonValue& list) {
    return record_json::toList<AIAssistEntity>(list, "data"_L1);
}

QJsonObject AIAssistEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap AIAssistEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
