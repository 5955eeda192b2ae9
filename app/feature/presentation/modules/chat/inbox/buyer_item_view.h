#pragma once

#include "feature/domain/entities/conversation/conversation_entity.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The kinds of marks a row shows, for QML as `InboxMarks.UnreadBadge` and so on.
class InboxMarks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("only enumerations")
public:
    // The one status badge of a row, first match wins.
    enum Badge { NoBadge = 0, CompletedBadge, UnreadBadge, NeedsAdminBadge, ReplyBadge };
    Q_ENUM(Badge)
    // The mark of an automatic last message.
    enum ReplyMode { HumanReply = 0, AutoReply, AiReply };
    Q_ENUM(ReplyMode)
    // The attachment mark: drawn from an asset, drawn by the row itself, or none.
    enum Attachment { NoAttachment = 0, AssetAttachment, ImageAttachment, VideoAttachment };
    Q_ENUM(Attachment)
};

// What one inbox row shows, worked out from its conversation once per change of the record:
// the delegate binds to these values and decides nothing itself.
struct BuyerItemView {
    Q_GADGET
    QML_VALUE_TYPE(buyerItemView)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString initialsName MEMBER initialsName)
    Q_PROPERTY(QString avatarUrl MEMBER avatarUrl)
    Q_PROPERTY(QColor avatarColor MEMBER avatarColor)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString lastMessage MEMBER lastMessage)
    Q_PROPERTY(int badge MEMBER badge)
    Q_PROPERTY(QString unreadText MEMBER unreadText)
    Q_PROPERTY(bool hasTag MEMBER hasTag)
    Q_PROPERTY(QString tagLabel MEMBER tagLabel)
    Q_PROPERTY(QColor tagColor MEMBER tagColor)
    Q_PROPERTY(QColor tagInk MEMBER tagInk)
    Q_PROPERTY(QString deliveryIcon MEMBER deliveryIcon)
    Q_PROPERTY(bool deliverySeen MEMBER deliverySeen)
    Q_PROPERTY(bool deliveryFailed MEMBER deliveryFailed)
    Q_PROPERTY(bool deliveryUnknown MEMBER deliveryUnknown)
    Q_PROPERTY(int replyMode MEMBER replyMode)
    Q_PROPERTY(int attachment MEMBER attachment)
    Q_PROPERTY(QString attachmentIcon MEMBER attachmentIcon)
    Q_PROPERTY(bool sentimentShown MEMBER sentimentShown)
    Q_PROPERTY(QString sentimentIcon MEMBER sentimentIcon)
    Q_PROPERTY(QString sentimentTitle MEMBER sentimentTitle)
    Q_PROPERTY(QString channelIcon MEMBER channelIcon)
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(bool actionsShown MEMBER actionsShown)
    Q_PROPERTY(bool hasUnread MEMBER hasUnread)
public:
    QString name;
    QString initialsName;
    QString avatarUrl;
    QColor avatarColor;
    QString time;
    QString lastMessage;
    int badge = InboxMarks::NoBadge;
    QString unreadText;
    bool hasTag = false;
    QString tagLabel;
    QColor tagColor;
    QColor tagInk;
    // Empty: no delivery mark (the buyer wrote last).
    QString deliveryIcon;
    // The delivery mark is the "delivered and read" one.
    bool deliverySeen = false;
    bool deliveryFailed = false;
    // The last reply may or may not have arrived (its answer was lost).
    bool deliveryUnknown = false;
    int replyMode = InboxMarks::HumanReply;
    int attachment = InboxMarks::NoAttachment;
    QString attachmentIcon;
    bool sentimentShown = false;
    // Empty while shown: the image placeholder stands in.
    QString sentimentIcon;
    QString sentimentTitle;
    // Empty: the channel has no icon and the placeholder stands in.
    QString channelIcon;
    QString storeName;
    bool actionsShown = false;
    bool hasUnread = false;

    bool operator==(const BuyerItemView&) const = default;

    static BuyerItemView of(const ConversationEntity& row,
                            const QDateTime& now = QDateTime::currentDateTime(),
                            const std::optional<QTimeZone>& zone = std::nullopt);
};

// The rules of one row, as plain functions.
namespace buyer_item {

int statusBadge(const ConversationEntity& row);
// The number up to 99, "99+" from 100 on.
QString unreadText(qint64 count);
// "HH:mm" today, the word for yesterday, else "dd/MM/yy"; empty for no date or one that does
// not read as a date and time. Days are those of `now` in `zone` (local time when none).
QString listTime(const std::optional<QString>& sendDate, const QDateTime& now,
                 const std::optional<QTimeZone>& zone = std::nullopt);

struct TagChip {
    QString label;
    // None when the colour text does not read as a colour.
    std::optional<QColor> colour;
};
// The fixed priority tags keep their own label and colour whatever the tag carries.
TagChip tagChip(const TagEntity& tag);
// White on dark or no colour, a dark blue-grey on light ones.
QColor tagInk(const std::optional<QColor>& colour);

// The delivery mark's asset; empty when the buyer wrote last.
QString deliveryIcon(const ConversationEntity& row);
int replyMode(const ConversationEntity& row);
// The attachment mark and, for asset marks, the asset.
std::pair<int, QString> attachmentMark(std::optional<qint64> attachmentType);
bool sentimentShown(const std::optional<QString>& sentiment);
QString sentimentIcon(const std::optional<QString>& sentiment);
QString sentimentTitle(const std::optional<QString>& sentiment);

} // namespace buyer_item
