#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/attachment_pinned/attachment_pinned_state.h"

#include <QCoro/QCoroTask>
#include <optional>

class GetAttachmentPinnedUseCase;
struct AttachmentPinnedEntity;

// The product and the order the backend pins to the open conversation. Selecting a
// conversation resets it and loads the new buyer's pins; each message from the buyer refreshes
// them silently, showing only the newest pin. Answers for a buyer that is no longer the one
// loaded, and answers older than a reset or a newer load, are dropped.
class AttachmentPinnedCubit : public PELNARI_CUBIT(AttachmentPinnedState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AttachmentPinnedCubit, AttachmentPinnedState)
public:
    explicit AttachmentPinnedCubit(QObject* parent = nullptr);
    explicit AttachmentPinnedCubit(GetAttachmentPinnedUseCase& pinned, QObject* parent = nullptr);

    // Both complete once the outcome is published (or dropped) and never fail. A failure
    // carries the server's text, or "failed".
    QCoro::Task<> getPinnedAttachment(qint64 buyerId);
    // Without a loading state: a newly pinned product wins over a newly pinned order, and the
    // banner of the older pin goes; nothing changes while the state is idle or loading unless
    // nothing is pinned.
    QCoro::Task<> refreshPinnedAttachment(qint64 buyerId);

    Q_INVOKABLE void load(qint64 buyerId);
    Q_INVOKABLE void refresh(qint64 buyerId);
    Q_INVOKABLE void reset();

private:
    // The state a refresh answer leads to from `current`, or none when nothing changes.
    static std::optional<AttachmentPinnedState> afterRefresh(const AttachmentPinnedState& current,
                                                             const AttachmentPinnedEntity& pinned);
    bool isLoadedBuyer(qint64 buyerId) const { return !m_buyerId || *m_buyerId == buyerId; }

    GetAttachmentPinnedUseCase& m_pinned;
    // The buyer of the last load; none at first and after a reset.
    std::optional<qint64> m_buyerId;
    RequestLane m_refreshes;
};
