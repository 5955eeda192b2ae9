#pragma once

#include "core/abstract/row_list.h"
#include "feature/domain/entities/message/message_entity.h"
#include "thread/attachment_content.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One row of the conversation thread as its delegate draws it: the message and what the
// thread decided about it (bubble kind, day title, status line, failure banner, actions).
struct ThreadRow {
    Q_GADGET
    QML_VALUE_TYPE(threadRow)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(MessageEntity message MEMBER message)
    Q_PROPERTY(qint64 messageId MEMBER messageId)
    Q_PROPERTY(int bubble MEMBER bubble)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(bool showDayTitle MEMBER showDayTitle)
    Q_PROPERTY(QString dayDate MEMBER dayDate)
    Q_PROPERTY(int dayLabel MEMBER dayLabel)
    Q_PROPERTY(QString timeText MEMBER timeText)
    Q_PROPERTY(bool sellerCenter MEMBER sellerCenter)
    Q_PROPERTY(bool contentOnLeft MEMBER contentOnLeft)
    Q_PROPERTY(bool isSticker MEMBER isSticker)
    Q_PROPERTY(bool hasAttachment MEMBER hasAttachment)
    Q_PROPERTY(bool faqNotice MEMBER faqNotice)
    Q_PROPERTY(AttachmentContent attachment MEMBER attachment)
    Q_PROPERTY(bool imageOnly MEMBER imageOnly)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString statusIcon MEMBER statusIcon)
    Q_PROPERTY(int statusIconWidth MEMBER statusIconWidth)
    Q_PROPERTY(int statusIconHeight MEMBER statusIconHeight)
    Q_PROPERTY(int senderTitle MEMBER senderTitle)
    Q_PROPERTY(QString senderName MEMBER senderName)
    Q_PROPERTY(bool failed MEMBER failed)
    Q_PROPERTY(bool outcomeUnknown MEMBER outcomeUnknown)
    Q_PROPERTY(bool undelivered MEMBER undelivered)
    Q_PROPERTY(bool busy MEMBER busy)
    Q_PROPERTY(bool canEdit MEMBER canEdit)
    Q_PROPERTY(QString failureTextId MEMBER failureTextId)
    Q_PROPERTY(QString failureText MEMBER failureText)
    Q_PROPERTY(QString warningReason MEMBER warningReason)
public:
    enum BubbleKind { opposite = 0, warning = 1, user = 2 };
    Q_ENUM(BubbleKind)
    enum DayLabelKind { dayDateLabel = 0, todayLabel = 1, yesterdayLabel = 2 };
    Q_ENUM(DayLabelKind)
    enum StatusKind { sendingStatus = 0, deletingStatus = 1, shownStatus = 2 };
    Q_ENUM(StatusKind)
    enum SenderTitleKind { systemTitle = 0, sellerCenterTitle = 1, nameTitle = 2 };
    Q_ENUM(SenderTitleKind)

    QString key;
    MessageEntity message;
    qint64 messageId = -1;
    int bubble = user;
    QString content;
    bool showDayTitle = false;
    QString dayDate;
    int dayLabel = dayDateLabel;
    // Own messages: the creation time; buyer messages: the receive time.
    QString timeText;
    bool sellerCenter = false;
    bool contentOnLeft = false;
    bool isSticker = false;
    bool hasAttachment = false;
    // A marketplace FAQ message: the API gives no content, a notice stands for it. A staged
    // local image is shown instead, whatever the kind.
    bool faqNotice = false;
    // The bubble of its attachment and what it shows.
    AttachmentContent attachment;
    // An image without text: nothing to copy.
    bool imageOnly = false;
    int status = shownStatus;
    QString statusIcon;
    int statusIconWidth = 0;
    int statusIconHeight = 0;
    int senderTitle = nameTitle;
    QString senderName;
    bool failed = false;
    // Failed as far as this side knows, but it may have arrived: shown as unknown.
    bool outcomeUnknown = false;
    bool undelivered = false;
    bool busy = false;
    bool canEdit = false;
    // The text id of a known failure code; otherwise `failureText` is shown as it came.
    QString failureTextId;
    QString failureText;
    // The reason a message needs an admin, "-" when none was given.
    QString warningReason;

    // The local day of the message, for the day titles around it.
    QDate day;

    bool operator==(const ThreadRow&) const = default;

    // The rows of a thread (index 0 the newest), with `today` for the day titles. Rows of the
    // same message keep their key across changes of the message (sending, confirmed, edited).
    static QList<ThreadRow> build(const QList<MessageEntity>& messages, const QDate& today,
                                  const std::optional<QTimeZone>& zone = std::nullopt);
    // The same, keeping the row objects of `previous` whose message, day title and day label
    // did not change: an event about one message of a long thread then reads the dates of
    // that message only, and the list model sees the other rows as unchanged at a glance.
    static RowList<ThreadRow> rebuild(const QList<MessageEntity>& messages, const QDate& today,
                                      const RowList<ThreadRow>& previous,
                                      const std::optional<QTimeZone>& zone = std::nullopt);
    static QString keyOf(const MessageEntity& message);
};
