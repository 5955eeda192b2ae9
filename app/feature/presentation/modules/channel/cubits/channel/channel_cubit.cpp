#include "cubits/channel/channel_cubit.h"

#include "core/constants/channel_ids.h"
#include "core/utils/custom_date_utils.h"
#include "cubits/channel/channel_marks.h"
#include "feature/domain/entities/store/change_status_param.h"
#include "feature/domain/entities/store/channel_group_param.h"
#include "feature/domain/entities/store/channel_icon_asset.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/entities/store/connect_omnichannel_stores_param.h"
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

#include <QSet>

using namespace Qt::Literals::StringLiterals;

using namespace channel_marks;

namespace {

QString channelLogo(qint64 channelId) {
    switch (channelId) {
    case channel_ids::lazada:
        return u"assets/svg/img_lazada.svg"_s;
    case channel_ids::shopee:
        return u"assets/svg/img_shopee.svg"_s;
    case channel_ids::tokopedia:
        return u"assets/svg/img_tokopedia.svg"_s;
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
    m_rows.addExtraRole("createdClock", [](const ChannelStoreEntity& row, int) {
        return QVariant(CustomDateUtils::parseDateToTime(row.createdAt.value_or(QString())));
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
        m_storeLoads, invokeKeeping(m_useCases.stores, param),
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
        m_groupLoads, invokeKeeping(m_useCases.groups, ChannelGroupParam{channelType}),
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
        invokeKeeping(m_useCases.changeStatus, param),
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
        fail(ChannelState::omnichannelStoresOperation, generalFailure());
        return;
    }
    if (page <= 1)
        emitState(state().with(ChannelState::omnichannelStoresLoading));
    ChannelStoreParam param;
    param.channelId = channelId;
    request(
        m_omnichannelLoads, invokeKeeping(m_useCases.omnichannelStores, param),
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
        fail(ChannelState::connectOmnichannelOperation, generalFailure());
        return;
    }
    const OmnichannelEntity store = *found;
    emitState(state().with(ChannelState::connectOmnichannelLoading));
    request(
        m_connects,
        invokeKeeping(m_useCases.connectOmnichannel,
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

void ChannelCubit::leaveStoreList() {
    // A store page or troubled count still on its way belongs to the list left behind.
    m_storeLoads.advance();
    m_issueCounts.advance();
}

void ChannelCubit::setViewAddIntegrateChannel() {
    leaveStoreList();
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
    leaveStoreList();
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

void ChannelCubit::showChannelStores(qint64 channelId, const QString& channelName,
                                     const QString& channelType, int perPage) {
    ChannelEntity channel;
    if (channelId > 0)
        channel.channelId = channelId;
    channel.channelName = channelName;
    ChannelState next = state().with(ChannelState::storeView);
    next.view = ChannelState::storeListView;
    next.selectedChannel = channel;
    next.channelType = channelType.isEmpty() ? u"MARKETPLACE"_s : channelType;
    next.troubledCount = 0;
    next.stores = {};
    emitState(std::move(next));
    m_listPageSize = perPage > 0 ? perPage : storePageSize;
    resetStores();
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
              m_listPageSize);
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

void ChannelCubit::showRows() {
    if (!state().stores.isSharedWith(m_rows.items()))
        m_rows.setItems(state().stores);
    if (state().channels != m_channels.items().toList())
        m_channels.setItems(state().channels);
    if (state().omnichannelStores != m_omnichannel.items().toList())
        m_omnichannel.setItems(state().omnichannelStores);
}
