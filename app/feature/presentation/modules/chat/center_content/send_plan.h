#pragma once

#include "cubits/message/message_cubit.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/product/product_entity.h"
#include "feature/domain/entities/voucher/voucher_entity.h"

#include <QList>
#include <QString>
#include <optional>

// Everything a send reads when it starts.
struct SendInput {
    // The open conversation's ids; no buyer means no open conversation.
    std::optional<qint64> buyerId;
    qint64 storeId = -1;
    // As typed, untrimmed.
    QString text;
    // The own message being edited.
    std::optional<MessageEntity> editing;
    // The web address of a quick reply's staged image.
    std::optional<QString> image;
    QList<ProductEntity> products;
    QList<OrderEntity> orders;
    QList<VoucherEntity> vouchers;
    // The open thread, newest first.
    QList<MessageEntity> thread;
};

// What a send does, decided before anything is called.
struct SendPlan {
    enum class Kind {
        nothing,   // no open conversation
        duplicate, // the same text is still being sent: keep everything
        clear,     // nothing to send: only the composer is emptied
        reply,     // one reply (text and staged image together), not awaited
        items,     // one reply per staged item, each awaited before the next
        edit,      // the message in edit mode, changed or sent again
    };

    Kind kind = Kind::nothing;
    QList<MessageCubit::Reply> replies;
    // The edited copy (kind edit).
    std::optional<MessageEntity> edited;
    // A failed message being edited, as stored: it leaves the thread and the box once the
    // edited copy's reply has an outcome.
    std::optional<MessageEntity> dropFailed;

    bool sends() const { return kind == Kind::reply || kind == Kind::items || kind == Kind::edit; }
};

// The map that carries a staged image in a reply.
QJsonObject imageExtraInfo(const QString& url);

SendPlan planSend(const SendInput& input);
