/*
 * Lists the remote operations whose result is a text, as a table for tests to walk through. An
 * entry joins the operation's name, HTTP method and route pattern with a MessageRule, a call that
 * starts it and the confirmation text that belongs to it. Nothing is sent when the table is built;
 * a request goes out only when an entry's call is run on a RemoteDataSource. The builders above
 * the table make the parameters, mostly from seed ids, so the calls depend on a world that holds
 * those records.
 */
#include "text_operations.h"

#include "seed_ids.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"
#include "feature/domain/entities/auto_reply/auto_reply_status_param.h"
#include "feature/domain/entities/auto_reply/multi_auto_reply_deleted_param.h"
#include "feature/domain/entities/group/group_param.h"
#include "feature/domain/entities/group/group_remove_agent_param.h"
#include "feature/domain/entities/message/read_chat_param.h"
#include "feature/domain/entities/message/reply_message_param.h"
#include "feature/domain/entities/message/unread_message_param.h"
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/category_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"
#include "feature/domain/entities/store/change_status_param.h"
#include "feature/domain/entities/store/connect_omnichannel_stores_param.h"
#include "feature/domain/entities/store/tokopedia_param.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/entities/user/change_password_param.h"
#include "feature/domain/entities/user/set_password_param.h"
#include "feature/domain/entities/user/update_profile_param.h"
#include "feature/domain/entities/user/user_save_fcm_token_param.h"
#include "feature/domain/entities/view/view_item_entity.h"

using namespace Qt::Literals::StringLiterals;
using R = RemoteDataSource;

namespace {

// Holds the buyer and the new text only. editMessage() takes the message id as a separate
// argument, since the two ids fill different places in its route.
ReplyMessageParam sellerReply() {
    ReplyMessageParam param;
    param.buyerId = seed::buyerId;
    param.content = u"Siap kak, stok masih ada"_s;
    return param;
}

// Without an id this describes a tag to create, as addTag() needs; with seed::tagId it describes
// the tag that editTag() changes. The values are positional, so they must keep the order of
// CreateTagParam's fields.
CreateTagParam tag(std::optional<qint64> id) {
    return {id, u"Pelanggan Baru"_s, u"SETIA"_s, u"#E91E63"_s};
}

// addMyView() gets no id and updateMyView() gets seed::viewId, which belongs in the route
// chat/views/{viewId}. The remaining fields are the same for both calls.
ViewItemEntity view(std::optional<qint64> id) {
    ViewItemEntity view;
    view.viewId = id;
    view.viewName = u"Belum dibalas"_s;
    view.shareToOther = false;
    view.messageResolved = false;
    view.messageOpened = true;
    view.shareTo = u"me"_s;
    return view;
}

TokopediaParam powerMerchant() {
    TokopediaParam param;
    param.shopType = u"power_merchant"_s;
    param.shopName = u"Toko Kain Solo"_s;
    param.shopId = u"toko_kain_solo"_s;
    param.integrateType = 1;
    return param;
}

// The id alone separates the two uses: std::nullopt for addAutoReply(), seed::autoReplyId for
// updateAutoReply(). Channel, store, response time and text stay equal.
AutoReplyResponderRescuerParam responder(std::optional<qint64> id) {
    AutoReplyResponderRescuerParam param;
    param.id = id;
    param.channelId = 128;
    param.storeId = seed::storeId;
    param.maxResponseTime = 5;
    param.content = u"Terima kasih, pesan kakak segera kami balas."_s;
    return param;
}

// The values are positional: id, two texts, a list of agent ids and a second list of ids. An empty
// id goes to addGroup(), seed::groupId to updateGroup().
GroupParam group(std::optional<qint64> id) {
    return {id, u"Tim Shopee"_s, u"Menangani toko Shopee"_s, {seed::agentId}, {601, 602}};
}

// Only frId is filled in, because the delete route quick-reply/{id} needs no more than the id.
QuickReplyEntity seededQuickReply() {
    QuickReplyEntity entity;
    entity.frId = seed::quickReplyId;
    return entity;
}

// Category names are unique, so every call makes a new one.
CategoryParam freshCategory() {
    // The counter lasts for the whole run and does not start again with a new fixture. It is
    // raised before use, so the names are "Garansi 1", "Garansi 2" and so on. The id goes out as 0
    // for a category that does not exist yet.
    static int made = 0;
    return {0, u"Garansi %1"_s.arg(++made)};
}

// Only a category without templates can go, so one is made first.
QCoro::Task<QString> deleteFreshCategory(RemoteDataSource& remote) {
    // Two requests go out in order, first the add and then the delete, so a test that looks at the
    // requests finds the delete last. If the add fails, its exception leaves through the co_await
    // and no delete is sent. The coroutine holds the data source by reference, so that object must
    // live until the task is done.
    QCoro::Task<CategoryEntity> adding = remote.addCategory(freshCategory());
    const CategoryEntity made = co_await std::move(adding);
    // The category is a named local, so it stays alive in the coroutine's frame until the delete
    // has finished. Only the text of the delete is returned; the reply to the add is used for the
    // record alone.
    QCoro::Task<QString> deleting = remote.deleteCategory(made);
    const QString text = co_await std::move(deleting);
    co_return text;
}

} // namespace

// The list is a local static, built on the first call and shared afterwards, so callers may keep
// references to its entries.
const QList<TextOperation>& textOperations() {
    using M = MessageRule;
    // The rule has to be chosen for each operation and cannot be copied from a neighbour: addTag
    // is required while addMyView is orEmpty, although both create something for the chat. Routes
    // keep their placeholders in braces; the ids stand in the calls.
    static const QList<TextOperation> operations{
        // Sign-in and account; users, agents and settings.
        {"logout", "POST", u"auth/logout"_s, M::orEmpty, [](R& r) { return r.logout(); },
         u"Logout berhasil"_s},
        {"requestForgotPassword", "POST", u"auth/reset-password"_s, M::orEmpty,
         [](R& r) { return r.requestForgotPassword(u"dewi.lestari@toko-contoh.test"_s); },
         u"Tautan atur ulang kata sandi telah dikirim ke email Anda"_s},
        {"saveFCMToken", "POST", u"auth/save_token"_s, M::required,
         [](R& r) {
             return r.saveFCMToken(UserSaveFCMTokenParam{101, u"push-1"_s, u"desktop-1"_s});
         },
         u"Token perangkat tersimpan"_s},
        {"setPassword", "POST", u"account/update-password"_s, M::orEmpty,
         [](R& r) {
             // The first two values are the same new password. In changePassword() further down
             // the equal pair comes last, so the two parameter lists must not be mixed up.
             return r.setPassword(SetPasswordParam{u"rahasia-baru-2"_s, u"rahasia-baru-2"_s,
                                                   u"demo-reset-dewi"_s, false});
         },
         u"Kata sandi berhasil disimpan"_s},
        {"deleteAgent", "DELETE", u"user/delete"_s, M::lenient,
         [](R& r) { return r.deleteAgent({seed::agentId}); }, u"Agen berhasil dihapus"_s},
        {"resendEmailVerificationAgent", "POST", u"user/resend_verification"_s, M::orEmpty,
         [](R& r) { return r.resendEmailVerificationAgent(u"nanda.kurnia@toko-contoh.test"_s); },
         u"Email verifikasi telah dikirim ulang"_s},
        {"changePassword", "PUT", u"user/password_change"_s, M::orEmpty,
         [](R& r) {
             // The first value differs from the other two, which are equal: the new password is
             // given twice after the old one.
             return r.changePassword(ChangePassWordParam{u"rahasia-demo-1"_s, u"rahasia-baru-2"_s,
                                                         u"rahasia-baru-2"_s});
         },
         u"Kata sandi berhasil diubah"_s},
        {"updateProfile", "PUT", u"user/profile/update"_s, M::required,
         [](R& r) {
             // The second value is left out with std::nullopt, so this entry sends a profile that
             // is only partly filled in.
             return r.updateProfile(UpdateProfileParam{u"Dewi L."_s, std::nullopt, true});
         },
         u"Profil berhasil diperbarui"_s},
        {"finishOnBoarding", "POST", u"user/finish_onboarding"_s, M::orEmpty,
         [](R& r) { return r.finishOnBoarding(); }, u"Onboarding selesai"_s},
        {"updateUserSettingRingtone", "POST", u"user/setting/ringtone"_s, M::required,
         [](R& r) { return r.updateUserSettingRingtone(u"sound_3"_s); },
         u"Nada dering berhasil disimpan"_s},

        // Conversations and messages.
        {"resendMessage", "POST", u"chat/session/{buyerId}/resend/{messageId}"_s, M::required,
         [](R& r) { return r.resendMessage(seed::buyerId, seed::sellerMessageId); },
         u"Pesan berhasil dikirim ulang"_s},
        {"editMessage", "PUT", u"chat/session/{buyerId}/update/{messageId}"_s, M::orEmpty,
         [](R& r) { return r.editMessage(seed::sellerMessageId, sellerReply()); },
         u"Pesan berhasil diubah"_s},
        {"deleteMessage", "DELETE", u"chat/session/{buyerId}/{messageId}"_s, M::orEmpty,
         [](R& r) { return r.deleteMessage(seed::buyerId, seed::sellerMessageId); },
         u"Pesan berhasil dihapus"_s},
        {"readMessage", "GET", u"chat/session/{buyerId}/read_message"_s, M::required,
         [](R& r) { return r.readMessage(seed::buyerId); }, u"Pesan ditandai sudah dibaca"_s},
        {"unreadMessage", "GET", u"chat/session/{buyerId}/unread_message"_s, M::required,
         [](R& r) { return r.unreadMessage(UnreadMessageParam{seed::buyerId}); },
         u"Pesan ditandai belum dibaca"_s},
        {"readChats", "POST", u"chat/session/read_all"_s, M::orEmpty,
         [](R& r) {
             // The parameter is made from a selection of two ids through fromSelection() and not
             // by filling in its fields.
             return r.readChats(ReadChatParam::fromSelection({90001, 90002}));
         },
         u"Semua pesan ditandai sudah dibaca"_s},
        {"syncChatByBuyer", "POST", u"chat/{buyerId}/sync"_s, M::required,
         [](R& r) { return r.syncChatByBuyer(seed::buyerId); },
         u"Sinkronisasi percakapan berhasil"_s},
        {"syncChatGlobal", "POST", u"chat/sync/conversation"_s, M::required,
         [](R& r) { return r.syncChatGlobal(); }, u"Sinkronisasi semua percakapan dimulai"_s},

        // Tags and saved views.
        {"addTag", "POST", u"chat/tags/store"_s, M::required,
         [](R& r) { return r.addTag(tag(std::nullopt)); }, u"Tag berhasil dibuat"_s},
        {"editTag", "POST", u"chat/tags/{tagId}/update"_s, M::required,
         [](R& r) { return r.editTag(tag(seed::tagId)); }, u"Tag berhasil diubah"_s},
        {"deleteTag", "POST", u"chat/tags/{tagId}/delete"_s, M::required,
         [](R& r) { return r.deleteTag(seed::tagId); }, u"Tag berhasil dihapus"_s},
        {"addMyView", "POST", u"chat/views"_s, M::orEmpty,
         [](R& r) { return r.addMyView(view(std::nullopt)); }, u"View berhasil dibuat"_s},
        {"updateMyView", "PUT", u"chat/views/{viewId}"_s, M::orEmpty,
         [](R& r) { return r.updateMyView(view(seed::viewId)); }, u"View berhasil diubah"_s},
        {"deleteView", "DELETE", u"chat/views/{viewId}"_s, M::orEmpty,
         [](R& r) { return r.deleteView(seed::viewId); }, u"View berhasil dihapus"_s},

        // Stores, channels and marketplace authorisation.
        {"changeStatusStore", "PUT", u"channel/user/mp/{storeId}"_s, M::lenient,
         [](R& r) {
             // The store id belongs in the route's {storeId}, and false is the new status.
             return r.changeStatusStore(ChangeStatusParam{seed::storeId, false});
         },
         u"Status toko berhasil diubah"_s},
        {"connectOmnichannelStore", "POST", u"channel/pelnari/connect"_s, M::orEmpty,
         [](R& r) { return r.connectOmnichannelStore(ConnectOmnichannelStoresParam{9101}); },
         u"Toko berhasil dihubungkan"_s},
        {"syncTtsStoresIssue", "POST", u"channel/pelnari/integration/tts"_s, M::lenient,
         [](R& r) {
             // 802 appears again in the refreshTokenTikTok entry. Together with 503 and 603 in the
             // Tokopedia and Shopee entries it is one of the three seeded stores whose
             // authorisation has expired; 701, used for Lazada, is not among them.
             return r.syncTtsStoresIssue({801, 802});
         },
         u"Toko TikTok Shop berhasil disinkronkan"_s},
        {"getConnectTokopedia", "POST", u"marketplace/private/tokopedia/auth"_s, M::lenient,
         [](R& r) { return r.getConnectTokopedia(powerMerchant()); },
         u"Toko Tokopedia berhasil dihubungkan"_s},
        {"refreshTokenLazada", "GET", u"marketplace/private/lazada/refresh_token/{storeId}"_s,
         M::orEmpty, [](R& r) { return r.refreshTokenLazada(701); }, u"success"_s},
        {"refreshTokenShopee", "GET", u"marketplace/private/shopee/refresh_token/{storeId}"_s,
         M::orEmpty, [](R& r) { return r.refreshTokenShopee(603); }, u"success"_s},
        {"refreshTokenTokopedia", "GET", u"marketplace/private/tokopedia/refresh_token/{storeId}"_s,
         M::orEmpty, [](R& r) { return r.refreshTokenTokopedia(503); }, u"success"_s},
        {"refreshTokenTikTok", "GET", u"marketplace/private/tiktok/refresh_token/{storeId}"_s,
         M::orEmpty, [](R& r) { return r.refreshTokenTikTok(802); }, u"success"_s},

        // The AI chat assistant, quick replies with their categories, and auto replies.
        {"deleteChatAssistant", "POST", u"ai/template/bulk-remove"_s, M::orEmpty,
         [](R& r) { return r.deleteChatAssistant({3}); }, u"Asisten AI berhasil dihapus"_s},
        {"deleteQuickReply", "DELETE", u"quick-reply/{id}"_s, M::lenient,
         [](R& r) { return r.deleteQuickReply(seededQuickReply()); },
         u"Template berhasil dihapus"_s},
        {"deleteCategory", "DELETE", u"category_chat/{id}"_s, M::lenient, &deleteFreshCategory,
         u"Kategori berhasil dihapus"_s},
        {"addAutoReply", "POST", u"autoreply"_s, M::lenient,
         [](R& r) { return r.addAutoReply(responder(std::nullopt)); },
         u"Auto reply berhasil dibuat"_s},
        {"updateAutoReply", "PUT", u"autoreply/{id}"_s, M::lenient,
         [](R& r) { return r.updateAutoReply(responder(seed::autoReplyId)); },
         u"Auto reply berhasil diubah"_s},
        {"changeStatusAutoReplyById", "PUT", u"autoreply/status/{id}"_s, M::lenient,
         [](R& r) {
             // The same parameter type serves the delete below. Here the second value is the new
             // status, false, and has to be given.
             return r.changeStatusAutoReplyById(AutoReplyStatusParam{seed::autoReplyId, false});
         },
         u"Status auto reply berhasil diubah"_s},
        {"deleteAutoReplyById", "DELETE", u"autoreply/{id}"_s, M::lenient,
         [](R& r) {
             // A delete needs only the id, so the status stays empty; false would look like a
             // request to switch the auto reply off.
             return r.deleteAutoReplyById(AutoReplyStatusParam{seed::autoReplyId, std::nullopt});
         },
         u"Auto reply berhasil dihapus"_s},
        {"deleteMultiAutoReplyById", "DELETE", u"autoreply/remove"_s, M::lenient,
         [](R& r) {
             // The inner braces are the list of ids and the outer ones the parameter around it.
             // The text below starts with the number of ids: two ids, 2 and 3, give "2 auto
             // reply", so a longer list needs another text.
             return r.deleteMultiAutoReplyById(MultiAutoReplyDeletedParam{{2, 3}});
         },
         u"2 auto reply berhasil dihapus"_s},

        // Groups.
        {"addGroup", "POST", u"groups/create"_s, M::lenient,
         [](R& r) { return r.addGroup(group(std::nullopt)); }, u"Grup berhasil dibuat"_s},
        {"updateGroup", "PUT", u"groups/{id}"_s, M::lenient,
         [](R& r) { return r.updateGroup(group(seed::groupId)); }, u"Grup berhasil diubah"_s},
        {"deleteGroup", "DELETE", u"groups/{id}"_s, M::lenient,
         [](R& r) { return r.deleteGroup(seed::groupId); }, u"Grup berhasil dihapus"_s},
        {"deleteMultipleGroup", "POST", u"groups/remove"_s, M::lenient,
         [](R& r) {
             // Unlike the text for several auto replies, this one holds no count. It is the same
             // as for deleteGroup, so the text alone does not tell the two entries apart.
             return r.deleteMultipleGroup({2, 3});
         },
         u"Grup berhasil dihapus"_s},
        {"removeAgentFromGroup", "POST", u"groups/{id}/remove-agent"_s, M::lenient,
         [](R& r) {
             // The group id belongs in the route and the agents are a list of their own. This
             // entry uses seed::groupId, which deleteGroup above removes, so the entries count on
             // a fresh world and not on being run one after another on the same one.
             return r.removeAgentFromGroup(GroupRemoveAgentParam{seed::groupId, {seed::agentId}});
         },
         u"Agen berhasil dikeluarkan dari grup"_s},
    };
    // The calls capture nothing and work on the RemoteDataSource they are handed, so one table
    // serves any number of fixtures. The one state kept between runs is the counter in
    // freshCategory().
    return operations;
}
