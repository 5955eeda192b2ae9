/*
 * Lists the stores that have an issue and lets the user reauthorise one, through a marketplace
 * page in the browser or by a token renewal. reauthorize picks the way by channel. A page's
 * address gets a fresh state value and is opened; authorisationReturned matches the link that
 * comes back to it. Both ways then queue a Pending entry in m_confirming and reload the list, and
 * only that list decides which toast is shown. Rows for the view follow the state through
 * showRows.
 */
#include "cubits/store_issues/channel_cubit.h"

#include "core/constants/channel_ids.h"
#include "core/platform/url_opener.h"
#include "core/utils/custom_date_utils.h"
#include "feature/domain/entities/store/connect_lazada_param.h"
#include "feature/domain/entities/store/store_issue_entity.h"
#include "feature/domain/repositories/marketplace_repository.h"
#include "feature/domain/usecases/channel/get_stores_issue_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_lazada_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_shopee_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_tik_tok_use_case.h"
#include "feature/domain/usecases/marketplace/refresh_token_use_case.h"
#include "injection/service_locator.h"

#include <QHostAddress>
#include <QUrlQuery>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace {

// The parameters live in these frames: the requests read them after their first suspension.
QCoro::Task<QString> lazadaPage(GetConnectLazadaUseCase& lazada, ConnectLazadaParam param) {
    co_return co_await lazada.invoke(param);
}

QCoro::Task<QString> renewal(RefreshTokenUseCase& refresh, ChannelStoreEntity store) {
    co_return co_await refresh.invoke(store);
}

// Shares its name with the member function listed, which is why that one calls it as ::listed.
bool listed(const RowList<ChannelStoreEntity>& stores, qint64 storeId) {
    return std::any_of(stores.begin(), stores.end(),
                       [&](const ChannelStoreEntity& store) { return store.storeId == storeId; });
}

} // namespace

ChannelCubit::ChannelCubit(QObject* parent)
    : ChannelCubit({di().get<GetStoresIssueUseCase>(), di().get<GetConnectLazadaUseCase>(),
                    di().get<GetConnectShopeeUseCase>(), di().get<GetConnectTikTokUseCase>(),
                    di().get<RefreshTokenUseCase>()},
                   di().get<UrlOpener>(), parent) {}

ChannelCubit::ChannelCubit(UseCases useCases, UrlOpener& opener, QObject* parent)
    : Cubit(ChannelState{}, parent)
    , m_useCases(useCases)
    , m_opener(opener)
    , m_rows([](const ChannelStoreEntity& row) { return row.storeId.value_or(-1); }, this) {
    m_rows.addExtraRole("channelIcon", [](const ChannelStoreEntity& row, int) {
        return QVariant(row.getIconAssetChannel().value_or(QString()));
    });
    // Indonesian month names whatever the language, as the rest of the inbox writes dates.
    m_rows.addExtraRole("expiryDate", [](const ChannelStoreEntity& row, int) {
        if (!row.storeExpiredAt)
            return QVariant(QString());
        return QVariant(CustomDateUtils::parseDateToSimpleDisplayDate(
            row.storeExpiredAt->toString(Qt::ISODateWithMs)));
    });
    // The row model is refreshed from the state alone, so code that changes the stores only has to
    // emit a state.
    QObject::connect(this, &CubitBase::stateChanged, this, &ChannelCubit::showRows);
}

void ChannelCubit::getStoresIssue() {
    emitState(state().with(ChannelState::storesIssueLoading));
    request(
        m_useCases.storesIssue.invoke(), [this](StoreIssueEntity issue) { listed(issue); },
        [this](const RequestFailure&) {
            // The list could not be read, so no success can be confirmed. A renewal reports its
            // failure text; a returned authorisation has none and stays silent. The exchange
            // empties the queue, so an entry is reported once.
            for (const Pending& pending : std::exchange(m_confirming, {})) {
                if (!pending.failure.isEmpty())
                    emitEffect(Effect::toastError(pending.failure));
            }
            emitState(state().with(ChannelState::failed));
        });
}

void ChannelCubit::listed(const StoreIssueEntity& issue) {
    ChannelState next = state().with(ChannelState::storesIssueHasData);
    next.stores = RowList<ChannelStoreEntity>(issue.data);
    next.total = int(issue.total);
    // Must come before the loop, which looks the stores up in the new state.
    emitState(std::move(next));
    // A store that is gone from the issue list counts as repaired. With store 7 pending, an answer
    // of 7 and 9 gives its failure toast, if it has one, and an answer of 9 alone gives the
    // success toast.
    for (const Pending& pending : std::exchange(m_confirming, {})) {
        if (!::listed(state().stores, pending.storeId))
            emitEffect(Effect::toastSuccess(pending.success));
        else if (!pending.failure.isEmpty())
            emitEffect(Effect::toastError(pending.failure));
    }
}

void ChannelCubit::reauthorize(qint64 storeId) {
    const auto found =
        std::find_if(state().stores.begin(), state().stores.end(),
                     [&](const ChannelStoreEntity& store) { return store.storeId == storeId; });
    // The id may have left the list since the row was shown; then nothing happens.
    if (found == state().stores.end())
        return;
    switch (found->channelId.value_or(0)) {
    case channel_ids::lazada:
        requestAuthorisation(storeId,
                             lazadaPage(m_useCases.lazada, ConnectLazadaParam::forStore(*found)));
        break;
    case channel_ids::shopee:
        requestAuthorisation(storeId, m_useCases.shopee.invoke());
        break;
    case channel_ids::tikTokShop:
        requestAuthorisation(storeId, m_useCases.tikTok.invoke());
        break;
    case channel_ids::tokopedia:
        renew(*found);
        break;
    default:
        break;
    }
}

void ChannelCubit::requestAuthorisation(qint64 storeId, QCoro::Task<QString> work) {
    emitState(state().with(ChannelState::connectLoading));
    request(
        m_connects, std::move(work),
        [this, storeId](const QString& address) { openAuthorisation(address, storeId); },
        [this](const RequestFailure&) { emitState(state().with(ChannelState::failed)); });
}

void ChannelCubit::openAuthorisation(const QString& address, qint64 storeId) {
    // Says only that the address arrived. Whether it could be opened is told by the toasts below,
    // and whether the shop got connected by a later list.
    emitState(state().with(ChannelState::connectSuccess));
    // Strict mode makes a malformed address invalid instead of repairing it, so surrounding spaces
    // are trimmed first.
    QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!isAuthorisationAddress(url)) {
        emitEffect(Effect::toastError(qtTrId("url_cannot_be_opened")));
        return;
    }
    const QString issued = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QUrlQuery query(url);
    // An address may already carry a state; it is removed so that the link can return just the one
    // issued here.
    query.removeAllQueryItems(u"state"_s);
    query.addQueryItem(u"state"_s, issued);
    url.setQuery(query);
    if (!m_opener.open(url)) {
        emitEffect(Effect::toastError(qtTrId("url_cannot_be_opened")));
        return;
    }
    // Recorded only once the page was opened, so a refused address leaves no entry waiting.
    m_issued.insert(issued, storeId);
}

// Accepts https with any host, and http only for localhost or a loopback IP address. A host name
// that is not an IP address gives a null QHostAddress, which is not loopback. QUrl lowercases the
// scheme, so plain comparisons are enough.
bool ChannelCubit::isAuthorisationAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == "https"_L1)
        return true;
    return url.scheme() == "http"_L1 &&
           (url.host() == "localhost"_L1 || QHostAddress(url.host()).isLoopback());
}

void ChannelCubit::authorisationReturned(const QUrl& link) {
    if (link.scheme() != "pnchat"_L1)
        return;
    QStringList segments = link.path().split(u'/', Qt::SkipEmptyParts);
    // In a link with an authority the first word is parsed as the host, not the path. Host "store"
    // with path "/shop-connected" gives the segments "store" and "shop-connected", while host
    // "connect" without a path still gives "connect".
    segments.prepend(link.host());
    if (!segments.contains("connect"_L1) && !segments.contains("shop-connected"_L1))
        return;
    // A link whose state is missing or was not issued by this cubit is ignored.
    const auto issued = m_issued.constFind(QUrlQuery(link).queryItemValue(u"state"_s));
    if (issued == m_issued.constEnd())
        return;
    // The store id is copied out before erase makes the iterator invalid. With the entry gone, the
    // same link arriving again finds nothing. The failure text is left empty, so a store that is
    // still listed causes no toast.
    m_confirming.append({*issued, qtTrId("store_issue_shop_connected"), {}});
    m_issued.erase(issued);
    getStoresIssue();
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
                emitState(state().with(ChannelState::failed));
                emitEffect(Effect::toastError(qtTrId("reauthorize_failed")));
                return;
            }
            // Queued before the reload, whose answer takes the queue. An accepted renewal is not
            // yet a success: the store must also be gone from the list.
            m_confirming.append(
                {storeId, qtTrId("reauthorize_success"), qtTrId("reauthorize_failed")});
            getStoresIssue();
        },
        [this](const RequestFailure&) {
            emitState(state().with(ChannelState::failed));
            emitEffect(Effect::toastError(qtTrId("reauthorize_failed")));
        });
}

void ChannelCubit::showRows() {
    // Many states change only the status and keep the same list; the model is then left alone
    // instead of being filled again.
    if (!state().stores.isSharedWith(m_rows.items()))
        m_rows.setItems(state().stores);
}
