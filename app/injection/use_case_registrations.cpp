/*
 * Fills the locator with the use cases as lazy singletons, plus one ledger built on two of them. A
 * small helper reads the repository type from each use case class, so a registration stores only a
 * recipe. The recipe runs on the first get() of that type and first gets, or makes, the
 * repository. A repository therefore stands ahead of its use cases in the locator's creation list,
 * and teardown releases them the other way round. The ledger bypasses the helper because it takes
 * several objects, one of which may be absent.
 */
#include "injection/use_case_registrations.h"

#include "feature/domain/account/account_helper.h"
#include "feature/domain/replies/reply_ledger.h"
#include "feature/domain/usecases/account/set_password_use_case.h"
#include "feature/domain/usecases/auth/check_migration_use_case.h"
#include "feature/domain/usecases/auth/end_local_session_use_case.h"
#include "feature/domain/usecases/auth/get_login_history_use_case.h"
#include "feature/domain/usecases/auth/login_user_use_case.h"
#include "feature/domain/usecases/auth/logout_user_use_case.h"
#include "feature/domain/usecases/auth/request_forgot_password_use_case.h"
#include "feature/domain/usecases/auth/save_fcm_token_use_case.h"
#include "feature/domain/usecases/auth/set_login_history_use_case.h"
#include "feature/domain/usecases/auth/store_sign_in_use_case.h"
#include "feature/domain/usecases/auth/store_user_use_case.h"
#include "feature/domain/usecases/auth/verify_user_use_case.h"
#include "feature/domain/usecases/auto_reply/add_auto_reply_responder_use_case.h"
#include "feature/domain/usecases/auto_reply/change_status_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/delete_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/delete_multi_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/get_auto_reply_list_use_case.h"
#include "feature/domain/usecases/auto_reply/update_auto_reply_responder_use_case.h"
#include "feature/domain/usecases/buyer/get_buyer_profile_use_case.h"
#include "feature/domain/usecases/buyer/update_buyer_tag_use_case.h"
#include "feature/domain/usecases/category/add_category_use_case.h"
#include "feature/domain/usecases/category/delete_category_use_case.h"
#include "feature/domain/usecases/category/edit_category_use_case.h"
#include "feature/domain/usecases/category/get_category_list_use_case.h"
#include "feature/domain/usecases/changelog/get_latest_app_version_use_case.h"
#include "feature/domain/usecases/channel/change_status_store_use_case.h"
#include "feature/domain/usecases/channel/connect_omnichannel_store_use_case.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "feature/domain/usecases/channel/get_channels_group_use_case.h"
#include "feature/domain/usecases/channel/get_integrate_channel_use_case.h"
#include "feature/domain/usecases/channel/get_omnichannel_store_use_case.h"
#include "feature/domain/usecases/channel/get_stores_issue_use_case.h"
#include "feature/domain/usecases/channel/get_total_channel_issue_use_case.h"
#include "feature/domain/usecases/channel/get_tts_stores_issue_use_case.h"
#include "feature/domain/usecases/channel/sync_tts_stores_issue_use_case.h"
#include "feature/domain/usecases/chat/add_my_view_use_case.h"
#include "feature/domain/usecases/chat/add_tag_use_case.h"
#include "feature/domain/usecases/chat/change_status_chat_use_case.h"
#include "feature/domain/usecases/chat/delete_message_local_use_case.h"
#include "feature/domain/usecases/chat/delete_message_use_case.h"
#include "feature/domain/usecases/chat/delete_tag_use_case.h"
#include "feature/domain/usecases/chat/delete_view_use_case.h"
#include "feature/domain/usecases/chat/edit_message_use_case.h"
#include "feature/domain/usecases/chat/edit_tag_use_case.h"
#include "feature/domain/usecases/chat/get_ai_chat_assist_use_case.h"
#include "feature/domain/usecases/chat/get_ai_chat_setting_use_case.h"
#include "feature/domain/usecases/chat/get_attachment_pinned_use_case.h"
#include "feature/domain/usecases/chat/get_claimed_copies_use_case.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/get_failed_messages_use_case.h"
#include "feature/domain/usecases/chat/get_history_conversation_use_case.h"
#include "feature/domain/usecases/chat/get_my_views_use_case.h"
#include "feature/domain/usecases/chat/get_sentiment_count_use_case.h"
#include "feature/domain/usecases/chat/get_tag_list_use_case.h"
#include "feature/domain/usecases/chat/get_unread_count_use_case.h"
#include "feature/domain/usecases/chat/monitor_sync_chat_global_use_case.h"
#include "feature/domain/usecases/chat/read_chats_use_case.h"
#include "feature/domain/usecases/chat/read_message_use_case.h"
#include "feature/domain/usecases/chat/replace_failed_message_use_case.h"
#include "feature/domain/usecases/chat/reply_message_use_case.h"
#include "feature/domain/usecases/chat/resend_message_use_case.h"
#include "feature/domain/usecases/chat/save_claimed_copies_use_case.h"
#include "feature/domain/usecases/chat/save_failed_message_use_case.h"
#include "feature/domain/usecases/chat/sync_chat_by_buyer_use_case.h"
#include "feature/domain/usecases/chat/sync_chat_global_use_case.h"
#include "feature/domain/usecases/chat/unread_message_use_case.h"
#include "feature/domain/usecases/chat/update_ai_chat_setting_use_case.h"
#include "feature/domain/usecases/chat/update_my_view_use_case.h"
#include "feature/domain/usecases/chat/view_chat_use_case.h"
#include "feature/domain/usecases/chat_assistant/create_chat_assistant_use_case.h"
#include "feature/domain/usecases/chat_assistant/delete_chat_assistant_use_case.h"
#include "feature/domain/usecases/chat_assistant/get_chat_assistants_use_case.h"
#include "feature/domain/usecases/chat_assistant/get_detail_chat_assistant_use_case.h"
#include "feature/domain/usecases/chat_assistant/send_message_to_ai_use_case.h"
#include "feature/domain/usecases/chat_assistant/update_chat_assistant_use_case.h"
#include "feature/domain/usecases/chat_assistant/upload_chart_to_text_use_case.h"
#include "feature/domain/usecases/group/add_group_use_case.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "feature/domain/usecases/group/delete_group_use_case.h"
#include "feature/domain/usecases/group/delete_multi_group_use_case.h"
#include "feature/domain/usecases/group/remove_agent_from_group_use_case.h"
#include "feature/domain/usecases/group/update_group_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_lazada_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_shopee_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_tik_tok_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_tokopedia_use_case.h"
#include "feature/domain/usecases/marketplace/refresh_token_use_case.h"
#include "feature/domain/usecases/order/get_order_detail_use_case.h"
#include "feature/domain/usecases/order/get_orders_use_case.h"
#include "feature/domain/usecases/product/get_products_use_case.h"
#include "feature/domain/usecases/quick_reply/add_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/delete_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/edit_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/get_quick_reply_list_use_case.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "feature/domain/usecases/setting/get_settings_use_case.h"
#include "feature/domain/usecases/setting/get_stored_environment_use_case.h"
#include "feature/domain/usecases/setting/store_environment_use_case.h"
#include "feature/domain/usecases/setting/update_chat_setting_use_case.h"
#include "feature/domain/usecases/setting/update_ringtone_setting_use_case.h"
#include "feature/domain/usecases/sticker/get_stickers_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "feature/domain/usecases/user/add_agent_use_case.h"
#include "feature/domain/usecases/user/agent_list_use_case.h"
#include "feature/domain/usecases/user/change_password_use_case.h"
#include "feature/domain/usecases/user/delete_agent_use_case.h"
#include "feature/domain/usecases/user/finish_on_boarding_use_case.h"
#include "feature/domain/usecases/user/resend_email_verification_agent_use_case.h"
#include "feature/domain/usecases/user/update_agent_use_case.h"
#include "feature/domain/usecases/user/update_profile_use_case.h"
#include "feature/domain/usecases/voucher/get_vouchers_use_case.h"
#include "feature/domain/usecases/whitelist/get_features_flag_use_case.h"
#include "injection/service_locator.h"

namespace {

// Registers a use case under its own type, with itself as the implementation; singleton() accepts
// this because std::derived_from holds for a class and itself. A use case fits only if it names a
// nested Repository type and can be constructed from a reference to it. Without either, the line
// that adds it does not compile.
template <typename UseCase>
void add(ServiceLocator& locator) {
    // The lookup goes by exact type, so Repository has to be the very type the repository is
    // registered under, not a base or derived class of it. A mismatch shows up as a
    // RegistrationError at the first get() of the use case, not here, since registering looks up
    // no dependency.
    locator.singleton<UseCase, UseCase, typename UseCase::Repository>();
}

} // namespace

// The order of the lines below does not matter, and the repositories may be registered afterwards,
// as initServiceLocator() does. Each type may appear once: claim() throws on a duplicate, and the
// entries added before it stay in place. A second call on the same locator thus stops at its first
// line, as does a call after tearDown().
void registerUseCases(ServiceLocator& locator) {
    // AccountRepository
    add<SetPasswordUseCase>(locator);
    // AuthRepository
    add<CheckMigrationUseCase>(locator);
    add<EndLocalSessionUseCase>(locator);
    // The repository headings only sort the lines for the reader. The nested Repository type
    // decides what a use case receives, so a line under another heading is wired just the same.
    add<GetLoginHistoryUseCase>(locator);
    // For example, the first get<LoginUserUseCase>() finds no instance and runs the recipe, which
    // gets LoginUserUseCase::Repository. If four singletons exist once that repository's own needs
    // are met, it becomes the fifth in the creation list and the use case the sixth. Teardown pops
    // the sixth first, so the use case can still reach its repository in its destructor. A second
    // get() returns the same object without running the recipe.
    add<LoginUserUseCase>(locator);
    add<LogoutUserUseCase>(locator);
    add<RequestForgotPasswordUseCase>(locator);
    add<SaveFCMTokenUseCase>(locator);
    add<SetLoginHistoryUseCase>(locator);
    add<StoreSignInUseCase>(locator);
    add<StoreUserUseCase>(locator);
    add<VerifyUserUseCase>(locator);
    // AutoReplyRepository
    add<AddAutoReplyResponderUseCase>(locator);
    // Use cases that name the same Repository type share one object: the first to be asked for
    // makes it, and the others get a reference to it. State kept in a repository is therefore
    // common to its use cases.
    add<ChangeStatusAutoReplyUseCase>(locator);
    add<DeleteAutoReplyUseCase>(locator);
    add<DeleteMultiAutoReplyUseCase>(locator);
    add<GetAutoReplyListUseCase>(locator);
    add<UpdateAutoReplyResponderUseCase>(locator);
    // BuyerRepository
    add<GetBuyerProfileUseCase>(locator);
    add<UpdateBuyerTagUseCase>(locator);
    // CategoryRepository
    add<AddCategoryUseCase>(locator);
    add<DeleteCategoryUseCase>(locator);
    add<EditCategoryUseCase>(locator);
    add<GetCategoryListUseCase>(locator);
    // ChangelogRepository
    add<GetLatestAppVersionUseCase>(locator);
    // ChannelRepository
    add<ChangeStatusStoreUseCase>(locator);
    add<ConnectOmnichannelStoreUseCase>(locator);
    add<GetChannelStoresUseCase>(locator);
    add<GetChannelsGroupUseCase>(locator);
    // If a recipe throws, for instance because the repository is not registered, get() leaves the
    // instance empty and adds nothing to the creation list, so the next get() tries again.
    // Dependencies already made on the way stay and are reused.
    add<GetIntegrateChannelUseCase>(locator);
    add<GetOmnichannelStoreUseCase>(locator);
    add<GetStoresIssueUseCase>(locator);
    add<GetTotalChannelIssueUseCase>(locator);
    add<GetTtsStoresIssueUseCase>(locator);
    add<SyncTtsStoresIssueUseCase>(locator);
    // ChatAssistantRepository
    add<CreateChatAssistantUseCase>(locator);
    add<DeleteChatAssistantUseCase>(locator);
    add<GetChatAssistantsUseCase>(locator);
    add<GetDetailChatAssistantUseCase>(locator);
    // A repository must not get a use case built on it from within its own constructor. An
    // instance is stored only after its recipe returns, so the inner get() would start the same
    // recipes again without end.
    add<SendMessageToAIUseCase>(locator);
    add<UpdateChatAssistantUseCase>(locator);
    add<UploadChartToTextUseCase>(locator);
    // ChatRepository
    add<AddMyViewUseCase>(locator);
    add<AddTagUseCase>(locator);
    add<ChangeStatusChatUseCase>(locator);
    add<DeleteMessageLocalUseCase>(locator);
    add<DeleteMessageUseCase>(locator);
    add<DeleteTagUseCase>(locator);
    add<DeleteViewUseCase>(locator);
    add<EditMessageUseCase>(locator);
    add<EditTagUseCase>(locator);
    add<GetAIChatAssistUseCase>(locator);
    add<GetAIChatSettingUseCase>(locator);
    add<GetAttachmentPinnedUseCase>(locator);
    add<GetConversationListUseCase>(locator);
    // The ReplyLedger recipe at the end of this function gets this type and
    // SaveClaimedCopiesUseCase. Both have to stay singletons: get() throws on a factory
    // registration.
    add<GetClaimedCopiesUseCase>(locator);
    add<GetFailedMessagesUseCase>(locator);
    add<GetHistoryConversationUseCase>(locator);
    add<GetMyViewsUseCase>(locator);
    add<GetSentimentCountUseCase>(locator);
    add<GetTagListUseCase>(locator);
    add<GetUnreadCountUseCase>(locator);
    add<MonitorSyncChatGlobalUseCase>(locator);
    add<ReadChatsUseCase>(locator);
    add<ReadMessageUseCase>(locator);
    add<ReplyMessageUseCase>(locator);
    add<ResendMessageUseCase>(locator);
    add<ReplaceFailedMessageUseCase>(locator);
    add<SaveClaimedCopiesUseCase>(locator);
    add<SaveFailedMessageUseCase>(locator);
    add<SyncChatByBuyerUseCase>(locator);
    add<SyncChatGlobalUseCase>(locator);
    add<UnreadMessageUseCase>(locator);
    add<UpdateAIChatSettingUseCase>(locator);
    add<UpdateMyViewUseCase>(locator);
    add<ViewChatUseCase>(locator);
    // EnvironmentRepository
    add<GetStoredEnvironmentUseCase>(locator);
    // Lines are grouped by repository, not by header directory: the use cases from the setting
    // directory are split between this group and the UserRepository one.
    add<StoreEnvironmentUseCase>(locator);
    // FlagRepository
    add<GetFeaturesFlagUseCase>(locator);
    // GroupRepository
    add<AddGroupUseCase>(locator);
    add<AgentGroupUseCase>(locator);
    add<DeleteGroupUseCase>(locator);
    add<DeleteMultiGroupUseCase>(locator);
    // Unlike registerVaultServices(), this function does not skip types that are already present.
    // Registering one of these use cases on the locator beforehand, say to replace it, makes the
    // matching line throw and leaves the rest unregistered.
    add<RemoveAgentFromGroupUseCase>(locator);
    add<UpdateGroupUseCase>(locator);
    // MarketplaceRepository
    add<GetConnectLazadaUseCase>(locator);
    add<GetConnectShopeeUseCase>(locator);
    add<GetConnectTikTokUseCase>(locator);
    add<GetConnectTokopediaUseCase>(locator);
    add<RefreshTokenUseCase>(locator);
    // OrderRepository
    add<GetOrderDetailUseCase>(locator);
    add<GetOrdersUseCase>(locator);
    // ProductRepository
    add<GetProductsUseCase>(locator);
    // QuickReplyRepository
    add<AddQuickReplyUseCase>(locator);
    add<DeleteQuickReplyUseCase>(locator);
    add<EditQuickReplyUseCase>(locator);
    add<GetQuickReplyListUseCase>(locator);
    add<GetShortcutListUseCase>(locator);
    // StickerRepository
    add<GetStickersUseCase>(locator);
    // StorageRepository
    add<UploadImageUseCase>(locator);
    // UserRepository
    add<AddAgentUseCase>(locator);
    add<AgentListUseCase>(locator);
    add<ChangePasswordUseCase>(locator);
    add<DeleteAgentUseCase>(locator);
    add<FinishOnBoardingUseCase>(locator);
    add<GetSettingsUseCase>(locator);
    add<ResendEmailVerificationAgentUseCase>(locator);
    add<UpdateAgentUseCase>(locator);
    add<UpdateChatSettingUseCase>(locator);
    add<UpdateProfileUseCase>(locator);
    add<UpdateRingtoneSettingUseCase>(locator);
    // VoucherRepository
    add<GetVouchersUseCase>(locator);

    // Which send owns which row: the senders, the threads and the box's merge share it.
    locator.registerLazySingleton<ReplyLedger>([&locator] {
        // isRegistered() only looks the type up and makes nothing, so a missing AccountHelper
        // gives a null pointer where a plain get() would throw. The check runs on the first
        // get<ReplyLedger>(), not during registration. A helper registered after this function
        // still counts, but one registered after the ledger is made does not reach it through this
        // recipe.
        AccountHelper* account =
            locator.isRegistered<AccountHelper>() ? &locator.get<AccountHelper>() : nullptr;
        // Both use cases, and the account if there is one, exist before the ledger and so are
        // released after it, which keeps these raw pointers valid for as long as the locator holds
        // the ledger. Capturing the locator by reference works because the recipe is stored in
        // that same locator.
        return std::make_unique<ReplyLedger>(&locator.get<GetClaimedCopiesUseCase>(),
                                             &locator.get<SaveClaimedCopiesUseCase>(), account);
    });
}
