#pragma once

#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/message/message_entity.h"
#include "support/json_fixtures.h"

#include <QJsonObject>

// Records with every field set: the wire samples read, plus the local state of a message that
// no reply sets, by field name.
namespace full_records {

inline QJsonObject messageLocalState() {
    using namespace Qt::Literals::StringLiterals;
    return {{"resendStatus"_L1, 0},
            {"deleteStatus"_L1, 0},
            {"isNeedUpdate"_L1, true},
            {"isSendMessage"_L1, MessageEntity::failed},
            {"imagePath"_L1, "/home/seller/Pictures/stock.png"_L1},
            {"sentAfterId"_L1, 880412},
            {"editOf"_L1, QJsonObject{{"content"_L1, "Ukuran M ya kak"_L1},
                                      {"sent_after_id"_L1, 880400},
                                      {"server_id"_L1, 880405}}}};
}

inline ConversationEntity conversation() {
    return ConversationEntity::fromJson(fixtures::body("conversation_row_full.json"));
}

inline MessageEntity message() {
    using namespace Qt::Literals::StringLiterals;
    MessageEntity m = MessageEntity::fromJson(fixtures::body("message_row_full.json"));
    const QJsonObject local = messageLocalState();
    m.resendStatus = local.value("resendStatus"_L1).toInteger();
    m.deleteStatus = local.value("deleteStatus"_L1).toInteger();
    m.isNeedUpdate = local.value("isNeedUpdate"_L1).toBool();
    m.isSendMessage = local.value("isSendMessage"_L1).toInteger();
    m.imagePath = local.value("imagePath"_L1).toString();
    m.sentAfterId = local.value("sentAfterId"_L1).toInteger();
    m.editOf = local.value("editOf"_L1).toObject();
    return m;
}

} // namespace full_records
