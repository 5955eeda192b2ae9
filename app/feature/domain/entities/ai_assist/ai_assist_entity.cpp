#include "feature/domain/entities/ai_assist/ai_assist_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr record_form::Description aiAssistEntityFields{
    RECORD_FIELD(AIAssistEntity, content, "content"),
};

} // namespace

std::span<const RecordField<AIAssistEntity>> AIAssistEntity::fields() {
    return aiAssistEntityFields.table;
}

AIAssistEntity AIAssistEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(aiAssistEntityFields, json);
}

QList<AIAssistEntity> AIAssistEntity::toList(const QJsonValue& list) {
    return record_json::toList<AIAssistEntity>(list, "data"_L1);
}

QJsonObject AIAssistEntity::toJson() const {
    return record_form::writeJson(aiAssistEntityFields, *this);
}

QVariantMap AIAssistEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
