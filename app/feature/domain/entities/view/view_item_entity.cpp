/*
 * Maps a saved inbox view to and from JSON. Reading goes through the field table, while writing is
 * spelled out by hand: toCreateViewJson gives the editable part and toJson adds the rest to it.
 */
#include "feature/domain/entities/view/view_item_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives fields() and fromJson but not the writers. A new member needs a row here and an entry in
// toCreateViewJson or toJson, or it is read and then lost on writing.
constexpr record_form::Description describedFields{
    RECORD_FIELD(ViewItemEntity, viewId, "view_id"),
    RECORD_FIELD(ViewItemEntity, viewName, "view_name"),
    RECORD_FIELD(ViewItemEntity, shareToOther, "share_to_other"),
    RECORD_FIELD(ViewItemEntity, messageResolved, "message_resolved"),
    RECORD_FIELD(ViewItemEntity, messageOpened, "message_opened"),
    RECORD_FIELD(ViewItemEntity, groupId, "group_id"),
    RECORD_FIELD(ViewItemEntity, agentId, "agent_id"),
    RECORD_FIELD(ViewItemEntity, totalChat, "total_chat"),
    RECORD_FIELD(ViewItemEntity, shareTo, "share_to"),
};

} // namespace

std::span<const RecordField<ViewItemEntity>> ViewItemEntity::fields() {
    return describedFields.table;
}

ViewItemEntity ViewItemEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<ViewItemEntity> ViewItemEntity::toList(const QJsonValue& list) {
    return record_json::toList<ViewItemEntity>(list, "data"_L1);
}

// Extends the create body, so the seven shared keys are listed once. A view with id 5 and 12 chats
// gives those seven plus view_id 5 and total_chat 12, nine in all.
QJsonObject ViewItemEntity::toJson() const {
    QJsonObject out = toCreateViewJson();
    out.insert("view_id"_L1, json::value(viewId));
    out.insert("total_chat"_L1, json::value(totalChat));
    return out;
}

// A key added here goes into the create and update requests and, through toJson, into the full
// form.
QJsonObject ViewItemEntity::toCreateViewJson() const {
    return {
        {"view_name"_L1, json::value(viewName)},
        {"share_to_other"_L1, json::value(shareToOther)},
        {"message_resolved"_L1, json::value(messageResolved)},
        {"message_opened"_L1, json::value(messageOpened)},
        {"group_id"_L1, json::value(groupId)},
        {"agent_id"_L1, json::value(agentId)},
        {"share_to"_L1, json::value(shareTo)},
    };
}

QVariantMap ViewItemEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
