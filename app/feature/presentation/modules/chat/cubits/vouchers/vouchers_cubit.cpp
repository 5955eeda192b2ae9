#include "cubits/vouchers/vouchers_cubit.h"

#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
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
    m_delayed.reset();
}

QCoro::Task<> VouchersCubit::getVouchers(bool isRefresh, std::optional<VoucherParam> param,
                                         bool enableDelay) {
    auto start =
        panel_list::start<VouchersState, &VouchersState::vouchers>(state(), isRefresh, param);
    if (!start)
        return []() -> QCoro::Task<> { co_return; }();
    if (start->restarts)
        m_delayed.reset();
    emitState(start->loading);
    RequestTicket ticket = takeTicket(m_requests);
    if (enableDelay) {
        schedule(start->request, std::move(ticket));
        return []() -> QCoro::Task<> { co_return; }();
    }
    return requestPage(start->request, std::move(ticket));
}

void VouchersCubit::onDelayedVouchers(VoucherParam param) {
    schedule(std::move(param), takeTicket(m_requests));
}

void VouchersCubit::schedule(VoucherParam param, RequestTicket ticket) {
    m_delayed.reset();
    // The spent timer stays until the next one replaces it: its callback must not free itself.
    m_delayed = m_clock.singleShot(
        requestDelay, [this, param, ticket] { runDetached(requestPage(param, ticket)); });
}

QCoro::Task<> VouchersCubit::requestPage(VoucherParam asked, RequestTicket ticket) {
    QCoro::Task<ActionOutcome<VoucherResponseEntity>> work = attempt(m_vouchers.invoke(asked));
    ActionOutcome<VoucherResponseEntity> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    if (!outcome.value) {
        emitState(panel_list::failed(
            state(), outcome.failure->messageOr(screen_texts::text(
                         "vouchers_load_failed", screen_texts::failedWithoutScreen()))));
        co_return;
    }
    QList<VoucherEntity> rows = outcome.value->data.value_or(QList<VoucherEntity>());
    const bool isLastPage = rows.isEmpty();
    if (outcome.value->nextPageToken)
        asked.nextPageToken = outcome.value->nextPageToken;
    emitState(panel_list::loaded<VouchersState, &VouchersState::vouchers>(
        state(), std::move(asked), std::move(rows), isLastPage));
}

void VouchersCubit::load(qint64 channelId, qint64 storeId, const QString& status,
                         const QString& search, bool delayed) {
    VoucherParam param;
    param.channelId = channelId;
    param.storeId = storeId;
    param.status = status;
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
