#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/message/message_state.h"
#include "cubits/message/reply_sending.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <map>
#include <optional>

class ServiceLocator;
class ResendMessageUseCase;
class DeleteMessageUseCase;
class AccountHelper;

// Writes on single messages: optimistic replies (text, image, attachments), resend, edit and
// delete. It keeps no list; its states announce each step and the screens apply them to the
// thread and the inbox. Replies run side by side; each finishes its box work even when the
// holder closes first.
class MessageCubit : public PELNARI_CUBIT(MessageState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(MessageCubit, MessageState)
public:
    struct Reply {
        std::optional<QString> content;
        std::optional<QJsonObject> extraInfo;
        // A local image file, uploaded before the reply is sent.
        std::optional<QString> imagePath;
        std::optional<QString> channel;
        std::optional<QString> storeName;
    };

    explicit MessageCubit(QObject* parent = nullptr);
    explicit MessageCubit(ServiceLocator& locator, QObject* parent = nullptr);

    // Completes once the outcome is stored and announced.
    QCoro::Task<> replyMessageToMarketPlace(qint64 buyerId, qint64 storeId, Reply reply);
    Q_INVOKABLE void replyText(qint64 buyerId, qint64 storeId, const QString& content);
    // Staged items go one reply each, in order, each awaited before the next.
    QCoro::Task<> replyEach(qint64 buyerId, qint64 storeId, QList<Reply> replies);
    // Resend, edit and delete of a message the server holds need its id: one without is
    // refused here, never sent as -1.
    QCoro::Task<> resendMessage(qint64 buyerId, MessageEntity message, qint64 storeId);
    // A failed message is sent again as a new reply; `original`, the failed message as stored
    // (the message itself when not given), leaves the thread at once and its box record gives
    // its place to the reply's, and it is not sent again meanwhile. When the answer to `original`
    // was lost, its text is looked for on the server first, and a copy found there is edited
    // instead. A sent one is edited on the backend, and so is a failed one that a page or the
    // stream confirmed since it was picked for editing.
    QCoro::Task<> editMessage(qint64 buyerId, qint64 storeId, MessageEntity message,
                              std::optional<MessageEntity> original = std::nullopt);
    QCoro::Task<> deleteMessage(qint64 buyerId, MessageEntity message);

    // Whether the failed reply `failed` is being sent again right now, by any holder.
    bool isResending(qint64 buyerId, const MessageEntity& failed) const;

    static MessageEntity optimisticMessage(qint64 buyerId, qint64 storeId, const Reply& reply,
                                           const std::optional<QString>& senderName);
    // Local time, milliseconds, no zone: the text that identifies an optimistic row.
    static QString isoNow();

private:
    // `announced`, when given, is set once the outcome reached the open holder.
    QCoro::Task<> reply(qint64 buyerId, qint64 storeId, Reply reply,
                        std::optional<MessageEntity> replaced, bool* announced = nullptr);
    // Resend, edit or delete of a message the server holds: `loading`, then `succeeded` or the
    // failed state. A newer change of the same message drops the outcome of an older one.
    QCoro::Task<> change(int loading, int succeeded, MessageEntity message,
                         QCoro::Task<QString> work);
    void announce(int kind, const MessageEntity& message, bool success = false,
                  const std::optional<MessageEntity>& replaced = std::nullopt,
                  bool withdrawn = false);
    std::optional<QString> senderName() const;

    ReplyServices m_services;
    ResendMessageUseCase& m_resend;
    DeleteMessageUseCase& m_delete;
    AccountHelper* m_account = nullptr;
    qint64 m_sequence = 0;
    // One lane per reply under way (replies never drop each other) and one per message id.
    qint64 m_replyCount = 0;
    std::map<qint64, RequestLane> m_replies;
    std::map<qint64, RequestLane> m_changes;
};
