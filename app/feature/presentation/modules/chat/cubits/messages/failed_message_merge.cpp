#include "failed_message_merge.h"

#include "cubits/message/in_flight_replies.h"

#include <QDateTime>
#include <algorithm>

namespace {

const QString unknownCode = QStringLiteral("unknown");

bool sameRecord(const MessageEntity& a, const MessageEntity& b) {
    return a.content == b.content && a.buyerId == b.buyerId && a.createdAt == b.createdAt;
}

bool deliveredIn(const MessageEntity& copy, const QList<MessageEntity>& page) {
    const QDateTime start = FailedMessageMerge::timeOf(copy.createdAt);
    if (!start.isValid())
        return false;
    return std::any_of(page.begin(), page.end(), [&](const MessageEntity& row) {
        if (row.isOpposite.value_or(false) ||
            row.content.value_or(QString()) != copy.content.value_or(QString()))
            return false;
        return FailedMessageMerge::withinSendWindow(
            start, FailedMessageMerge::timeOf(row.createdAt ? row.createdAt
                                                            : std::optional(row.sendDate)));
    });
}

} // namespace

FailedMessageMerge FailedMessageMerge::of(qint64 buyerId, const QList<MessageEntity>& stored,
                                          const QList<MessageEntity>& page) {
    FailedMessageMerge out;
    for (const MessageEntity& record : stored) {
        if (record.buyerId != buyerId)
            continue;
        if (record.isSendMessage != MessageEntity::sending) {
            out.shown.append(record);
            continue;
        }
        const QString createdAt = record.createdAt.value_or(QString());
        if (in_flight_replies::contains(buyerId, createdAt)) {
            out.shown.append(record);
            continue;
        }
        const bool failedCopy =
            std::any_of(stored.begin(), stored.end(), [&](const MessageEntity& other) {
                return other.isSendMessage == MessageEntity::failed && sameRecord(other, record);
            });
        if (failedCopy || deliveredIn(record, page)) {
            out.stale.append(record);
            continue;
        }
        MessageEntity::Changes failed;
        failed.isSendMessage = MessageEntity::failed;
        if (!record.logMessage)
            failed.logMessage = unknownCode;
        out.shown.append(record.copyWith(failed));
    }
    return out;
}

QDateTime FailedMessageMerge::timeOf(const std::optional<QString>& text) {
    return text ? QDateTime::fromString(*text, Qt::ISODateWithMs) : QDateTime();
}

bool FailedMessageMerge::withinSendWindow(const QDateTime& start, const QDateTime& at) {
    return start.isValid() && at.isValid() &&
           at >= start.addSecs(-std::chrono::seconds(clockSkew).count()) &&
           at <= start.addSecs(std::chrono::seconds(sendWindow).count());
}
