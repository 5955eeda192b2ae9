/*
 * Builds a fixed table that lets a test ask a locator for a type by row number instead of by a
 * type written in the code. Each row pairs the type's spelled name with a plain function that
 * calls `get` for that type and hands back the object's address as an untyped pointer. The locator
 * test makes one data row per entry, labels it with the name, then calls the function twice on the
 * same locator and expects a non-null and equal address. The table holds no locator and no
 * resolved object, so one table serves a fresh locator in each test.
 */
#include "registered_types.h"

#include "core/platform/file_dialogs.h"
#include "core/platform/url_opener.h"
#include "core/platform/url_scheme_registrar.h"
#include "core/services/crash/crash_reporter.h"
#include "core/services/http/base_api_service.h"
#include "core/services/local/preference_store.h"
#include "core/services/local/secure_storage_service.h"
#include "core/services/session/session_store.h"
#include "core/utils/file_utils.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/repositories/account_repository.h"
#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/repositories/auto_reply_repository.h"
#include "feature/domain/repositories/buyer_repository.h"
#include "feature/domain/repositories/category_repository.h"
#include "feature/domain/repositories/changelog_repository.h"
#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/repositories/chat_assistant_repository.h"
#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/repositories/environment_repository.h"
#include "feature/domain/repositories/flag_repository.h"
#include "feature/domain/repositories/group_repository.h"
#include "feature/domain/repositories/marketplace_repository.h"
#include "feature/domain/repositories/order_repository.h"
#include "feature/domain/repositories/product_repository.h"
#include "feature/domain/repositories/quick_reply_repository.h"
#include "feature/domain/repositories/sticker_repository.h"
#include "feature/domain/repositories/storage_repository.h"
#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/repositories/voucher_repository.h"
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
#include "feature/domain/usecases/chat/reply_message_use_case.h"
#include "feature/domain/usecases/chat/resend_message_use_case.h"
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

// Every type the start-up registers, each with a request for it.
#define PELNARI_RESOLVER(Type)                                                                     \
    RegisteredType {                                                                               \
#Type, [](ServiceLocator & locator) -> const void* { return &locator.get<Type>(); }        \
    }

// The list is kept by hand: a type added to the start-up registration is covered by the per-type
// test only once its header is included above and a line is added here. Rows are picked by index
// within one run, so their order carries no meaning and a new line can go anywhere. The name
// becomes the label of the test row, so a type listed twice would give two rows with the same
// label. The untyped address is only good for a null check or for comparison with another result
// of the same entry, because the static type is lost.
const QList<RegisteredType>& registeredTypes() {
    // Built on the first call and reused after that, so an index taken while the data rows are
    // made still means the same entry when the test body runs. PELNARI_RESOLVER(ChatRepository),
    // for instance, becomes an entry with the name "ChatRepository" and a lambda returning the
    // address of `locator.get<ChatRepository>()`. The lambdas must stay without captures, since
    // only those convert to the plain function pointer in RegisteredType; the locator therefore
    // comes in as an argument. The macro takes one argument, so a type whose spelling has a
    // top-level comma would need an alias first.
    static const QList<RegisteredType> types = {
        PELNARI_RESOLVER(AddAgentUseCase),
        PELNARI_RESOLVER(EndLocalSessionUseCase),
        PELNARI_RESOLVER(GetLoginHistoryUseCase),
        PELNARI_RESOLVER(SetLoginHistoryUseCase),
        PELNARI_RESOLVER(StoreSignInUseCase),
        PELNARI_RESOLVER(StoreUserUseCase),
        PELNARI_RESOLVER(GetStoredEnvironmentUseCase),
        PELNARI_RESOLVER(StoreEnvironmentUseCase),
        PELNARI_RESOLVER(EnvironmentRepository),
        PELNARI_RESOLVER(AddAutoReplyResponderUseCase),
        PELNARI_RESOLVER(AddCategoryUseCase),
        PELNARI_RESOLVER(AddGroupUseCase),
        PELNARI_RESOLVER(AddMyViewUseCase),
        PELNARI_RESOLVER(AddQuickReplyUseCase),
        PELNARI_RESOLVER(AddTagUseCase),
        PELNARI_RESOLVER(AgentGroupUseCase),
        PELNARI_RESOLVER(AgentListUseCase),
        PELNARI_RESOLVER(ChangePasswordUseCase),
        PELNARI_RESOLVER(ChangeStatusAutoReplyUseCase),
        PELNARI_RESOLVER(ChangeStatusChatUseCase),
        PELNARI_RESOLVER(ChangeStatusStoreUseCase),
        PELNARI_RESOLVER(CheckMigrationUseCase),
        PELNARI_RESOLVER(ConnectOmnichannelStoreUseCase),
        PELNARI_RESOLVER(CreateChatAssistantUseCase),
        PELNARI_RESOLVER(DeleteAgentUseCase),
        PELNARI_RESOLVER(DeleteAutoReplyUseCase),
        PELNARI_RESOLVER(DeleteCategoryUseCase),
        PELNARI_RESOLVER(DeleteChatAssistantUseCase),
        PELNARI_RESOLVER(DeleteGroupUseCase),
        PELNARI_RESOLVER(DeleteMessageLocalUseCase),
        PELNARI_RESOLVER(DeleteMessageUseCase),
        PELNARI_RESOLVER(DeleteMultiAutoReplyUseCase),
        PELNARI_RESOLVER(DeleteMultiGroupUseCase),
        PELNARI_RESOLVER(DeleteQuickReplyUseCase),
        PELNARI_RESOLVER(DeleteTagUseCase),
        PELNARI_RESOLVER(DeleteViewUseCase),
        PELNARI_RESOLVER(EditCategoryUseCase),
        PELNARI_RESOLVER(EditMessageUseCase),
        PELNARI_RESOLVER(EditQuickReplyUseCase),
        PELNARI_RESOLVER(EditTagUseCase),
        PELNARI_RESOLVER(FinishOnBoardingUseCase),
        PELNARI_RESOLVER(GetAIChatAssistUseCase),
        PELNARI_RESOLVER(GetAIChatSettingUseCase),
        PELNARI_RESOLVER(GetAttachmentPinnedUseCase),
        PELNARI_RESOLVER(GetAutoReplyListUseCase),
        PELNARI_RESOLVER(GetBuyerProfileUseCase),
        PELNARI_RESOLVER(GetCategoryListUseCase),
        PELNARI_RESOLVER(GetChannelStoresUseCase),
        PELNARI_RESOLVER(GetChannelsGroupUseCase),
        PELNARI_RESOLVER(GetChatAssistantsUseCase),
        PELNARI_RESOLVER(GetConnectLazadaUseCase),
        PELNARI_RESOLVER(GetConnectShopeeUseCase),
        PELNARI_RESOLVER(GetConnectTikTokUseCase),
        PELNARI_RESOLVER(GetConnectTokopediaUseCase),
        PELNARI_RESOLVER(GetConversationListUseCase),
        PELNARI_RESOLVER(GetDetailChatAssistantUseCase),
        PELNARI_RESOLVER(GetFailedMessagesUseCase),
        PELNARI_RESOLVER(GetFeaturesFlagUseCase),
        PELNARI_RESOLVER(GetHistoryConversationUseCase),
        PELNARI_RESOLVER(GetIntegrateChannelUseCase),
        PELNARI_RESOLVER(GetLatestAppVersionUseCase),
        PELNARI_RESOLVER(GetMyViewsUseCase),
        PELNARI_RESOLVER(GetOmnichannelStoreUseCase),
        PELNARI_RESOLVER(GetOrderDetailUseCase),
        PELNARI_RESOLVER(GetOrdersUseCase),
        PELNARI_RESOLVER(GetProductsUseCase),
        PELNARI_RESOLVER(GetQuickReplyListUseCase),
        PELNARI_RESOLVER(GetSentimentCountUseCase),
        PELNARI_RESOLVER(GetSettingsUseCase),
        PELNARI_RESOLVER(GetShortcutListUseCase),
        PELNARI_RESOLVER(GetStickersUseCase),
        PELNARI_RESOLVER(GetStoresIssueUseCase),
        PELNARI_RESOLVER(GetTagListUseCase),
        PELNARI_RESOLVER(GetTotalChannelIssueUseCase),
        PELNARI_RESOLVER(GetTtsStoresIssueUseCase),
        PELNARI_RESOLVER(GetUnreadCountUseCase),
        PELNARI_RESOLVER(GetVouchersUseCase),
        PELNARI_RESOLVER(LoginUserUseCase),
        PELNARI_RESOLVER(LogoutUserUseCase),
        PELNARI_RESOLVER(MonitorSyncChatGlobalUseCase),
        PELNARI_RESOLVER(ReadChatsUseCase),
        PELNARI_RESOLVER(ReadMessageUseCase),
        PELNARI_RESOLVER(RefreshTokenUseCase),
        PELNARI_RESOLVER(RemoveAgentFromGroupUseCase),
        PELNARI_RESOLVER(ReplyMessageUseCase),
        PELNARI_RESOLVER(RequestForgotPasswordUseCase),
        PELNARI_RESOLVER(ResendEmailVerificationAgentUseCase),
        PELNARI_RESOLVER(ResendMessageUseCase),
        PELNARI_RESOLVER(SaveFCMTokenUseCase),
        PELNARI_RESOLVER(SaveFailedMessageUseCase),
        PELNARI_RESOLVER(SendMessageToAIUseCase),
        PELNARI_RESOLVER(SetPasswordUseCase),
        PELNARI_RESOLVER(SyncChatByBuyerUseCase),
        PELNARI_RESOLVER(SyncChatGlobalUseCase),
        PELNARI_RESOLVER(SyncTtsStoresIssueUseCase),
        PELNARI_RESOLVER(UnreadMessageUseCase),
        PELNARI_RESOLVER(UpdateAIChatSettingUseCase),
        PELNARI_RESOLVER(UpdateAgentUseCase),
        PELNARI_RESOLVER(UpdateAutoReplyResponderUseCase),
        PELNARI_RESOLVER(UpdateBuyerTagUseCase),
        PELNARI_RESOLVER(UpdateChatAssistantUseCase),
        PELNARI_RESOLVER(UpdateChatSettingUseCase),
        PELNARI_RESOLVER(UpdateGroupUseCase),
        PELNARI_RESOLVER(UpdateMyViewUseCase),
        PELNARI_RESOLVER(UpdateProfileUseCase),
        PELNARI_RESOLVER(UpdateRingtoneSettingUseCase),
        PELNARI_RESOLVER(UploadChartToTextUseCase),
        PELNARI_RESOLVER(UploadImageUseCase),
        PELNARI_RESOLVER(VerifyUserUseCase),
        PELNARI_RESOLVER(ViewChatUseCase),
        PELNARI_RESOLVER(AccountRepository),
        PELNARI_RESOLVER(AuthRepository),
        PELNARI_RESOLVER(AutoReplyRepository),
        PELNARI_RESOLVER(BuyerRepository),
        PELNARI_RESOLVER(CategoryRepository),
        PELNARI_RESOLVER(ChangelogRepository),
        PELNARI_RESOLVER(ChannelRepository),
        PELNARI_RESOLVER(ChatAssistantRepository),
        PELNARI_RESOLVER(ChatRepository),
        PELNARI_RESOLVER(FlagRepository),
        PELNARI_RESOLVER(GroupRepository),
        PELNARI_RESOLVER(MarketplaceRepository),
        PELNARI_RESOLVER(OrderRepository),
        PELNARI_RESOLVER(ProductRepository),
        PELNARI_RESOLVER(QuickReplyRepository),
        PELNARI_RESOLVER(StickerRepository),
        PELNARI_RESOLVER(StorageRepository),
        PELNARI_RESOLVER(UserRepository),
        PELNARI_RESOLVER(VoucherRepository),
        PELNARI_RESOLVER(RemoteDataSource),
        PELNARI_RESOLVER(LocalDataSource),
        PELNARI_RESOLVER(ApiService),
        PELNARI_RESOLVER(BaseApiService),
        PELNARI_RESOLVER(HiveService),
        PELNARI_RESOLVER(PreferenceStore),
        PELNARI_RESOLVER(SecureStorageService),
        PELNARI_RESOLVER(SessionStore),
        PELNARI_RESOLVER(AccountHelper),
        PELNARI_RESOLVER(FileDialogs),
        PELNARI_RESOLVER(UrlOpener),
        PELNARI_RESOLVER(UrlSchemeRegistrar),
        PELNARI_RESOLVER(CrashReporter),
        PELNARI_RESOLVER(FileUtils),
    };
    // Returning a reference is sound because the list is static: the test keeps a reference to one
    // entry while it resolves twice, and a list local to the call would be gone by then. The names
    // are string literals, so the raw pointers in the entries stay valid too.
    return types;
}
