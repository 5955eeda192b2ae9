#include "thread/thread_row.h"

#include "thread/thread_rules.h"

namespace {

int threadDayLabel(const QDate& day, const QDate& today) {
    switch (thread_rules::dayLabel(day, today)) {
    case thread_rules::DayLabel::today:
        return ThreadRow::todayLabel;
    case thread_rules::DayLabel::yesterday:
        return ThreadRow::yesterdayLabel;
    case thread_rules::DayLabel::date:
        break;
    }
    return ThreadRow::dayDateLabel;
}

} // namespace

QString ThreadRow::keyOf(const MessageEntity& message) {
    // A reply keeps its creation time from the optimistic row to the confirmed one, while its
    // id changes from 0 to the server's.
    const qint64 id = message.messageId.value_or(0);
    if (id > 0 && message.isOpposite.value_or(false))
        return QStringLiteral("id:%1").arg(id);
    if (message.createdAt && !message.createdAt->isEmpty() && !message.isOpposite.value_or(false))
        return QStringLiteral("at:") + *message.createdAt + QLatin1Char(':') +
               QString::number(message.storeId.value_or(0));
    return QStringLiteral("id:%1").arg(id);
}

QList<ThreadRow> ThreadRow::build(const QList<MessageEntity>& messages, const QDate& today,
                                  const std::optional<QTimeZone>& wanted) {
    using namespace thread_rules;
    // The system's zone looked up once for the whole list: each conversion to local time
    // reads the zone file again, and a long thread converts thousands of dates.
    const Zone zone = wanted ? wanted : Zone(QTimeZone::systemTimeZone());
    const QList<bool> titles = titlePlacement(messages, zone);
    QList<ThreadRow> rows;
    rows.reserve(messages.size());
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const MessageEntity& message = messages.at(i);
        ThreadRow row;
        row.key = keyOf(message);
        row.message = message;
        row.messageId = message.messageId.value_or(-1);
        row.content = message.content.value_or(QString());
        row.bubble = static_cast<int>(bubbleOf(message));
        row.showDayTitle = titles.at(i);
        const QDate day = dayOf(message.createdAt, zone);
        row.dayDate = dayTitleDate(day);
        row.dayLabel = threadDayLabel(day, today);
        row.isSticker = message.isSticker();
        row.hasAttachment = message.isHaveAttachment();
        row.attachment = AttachmentContent::of(message);
        const MessageAttachmentEnum kind = message.getTypeMessage();
        row.faqNotice =
            kind == MessageAttachmentEnum::faq && message.imagePath.value_or(QString()).isEmpty();
        row.imageOnly = kind == MessageAttachmentEnum::image && row.content.isEmpty();
        row.sellerCenter = message.isSellerCenter.value_or(false);
        if (row.bubble == opposite) {
            row.timeText = timeOf(message.receivedDate, zone);
            row.contentOnLeft = buyerContentOnLeft(message, zone);
        } else {
            row.timeText = timeOf(message.createdAt, zone);
        }
        row.status = static_cast<int>(statusOf(message));
        const StatusIcon icon = statusIconOf(message);
        row.statusIcon = icon.asset;
        row.statusIconWidth = icon.width;
        row.statusIconHeight = icon.height;
        row.senderTitle = static_cast<int>(senderTitleOf(message));
        row.senderName = shortSenderName(message.senderName);
        row.failed = isFailed(message);
        row.undelivered = isUndelivered(message);
        row.busy = isBusy(message);
        row.canEdit = thread_rules::canEdit(message);
        if (const char* id = thread_rules::failureTextId(message.logMessage))
            row.failureTextId = QString::fromLatin1(id);
        else
            row.failureText = message.logMessage.value_or(QString());
        row.warningReason = message.humanInterventionReason.value_or(QStringLiteral("-"));
        rows.append(std::move(row));
    }
    return rows;
}
