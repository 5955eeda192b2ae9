/*
 * Loads the channel groups and the back-office stores, connects an offered store and switches
 * between the desktop views. A load normally emits a loading status first; its reply then emits
 * the data, or goes through fail(), which records the failure and shows a toast. Changes are made
 * on a copy of the state and emitted whole, and the list models follow by listening to
 * stateChanged. The view methods emit the new view before they start a load, because a load copies
 * the state as it stands at that moment.
 */
#include "cubits/channel/channel_cubit.h"

#include "core/constants/channel_ids.h"
#include "core/platform/url_opener.h"
#include "cubits/channel/channel_log.h"
#include "cubits/channel/channel_marks.h"
#include "feature/domain/entities/store/channel_group_param.h"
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

// ChannelCubit's channel groups, desktop views and back-office stores. The store table is in
// channel_store_table.cpp, the marketplace authorisations in channel_authorisation.cpp.

using namespace Qt::Literals::StringLiterals;
using namespace channel_marks;

// The braced list fills UseCases by position, so its order must stay that of the struct's members.
ChannelCubit::ChannelCubit(QObject* parent)
    : ChannelCubit({di().get<GetChannelStoresUseCase>(), di().get<GetChannelsGroupUseCase>(),
                    di().get<GetConnectShopeeUseCase>(), di().get<GetConnectTokopediaUseCase>(),
                    di().get<ChangeStatusStoreUseCase>(), di().get<GetIntegrateChannelUseCase>(),
                    di().get<GetConnectLazadaUseCase>(), di().get<GetTotalChannelIssueUseCase>(),
                    di().get<GetOmnichannelStoreUseCase>(),
                    di().get<ConnectOmnichannelStoreUseCase>(), di().get<GetConnectTikTokUseCase>(),
                    di().get<GetStoresIssueUseCase>(), di().get<RefreshTokenUseCase>()},
                   di().get<UrlOpener>(), parent) {}

// The use cases and the opener are held by reference, so they must outlive the cubit.
ChannelCubit::ChannelCubit(UseCases useCases, UrlOpener& opener, QObject* parent)
    : Cubit(ChannelState{}, parent)
    , m_useCases(useCases)
    , m_opener(opener)
    , m_models(this) {
    // With this connection an emitted state is enough to update the QML lists; no method here
    // touches the models itself.
    QObject::connect(this, &CubitBase::stateChanged, this, [this] { m_models.show(state()); });
}

// Records the failure under its operation before the toast goes out, so whoever reacts to the
// toast already finds the failed state. With `toast` false only the state tells of it.
void ChannelCubit::fail(int operation, const QString& text, bool toast) {
    emitState(state().failedIn(operation, text));
    if (toast)
        emitEffect(Effect::toastError(text));
}

void ChannelCubit::getAllChannelsGroup(const QString& channelType) {
    ChannelState next = state().with(ChannelState::groupChannelLoading);
    // The type is kept with the loading state because the view methods later pass
    // state().channelType back in to reload the same kind of groups.
    next.channelType = channelType;
    emitState(std::move(next));
    // Marks the groups as the list to reload, also when the back-office view asked for them.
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
    // Judged from the list that has just arrived, after it is in the state: a store that is new or
    // no longer expired in it can confirm a connection.
    confirmReturns(marksOfGroups(channels));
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

// `page` is not sent: it only decides whether loading is announced, and whichever page is asked
// for, the reply replaces the whole list.
void ChannelCubit::getOmnichannelStores(qint64 channelId, int page) {
    if (channelId <= 0) {
        fail(ChannelState::omnichannelStoresOperation, generalFailure());
        return;
    }
    // A later page keeps the present status, so the stores already listed are not covered by a
    // loading state.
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
    // A store whose id is empty compares unequal to any number, so it is never found; the first
    // test also refuses a listed store whose id is zero or negative. Nothing is sent in these
    // cases, hence the log line beside the general toast.
    if (storeId <= 0 || found == offered.end()) {
        qCWarning(lcChannels) << "connection not sent: back-office store" << storeId
                              << "is not offered";
        fail(ChannelState::connectOmnichannelOperation, generalFailure());
        return;
    }
    // Copied because `found` points into the state's list, which the next emit or a newer load may
    // replace, while the success handler still needs the store when the reply comes.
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

// Looks in the listed groups first and falls back on the channels that the views hold. The result
// is a copy, so it stays valid when the state changes.
std::optional<ChannelEntity> ChannelCubit::channelById(qint64 channelId) const {
    if (channelId <= 0)
        return std::nullopt;
    for (const ChannelEntity& channel : state().channels) {
        if (channel.channelId == channelId)
            return channel;
    }
    // The groups may have been reloaded for the other tab, or never loaded on the phone page; the
    // channel being shown must be found all the same.
    for (const auto& shown : {state().selectedChannel, state().omnichannelChannel}) {
        if (shown && shown->channelId == channelId)
            return shown;
    }
    return std::nullopt;
}

// Only edits `next`, which the caller has to emit, but drops the running loads at once. The rows
// and the filter are left as they are.
void ChannelCubit::leaveStoreList(ChannelState& next) {
    // A store page or troubled count still on its way belongs to the list left behind, which
    // waits for nothing more.
    m_storeLoads.advance();
    m_issueCounts.advance();
    next.storesStatus = DataStatusEnum::idle;
}

void ChannelCubit::setViewAddIntegrateChannel() {
    ChannelState next = state().with(ChannelState::groupChannelView);
    leaveStoreList(next);
    next.view = ChannelState::choiceView;
    next.selectedChannel.reset();
    emitState(std::move(next));
    // Has to follow the emit: `next` was copied earlier, and emitting it after this call would
    // overwrite the loading status set here.
    getAllChannelsGroup(state().channelType);
}

// An unknown id leaves the view as it is. Otherwise the old rows and troubled count are cleared
// with the switch, so that they never show under the new channel.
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
    // Needs the selected channel in the state already; without one it would load the channel
    // groups instead.
    resetStores();
}

void ChannelCubit::setViewAddOmnichannel(qint64 channelId, int origin) {
    const std::optional<ChannelEntity> channel = channelById(channelId);
    if (!channel)
        return;
    ChannelState next = state().with(ChannelState::omnichannelView);
    leaveStoreList(next);
    next.view = ChannelState::omnichannelListView;
    // Kept apart from selectedChannel, which is cleared below, so that leaveOmnichannel() still
    // knows which channel to go back to.
    next.omnichannelChannel = channel;
    next.origin = origin;
    next.selectedChannel.reset();
    next.omnichannelStores = {};
    emitState(std::move(next));
    // The groups and the back-office stores load on separate lanes, so neither request drops the
    // other's reply.
    getAllChannelsGroup(state().channelType);
    // The back-office list is read once each time the view opens.
    getOmnichannelStores(channelId, 1);
}

// With origin 2 and channel 5, setViewChannelList(5) finds the channel through omnichannelChannel
// even when the groups no longer list it. Without a remembered channel the choice view is the way
// out.
void ChannelCubit::leaveOmnichannel() {
    if (state().origin == 1 || !state().omnichannelChannel)
        setViewAddIntegrateChannel();
    else
        setViewChannelList(state().omnichannelChannel->channelId.value_or(-1));
}

// Ids of zero or below are ignored. For a channel other than Tokopedia the state does not change;
// only the dialog effect goes out, carrying the channel id.
void ChannelCubit::addStore(qint64 channelId, int origin) {
    if (channelId <= 0)
        return;
    if (channelId == channel_ids::tokopedia)
        setViewAddOmnichannel(channelId, origin);
    else
        emitEffect(Effect::dialog(u"marketplaceConnect"_s, QString(), channelId));
}

// Any index but 0 means social commerce. The choice lands in the state's channelType, so later
// reloads of the groups stay on this tab.
void ChannelCubit::selectTab(int index) {
    getAllChannelsGroup(index == 0 ? u"MARKETPLACE"_s : u"SOCIAL_COMMERCE"_s);
}

// Builds the channel from the arguments instead of looking it up, since no groups are loaded here;
// channelById() can find it afterwards as the selected channel.
void ChannelCubit::showChannelStores(qint64 channelId, const QString& channelName,
                                     const QString& channelType, int perPage) {
    ChannelEntity channel;
    // An id of zero or below leaves the field empty, so the channel never carries an id that
    // channelById() would refuse.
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
    // Set before resetStores(), which loads page 1 with this length. A perPage of 10 gives pages
    // of 10; 0 or a negative value gives 25.
    m_listPageSize = perPage > 0 ? perPage : storePageSize;
    resetStores();
}
