/*
 * Connects shops and renews their authorisation. A browser connection fetches an address, adds a
 * fresh state value, opens the page and remembers a Pending under that value in m_issued. The
 * returning link claims that entry, moves it to m_confirming and starts a reload, whose answer
 * decides whether a success is told. m_reload selects the evidence: an issue list is searched for
 * the store, other pages compare the stores known before with those listed after. Tokopedia opens
 * no page here: it connects with a form and renews with a token refresh.
 */
#include "cubits/channel/channel_cubit.h"

#include "core/constants/channel_ids.h"
#include "core/platform/url_opener.h"
#include "cubits/channel/authorisation_link.h"
#include "cubits/channel/channel_log.h"
#include "cubits/channel/channel_marks.h"
#include "feature/domain/entities/store/channel_group_param.h"
#include "feature/domain/entities/store/connect_lazada_param.h"
#include "feature/domain/entities/store/store_issue_entity.h"
#include "feature/domain/entities/store/tokopedia_param.h"
#include "feature/domain/repositories/marketplace_repository.h"
#include "feature/domain/usecases/channel/get_channels_group_use_case.h"
#include "feature/domain/usecases/channel/get_stores_issue_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_lazada_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_shopee_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_tik_tok_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_tokopedia_use_case.h"
#include "feature/domain/usecases/marketplace/refresh_token_use_case.h"
#include "feature/presentation/widgets/fields/input_rules.h"
#include "feature/presentation/widgets/kit_texts.h"

#include <QHostAddress>
#include <QUrlQuery>
#include <QUuid>

// The marketplace connections and re-authorisations of ChannelCubit, and how a returning
// authorisation is judged.

using namespace Qt::Literals::StringLiterals;
using namespace channel_marks;

namespace {

// True while the store is still among the issues; a row without an id matches no store.
bool troubledIssueListed(const RowList<ChannelStoreEntity>& stores, qint64 storeId) {
    return std::any_of(stores.begin(), stores.end(),
                       [&](const ChannelStoreEntity& store) { return store.storeId == storeId; });
}

} // namespace

void ChannelCubit::onConnectShopee() {
    requestAuthorisation(std::nullopt, m_useCases.shopee.invoke(), std::nullopt,
                         FailureToast::failureText);
}

void ChannelCubit::onConnectTikTok() {
    requestAuthorisation(std::nullopt, m_useCases.tikTok.invoke(), channel_ids::tikTokShop,
                         FailureToast::failureText);
}

bool ChannelCubit::onConnectLazada(const QString& shopName, const QString& email) {
    using input_rules::InputType;
    // A check that returns something is a complaint, so either one stops the connection before a
    // request is made. The result tells the caller whether the request was started.
    if (input_rules::check(InputType::text, shopName, false, kitTexts()) ||
        input_rules::check(InputType::email, email, false, kitTexts())) {
        emitEffect(Effect::toastError(qtTrId("account_invalid_data")));
        return false;
    }
    ConnectLazadaParam param;
    param.shopName = shopName;
    param.email = email;
    requestAuthorisation(std::nullopt, invokeKeeping(m_useCases.lazada, param), std::nullopt,
                         FailureToast::failureText);
    return true;
}

// Takes the kinds 1 to 3 that reauthorization() returns; another kind starts nothing. No store id
// is passed on, so the return is judged by comparing stores.
void ChannelCubit::reauthorizeInBrowser(int kind, const QString& shopName, const QString& email) {
    switch (kind) {
    case 1:
        requestAuthorisation(std::nullopt, m_useCases.shopee.invoke(), std::nullopt,
                             FailureToast::reauthorizeFailed);
        break;
    case 2:
        requestAuthorisation(std::nullopt, m_useCases.tikTok.invoke(), channel_ids::tikTokShop,
                             FailureToast::reauthorizeFailed);
        break;
    case 3: {
        ConnectLazadaParam param;
        param.shopName = shopName;
        param.email = email;
        requestAuthorisation(std::nullopt, invokeKeeping(m_useCases.lazada, param), std::nullopt,
                             FailureToast::reauthorizeFailed);
        break;
    }
    default:
        break;
    }
}

// A failure is still told: the page below shows it, as the dialog would have.
void ChannelCubit::connectUnwatched() {
    // Mutes the success toast of a Tokopedia connection; connectFailed() does not look at this
    // flag, and the next connection sets it again.
    m_connectWatched = false;
}

bool ChannelCubit::onConnectTokopedia(const QVariantMap& form) {
    TokopediaParam param;
    param.shopType = form.value(u"shopType"_s).toString();
    param.shopName = form.value(u"shopName"_s).toString();
    param.shopId = form.value(u"shopId"_s).toString();
    param.appId = form.value(u"appId"_s).toString();
    param.clientId = form.value(u"clientId"_s).toString();
    param.clientSecret = form.value(u"clientSecret"_s).toString();
    bool number = false;
    const qint64 type = form.value(u"integrateType"_s).toLongLong(&number);
    // An official store brings its own credentials instead of an integration type.
    const bool official = param.shopType == "official_store"_L1;
    // The integration type is required of other shop types only: an "official_store" with a name
    // and an id passes without a number.
    if (param.shopName.isEmpty() || param.shopId.isEmpty() || (!official && !number)) {
        emitEffect(Effect::toastError(qtTrId("account_invalid_data")));
        return false;
    }
    if (number)
        param.integrateType = type;
    onConnectTokopedia(param);
    return true;
}

void ChannelCubit::onConnectTokopedia(const TokopediaParam& param) {
    emitState(state().with(ChannelState::connectLoading));
    // Both fields are set before the request because its callbacks read them when the answer
    // comes.
    m_connectTold = FailureToast::failureText;
    m_connectWatched = true;
    // The body carries the client secret: only the outcome is ever logged.
    request(
        m_connects, invokeKeeping(m_useCases.tokopedia, param),
        [this](const QString&) {
            emitState(state().with(ChannelState::connectTokopediaSuccess));
            if (m_connectTold != FailureToast::none && m_connectWatched)
                emitEffect(Effect::toastSuccess(qtTrId("reauthorize_shop_connected")));
        },
        [this](const RequestFailure& failure) { connectFailed(failure); });
}

void ChannelCubit::getStoresIssue() {
    emitState(state().with(ChannelState::storesIssueLoading));
    // From here on the page counts as an issue list, which changes what knownStores() collects and
    // how a returning authorisation is confirmed.
    m_reload = Reload::issueList;
    request(
        m_storeLoads, m_useCases.storesIssue.invoke(),
        [this](StoreIssueEntity issue) { listed(issue); },
        [this](const RequestFailure& failure) {
            // Without a list nothing can be confirmed, so all waiting entries are dropped, and
            // those with a failure text are told. The exchange empties m_confirming before the
            // toasts go out.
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
    // Must come before the loop, which looks the stores up in the state just emitted.
    emitState(std::move(next));
    QList<Pending> rest;
    for (const Pending& pending : std::exchange(m_confirming, {})) {
        // An entry without a store id cannot be judged by an issue list, so it waits for
        // confirmReturns().
        if (!pending.storeId) {
            rest.append(pending);
            continue;
        }
        // Gone from the list means repaired. For store 7, a list of {9} tells success; a list of
        // {7, 9} tells the failure text, or nothing when the entry has none.
        if (!troubledIssueListed(state().stores, *pending.storeId))
            emitEffect(Effect::toastSuccess(pending.success));
        else if (!pending.failure.isEmpty())
            emitEffect(Effect::toastError(pending.failure));
    }
    m_confirming = rest;
}

// Works on the stores currently in the state; an id not among them is ignored. Browser channels
// use FailureToast::none, so connectFailed() puts their failure in the state without a toast.
void ChannelCubit::reauthorize(qint64 storeId) {
    const auto found =
        std::find_if(state().stores.begin(), state().stores.end(),
                     [&](const ChannelStoreEntity& store) { return store.storeId == storeId; });
    if (storeId <= 0 || found == state().stores.end())
        return;
    switch (found->channelId.value_or(0)) {
    case channel_ids::lazada:
        requestAuthorisation(storeId,
                             invokeKeeping(m_useCases.lazada, ConnectLazadaParam::forStore(*found)),
                             std::nullopt, FailureToast::none);
        break;
    case channel_ids::shopee:
        requestAuthorisation(storeId, m_useCases.shopee.invoke(), std::nullopt, FailureToast::none);
        break;
    case channel_ids::tikTokShop:
        requestAuthorisation(storeId, m_useCases.tikTok.invoke(), channel_ids::tikTokShop,
                             FailureToast::none);
        break;
    case channel_ids::tokopedia:
        renew(*found);
        break;
    default:
        break;
    }
}

// Common path of the browser connections: `work` yields the address to open, `storeId` names the
// store being repaired, and `channelId` is handed on to the state for the page.
void ChannelCubit::requestAuthorisation(std::optional<qint64> storeId, QCoro::Task<QString> work,
                                        std::optional<qint64> channelId, FailureToast told) {
    emitState(state().with(ChannelState::connectLoading));
    m_connectTold = told;
    m_connectWatched = true;
    // A page that has listed no store yet learns what there is before the seller returns.
    if (m_reload != Reload::issueList && knownStores().isEmpty()) {
        // Runs beside the connection and does not hold it up. If it fails, the connection goes on
        // with the marks already known.
        request(
            m_baseline, invokeKeeping(m_useCases.groups, ChannelGroupParam{state().channelType}),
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
        [this](const RequestFailure& failure) { connectFailed(failure); });
}

void ChannelCubit::connectFailed(const RequestFailure& failure) {
    // Runs before the toast because the first branch shows the message held in the state.
    fail(ChannelState::connectOperation, failureText(failure), false);
    if (m_connectTold == FailureToast::failureText)
        emitEffect(Effect::toastError(state().message));
    else if (m_connectTold == FailureToast::reauthorizeFailed)
        emitEffect(Effect::toastError(qtTrId("reauthorize_failed")));
}

// Opens the page under a new state value, and records the attempt only after the opener accepted
// it, so a page that did not open leaves nothing to match a return.
void ChannelCubit::openAuthorisation(const QString& address, std::optional<qint64> storeId,
                                     std::optional<qint64> channelId) {
    QUrl url(address.trimmed(), QUrl::StrictMode);
    const bool opens = isAuthorisationAddress(url);
    const QString issued = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (opens) {
        QUrlQuery query(url);
        // Any state already in the query is replaced, because the return is looked up by the
        // issued value: "a=1&state=old" becomes "a=1&state=" plus the new UUID.
        query.removeAllQueryItems(u"state"_s);
        query.addQueryItem(u"state"_s, issued);
        url.setQuery(query);
    }
    ChannelState next = state().with(ChannelState::connectSuccess);
    // connectSuccess is emitted even for a rejected address, then with an empty url; the error
    // toast follows below.
    next.url = opens ? url.toString(QUrl::FullyEncoded) : QString();
    next.connectChannelId = channelId;
    emitState(std::move(next));
    if (!opens)
        qCWarning(lcChannels) << "authorisation not opened: the backend's address is no web page";
    // The opener is not called for a rejected address, because the first condition already ends
    // the test.
    if (!opens || !m_opener.open(url)) {
        emitEffect(Effect::toastError(qtTrId("url_cannot_be_opened")));
        return;
    }
    Pending pending;
    // The store id is kept on an issue list alone; elsewhere it is dropped, which sends the entry
    // to the comparison with `before`.
    pending.storeId = m_reload == Reload::issueList ? storeId : std::nullopt;
    pending.success = qtTrId("store_issue_shop_connected");
    pending.before = knownStores();
    m_issued.insert(issued, pending);
}

// Marks the stores the state holds now, for comparison after the return. On an issue list the
// table rows are left out, as listed() fills them with troubled stores.
ChannelCubit::StoreMarks ChannelCubit::knownStores() const {
    StoreMarks marks;
    for (const ChannelEntity& channel : state().channels)
        markStores(marks, channel.tenantChannels.value_or(QList<ChannelStoreEntity>()));
    if (m_reload != Reload::issueList)
        markStores(marks, state().stores.toList());
    return marks;
}

// Maps a channel to the kind a page works with; 1 to 3 fit reauthorizeInBrowser(), 4 is Tokopedia,
// and 0 means no re-authorisation.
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

// Accepts https with a host, and plain http for this machine alone. "localhost" is compared by
// name because QHostAddress parses numeric addresses and does not resolve names.
bool ChannelCubit::isAuthorisationAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == "https"_L1)
        return true;
    return url.scheme() == "http"_L1 &&
           (url.host() == "localhost"_L1 || QHostAddress(url.host()).isLoopback());
}

// Claims the attempt that belongs to the link. A link without a state, or with one not in
// m_issued, changes nothing.
void ChannelCubit::authorisationReturned(const QUrl& link) {
    const AuthorisationLink read = AuthorisationLink::read(link);
    if (!read.returning || read.state.isEmpty())
        return;
    const auto issued = m_issued.constFind(read.state);
    if (issued == m_issued.constEnd())
        return;
    // Copied before the erase, which invalidates the iterator. With the entry gone, the same link
    // arriving twice is handled once.
    Pending pending = *issued;
    m_issued.erase(issued);
    // The page waiting for this authorisation may close, whatever the marketplace said.
    emit authorisationFinished();
    if (read.refused) {
        qCInfo(lcChannels) << "The marketplace refused an authorisation";
        return;
    }
    // Adds the stores fetched while the page was open, so shops that existed already do not look
    // newly connected. On a shared key the baseline's mark wins.
    if (m_baselineStores) {
        for (auto it = m_baselineStores->begin(); it != m_baselineStores->end(); ++it)
            pending.before.insert(it.key(), it.value());
    }
    // Has to be queued before the reload starts, because the reload's answer goes through
    // m_confirming.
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
            m_baseline, invokeKeeping(m_useCases.groups, ChannelGroupParam{state().channelType}),
            [this](const QList<ChannelEntity>& channels) {
                confirmReturns(marksOfGroups(channels));
            },
            [this](const RequestFailure&) {
                // With no list to compare, these entries are dropped without a toast; those with a
                // store id stay for the next issue list.
                m_confirming.removeIf([](const Pending& p) { return !p.storeId; });
            });
        break;
    }
}

// The counterpart of listed(): judges the entries without a store id and keeps the others. An
// entry whose stores show no new connection is dropped silently.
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

// Refreshes the store's token without a browser. An answer from the server is not yet taken as
// success: the issue list is loaded again, and listed() tells success if the store has left it.
void ChannelCubit::renew(const ChannelStoreEntity& store) {
    emitState(state().with(ChannelState::renewLoading));
    const qint64 storeId = store.storeId.value_or(-1);
    request(
        m_connects, invokeKeeping(m_useCases.refresh, store),
        [this, storeId](const QString& answer) {
            // The repository's own answers mean nothing was sent.
            if (MarketplaceRepository::nothingSent(answer)) {
                qCWarning(lcChannels).noquote() << "re-authorisation not sent:" << answer;
                fail(ChannelState::renewOperation, qtTrId("reauthorize_failed"));
                return;
            }
            // `before` stays empty, since an entry with a store id is judged by the issue list.
            // The failure text lets listed() speak up when the store is still there.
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
