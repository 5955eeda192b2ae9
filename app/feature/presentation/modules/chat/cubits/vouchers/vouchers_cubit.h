#pragma once

#include "core/abstract/delayed_request.h"
#include "core/configs/qml/state_holder.h"
#include "cubits/vouchers/vouchers_state.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <optional>

class Clock;
class GetVouchersUseCase;

// The open conversation store's vouchers for the commerce panel, one page per call (see
// panel_list.h), continuing page by page with the token each page gives. A change of the
// status filter asks its page 1 one second later; a newer query within that second replaces
// the waiting one.
class VouchersCubit : public PELNARI_CUBIT(VouchersState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(VouchersCubit, VouchersState)
public:
    static constexpr std::chrono::seconds requestDelay{1};

    explicit VouchersCubit(QObject* parent = nullptr);
    VouchersCubit(GetVouchersUseCase& vouchers, Clock& clock, QObject* parent = nullptr);
    ~VouchersCubit() override;

    // Completes once the outcome is published (or dropped), or with `enableDelay` once the
    // request is scheduled; never fails.
    QCoro::Task<> getVouchers(bool isRefresh = false, std::optional<VoucherParam> param = {},
                              bool enableDelay = false);
    // Cancels a waiting request and asks for `param` one second from now, applying the answer
    // as an immediate request does.
    void onDelayedVouchers(VoucherParam param);

    // Page 1 of the store's vouchers with the status ("ongoing" or "upcoming"); an empty search
    // lists them all. `delayed`: for a change of the status filter.
    Q_INVOKABLE void load(qint64 channelId, qint64 storeId, const QString& status,
                          const QString& search = {}, bool delayed = false);
    Q_INVOKABLE void loadNextPage();
    Q_INVOKABLE void refresh();

protected:
    void onClosed() override;

private:
    void schedule(VoucherParam param);
    QCoro::Task<> requestPage(VoucherParam asked);

    GetVouchersUseCase& m_vouchers;
    Clock& m_clock;
    DelayedRequest m_delayed;
};
