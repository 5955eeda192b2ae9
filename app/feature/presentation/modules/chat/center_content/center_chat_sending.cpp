#include "center_chat_controller.h"

#include "core/abstract/effect.h"
#include "core/utils/detached_task.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/messages/messages_cubit.h"

// Sending from the conversation column: what the composer holds becomes a plan (send_plan.h)
// and goes out through the send holder.

namespace {

// One reply per staged item, each after the previous one is done; then the staged items
// are cleared, unless a newer send took the composer meanwhile.
QCoro::Task<> sendItems(QPointer<MessageCubit> sender, QPointer<MessageActivityCubit> activity,
                        RequestTicket ticket, qint64 buyer, qint64 store,
                        QList<MessageCubit::Reply> replies) {
    if (sender)
        co_await sender->replyEach(buyer, store, replies);
    if (ticket.isCurrent() && activity)
        activity->reset();
}

} // namespace

SendInput CenterChatController::sendInput() const {
    SendInput input;
    if (const auto ids = threadIds()) {
        input.buyerId = ids->first;
        input.storeId = ids->second;
    }
    input.text = m_text;
    if (m_activity) {
        const MessageActivityState& activity = m_activity->state();
        if (activity.activity == MessageActivityEnum::onEditMessage)
            input.editing = activity.message;
        if (activity.attachment == MessageAttachmentEnum::image && activity.image &&
            !activity.image->isEmpty())
            input.image = activity.image;
        input.products = activity.products;
        input.orders = activity.orders;
        input.vouchers = activity.vouchers;
    }
    if (m_messages)
        input.thread = m_messages->state().messages;
    return input;
}

void CenterChatController::sendMessage() {
    runDetached(send());
}

void CenterChatController::sendStagedItems() {
    runDetached(sendStaged());
}

QCoro::Task<> CenterChatController::sendStaged() {
    SendInput input;
    if (m_activity) {
        const MessageActivityState& activity = m_activity->state();
        input.products = activity.products;
        input.orders = activity.orders;
        input.vouchers = activity.vouchers;
        m_activity->reset();
    }
    if (m_menu)
        m_menu->closeMenu();
    const ConversationEntity* conversation = active();
    if (!conversation || (m_fixed && conversation->buyerId != m_fixed->first) ||
        !conversation->storeId)
        co_return;
    input.buyerId = conversation->buyerId;
    input.storeId = *conversation->storeId;
    const SendPlan plan = planSend(input);
    if (plan.kind != SendPlan::Kind::items || !m_sender)
        co_return;
    QPointer<MessageCubit> sender = m_sender;
    co_await sender->replyEach(*input.buyerId, input.storeId, plan.replies);
}

QCoro::Task<> CenterChatController::send() {
    // A phone page sends only while its own conversation is the active one, and never into a
    // closed conversation.
    if (m_fixed) {
        const ConversationEntity* conversation = active();
        if (conversation && conversation->buyerId != m_fixed->first) {
            emit effect(Effect::toastError(qtTrId("conversation_not_active")));
            co_return;
        }
        if (closed())
            co_return;
    }
    const SendInput input = sendInput();
    const SendPlan plan = planSend(input);
    if (plan.kind == SendPlan::Kind::nothing || plan.kind == SendPlan::Kind::duplicate)
        co_return;
    // This send takes the composer: items of an earlier send that finish later leave it be.
    RequestTicket ticket(*this, m_sends);
    if (plan.sends()) {
        if (m_activity)
            m_activity->updateMaxCharacterInput(false);
        if (m_menu)
            m_menu->closeMenu();
    }
    const qint64 buyer = *input.buyerId;
    const qint64 store = input.storeId;
    QPointer<MessageCubit> sender = m_sender;
    switch (plan.kind) {
    case SendPlan::Kind::reply:
        if (m_activity)
            m_activity->reset();
        if (sender)
            runDetached(sender->replyMessageToMarketPlace(buyer, store, plan.replies.first()));
        break;
    case SendPlan::Kind::items: {
        if (m_activity)
            m_activity->reset();
        // The composer empties as the items start, so text typed while they go out stays.
        setComposerText(QString());
        co_await sendItems(sender, m_activity, std::move(ticket), buyer, store, plan.replies);
        co_return;
    }
    case SendPlan::Kind::edit:
        // Its resend is on its way: the edit would send it twice. The composer keeps the text.
        if (plan.dropFailed && sender && sender->isResending(buyer, *plan.dropFailed))
            co_return;
        // The edited copy's record takes the failed message's place in the box.
        if (sender)
            runDetached(sender->editMessage(buyer, store, *plan.edited, plan.dropFailed));
        break;
    default:
        break;
    }
    if (m_activity)
        m_activity->reset();
    setComposerText(QString());
}
