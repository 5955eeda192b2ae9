/*
 * Loads a store's vouchers page by page and publishes each step as a new state. The load,
 * loadNextPage and refresh calls all go through getVouchers, which lets panel_list::start decide
 * whether and what to ask, publishes the loading state, then requests at once or after the delay.
 * Both ways end in requestPage, which folds the reply or the failure into the state held at that
 * moment.
 */
#include "cubits/vouchers/vouchers_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "cubits/panel_list/panel_list.h"
#include "feature/domain/entities/voucher/voucher_response_entity.h"
#include "feature/domain/usecases/voucher/get_vouchers_use_case.h"
#include "injection/service_locator.h"

VouchersCubit::VouchersCubit(QObject* parent)
    : VouchersCubit(di().get<GetVouchersUseCase>(), Clock::system(), parent) {}

VouchersCubit::VouchersCubit(GetVouchersUseCase& vouchers, Clock& clock, QObject* parent)
    : Cubit(VouchersState{}, parent)
    , m_vouchers(vouchers)
    , m_clock(clock) {}

VouchersCubit::~VouchersCubit() = default;

void VouchersCubit::onClosed() {
    m_delayed.cancel();
}

QCoro::Task<> VouchersCubit::getVouchers(bool isRefresh, std::optional<VoucherParam> param,
                                         bool enableDelay) {
    auto start =
        panel_list::start<VouchersState, &VouchersState::vouchers>(state(), isRefresh, param);
    // Nothing to ask: the returned task is already complete, so a caller awaiting it goes straight
    // on.
    if (!start)
        return []() -> QCoro::Task<> { co_return; }();
    // A restart makes a waiting request obsolete; left alone, it would still go out for the older
    // query.
    if (start->restarts)
        m_delayed.cancel();
    emitState(start->loading);
    if (enableDelay) {
        schedule(start->request);
        return []() -> QCoro::Task<> { co_return; }();
    }
    return requestPage(start->request);
}

void VouchersCubit::onDelayedVouchers(VoucherParam param) {
    // Publishes no loading state, unlike getVouchers with enableDelay.
    schedule(std::move(param));
}

void VouchersCubit::schedule(VoucherParam param) {
    m_delayed.schedule(*this, m_requests, m_clock, requestDelay,
                       [this, param] { runDetached(requestPage(param)); });
}

QCoro::Task<> VouchersCubit::requestPage(VoucherParam asked) {
    return awaitedRequest(
        *this, m_requests, invokeKeeping(m_vouchers, asked),
        [this, asked](VoucherResponseEntity page) mutable {
            // A reply without data counts as an empty page. Only an empty page is reported as the
            // last: one with 3 rows still passes isLastPage as false.
            QList<VoucherEntity> rows = page.data.value_or(QList<VoucherEntity>());
            const bool isLastPage = rows.isEmpty();
            // Without a new token, the one this request was sent with stays in place.
            if (page.nextPageToken)
                asked.nextPageToken = page.nextPageToken;
            emitState(panel_list::loaded<VouchersState, &VouchersState::vouchers>(
                state(), std::move(asked), std::move(rows), isLastPage));
        },
        [this](const RequestFailure& failure) {
            emitState(panel_list::failed(
                state(), failure.serverMessageOr(screen_texts::text(
                             "vouchers_load_failed", screen_texts::failedWithoutScreen()))));
        });
}

void VouchersCubit::load(qint64 channelId, qint64 storeId, const QString& status,
                         const QString& search, bool delayed) {
    VoucherParam param;
    param.channelId = channelId;
    param.storeId = storeId;
    param.status = status;
    // An empty search leaves q unset instead of sending empty text.
    if (!search.isEmpty())
        param.q = search;
    runDetached(getVouchers(false, param, delayed));
}

void VouchersCubit::loadNextPage() {
    runDetached(getVouchers());
}

void VouchersCubit::refresh() {
    runDetached(getVouchers(true));
}
