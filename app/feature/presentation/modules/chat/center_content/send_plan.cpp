/*
 * Turns a snapshot of the composer into a plan without calling any holder; `CenterChatController`
 * fills the input and carries the plan out. The checks run in a fixed order and the first that
 * applies decides: no buyer, nothing to send, duplicate, edit, then staged items or a single
 * reply.
 */
#include "send_plan.h"

#include "composer_rules.h"

#include <QJsonObject>

namespace {

// `text` must come in trimmed, since only the row's side is trimmed here. Failed rows do not
// count, so a failed text can be sent again.
bool sendPlanStillSending(const QList<MessageEntity>& thread, const QString& text) {
    for (const MessageEntity& message : thread) {
        if (message.isSendMessage == MessageEntity::sending &&
            message.content.value_or(QString()).trimmed() == text)
            return true;
    }
    return false;
}

MessageCubit::Reply sendPlanItem(const QString& content, const QJsonObject& extraInfo) {
    MessageCubit::Reply reply;
    reply.content = content;
    reply.extraInfo = extraInfo;
    return reply;
}

} // namespace

QJsonObject imageExtraInfo(const QString& url) {
    return QJsonObject{{QStringLiteral("image_url"), url}, {QStringLiteral("attachment_type"), 2}};
}

SendPlan planSend(const SendInput& input) {
    SendPlan plan;
    if (!input.buyerId)
        return plan;
    // Trimming before the cut keeps surrounding blanks from using up the limit.
    const QString trimmed = composer_rules::cut(input.text.trimmed());
    const bool staged = input.image || !input.products.isEmpty() || !input.orders.isEmpty() ||
                        !input.vouchers.isEmpty();
    if (trimmed.isEmpty() && !staged) {
        plan.kind = SendPlan::Kind::clear;
        return plan;
    }
    // Only the text is compared, so a send with staged items and no text is never held back as a
    // duplicate.
    if (!trimmed.isEmpty() && sendPlanStillSending(input.thread, trimmed)) {
        plan.kind = SendPlan::Kind::duplicate;
        return plan;
    }
    const std::optional<QJsonObject> image =
        input.image ? std::optional(imageExtraInfo(*input.image)) : std::nullopt;

    if (input.editing) {
        MessageEntity copy = *input.editing;
        // Copied before the content changes below, so it still holds the message as stored.
        if (copy.isSendMessage == MessageEntity::failed)
            plan.dropFailed = copy;
        const bool hasAttachment =
            copy.extraInfo && copy.extraInfo->contains(QStringLiteral("attachment_type"));
        // A message that already has an attachment keeps its own extra info, and a staged image is
        // not put in its place.
        if (!hasAttachment) {
            copy.content = trimmed;
            if (image)
                copy.extraInfo = image;
        } else {
            copy.content = composer_rules::cut(input.text);
        }
        plan.kind = SendPlan::Kind::edit;
        plan.edited = std::move(copy);
        return plan;
    }

    QList<MessageCubit::Reply> items;
    // One kind goes out per send, products before orders before vouchers: two products and one
    // order give two replies, each with the full text.
    if (!input.products.isEmpty()) {
        for (const ProductEntity& product : input.products)
            items.append(sendPlanItem(trimmed, product.toExtraInfoJson()));
    } else if (!input.orders.isEmpty()) {
        for (const OrderEntity& order : input.orders)
            items.append(sendPlanItem(trimmed, order.toJson()));
    } else {
        for (const VoucherEntity& voucher : input.vouchers)
            items.append(sendPlanItem(trimmed, voucher.toJson()));
    }
    // Text or an image is certain here, as the empty case returned earlier; an image alone gives a
    // reply with empty content.
    if (items.isEmpty()) {
        MessageCubit::Reply reply;
        reply.content = trimmed;
        reply.extraInfo = image;
        plan.kind = SendPlan::Kind::reply;
        plan.replies = {reply};
    } else {
        plan.kind = SendPlan::Kind::items;
        plan.replies = std::move(items);
    }
    return plan;
}
