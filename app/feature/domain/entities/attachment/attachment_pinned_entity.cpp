/*
 * Converts a conversation's pinned product and order to and from JSON through one table. Both
 * members are whole records of their own, and both are optional, so a conversation may have
 * either, both or neither. Reading and writing use the same rows, which keeps the keys equal in
 * both directions.
 */
#include "feature/domain/entities/attachment/attachment_pinned_entity.h"

#include "core/abstract/record_form.h"

namespace {

constexpr record_form::Description describedFields{
    RECORD_FIELD(AttachmentPinnedEntity, product, "product"),
    RECORD_FIELD(AttachmentPinnedEntity, order, "order"),
};

} // namespace

std::span<const RecordField<AttachmentPinnedEntity>> AttachmentPinnedEntity::fields() {
    return describedFields.table;
}

AttachmentPinnedEntity AttachmentPinnedEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject AttachmentPinnedEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap AttachmentPinnedEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
