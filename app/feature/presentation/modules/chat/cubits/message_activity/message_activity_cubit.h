#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/message_activity/message_activity_state.h"

// The composer's activity for one conversation view: the message being edited or acted on, or
// what is staged for the next send. Every operation but the maximum-length flag sets both the
// activity and the staged attachment, so staging one kind drops what was staged before and
// ends an edit in progress. The screens reset it after every send, resend, edit or delete and
// when another conversation is selected.
class MessageActivityCubit : public PELNARI_CUBIT(MessageActivityState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(MessageActivityCubit, MessageActivityState)
public:
    explicit MessageActivityCubit(QObject* parent = nullptr)
        : Cubit(MessageActivityState{}, parent) {}

    Q_INVOKABLE void reset() { emitState(MessageActivityState{}); }
    void updateMessageActivity(MessageActivityEnum activity, std::optional<MessageEntity> message);
    // For QML: the activity as an integer of MessageActivityEnum; others are ignored.
    Q_INVOKABLE void updateMessageActivity(int activity, const MessageEntity& message);
    // No URL, or an empty one, is reset().
    void attachImage(const std::optional<QString>& url);
    Q_INVOKABLE void attachImage(const QString& url) { attachImage(std::optional<QString>(url)); }
    void attachProducts(QList<ProductEntity> products);
    void attachOrders(QList<OrderEntity> orders);
    void attachVouchers(QList<VoucherEntity> vouchers);
    // Keeps everything else.
    Q_INVOKABLE void updateMaxCharacterInput(bool isMaxCharacter);

private:
    // A fresh state stamped now: no activity, nothing staged.
    MessageActivityState stamped() const;
};
