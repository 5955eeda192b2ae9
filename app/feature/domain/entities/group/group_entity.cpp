/*
 * Converts agent groups to and from JSON through one shared table, reads whole lists of them, and
 * makes copies that differ only in the selection mark.
 */
#include "feature/domain/entities/group/group_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The selection mark has an entry too, so it is part of the described JSON and not just screen
// state.
constexpr record_form::Description describedFields{
    RECORD_FIELD(GroupEntity, userId, "user_id"),
    RECORD_FIELD(GroupEntity, groupId, "group_id", Required),
    RECORD_FIELD(GroupEntity, groupName, "group_name", Required),
    RECORD_FIELD(GroupEntity, description, "description"),
    RECORD_FIELD(GroupEntity, totalAgent, "total_agent"),
    RECORD_FIELD(GroupEntity, groupStores, "group_stores"),
    RECORD_FIELD(GroupEntity, isSelected, "isSelected"),
};

} // namespace

std::span<const RecordField<GroupEntity>> GroupEntity::fields() {
    return describedFields.table;
}

GroupEntity GroupEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<GroupEntity> GroupEntity::toList(const QJsonValue& list) {
    return record_json::toList<GroupEntity>(list, "data"_L1);
}

QJsonObject GroupEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap GroupEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

GroupEntity GroupEntity::copyWith(std::optional<bool> selected) const {
    GroupEntity copy = *this;
    // An empty argument gives an unchanged copy, while false clears the mark; testing the optional
    // itself keeps these two apart.
    if (selected)
        copy.isSelected = *selected;
    return copy;
}
