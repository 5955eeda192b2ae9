/*
 * Serves a buyer's profile and changes the tag, group and agent of the buyer's conversation. Both
 * handlers find the conversation row by buyer id and build their reply from served::conversation,
 * while contact fields come from the separate buyerDetails table. setTag makes all its checks
 * before its first write, so a refused request leaves the row as it was.
 */
#include "routes/route_helpers.h"
#include "world/served_rows.h"

using namespace helpers;

namespace {

RouteReply profile(RouteContext context, const RouteRequest& request) {
    const FakeWorld& world = context.world;
    const QJsonObject* row = world.conversations.find(request.idParam(key("buyerId")).value_or(-1));
    if (!row)
        return replies::notFound(QStringLiteral("Pembeli tidak ditemukan"));
    const QJsonObject conversation = served::conversation(world, *row);
    QJsonObject out;
    // A field the served conversation lacks is left out of the reply, since inserting an undefined
    // value stores nothing.
    for (const char* name :
         {"buyer_id", "buyer_name", "thumbnail", "channel_id", "store_name", "store_id",
          "channel_name", "tag", "agent_id", "group_id", "icon_mp", "agent_name", "group_name",
          "tag_buyer", "sentiment", "sentiment_description", "is_closed", "closed_by", "closed_at"})
        out.insert(key(name), conversation.value(key(name)));
    const QJsonObject* details = world.buyerDetails.find(row->value(key("buyer_id")));
    // A buyer without a details row still gets these keys, each as null.
    for (const char* name :
         {"channel_user_id", "phone_number", "email", "message_id_mp", "conversation_id_shopee"})
        out.insert(key(name), details ? details->value(key(name)) : QJsonValue());
    return replies::data(out);
}

// Sets the buyer's tag, group and agent at once; null clears one.
RouteReply setTag(RouteContext context, const RouteRequest& request) {
    FakeWorld& world = context.world;
    QJsonObject* row = world.conversations.find(request.idParam(key("buyerId")).value_or(-1));
    if (!row)
        return replies::notFound(QStringLiteral("Pembeli tidak ditemukan"));
    // Only a number sets a value. Null, a missing key or a string counts as clearing, so an
    // admin's {"tag": 2} sets the tag and clears both group and agent.
    const QJsonValue tag = request.body.value(key("tag"));
    const QJsonValue group = request.body.value(key("group_id"));
    const QJsonValue agent = request.body.value(key("agent_id"));
    if (tag.isDouble() && !world.tags.find(tag))
        return replies::badRequest(QStringLiteral("Tag tidak ditemukan"));
    if (group.isDouble() && !world.groups.find(group))
        return replies::badRequest(QStringLiteral("Grup tidak ditemukan"));
    if (agent.isDouble() && !world.users.find(agent))
        return replies::badRequest(QStringLiteral("Agen tidak ditemukan"));
    // Agents may take a conversation or let it go, nothing more: no tag change, no group,
    // no other agent.
    if (currentUser(context, request).value(key("role_id")).toInt() == 4) {
        // The -1 default makes null, missing and unset compare as equal. A row with tag 2 and a
        // body without a tag compares 2 with -1, which is a change, so an agent has to send the
        // current tag back.
        const bool tagChanged = tag.toInteger(-1) != row->value(key("tag")).toInteger(-1);
        // Agent 7 may send agent_id 7 to take the conversation or null to release it. A group
        // number is refused even when the row already has that group.
        const bool others =
            group.isDouble() ||
            (agent.isDouble() && agent.toInteger() != currentUserId(context, request));
        if (tagChanged || others)
            return replies::error(403, QStringLiteral("Hanya admin yang dapat mengubah ini"));
    }
    row->insert(key("tag"), tag.isDouble() ? tag : QJsonValue());
    row->insert(key("group_id"), group.isDouble() ? group : QJsonValue());
    row->insert(key("agent_id"), agent.isDouble() ? agent : QJsonValue());
    world.announce(key("conversations"));
    // Built after the writes so that the names in the reply belong to the new ids.
    const QJsonObject conversation = served::conversation(world, *row);
    return replies::data(QJsonObject{{key("tag_buyer"), conversation.value(key("tag_buyer"))},
                                     {key("group_id"), conversation.value(key("group_id"))},
                                     {key("group_name"), conversation.value(key("group_name"))},
                                     {key("agent_id"), conversation.value(key("agent_id"))},
                                     {key("agent_name"), conversation.value(key("agent_name"))}},
                         QStringLiteral("Data pembeli berhasil diperbarui"));
}

} // namespace

void addBuyerRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("buyer/{buyerId}/profile"), with(context, profile));
    table.add("POST", key("buyer/{buyerId}/set-tag"), with(context, setTag));
}
