/*
 * Keeps the earlier texts of an edited reply as nested JSON in the record's editOf and reads them
 * back. editing() writes the replaced reply as the outermost level with that reply's own chain
 * beneath it, and editedOf() walks inwards, from the latest replaced text to the oldest. The
 * server id is looked up on the outermost level only, so editing() has to copy it there.
 */
#include "cubits/message/edited_reply.h"

#include "cubits/message/reply_failure_code.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace edited_reply {

namespace {

// Each edit of an edit adds one level; past this the oldest texts are no longer named.
constexpr int kMaxNamed = 8;

// Accepts JSON numbers only: a missing key or a number kept as text gives nullopt.
std::optional<qint64> optInt(const QJsonObject& map, QLatin1StringView key) {
    const QJsonValue value = map.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return value.toInteger();
}

// `level` with at most `levels` levels: the oldest texts of a long chain of edits are dropped.
QJsonObject trimmed(QJsonObject level, int levels) {
    // The last level allowed keeps its own text and loses what it edited, which also ends the
    // recursion.
    if (levels <= 1) {
        level.remove("edit_of"_L1);
        return level;
    }
    if (level.value("edit_of"_L1).isObject())
        level.insert("edit_of"_L1, trimmed(level.value("edit_of"_L1).toObject(), levels - 1));
    return level;
}

QJsonObject named(const MessageEntity& reply) {
    QJsonObject map{{"content"_L1, reply.content.value_or(QString())}};
    if (reply.extraInfo)
        map.insert("extra_info"_L1, *reply.extraInfo);
    if (reply.createdAt)
        map.insert("created_at"_L1, *reply.createdAt);
    if (reply.sentAfterId)
        map.insert("sent_after_id"_L1, *reply.sentAfterId);
    // The replaced reply is itself the first level, so its chain may add 7 more, 8 in all. A ninth
    // edit drops the oldest text.
    if (reply.editOf)
        map.insert("edit_of"_L1, trimmed(*reply.editOf, kMaxNamed - 1));
    return map;
}

} // namespace

QList<MessageEntity> editedOf(const MessageEntity& record) {
    QList<MessageEntity> out;
    std::optional<QJsonObject> level = record.editOf;
    // Bounded here as well, so a stored chain that is longer than named() writes is still cut at
    // 8.
    while (level && out.size() < kMaxNamed) {
        MessageEntity reply;
        reply.messageId = 0;
        reply.buyerId = record.buyerId;
        reply.storeId = record.storeId;
        reply.isOpposite = false;
        reply.content = level->value("content"_L1).toString();
        if (level->value("extra_info"_L1).isObject())
            reply.extraInfo = level->value("extra_info"_L1).toObject();
        if (level->value("created_at"_L1).isString())
            reply.createdAt = level->value("created_at"_L1).toString();
        reply.sentAfterId = optInt(*level, "sent_after_id"_L1);
        reply.isSendMessage = MessageEntity::failed;
        reply.logMessage = replyOutcomeUnknownCode();
        out.append(reply);
        level = level->value("edit_of"_L1).isObject()
                    ? std::optional(level->value("edit_of"_L1).toObject())
                    : std::nullopt;
    }
    return out;
}

std::optional<qint64> editedServerId(const MessageEntity& record) {
    if (!record.editOf)
        return std::nullopt;
    const std::optional<qint64> id = optInt(*record.editOf, "server_id"_L1);
    // A stored id of zero or below counts as none.
    return id && *id > 0 ? id : std::nullopt;
}

std::optional<qint64> earliestSentAfterId(const MessageEntity& record) {
    std::optional<qint64> earliest = record.sentAfterId;
    // For a record sent after 120 that edits a reply sent after 95, the result is 95. Replies
    // without such an id are passed over, and nullopt is returned when none has one.
    for (const MessageEntity& edited : editedOf(record))
        if (edited.sentAfterId)
            earliest = earliest ? std::min(*earliest, *edited.sentAfterId) : edited.sentAfterId;
    return earliest;
}

MessageEntity editing(MessageEntity record, const MessageEntity& replaced) {
    QJsonObject map = named(replaced);
    // The message the edits change stays known along the chain.
    if (const std::optional<qint64> id = editedServerId(replaced))
        map.insert("server_id"_L1, *id);
    // Replaces whatever editOf the record had; only the chain of `replaced` is carried on.
    record.editOf = map;
    return record;
}

MessageEntity withEditedServerId(MessageEntity record, qint64 serverId) {
    // Keeps the texts already in the chain and sets the id on the outermost level, where
    // editedServerId looks.
    QJsonObject map = record.editOf.value_or(QJsonObject());
    map.insert("server_id"_L1, serverId);
    record.editOf = map;
    return record;
}

} // namespace edited_reply
