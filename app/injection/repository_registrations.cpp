/*
 * Binds the repository interfaces to their implementations in one locator. In each call the first
 * type is the one callers ask for, the second the class that is made, and the rest are its
 * dependencies, fetched from the locator. The data sources and the account cache come from the
 * other registration functions and must be present before a repository that needs them is first
 * used. There is no isRegistered check here, so each call reaches the locator even if the
 * interface has a registration already.
 */
#include "injection/repository_registrations.h"

#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/remote_data_source.h"
#include "feature/data/repositories/account_repository_impl.h"
#include "feature/data/repositories/agent_group_repository_impl.h"
#include "feature/data/repositories/auth_repository_impl.h"
#include "feature/data/repositories/auto_reply_repository_impl.h"
#include "feature/data/repositories/buyer_repository_impl.h"
#include "feature/data/repositories/category_repository_impl.h"
#include "feature/data/repositories/changelog_repository_impl.h"
#include "feature/data/repositories/channel_repository_impl.h"
#include "feature/data/repositories/chat_assistant_repository_impl.h"
#include "feature/data/repositories/chat_repository_impl.h"
#include "feature/data/repositories/environment_repository_impl.h"
#include "feature/data/repositories/flag_repository_impl.h"
#include "feature/data/repositories/marketplace_repository_impl.h"
#include "feature/data/repositories/order_repository_impl.h"
#include "feature/data/repositories/product_repository_impl.h"
#include "feature/data/repositories/quick_reply_repository_impl.h"
#include "feature/data/repositories/sticker_repository_impl.h"
#include "feature/data/repositories/storage_repository_impl.h"
#include "feature/data/repositories/user_repository_impl.h"
#include "feature/data/repositories/voucher_repository_impl.h"
#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"

void registerRepositories(ServiceLocator& locator) {
    locator.singleton<AccountRepository, AccountRepositoryImpl, RemoteDataSource>();
    // The dependency types stand in the order of the constructor's parameters, so a change to that
    // constructor has to be repeated here.
    locator.singleton<AuthRepository, AuthRepositoryImpl, RemoteDataSource, LocalDataSource>();
    locator.singleton<AutoReplyRepository, AutoReplyRepositoryImpl, RemoteDataSource>();
    locator.singleton<BuyerRepository, BuyerRepositoryImpl, RemoteDataSource>();
    locator.singleton<CategoryRepository, CategoryRepositoryImpl, RemoteDataSource>();
    locator.singleton<ChangelogRepository, ChangelogRepositoryImpl, RemoteDataSource>();
    locator.singleton<ChannelRepository, ChannelRepositoryImpl, RemoteDataSource>();
    locator.singleton<ChatAssistantRepository, ChatAssistantRepositoryImpl, RemoteDataSource>();
    // AccountHelper is the instance that registerLocalStores() connects to LocalDataSource, so the
    // chat repository works with a cache that follows sign-ins, settings changes and the end of
    // the session.
    locator.singleton<ChatRepository, ChatRepositoryImpl, RemoteDataSource, LocalDataSource,
                      AccountHelper>();
    // The one repository here without RemoteDataSource: making it brings up the local stores but
    // no backend client.
    locator.singleton<EnvironmentRepository, EnvironmentRepositoryImpl, LocalDataSource>();
    locator.singleton<FlagRepository, FlagRepositoryImpl, RemoteDataSource>();
    // Interface and class differ in name here; callers must ask the locator for GroupRepository.
    locator.singleton<GroupRepository, AgentGroupRepositoryImpl, RemoteDataSource>();
    locator.singleton<MarketplaceRepository, MarketplaceRepositoryImpl, RemoteDataSource>();
    locator.singleton<OrderRepository, OrderRepositoryImpl, RemoteDataSource>();
    locator.singleton<ProductRepository, ProductRepositoryImpl, RemoteDataSource>();
    locator.singleton<QuickReplyRepository, QuickReplyRepositoryImpl, RemoteDataSource>();
    locator.singleton<StickerRepository, StickerRepositoryImpl, RemoteDataSource>();
    locator.singleton<StorageRepository, StorageRepositoryImpl, RemoteDataSource>();
    // Shares its LocalDataSource with the auth, chat and environment repositories, so what one of
    // them stores there is what the others read.
    locator.singleton<UserRepository, UserRepositoryImpl, RemoteDataSource, LocalDataSource>();
    locator.singleton<VoucherRepository, VoucherRepositoryImpl, RemoteDataSource>();
}
