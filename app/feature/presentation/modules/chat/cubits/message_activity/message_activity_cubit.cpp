/*
 * Builds the composer's next state for each change and publishes it whole through emitState.
 * Setting an activity or staging an attachment starts from a fresh state, so whatever was there
 * before falls away without being cleared field by field. The character-limit flag instead edits a
 * copy of the current state.
 */
#include "cubits/message_activity/message_activity_cubit.h"

#include "cubits/screen_texts/screen_texts.h"

MessageActivityState MessageActivityCubit::stamped() const {
    MessageActivityState next;
    // The fresh state has no time of its own, so the previous one is read from the current state.
    next.time = screen_texts::publicationTime(state().time);
    return next;
}

void MessageActivityCubit::updateMessageActivity(MessageActivityEnum activity,
                                                 std::optional<MessageEntity> message) {
    MessageActivityState next = stamped();
    next.activity = activity;
    next.message = std::move(message);
    emitState(std::move(next));
}

void MessageActivityCubit::updateMessageActivity(int activity, const MessageEntity& message) {
    // With four enum values, 0 to 3 pass, while -1 or 4 leaves the state untouched and publishes
    // nothing.
    if (activity >= 0 && activity < int(EnumNames<MessageActivityEnum>::values.size()))
        updateMessageActivity(static_cast<MessageActivityEnum>(activity), message);
}

void MessageActivityCubit::attachImage(const std::optional<QString>& url) {
    if (!url || url->isEmpty()) {
        // This also ends an edit in progress and leaves the state without a time.
        reset();
        return;
    }
    MessageActivityState next = stamped();
    next.attachment = MessageAttachmentEnum::image;
    next.image = url;
    emitState(std::move(next));
}

void MessageActivityCubit::attachProducts(QList<ProductEntity> products) {
    MessageActivityState next = stamped();
    next.attachment = MessageAttachmentEnum::product;
    next.products = std::move(products);
    emitState(std::move(next));
}

void MessageActivityCubit::attachOrders(QList<OrderEntity> orders) {
    MessageActivityState next = stamped();
    next.attachment = MessageAttachmentEnum::order;
    next.orders = std::move(orders);
    emitState(std::move(next));
}

void MessageActivityCubit::attachVouchers(QList<VoucherEntity> vouchers) {
    MessageActivityState next = stamped();
    next.attachment = MessageAttachmentEnum::voucher;
    next.vouchers = std::move(vouchers);
    emitState(std::move(next));
}

void MessageActivityCubit::updateMaxCharacterInput(bool isMaxCharacter) {
    // A copy, not stamped(), which would drop the staged attachment or the edit.
    MessageActivityState next = state();
    next.isMaxCharacter = isMaxCharacter;
    next.time = screen_texts::publicationTime(state().time);
    emitState(std::move(next));
}
