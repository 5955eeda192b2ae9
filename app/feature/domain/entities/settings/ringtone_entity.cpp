/*
 * Lists a ringtone's fields and turns it into a variant map. The fields are named without JSON
 * keys, as the record has no JSON reader or writer.
 */
#include "feature/domain/entities/settings/ringtone_entity.h"

#include "core/abstract/record_form.h"

namespace {

constexpr record_form::Description describedFields{
    RECORD_LOCAL_FIELD(RingtoneEntity, id),
    RECORD_LOCAL_FIELD(RingtoneEntity, name),
    RECORD_LOCAL_FIELD(RingtoneEntity, soundPath),
};

} // namespace

std::span<const RecordField<RingtoneEntity>> RingtoneEntity::fields() {
    return describedFields.table;
}

QVariantMap RingtoneEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
