/*
 * Pages through the stores that need binding, prepares the values a screen and a sync read from
 * them, and tracks whether the user may bind. getStores() picks the page, marks page 1 as
 * refreshing and sends the request; the reply goes through withPage(), which joins the rows to the
 * state current at that moment. Apart from the state, m_loading holds back further pages while one
 * is on its way, and m_canBind follows the account's user through readRole().
 */
#include "cubits/tts_stores_issue/tts_stores_issue_cubit.h"

#include "core/abstract/numbered_pages.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/store/tts_store_param.h"
#include "feature/domain/usecases/channel/get_tts_stores_issue_use_case.h"
#include "injection/service_locator.h"

namespace {

// The parameter lives in this frame: the request reads it after its first suspension.
QCoro::Task<QList<StoreTtsIssueEntity>> storesPage(GetTtsStoresIssueUseCase& stores,
                                                   TtsStoreParam param) {
    co_return co_await stores.invoke(param);
}

// Stores are told apart by their back-office id, or without one by their marketplace id and name.
QString rowKey(const StoreTtsIssueEntity& store) {
    // Without an id, user "77" and name "Shop" give "77/Shop"; stores lacking all three values
    // share the key "/" and count as one.
    if (store.omniStoreId)
        return QString::number(*store.omniStoreId);
    return QStringLiteral("%1/%2").arg(store.channelUserId.value_or(QString()),
                                       store.storeName.value_or(QString()));
}

} // namespace

TtsStoresIssueState TtsStoresIssueState::withPage(int number, bool first,
                                                  const QList<StoreTtsIssueEntity>& rows) const {
    // Works on a copy, so the refreshing flag is carried over unchanged and the caller has to
    // clear it.
    TtsStoresIssueState next = *this;
    // The old stores go only now that the new rows are here, so a refresh keeps showing them until
    // its reply and a failed one loses nothing.
    if (first)
        next.stores = RowList<StoreTtsIssueEntity>();
    next.isLastPage = !numbered_pages::append(next.stores, rows, TtsStoreParam::pageSize, rowKey);
    next.page = number;
    return next;
}

// The integrated stores first, then the bound shops, as the backend expects them; an id
// named twice is sent twice.
QList<qint64> TtsStoresIssueState::syncIds() const {
    // Store 5, integrated and bound to shop 9, and store 6, not integrated and bound to shop 7,
    // give 5, 9, 7: the second loop takes a bound shop whether or not its store is integrated.
    QList<qint64> ids;
    for (const StoreTtsIssueEntity& store : stores) {
        if (store.omniStoreId && store.isIntegratedChat == true)
            ids.append(*store.omniStoreId);
    }
    for (const StoreTtsIssueEntity& store : stores) {
        if (store.connectedStore && store.connectedStore->omniStoreId)
            ids.append(*store.connectedStore->omniStoreId);
    }
    return ids;
}

QVariantList TtsStoresIssueState::rowValues() const {
    QVariantList rows;
    for (const StoreTtsIssueEntity& store : stores) {
        // A store without a bound shop and a bound shop without a name both end as an invalid
        // QVariant, which QML sees as undefined.
        const std::optional<QString> bound =
            store.connectedStore ? store.connectedStore->storeName : std::nullopt;
        rows.append(QVariantMap{
            {QStringLiteral("storeName"),
             store.storeName ? QVariant(*store.storeName) : QVariant()},
            {QStringLiteral("connectedStoreName"), bound ? QVariant(*bound) : QVariant()},
            {QStringLiteral("notIntegrated"), store.isIntegratedChat == false},
        });
    }
    return rows;
}

TtsStoresIssueCubit::TtsStoresIssueCubit(QObject* parent)
    : TtsStoresIssueCubit(di().get<GetTtsStoresIssueUseCase>(), di().get<AccountHelper>(), parent) {
}

TtsStoresIssueCubit::TtsStoresIssueCubit(GetTtsStoresIssueUseCase& stores, AccountHelper& account,
                                         QObject* parent)
    : Cubit(TtsStoresIssueState{}, parent)
    , m_stores(stores)
    , m_account(account) {
    // Read once by hand, because userChanged reports only later changes and m_canBind starts as
    // true.
    readRole();
    connect(&account, &AccountHelper::userChanged, this, &TtsStoresIssueCubit::readRole);
}

void TtsStoresIssueCubit::readRole() {
    const auto& user = m_account.user();
    // A session whose user is not known cannot show that it may bind.
    const bool admin = user && user->roleId >= 1 && user->roleId <= 3;
    // The signal goes out only when the answer really changes, not on each change of the user.
    if (admin == m_canBind)
        return;
    m_canBind = admin;
    emit canBindChanged();
}

void TtsStoresIssueCubit::offerBinding() {
    if (m_canBind)
        emitEffect(Effect::dialog(QStringLiteral("ttsBinding"), QString()));
}

void TtsStoresIssueCubit::getStores(bool isRefresh) {
    // A refresh passes this guard even while a page is loading or after the last page; it is also
    // the way to page again once isLastPage is set.
    if (!isRefresh && (m_loading || state().isLastPage))
        return;
    const int number =
        isRefresh ? 1
                  : int(numbered_pages::nextPage(state().stores.size(), TtsStoreParam::pageSize));
    TtsStoreParam param;
    param.page = number;
    m_loading = true;
    // True for a refresh and also for the first load, when no store is held yet.
    if (number == 1) {
        TtsStoresIssueState next = state();
        next.refreshing = true;
        emitState(std::move(next));
    }
    request(
        storesPage(m_stores, param),
        [this, number, isRefresh](QList<StoreTtsIssueEntity> rows) {
            // Cleared on success and on failure alike; left set, it would turn away each later
            // call that is not a refresh.
            m_loading = false;
            TtsStoresIssueState next = state().withPage(number, isRefresh, rows);
            next.refreshing = false;
            emitState(std::move(next));
        },
        [this](const RequestFailure&) {
            m_loading = false;
            // Page and stores stay as they are, so the next call works out the same page again.
            TtsStoresIssueState next = state();
            next.refreshing = false;
            emitState(std::move(next));
        });
}
