/*
 * Exposes a dropdown option to the interface as a field table and a variant map.
 */
#include "feature/domain/entities/dropdown/dropdown_item_entity.h"

#include "core/abstract/record_form.h"

namespace {

// These entries name no JSON key, and the struct has no JSON methods: options are built in code.
constexpr record_form::Description describedFields{
    RECORD_LOCAL_FIELD(DropdownItemEntity, value),
    RECORD_LOCAL_FIELD(DropdownItemEntity, label),
    RECORD_LOCAL_FIELD(DropdownItemEntity, colour),
    RECORD_LOCAL_FIELD(DropdownItemEntity, leadingVisual),
};

} // namespace

std::span<const RecordField<DropdownItemEntity>> DropdownItemEntity::fields() {
    return describedFields.table;
}

QVariantMap DropdownItemEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
