/*
 * Works out everything an inbox row displays from one conversation record. BuyerItemView::of is
 * the entry point: it fills a plain value from the functions in buyer_item, each of which settles
 * one mark, text or colour. Those functions keep no state and read the record's optional fields
 * with a fallback, so a sparse record still gives a complete view. Several of them test conditions
 * in order of precedence, so moving a test changes which mark wins. The current time and the zone
 * are passed in and affect only the time text.
 */
#include "inbox/buyer_item_view.h"

#include "core/utils/color_extension.h"
#include "core/utils/custom_date_utils.h"
#include "core/utils/date_helpers.h"
#include "core/utils/string_extension.h"
#include "cubits/buyers/buyers_list_rules.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace buyer_item {

int statusBadge(const ConversationEntity& row) {
    // Closed outranks the rest: a closed conversation with 3 unread messages gets CompletedBadge,
    // not UnreadBadge.
    if (row.isClosed.value_or(false))
        return InboxMarks::CompletedBadge;
    if (row.unreadMessageCount.value_or(0) > 0)
        return InboxMarks::UnreadBadge;
    if (row.needHumanIntervention.value_or(false))
        return InboxMarks::NeedsAdminBadge;
    if (row.isUnReply.value_or(false))
        return InboxMarks::ReplyBadge;
    return InboxMarks::NoBadge;
}

QString unreadText(qint64 count) {
    return count >= 100 ? u"99+"_s : QString::number(count);
}

QString listTime(const std::optional<QString>& sendDate, const QDateTime& now,
                 const std::optional<QTimeZone>& zone) {
    if (!sendDate || sendDate->isEmpty())
        return {};
    const std::optional<QDateTime> shown = CustomDateUtils::parseTolerant(*sendDate, zone);
    if (!shown)
        return {};
    // The day comparison needs both times in one zone: 23:30 UTC is already 06:30 of the next day
    // at UTC+7, so mixing zones would mislabel rows around midnight.
    const QDateTime nowShown = zone ? now.toTimeZone(*zone) : now.toLocalTime();
    if (DateHelpers::isToday(*shown, nowShown))
        return shown->toString(u"HH:mm"_s);
    if (DateHelpers::isYesterday(*shown, nowShown))
        return qtTrId("inbox_yesterday");
    return shown->toString(u"dd/MM/yy"_s);
}

TagChip tagChip(const TagEntity& tag) {
    QString label;
    QString colour;
    // A tag without an id reads as 0 and takes the default branch, with its own code and colour.
    switch (tag.tagId.value_or(0)) {
    case 1:
        label = u"HIGH"_s;
        colour = u"DF4D4D"_s;
        break;
    case 2:
        label = u"MED"_s;
        colour = u"DAB63F"_s;
        break;
    case 3:
        label = u"LOW"_s;
        colour = u"519B4C"_s;
        break;
    default:
        label = tag.tagCode.value_or(QString());
        colour = tag.tagColor.value_or(u"E47425"_s);
    }
    // The colours above are written without the leading #, which is added here for all branches.
    return {label, ColorExtension::fromHex(u"#"_s + colour)};
}

QColor tagInk(const std::optional<QColor>& colour) {
    // Relative luminance of the sRGB colour.
    const auto linear = [](qreal channel) {
        // Undoes the sRGB transfer curve, which is linear near black and a power curve above; the
        // weights below apply only to linear values.
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    if (!colour)
        return Qt::white;
    // Green weighs most: pure green gives 0.7152 and gets dark ink, pure red gives 0.2126 and gets
    // white. The MED colour DAB63F comes to about 0.49, just under the limit, and keeps white.
    const qreal luminance = 0.2126 * linear(colour->redF()) + 0.7152 * linear(colour->greenF()) +
                            0.0722 * linear(colour->blueF());
    if (luminance < 0.5)
        return Qt::white;
    QColor ink(0x16, 0x3A, 0x50);
    // At 80 percent opacity some of the tag's colour shows through the ink.
    ink.setAlphaF(0.8f);
    return ink;
}

QString deliveryIcon(const ConversationEntity& row) {
    // Tested first, because the marks below describe the agent's own last reply.
    if (row.isOpposite.value_or(false))
        return {};
    // The answer to the last reply was lost: the thread's own mark of an unknown outcome.
    if (buyers_rules::awaitsReplyOutcome(row))
        return u"assets/svg/fe_warning.svg"_s;
    // The agent's last reply failed to send.
    if (row.isDelivered == false)
        return u"assets/svg/ic_close_red.svg"_s;
    // An unset isDelivered does not equal false, so it passes the failure test above; here it
    // counts as not delivered, and the row gets the plain delivered mark instead of the seen one.
    const bool seen = row.unreadMessageCount.value_or(0) == 0 && row.isDelivered.value_or(false) &&
                      !row.isNeedUpdate.value_or(false);
    return seen ? u"assets/svg/ic_check_chats.svg"_s : u"assets/svg/ic_checklist_delivered.svg"_s;
}

int replyMode(const ConversationEntity& row) {
    // With both flags set, the automatic reply wins over the AI one.
    if (row.isAutoReply.value_or(false))
        return InboxMarks::AutoReply;
    if (row.isAiReply.value_or(false))
        return InboxMarks::AiReply;
    return InboxMarks::HumanReply;
}

std::pair<int, QString> attachmentMark(std::optional<qint64> attachmentType) {
    // A missing type reads as 0 and, like an unknown number, gives no mark. Image and video carry
    // no asset path because the row draws them itself.
    switch (attachmentType.value_or(0)) {
    case 1:
        return {InboxMarks::AssetAttachment, u"assets/svg/add_attach_mobile.svg"_s};
    case 2:
        return {InboxMarks::ImageAttachment, {}};
    case 3:
        return {InboxMarks::AssetAttachment, u"assets/svg/ic_product.svg"_s};
    case 4:
        return {InboxMarks::AssetAttachment, u"assets/svg/ic_order.svg"_s};
    case 5:
        return {InboxMarks::VideoAttachment, {}};
    case 6:
        return {InboxMarks::AssetAttachment, u"assets/svg/ic_sticker.svg"_s};
    case 7:
        return {InboxMarks::AssetAttachment, u"assets/svg/ic_voucher.svg"_s};
    default:
        return {InboxMarks::NoAttachment, {}};
    }
}

bool sentimentShown(const std::optional<QString>& sentiment) {
    // Any other non-empty text is shown, even one that sentimentIcon and sentimentTitle do not
    // know; both then return empty text.
    return sentiment && !sentiment->isEmpty() && *sentiment != u"neutral"_s;
}

QString sentimentIcon(const std::optional<QString>& sentiment) {
    if (sentiment == u"negative"_s)
        return u"assets/svg/ic_sentiment_negative.svg"_s;
    if (sentiment == u"positive"_s)
        return u"assets/svg/ic_sentiment_positive.svg"_s;
    return {};
}

QString sentimentTitle(const std::optional<QString>& sentiment) {
    if (sentiment == u"negative"_s)
        return qtTrId("inbox_sentiment_negative");
    if (sentiment == u"positive"_s)
        return qtTrId("inbox_sentiment_positive");
    return {};
}

} // namespace buyer_item

BuyerItemView BuyerItemView::of(const ConversationEntity& row, const QDateTime& now,
                                const std::optional<QTimeZone>& zone) {
    BuyerItemView view;
    view.name = row.buyerName.value_or(QString());
    // A missing name still gives the initials a letter, while the displayed name stays empty.
    view.initialsName = row.buyerName.value_or(u"B"_s);
    view.avatarUrl = row.thumbnail.value_or(QString());
    view.avatarColor = row.getProfileColor();
    // The fallback to sendDate depends on localSendDate being unset; one that is set but empty
    // gives an empty time.
    view.time =
        buyer_item::listTime(row.localSendDate ? row.localSendDate : row.sendDate, now, zone);
    // The row shows one line: laying out a buyer's megabyte-long message would stall the list.
    view.lastMessage = StringExtension::excerpt(row.lastMessage.value_or(QString()), 300);
    view.badge = buyer_item::statusBadge(row);
    // Kept apart from the badge: a closed row with 3 unread messages has hasUnread true, yet no
    // unread text.
    view.hasUnread = row.unreadMessageCount.value_or(0) > 0;
    if (view.badge == InboxMarks::UnreadBadge)
        view.unreadText = buyer_item::unreadText(*row.unreadMessageCount);
    if (row.tagBuyer) {
        const buyer_item::TagChip chip = buyer_item::tagChip(*row.tagBuyer);
        view.hasTag = true;
        view.tagLabel = chip.label;
        // A colour that cannot be read gives a transparent chip, and tagInk then answers white.
        view.tagColor = chip.colour.value_or(QColor(Qt::transparent));
        view.tagInk = buyer_item::tagInk(chip.colour);
    }
    view.deliveryIcon = buyer_item::deliveryIcon(row);
    // Both flags are read off the icon's file name, so renaming either asset in deliveryIcon must
    // be matched here.
    view.deliverySeen = view.deliveryIcon.endsWith(u"ic_check_chats.svg"_s);
    view.deliveryFailed = view.deliveryIcon.endsWith(u"ic_close_red.svg"_s);
    view.deliveryUnknown = buyers_rules::awaitsReplyOutcome(row);
    view.replyMode = buyer_item::replyMode(row);
    std::tie(view.attachment, view.attachmentIcon) = buyer_item::attachmentMark(row.attachmentType);
    view.sentimentShown = buyer_item::sentimentShown(row.sentiment);
    view.sentimentIcon = buyer_item::sentimentIcon(row.sentiment);
    view.sentimentTitle = buyer_item::sentimentTitle(row.sentiment);
    view.channelIcon = row.getIconAssetChannel();
    view.storeName = row.storeName.value_or(QString());
    // A closed conversation offers no actions; an unset isClosed counts as open.
    view.actionsShown = !row.isClosed.value_or(false);
    return view;
}
