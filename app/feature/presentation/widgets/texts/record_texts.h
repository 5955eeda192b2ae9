#pragma once

#include "feature/domain/entities/dropdown/dropdown_item_entity.h"

#include <QList>
#include <QString>

class AppLocalizations;
struct ChatAssistantDetailEntity;
struct MessageEntity;
struct UserEntity;
struct VoucherEntity;

// What screens show of records, in the language of `l10n`.
namespace record_texts {

// "Rp15.000" for a fixed discount, "15% OFF" for a percentage, else the empty text.
QString voucherDiscount(const VoucherEntity& voucher, const AppLocalizations& l10n);
// "Berlaku <start> Hingga <end>" with both ends as full dates with time; the empty text when
// either end is missing or no date-time.
QString voucherPeriod(const VoucherEntity& voucher, const AppLocalizations& l10n);
// Code, title, discount and validity all present: the message bubble shows its full layout.
bool voucherComplete(const VoucherEntity& voucher, const AppLocalizations& l10n);

// The role label under the user's name; empty for an Account Admin and unknown roles.
QString roleName(const UserEntity& user, const AppLocalizations& l10n);

// "Everyday" when every weekday is listed, otherwise the day names in list order.
QString assistantDays(const ChatAssistantDetailEntity& detail, const AppLocalizations& l10n);

// The sentence shown under a failed message.
QString messageFailure(const MessageEntity& message, const AppLocalizations& l10n);

// "1" Monday to "7" Sunday with the day names.
QList<DropdownItemEntity> weekdayOptions(const AppLocalizations& l10n);
// "6" Saturday, "7" Sunday and "99" national holiday.
QList<DropdownItemEntity> holidayOptions(const AppLocalizations& l10n);

} // namespace record_texts
