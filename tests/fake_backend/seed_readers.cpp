/*
 * Maps short reader names to the parsing functions of the app's entities, so that a reply of the
 * fake backend can be checked by parsing it just as the app would. Three templates cover the usual
 * reply shapes: the record is the whole reply, an object under "data", or a list under "data". Two
 * entries with deeper nesting have their own lambdas. The parsed records are thrown away, since
 * what counts is whether parsing throws.
 */
#include "seed_readers.h"

#include "feature/domain/entities/ai_assist/ai_assist_entity.h"
#include "feature/domain/entities/ai_assist/ai_chat_setting_entity.h"
#include "feature/domain/entities/attachment/attachment_pinned_entity.h"
#include "feature/domain/entities/auto_reply/auto_reply_entity.h"
#include "feature/domain/entities/chat_assistant/ai_message_entity.h"
#include "feature/domain/entities/chat_assistant/chart_image_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "feature/domain/entities/feature_flag/feature_flag_entity.h"
#include "feature/domain/entities/group/group_entity.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/message/message_list_response.h"
#include "feature/domain/entities/message/status_chat_response_entity.h"
#include "feature/domain/entities/order/order_detail_entity.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/product/product_data.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"
#include "feature/domain/entities/quick_reply/shortcut_entity.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/entities/sticker/sticker_entity.h"
#include "feature/domain/entities/store/channel_entity.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/integrate_channel_entity.h"
#include "feature/domain/entities/store/omnichannel_entity.h"
#include "feature/domain/entities/store/store_tts_issue_entity.h"
#include "feature/domain/entities/sync/sync_global_entity.h"
#include "feature/domain/entities/tag/tag_entity.h"
#include "feature/domain/entities/tag/tag_response_entity.h"
#include "feature/domain/entities/user/login_entity.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/domain/entities/version/app_version_entity.h"
#include "feature/domain/entities/view/chat_view_entity.h"
#include "feature/domain/entities/view/view_item_entity.h"
#include "feature/domain/entities/voucher/voucher_response_entity.h"

#include <QHash>
#include <functional>

namespace {

using Reader = std::function<void(const QJsonObject&)>;

// Gives an undefined value when the reply has no "data", so the callers below need no check for
// the key.
QJsonValue data(const QJsonObject& reply) {
    return reply.value(QStringLiteral("data"));
}

// For replies whose reader needs keys beside "data" as well, such as the token that a login reply
// has at its top level.
template <typename T>
Reader whole() {
    return [](const QJsonObject& reply) { T::fromJson(reply); };
}

// `toObject` turns a missing value or one of another kind into an empty object, so `T::fromJson`
// then sees an object without keys.
template <typename T>
Reader dataObject() {
    return [](const QJsonObject& reply) { T::fromJson(data(reply).toObject()); };
}

// Passes the value on unconverted, so `T::toList` itself decides what to do with a value that is
// missing or is no array.
template <typename T>
Reader dataList() {
    return [](const QJsonObject& reply) { T::toList(data(reply)); };
}

// The table is a local static, built on the first call and kept until the program ends. That keeps
// it independent of the order in which other files initialise their globals, and lets callers hold
// iterators into it.
const QHash<QString, Reader>& readers() {
    // A name has to be unique, since a repeated key would replace the earlier entry. Singular and
    // plural names can share an entity and differ in shape: "user" reads one UserEntity from an
    // object, "users" reads a list of them.
    static const QHash<QString, Reader> table{
        {QStringLiteral("login"), whole<LoginEntity>()},
        {QStringLiteral("user"), dataObject<UserEntity>()},
        {QStringLiteral("users"), dataList<UserEntity>()},
        {QStringLiteral("conversationPage"), whole<ConversationListResponse>()},
        {QStringLiteral("messagePage"), whole<MessageListResponse>()},
        {QStringLiteral("message"), dataObject<MessageEntity>()},
        {QStringLiteral("statusChat"), dataObject<StatusChatResponseEntity>()},
        {QStringLiteral("syncGlobal"), dataObject<SyncGlobalEntity>()},
        {QStringLiteral("chatView"), dataObject<ChatViewEntity>()},
        {QStringLiteral("aiAssist"), dataList<AIAssistEntity>()},
        {QStringLiteral("aiSetting"), dataObject<AIChatSettingEntity>()},
        {QStringLiteral("pinned"), dataObject<AttachmentPinnedEntity>()},
        {QStringLiteral("tags"), dataList<TagEntity>()},
        {QStringLiteral("views"), dataList<ViewItemEntity>()},
        {QStringLiteral("profile"), dataObject<BuyerProfileEntity>()},
        {QStringLiteral("tagResponse"), dataObject<TagResponseEntity>()},
        {QStringLiteral("orders"), dataList<OrderEntity>()},
        {QStringLiteral("orderDetail"), dataObject<OrderDetailEntity>()},
        {QStringLiteral("products"), whole<ProductData>()},
        {QStringLiteral("vouchers"), whole<VoucherResponseEntity>()},
        {QStringLiteral("stickers"), dataList<StickerEntity>()},
        {QStringLiteral("stores"), dataList<ChannelStoreEntity>()},
        {QStringLiteral("channels"), dataList<ChannelEntity>()},
        {QStringLiteral("integrations"), dataList<IntegrateChannelEntity>()},
        {QStringLiteral("omnichannel"), dataList<OmnichannelEntity>()},
        {QStringLiteral("tts"), dataList<StoreTtsIssueEntity>()},
        {QStringLiteral("assistants"), dataList<ChatAssistantEntity>()},
        {QStringLiteral("assistant"), dataObject<ChatAssistantDetailEntity>()},
        {QStringLiteral("aiMessages"),
         [](const QJsonObject& reply) {
             // The list lies one level deeper than `dataList` looks: {"data": {"messages":
             // [...]}}.
             AIMessageEntity::toList(data(reply).toObject().value(QStringLiteral("messages")));
         }},
        {QStringLiteral("chart"), dataObject<ChartImageEntity>()},
        {QStringLiteral("quickReplies"), dataList<QuickReplyEntity>()},
        {QStringLiteral("quickReply"), dataObject<QuickReplyEntity>()},
        {QStringLiteral("shortcuts"), dataList<ShortcutEntity>()},
        {QStringLiteral("categories"), dataList<CategoryEntity>()},
        {QStringLiteral("category"), dataObject<CategoryEntity>()},
        {QStringLiteral("autoReplies"), dataList<AutoReplyEntity>()},
        {QStringLiteral("groups"), dataList<GroupEntity>()},
        {QStringLiteral("settings"),
         [](const QJsonObject& reply) {
             // The record sits under "data" and then "setting". If either is missing, the reader
             // gets an empty object.
             SettingsEntity::fromJson(
                 data(reply).toObject().value(QStringLiteral("setting")).toObject());
         }},
        {QStringLiteral("versions"), dataList<AppVersionEntity>()},
        {QStringLiteral("features"), dataObject<FeatureFlagEntity>()},
    };
    // Returning a reference is sound because the static outlives the call.
    return table;
}

} // namespace

// True says that the reader ran to its end. An exception from it passes through to the caller, so
// a bad reply and an unknown name stay distinguishable.
bool readWithRecordReader(const QString& reader, const QJsonObject& reply) {
    // `constFind` tells an unknown name apart without adding it. Calling the empty function that a
    // plain lookup would give for such a name would throw `std::bad_function_call`. Both calls of
    // `readers` return the same table, so the two iterators can be compared.
    const auto found = readers().constFind(reader);
    if (found == readers().cend())
        return false;
    (*found)(reply);
    return true;
}
