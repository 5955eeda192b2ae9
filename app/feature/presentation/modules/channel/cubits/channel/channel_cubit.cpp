#include "cubits/channel/channel_cubit.h"

#include "core/constants/channel_ids.h"
#include "core/platform/url_opener.h"
#include "core/utils/custom_date_utils.h"
#include "cubits/channel/authorisation_link.h"
#include "feature/domain/entities/store/change_status_param.h"
#include "feature/domain/entities/store/channel_group_param.h"
#include "feature/domain/entities/store/channel_icon_asset.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/entities/store/connect_lazada_param.h"
#include "feature/domain/entities/store/connect_omnichannel_stores_param.h"
#include "feature/domain/entities/store/store_issue_entity.h"
#include "feature/domain/entities/store/tokopedia_param.h"
#include "feature/domain/repositories/marketplace_repository.h"
#include "feature/domain/usecases/channel/change_status_store_use_case.h"
#include "feature/domain/usecases/channel/connect_omnichannel_store_use_case.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "feature/domain/usecases/channel/get_channels_group_use_case.h"
#include "feature/domain/usecases/channel/get_integrate_channel_use_case.h"
#include "feature/domain/usecases/channel/get_omnichannel_store_use_case.h"
#include "feature/domain/usecases/channel/get_stores_issue_use_case.h"
#include "feature/domain/usecases/channel/get_total_channel_issue_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_lazada_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_shopee_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_tik_tok_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_tokopedia_use_case.h"
#include "feature/domain/usecases/marketplace/refresh_token_use_case.h"
#include "injection/service_locator.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QSet>
#include <QUrlQuery>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lcChannels, "pelnari.channels")

namespace {

// The parameters live in these frames: the requests read them after their first suspension.
QCoro::Task<QString> lazadaPage(GetConnectLazadaUseCase& lazada, ConnectLazadaParam param) {
    co_return co_await lazada.invoke(param);
}

QCoro::Task<QString> tokopediaConnection(GetConnectTokopediaUseCase& tokopedia,
                                         TokopediaParam param) {
    co_return co_await tokopedia.invoke(param);
}

QCoro::Task<QString> renewal(RefreshTokenUseCase& refresh, ChannelStoreEntity store) {
    co_return co_await refresh.invoke(store);
}

QCoro::Task<QList<ChannelStoreEntity>> storePage(GetChannelStoresUseCase& stores,
                                                 ChannelStoreParam param) {
    co_return co_await stores.invoke(param);
}

QCoro::Task<QList<ChannelEntity>> channelGroups(GetChannelsGroupUseCase& groups,
                                                ChannelGroupParam param) {
    co_return co_await groups.invoke(param);
}

QCoro::Task<QString> statusChange(ChangeStatusStoreUseCase& change, ChangeStatusParam param) {
    co_return co_await change.invoke(param);
}

QCoro::Task<QList<OmnichannelEntity>> offeredStores(GetOmnichannelStoreUseCase& offered,
                                                    ChannelStoreParam param) {
    co_return co_await offered.invoke(param);
}

QCoro::Task<QString> omnichannelConnection(ConnectOmnichannelStoreUseCase& connect,
                                           ConnectOmnichannelStoresParam param) {
    co_return co_await connect.invoke(param);
}

bool troubledIssueListed(const RowList<ChannelStoreEntity>& stores, qint64 storeId) {
    return std::any_of(stores.begin(), stores.end(),
                       [&](const ChannelStoreEntity& store) { return store.storeId == storeId; });
}

// A store whose troubled mark is absent counts as troubled, as the tables show it.
void markStores(QHash<qint64, bool>& marks, const QList<ChannelStoreEntity>& stores) {
    for (const ChannelStoreEntity& store : stores) {
        if (store.storeId)
            marks.insert(*store.storeId, store.isExpired.value_or(true));
    }
}

QHash<qint64, bool> marksOfGroups(const QList<ChannelEntity>& channels) {
    QHash<qint64, bool> marks;
    for (const ChannelEntity& channel : channels)
        markStores(marks, channel.tenantChannels.value_or(QList<ChannelStoreEntity>()));
    return marks;
}

// A store that was not known, or that was troubled and no longer is.
bool connectedSince(const QHash<qint64, bool>& before, const QHash<qint64, bool>& now) {
    for (auto it = now.begin(); it != now.end(); ++it) {
        const auto known = before.constFind(it.key());
        if (known == before.constEnd() ? true : (*known && !it.value()))
            return true;
    }
    return false;
}

QString genericFailure() {
    return qtTrId("auth_problem_occurred");
}

QString failureText(const RequestFailure& failure) {
    return failure.ownText ? failure.message : genericFailure();
}

QString channelLogo(qint64 channelId) {
    switch (channelId) {
    case channel_ids::lazada:
        return u"assets/svg/img_lazada.svg"_s;
    case channel_ids::shopee:
        return u"assets/svg/img_shopee.svg"_s;
    case channel_ids::tokopedia:
        return u"assets/images/img_tokopedia.png"_s;
    case channel_ids::tikTokShop:
        return QString();
    default:
        return u"assets/images/icon_pelnari_bow.png"_s;
    }
}

std::optional<qint64> channelIdOf(const QString& text) {
    bool number = false;
    const qint64 id = text.trimmed().toLongLong(&number);
    return number ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

ChannelCubit::ChannelCubit(QObject* parent)
    : ChannelCubit({di().get<GetChannelStoresUseCase>(), di().get<GetChannelsGroupUseCase>(),
                    di().get<GetConnectShopeeUseCase>(), di().get<GetConnectTokopediaUseCase>(),
                    di().get<ChangeStatusStoreUseCase>(), di().get<GetIntegrateChannelUseCase>(),
                    di().get<GetConnectLazadaUseCase>(), di().get<GetTotalChannelIssueUseCase>(),
                    di().get<GetOmnichannelStoreUseCase>(),
                    di().get<ConnectOmnichannelStoreUseCase>(), di().get<GetConnectTikTokUseCase>(),
                    di().get<GetStoresIssueUseCase>(), di().get<RefreshTokenUseCase>()},
                   di().get<UrlOpener>(), parent) {}

ChannelCubit::ChannelCubit(UseCases useCases, UrlOpener& opener, QObject* parent)
    : Cubit(ChannelState{}, parent)
    , m_useCases(useCases)
    , m_opener(opener)
    , m_rows([](const ChannelStoreEntity& row) { return row.storeId.value_or(-1); }, this)
    , m_channels([](const ChannelEntity& row) { return row.channelId.value_or(-1); }, this)
    , m_omnichannel([](const OmnichannelEntity& row) { return row.storeId.value_or(-1); }, this) {
    m_rows.addExtraRole("channelIcon", [](const ChannelStoreEntity& row, int) {
        return QVariant(row.getIconAssetChannel().value_or(QString()));
    });
    m_rows.addExtraRole("connectedIcon", [](const ChannelStoreEntity& row, int) {
        return QVariant(row.connectedStore
                            ? row.connectedStore->getIconAssetChannel().value_or(QString())
                            : QString());
    });
    // Indonesian month names whatever the language, as the rest of the inbox writes dates.
    m_rows.addExtraRole("expiryDate", [](const ChannelStoreEntity& row, int) {
        if (!row.storeExpiredAt)
            return QVariant(QString());
        return QVariant(CustomDateUtils::parseDateToSimpleDisplayDate(
            row.storeExpiredAt->toString(Qt::ISODateWithMs)));
    });
    m_rows.addExtraRole("createdDate", [](const ChannelStoreEntity& row, int) {
        return QVariant(
            CustomDateUtils::parseDateToLocalDateOnly(row.createdAt.value_or(QString())));
    });
    m_rows.addExtraRole("createdTime", [](const ChannelStoreEntity& row, int) {
        return QVariant(CustomDateUtils::parseDateToTime(row.createdAt.value_or(QString())) +
                        u" WIB"_s);
    });
    // TikTok Shop's logo follows the theme, which the screen knows: none here.
    m_channels.addExtraRole("logo", [](const ChannelEntity& row, int) {
        return QVariant(channelLogo(row.channelId.value_or(-1)));
    });
    // The back office shows its own mark for TikTok Shop.
    m_omnichannel.addExtraRole("logo", [](const OmnichannelEntity& row, int) {
        const QString logo = channelLogo(row.channelId.value_or(-1));
        return QVariant(logo.isEmpty() ? u"assets/images/icon_pelnari_bow.png"_s : logo);
    });
    m_omnichannel.addExtraRole("channelIcon", [](const OmnichannelEntity& row, int) {
        return QVariant(channelIconAsset(row.channelId).value_or(QString()));
    });
    m_channels.addExtraRole("storeCount", [](const ChannelEntity& row, int) {
        return row.tenantChannels ? QVariant(int(row.tenantChannels->size()))
                                  : QVariant::fromValue(nullptr);
    });
    QObject::connect(this, &CubitBase::stateChanged, this, &ChannelCubit::showRows);
}

void ChannelCubit::fail(int operation, const QString& text, bool toast) {
    emitState(state().failedIn(operation, text));
    if (toast)
        emitEffect(Effect::toastError(text));
}

void ChannelCubit::getStores(const QString& channelId, const QString& channelType, int page,
                             int perPage, const QString& search, const QString& status) {
    m_storeChannelId = channelId;
    m_storeChannelType = channelType;
    m_storePerPage = perPage > 0 ? perPage : 10;
    ChannelState next = state();
    next.search = search;
    next.status = status.isEmpty() ? std::nullopt : std::optional(status);
    next.isMarketplace = channelType == "MARKETPLACE"_L1;
    loadStorePage(qMax(1, page), std::move(next));
}

void ChannelCubit::loadStorePage(qint64 page, ChannelState next) {
    next.page = page;
    if (page == 1) {
        next.kind = ChannelState::loading;
        next.hasMore = true;
        next.loadingMore = false;
    } else {
        next.loadingMore = true;
    }
    ChannelStoreParam param;
    param.search = next.search;
    param.channelType = m_storeChannelType;
    param.page = page;
    param.perPage = m_storePerPage;
    param.channelId = channelIdOf(m_storeChannelId);
    param.status = next.status.value_or(QString());
    emitState(std::move(next));
    request(
        m_storeLoads, storePage(m_useCases.stores, param),
        [this, page](const QList<ChannelStoreEntity>& stores) { storesArrived(stores, page); },
        [this, page](const RequestFailure& failure) {
            // A failed later page is asked for again by the next load-more.
            ChannelState failed =
                state().failedIn(ChannelState::storesOperation, failureText(failure));
            failed.page = qMax<qint64>(1, page - 1);
            emitState(std::move(failed));
            emitEffect(Effect::toastError(failureText(failure)));
        });
}

void ChannelCubit::storesArrived(const QList<ChannelStoreEntity>& page, qint64 number) {
    ChannelState next = state().with(ChannelState::storeLoaded);
    next.loadingMore = false;
    if (number == 1) {
        next.stores = RowList<ChannelStoreEntity>(page);
        next.hasMore = page.size() >= m_storePerPage;
    } else {
        QSet<qint64> listed;
        for (const ChannelStoreEntity& store : state().stores)
            listed.insert(store.storeId.value_or(-1));
        const bool repeated =
            std::all_of(page.begin(), page.end(), [&](const ChannelStoreEntity& store) {
                return listed.contains(store.storeId.value_or(-1));
            });
        // A backend that ignores the page answers every page with the first one.
        if (page.isEmpty() || repeated) {
            next.page = number - 1;
            next.hasMore = false;
        } else {
            next.stores.append(page);
            next.hasMore = page.size() >= m_storePerPage;
        }
    }
    emitState(std::move(next));
}

void ChannelCubit::getAllChannelsGroup(const QString& channelType) {
    ChannelState next = state().with(ChannelState::groupChannelLoading);
    next.channelType = channelType;
    emitState(std::move(next));
    m_reload = Reload::groups;
    request(
        m_groupLoads, channelGroups(m_useCases.groups, ChannelGroupParam{channelType}),
        [this](const QList<ChannelEntity>& channels) { groupsArrived(channels); },
        [this](const RequestFailure& failure) {
            fail(ChannelState::groupsOperation, failureText(failure));
        });
}

void ChannelCubit::groupsArrived(const QList<ChannelEntity>& channels) {
    ChannelState next = state().with(ChannelState::groupChannelLoaded);
    next.channels = channels;
    emitState(std::move(next));
    confirmReturns(marksOfGroups(channels));
}

void ChannelCubit::getTotalChannelIssue(qint64 channelId) {
    if (channelId <= 0)
        return;
    request(
        m_issueCounts, m_useCases.totalIssue.invoke(channelId),
        [this](qint64 total) {
            ChannelState next = state().with(ChannelState::totalIssue);
            next.troubledCount = int(total);
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            fail(ChannelState::totalIssueOperation, failureText(failure));
        });
}

void ChannelCubit::onChangeStatus(qint64 storeId, bool status) {
    const auto found =
        std::find_if(state().stores.begin(), state().stores.end(),
                     [&](const ChannelStoreEntity& store) { return store.storeId == storeId; });
    if (storeId <= 0 || found == state().stores.end())
        return;
    const std::optional<bool> before = found->isActive;
    const auto switchRow = [this, storeId](std::optional<bool> active) {
        ChannelState next = state();
        for (qsizetype i = 0; i < next.stores.size(); ++i) {
            if (next.stores.at(i).storeId == storeId)
                next.stores.replace(i, next.stores.at(i).copyWith(active));
        }
        return next;
    };
    emitState(switchRow(status));
    ChangeStatusParam param;
    param.storeId = storeId;
    param.status = status;
    runHolderRequest(
        metaObject()->className(), takeTicket(m_statusChanges[storeId]),
        statusChange(m_useCases.changeStatus, param),
        [this, status](const QString&) {
            emitState(state().with(ChannelState::changeStatus));
            emitEffect(Effect::toastSuccess(
                qtTrId(status ? "channel_store_activated" : "channel_store_disabled")));
        },
        [this, switchRow, before](const RequestFailure& failure) {
            emitState(switchRow(before));
            fail(ChannelState::statusOperation, failureText(failure));
        });
}

void ChannelCubit::onConnectShopee() {
    requestAuthorisation(std::nullopt, m_useCases.shopee.invoke(), std::nullopt);
}

void ChannelCubit::onConnectTikTok() {
    requestAuthorisation(std::nullopt, m_useCases.tikTok.invoke(), channel_ids::tikTokShop);
}

void ChannelCubit::onConnectLazada(const QString& shopName, const QString& email) {
    ConnectLazadaParam param;
    param.shopName = shopName;
    param.email = email;
    requestAuthorisation(std::nullopt, lazadaPage(m_useCases.lazada, param), std::nullopt);
}

void ChannelCubit::onConnectTokopedia(const QVariantMap& form) {
    TokopediaParam param;
    param.shopType = form.value(u"shopType"_s).toString();
    param.shopName = form.value(u"shopName"_s).toString();
    param.shopId = form.value(u"shopId"_s).toString();
    param.appId = form.value(u"appId"_s).toString();
    param.clientId = form.value(u"clientId"_s).toString();
    param.clientSecret = form.value(u"clientSecret"_s).toString();
    bool number = false;
    const qint64 type = form.value(u"integrateType"_s).toLongLong(&number);
    if (number)
        param.integrateType = type;
    onConnectTokopedia(param);
}

void ChannelCubit::onConnectTokopedia(const TokopediaParam& param) {
    emitState(state().with(ChannelState::connectLoading));
    // The body carries the client secret: only the outcome is ever logged.
    request(
        m_connects, tokopediaConnection(m_useCases.tokopedia, param),
        [this](const QString&) { emitState(state().with(ChannelState::connectTokopediaSuccess)); },
        [this](const RequestFailure& failure) {
            fail(ChannelState::connectOperation, failureText(failure), false);
        });
}

void ChannelCubit::getIntegrateChannel() {
    emitState(state().with(ChannelState::integrationTypeLoading));
    request(
        m_integrations, m_useCases.integrations.invoke(),
        [this](const QList<IntegrateChannelEntity>& types) {
            ChannelState next = state().with(ChannelState::integrationTypeLoaded);
            next.integrationTypes = types;
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            fail(ChannelState::integrationOperation, failureText(failure));
        });
}

void ChannelCubit::getOmnichannelStores(qint64 channelId, int page) {
    if (channelId <= 0) {
        fail(ChannelState::omnichannelStoresOperation, genericFailure());
        return;
    }
    if (page <= 1)
        emitState(state().with(ChannelState::omnichannelStoresLoading));
    ChannelStoreParam param;
    param.channelId = channelId;
    request(
        m_omnichannelLoads, offeredStores(m_useCases.omnichannelStores, param),
        [this](const QList<OmnichannelEntity>& stores) {
            ChannelState next = state().with(ChannelState::omnichannelStoresLoaded);
            next.omnichannelStores = stores;
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            fail(ChannelState::omnichannelStoresOperation, failureText(failure));
        });
}

void ChannelCubit::onConnectOmnichannelStore(qint64 storeId) {
    const auto& offered = state().omnichannelStores;
    const auto found = std::find_if(offered.begin(), offered.end(),
                                    [&](const auto& store) { return store.storeId == storeId; });
    if (storeId <= 0 || found == offered.end()) {
        fail(ChannelState::connectOmnichannelOperation, genericFailure());
        return;
    }
    const OmnichannelEntity store = *found;
    emitState(state().with(ChannelState::connectOmnichannelLoading));
    request(
        m_connects,
        omnichannelConnection(m_useCases.connectOmnichannel,
                              ConnectOmnichannelStoresParam::forOffer(store)),
        [this, store](const QString& message) {
            ChannelState next = state().with(ChannelState::connectOmnichannelSuccess);
            next.connectedStore = store;
            next.message = message;
            emitState(std::move(next));
            emitEffect(Effect::toastSuccess(qtTrId("channel_connected_success")));
        },
        [this](const RequestFailure& failure) {
            fail(ChannelState::connectOmnichannelOperation, failureText(failure));
        });
}

void ChannelCubit::getStoresIssue() {
    emitState(state().with(ChannelState::storesIssueLoading));
    m_reload = Reload::issueList;
    request(
        m_storeLoads, m_useCases.storesIssue.invoke(),
        [this](StoreIssueEntity issue) { listed(issue); },
        [this](const RequestFailure& failure) {
            for (const Pending& pending : std::exchange(m_confirming, {})) {
                if (!pending.failure.isEmpty())
                    emitEffect(Effect::toastError(pending.failure));
            }
            fail(ChannelState::storesIssueOperation, failureText(failure), false);
        });
}

void ChannelCubit::listed(const StoreIssueEntity& issue) {
    ChannelState next = state().with(ChannelState::storesIssueHasData);
    next.stores = RowList<ChannelStoreEntity>(issue.data);
    next.total = int(issue.total);
    emitState(std::move(next));
    QList<Pending> rest;
    for (const Pending& pending : std::exchange(m_confirming, {})) {
        if (!pending.storeId) {
            rest.append(pending);
            continue;
        }
        if (!troubledIssueListed(state().stores, *pending.storeId))
            emitEffect(Effect::toastSuccess(pending.success));
        else if (!pending.failure.isEmpty())
            emitEffect(Effect::toastError(pending.failure));
    }
    m_confirming = rest;
}

std::optional<ChannelEntity> ChannelCubit::channelById(qint64 channelId) const {
    if (channelId <= 0)
        return std::nullopt;
    for (const ChannelEntity& channel : state().channels) {
        if (channel.channelId == channelId)
            return channel;
    }
    for (const auto& shown : {state().selectedChannel, state().omnichannelChannel}) {
        if (shown && shown->channelId == channelId)
            return shown;
    }
    return std::nullopt;
}

void ChannelCubit::setViewAddIntegrateChannel() {
    ChannelState next = state().with(ChannelState::groupChannelView);
    next.view = ChannelState::choiceView;
    next.selectedChannel.reset();
    emitState(std::move(next));
    getAllChannelsGroup(state().channelType);
}

void ChannelCubit::setViewChannelList(qint64 channelId) {
    const std::optional<ChannelEntity> channel = channelById(channelId);
    if (!channel)
        return;
    ChannelState next = state().with(ChannelState::storeView);
    next.view = ChannelState::storeListView;
    next.selectedChannel = channel;
    next.troubledCount = 0;
    next.stores = {};
    emitState(std::move(next));
    resetStores();
}

void ChannelCubit::setViewAddOmnichannel(qint64 channelId, int origin) {
    const std::optional<ChannelEntity> channel = channelById(channelId);
    if (!channel)
        return;
    ChannelState next = state().with(ChannelState::omnichannelView);
    next.view = ChannelState::omnichannelListView;
    next.omnichannelChannel = channel;
    next.origin = origin;
    next.selectedChannel.reset();
    next.omnichannelStores = {};
    emitState(std::move(next));
    getAllChannelsGroup(state().channelType);
    // The back-office list is read once each time the view opens.
    getOmnichannelStores(channelId, 1);
}

void ChannelCubit::leaveOmnichannel() {
    if (state().origin == 1 || !state().omnichannelChannel)
        setViewAddIntegrateChannel();
    else
        setViewChannelList(state().omnichannelChannel->channelId.value_or(-1));
}

void ChannelCubit::addStore(qint64 channelId, int origin) {
    if (channelId <= 0)
        return;
    if (channelId == channel_ids::tokopedia)
        setViewAddOmnichannel(channelId, origin);
    else
        emitEffect(Effect::dialog(u"marketplaceConnect"_s, QString(), channelId));
}

void ChannelCubit::selectTab(int index) {
    getAllChannelsGroup(index == 0 ? u"MARKETPLACE"_s : u"SOCIAL_COMMERCE"_s);
}

void ChannelCubit::resetStores() {
    ChannelState next = state();
    next.search.clear();
    next.status.reset();
    next.troubledCount = 0;
    emitState(std::move(next));
    if (!state().selectedChannel) {
        getAllChannelsGroup(state().channelType);
        return;
    }
    const qint64 channelId = state().selectedChannel->channelId.value_or(-1);
    m_reload = Reload::stores;
    getStores(channelId > 0 ? QString::number(channelId) : QString(), state().channelType, 1,
              storePageSize);
    getTotalChannelIssue(channelId);
}

void ChannelCubit::applyStoreFilter(const QString& search, const QVariant& status) {
    const bool chosen = status.isValid() && !status.isNull();
    ChannelState next = state();
    next.search = search;
    next.status = chosen ? std::optional(status.toString()) : std::nullopt;
    loadStorePage(1, std::move(next));
}

void ChannelCubit::showTroubledStores() {
    applyStoreFilter(QString(), u"issue"_s);
}

void ChannelCubit::refreshStores() {
    loadStorePage(1, state());
}

void ChannelCubit::loadMoreStores() {
    if (!state().hasMore || state().loadingMore || state().kind == ChannelState::loading)
        return;
    loadStorePage(state().page + 1, state());
}

void ChannelCubit::reauthorize(qint64 storeId) {
    const auto found =
        std::find_if(state().stores.begin(), state().stores.end(),
                     [&](const ChannelStoreEntity& store) { return store.storeId == storeId; });
    if (storeId <= 0 || found == state().stores.end())
        return;
    switch (found->channelId.value_or(0)) {
    case channel_ids::lazada:
        requestAuthorisation(storeId,
                             lazadaPage(m_useCases.lazada, ConnectLazadaParam::forStore(*found)),
                             std::nullopt);
        break;
    case channel_ids::shopee:
        requestAuthorisation(storeId, m_useCases.shopee.invoke(), std::nullopt);
        break;
    case channel_ids::tikTokShop:
        requestAuthorisation(storeId, m_useCases.tikTok.invoke(), channel_ids::tikTokShop);
        break;
    case channel_ids::tokopedia:
        renew(*found);
        break;
    default:
        break;
    }
}

void ChannelCubit::requestAuthorisation(std::optional<qint64> storeId, QCoro::Task<QString> work,
                                        std::optional<qint64> channelId) {
    emitState(state().with(ChannelState::connectLoading));
    // A page that has listed no store yet learns what there is before the seller returns.
    if (m_reload != Reload::issueList && knownStores().isEmpty()) {
        request(
            m_baseline, channelGroups(m_useCases.groups, ChannelGroupParam{state().channelType}),
            [this](const QList<ChannelEntity>& channels) {
                m_baselineStores = marksOfGroups(channels);
            },
            [](const RequestFailure&) {});
    }
    request(
        m_connects, std::move(work),
        [this, storeId, channelId](const QString& address) {
            openAuthorisation(address, storeId, channelId);
        },
        [this](const RequestFailure& failure) {
            fail(ChannelState::connectOperation, failureText(failure), false);
        });
}

void ChannelCubit::openAuthorisation(const QString& address, std::optional<qint64> storeId,
                                     std::optional<qint64> channelId) {
    QUrl url(address.trimmed(), QUrl::StrictMode);
    const bool opens = isAuthorisationAddress(url);
    const QString issued = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (opens) {
        QUrlQuery query(url);
        query.removeAllQueryItems(u"state"_s);
        query.addQueryItem(u"state"_s, issued);
        url.setQuery(query);
    }
    ChannelState next = state().with(ChannelState::connectSuccess);
    next.url = opens ? url.toString(QUrl::FullyEncoded) : QString();
    next.connectChannelId = channelId;
    emitState(std::move(next));
    if (!opens || !m_opener.open(url)) {
        emitEffect(Effect::toastError(qtTrId("url_cannot_be_opened")));
        return;
    }
    Pending pending;
    pending.storeId = m_reload == Reload::issueList ? storeId : std::nullopt;
    pending.success = qtTrId("store_issue_shop_connected");
    pending.before = knownStores();
    m_issued.insert(issued, pending);
}

ChannelCubit::StoreMarks ChannelCubit::knownStores() const {
    StoreMarks marks;
    for (const ChannelEntity& channel : state().channels)
        markStores(marks, channel.tenantChannels.value_or(QList<ChannelStoreEntity>()));
    if (m_reload != Reload::issueList)
        markStores(marks, state().stores.toList());
    return marks;
}

int ChannelCubit::reauthorization(qint64 channelId) const {
    switch (channelId) {
    case channel_ids::shopee:
        return 1;
    case channel_ids::tikTokShop:
        return 2;
    case channel_ids::lazada:
        return 3;
    case channel_ids::tokopedia:
        return 4;
    default:
        return 0;
    }
}

bool ChannelCubit::isAuthorisationAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == "https"_L1)
        return true;
    return url.scheme() == "http"_L1 &&
           (url.host() == "localhost"_L1 || QHostAddress(url.host()).isLoopback());
}

void ChannelCubit::authorisationReturned(const QUrl& link) {
    const AuthorisationLink read = AuthorisationLink::read(link);
    if (!read.returning || read.state.isEmpty())
        return;
    const auto issued = m_issued.constFind(read.state);
    if (issued == m_issued.constEnd())
        return;
    Pending pending = *issued;
    m_issued.erase(issued);
    if (read.refused) {
        qCInfo(lcChannels) << "The marketplace refused an authorisation";
        return;
    }
    if (m_baselineStores) {
        for (auto it = m_baselineStores->begin(); it != m_baselineStores->end(); ++it)
            pending.before.insert(it.key(), it.value());
    }
    m_confirming.append(pending);
    switch (m_reload) {
    case Reload::issueList:
        getStoresIssue();
        break;
    case Reload::groups:
        getAllChannelsGroup(state().channelType);
        break;
    case Reload::stores:
        resetStores();
        // The table shows one filtered page; the groups list every store.
        request(
            m_baseline, channelGroups(m_useCases.groups, ChannelGroupParam{state().channelType}),
            [this](const QList<ChannelEntity>& channels) {
                confirmReturns(marksOfGroups(channels));
            },
            [this](const RequestFailure&) {
                m_confirming.removeIf([](const Pending& p) { return !p.storeId; });
            });
        break;
    }
}

void ChannelCubit::confirmReturns(const StoreMarks& now) {
    QList<Pending> rest;
    for (const Pending& pending : std::exchange(m_confirming, {})) {
        if (pending.storeId) {
            rest.append(pending);
            continue;
        }
        if (connectedSince(pending.before, now))
            emitEffect(Effect::toastSuccess(pending.success));
    }
    m_confirming = rest;
}

void ChannelCubit::renew(const ChannelStoreEntity& store) {
    emitState(state().with(ChannelState::renewLoading));
    const qint64 storeId = store.storeId.value_or(-1);
    request(
        m_connects, renewal(m_useCases.refresh, store),
        [this, storeId](const QString& answer) {
            // The repository's own answers mean nothing was sent.
            if (answer == MarketplaceRepository::storeIdNotFound() ||
                answer == MarketplaceRepository::channelIdNotFound()) {
                fail(ChannelState::renewOperation, qtTrId("reauthorize_failed"));
                return;
            }
            Pending pending;
            pending.storeId = storeId;
            pending.success = qtTrId("reauthorize_success");
            pending.failure = qtTrId("reauthorize_failed");
            m_confirming.append(pending);
            getStoresIssue();
        },
        [this](const RequestFailure&) {
            fail(ChannelState::renewOperation, qtTrId("reauthorize_failed"));
        });
}

void ChannelCubit::showRows() {
    if (!state().stores.isSharedWith(m_rows.items()))
        m_rows.setItems(state().stores);
    if (state().channels != m_channels.items().toList())
        m_channels.setItems(state().channels);
    if (state().omnichannelStores != m_omnichannel.items().toList())
        m_omnichannel.setItems(state().omnichannelStores);
}
