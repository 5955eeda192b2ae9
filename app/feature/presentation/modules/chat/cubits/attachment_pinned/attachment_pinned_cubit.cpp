/*
 * Keeps the pinned product and order of a conversation up to date. A load records the buyer and
 * passes through the loading state, while a refresh works silently and publishes only when
 * afterRefresh finds something to change. They use separate lanes, and a refresh answer counts
 * only for the buyer that is loaded. Failures of either kind replace the state with one that holds
 * no attachments.
 */
#include "cubits/attachment_pinned/attachment_pinned_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/entities/attachment/attachment_pinned_entity.h"
#include "feature/domain/usecases/chat/get_attachment_pinned_use_case.h"
#include "injection/service_locator.h"

namespace {

// The banners only disappear on a failure; the word is never shown.
AttachmentPinnedState pinnedFailure(const RequestFailure& failure) {
    AttachmentPinnedState failed;
    failed.status = DataStatusEnum::failed;
    failed.message = failure.serverMessageOr(screen_texts::failedWithoutScreen());
    return failed;
}

} // namespace

AttachmentPinnedCubit::AttachmentPinnedCubit(QObject* parent)
    : AttachmentPinnedCubit(di().get<GetAttachmentPinnedUseCase>(), parent) {}

AttachmentPinnedCubit::AttachmentPinnedCubit(GetAttachmentPinnedUseCase& pinned, QObject* parent)
    : Cubit(AttachmentPinnedState{}, parent)
    , m_pinned(pinned) {}

QCoro::Task<> AttachmentPinnedCubit::getPinnedAttachment(qint64 buyerId) {
    // Set before the request starts, so that refresh answers are measured against the new buyer
    // from here on.
    m_buyerId = buyerId;
    AttachmentPinnedState loading;
    loading.status = DataStatusEnum::loading;
    emitState(loading);
    // A refresh started before this load belongs to the earlier query.
    m_refreshes.advance();
    co_await awaitedRequest(
        *this, m_requests, m_pinned.invoke(buyerId),
        [this](AttachmentPinnedEntity pinned) {
            emitState(
                AttachmentPinnedState::loaded(std::move(pinned.product), std::move(pinned.order)));
        },
        [this](const RequestFailure& failure) { emitState(pinnedFailure(failure)); });
}

QCoro::Task<> AttachmentPinnedCubit::refreshPinnedAttachment(qint64 buyerId) {
    // No loading state is emitted, so the present banners stay up until the answer arrives.
    co_await awaitedRequest(
        *this, m_refreshes, m_pinned.invoke(buyerId),
        [this, buyerId](const AttachmentPinnedEntity& pinned) {
            // The lane only orders refreshes among themselves; this check drops an answer for a
            // buyer that is not the loaded one.
            if (!isLoadedBuyer(buyerId))
                return;
            if (std::optional<AttachmentPinnedState> next = afterRefresh(state(), pinned))
                emitState(std::move(*next));
        },
        [this, buyerId](const RequestFailure& failure) {
            if (isLoadedBuyer(buyerId))
                emitState(pinnedFailure(failure));
        });
}

// Returns the state to publish after a refresh, or nothing when the current one should stay.
std::optional<AttachmentPinnedState>
AttachmentPinnedCubit::afterRefresh(const AttachmentPinnedState& current,
                                    const AttachmentPinnedEntity& pinned) {
    // Stands before the switch, so an answer with nothing pinned clears the banners whatever the
    // current status is.
    if (!pinned.product && !pinned.order)
        return AttachmentPinnedState::loaded(std::nullopt, std::nullopt);
    switch (current.status) {
    case DataStatusEnum::loaded: {
        // Only ids are compared, so a product whose other fields changed counts as the same. Two
        // products without an id also count as equal.
        const auto productId = [](const std::optional<ProductEntity>& product) {
            return product ? product->productId : std::nullopt;
        };
        const auto orderId = [](const std::optional<OrderEntity>& order) {
            return order ? order->orderId : std::nullopt;
        };
        // A newly pinned item takes over alone, and the product is checked first. With product 5
        // shown, an answer with product 8 gives product 8 and no order; an answer with product 5
        // and no order changes nothing.
        if (pinned.product &&
            (!current.product || productId(pinned.product) != productId(current.product)))
            return AttachmentPinnedState::loaded(pinned.product, std::nullopt);
        if (pinned.order && (!current.order || orderId(pinned.order) != orderId(current.order)))
            return AttachmentPinnedState::loaded(std::nullopt, pinned.order);
        return std::nullopt;
    }
    // There is nothing to compare with after a failure, so the answer is taken whole and the
    // banners return.
    case DataStatusEnum::failed:
        return AttachmentPinnedState::loaded(pinned.product, pinned.order);
    case DataStatusEnum::idle:
    // While a load is running, its own answer will fill the state, so a non-empty refresh is
    // ignored.
    case DataStatusEnum::loading:
        return std::nullopt;
    }
    return std::nullopt;
}

void AttachmentPinnedCubit::load(qint64 buyerId) {
    runDetached(getPinnedAttachment(buyerId));
}

void AttachmentPinnedCubit::refresh(qint64 buyerId) {
    runDetached(refreshPinnedAttachment(buyerId));
}

void AttachmentPinnedCubit::reset() {
    // Forgetting the buyer and advancing both lanes comes before the idle state, so no answer
    // still under way can put banners back.
    m_buyerId.reset();
    m_requests.advance();
    m_refreshes.advance();
    emitState(AttachmentPinnedState{});
}
