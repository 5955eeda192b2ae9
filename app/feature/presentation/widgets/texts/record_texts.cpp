/*
 * Builds display texts and dropdown options from domain records in the language of the given
 * localizations. The functions keep no state, and most answer a missing or unusable field with an
 * empty text, which voucherComplete() relies on to judge a voucher. The day functions share one
 * numbering, where 1 is Monday and 7 is Sunday, one above the enumerator's own number.
 */
#include "texts/record_texts.h"

#include "core/constants/enums/day_enum.h"
#include "core/exceptions/format_error.h"
#include "core/utils/custom_date_utils.h"
#include "core/utils/string_extension.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/domain/entities/voucher/voucher_entity.h"
#include "l10n/app_localizations.h"
#include "texts/enum_labels.h"

#include <QStringList>
#include <bitset>

using namespace Qt::Literals::StringLiterals;

namespace record_texts {

namespace {

// Works on the text without parsing it: absent, empty and exactly "0" count as not given.
bool isGiven(const std::optional<QString>& numericText) {
    return numericText && !numericText->isEmpty() && *numericText != u"0";
}

// The value is the day number as text, the form in which dropdown values are matched.
DropdownItemEntity dayOption(DayEnum day, const AppLocalizations& l10n) {
    return {QString::number(dayNumber(day)), getString(day, l10n), std::nullopt, {}};
}

} // namespace

// The amount wins when both are given. With amount "0" and percentage "15" the first check fails
// and the percentage text is used, with 15 in its placeholder.
QString voucherDiscount(const VoucherEntity& voucher, const AppLocalizations& l10n) {
    if (isGiven(voucher.discountAmount))
        return StringExtension::convertToRupiah(*voucher.discountAmount);
    if (isGiven(voucher.discountPercentage))
        return l10n.text("voucher_discount_percentage_off").arg(*voucher.discountPercentage);
    return {};
}

QString voucherPeriod(const VoucherEntity& voucher, const AppLocalizations& l10n) {
    const auto& period = voucher.redemptionDuration;
    // Both ends are needed; a period with only one of them gives no text.
    if (!period || period->startTime.isEmpty() || period->endTime.isEmpty())
        return {};
    try {
        return l10n.text("voucher_valid_from") + u' ' +
               CustomDateUtils::parseDateToFullDisplayDateWithTime(period->startTime) + u' ' +
               l10n.text("voucher_valid_until") + u' ' +
               CustomDateUtils::parseDateToFullDisplayDateWithTime(period->endTime);
    } catch (const FormatError&) {
        // A period that cannot be shown counts as missing: the bubble falls back to its
        // reduced layout instead of failing.
        return {};
    }
}

// Asks for the finished texts rather than the raw fields, so a discount of "0" or a date that
// cannot be parsed also makes the voucher incomplete.
bool voucherComplete(const VoucherEntity& voucher, const AppLocalizations& l10n) {
    return voucher.voucherCode && !voucher.voucherCode->isEmpty() && voucher.title &&
           !voucher.title->isEmpty() && !voucherDiscount(voucher, l10n).isEmpty() &&
           !voucherPeriod(voucher, l10n).isEmpty();
}

// Role ids without a case, 2 among them, give an empty name.
QString roleName(const UserEntity& user, const AppLocalizations& l10n) {
    switch (user.roleId) {
    case 1:
        return l10n.text("role_super_admin");
    case 3:
        return l10n.text("role_admin");
    case 4:
        return l10n.text("role_agent");
    default:
        return {};
    }
}

// Names follow the stored order and repeats are kept: 6, 9, 7 gives Saturday and Sunday, with 9
// skipped. An absent list and an empty one both give an empty text.
QString assistantDays(const ChatAssistantDetailEntity& detail, const AppLocalizations& l10n) {
    if (!detail.scheduleDays)
        return {};
    // Every weekday must be there: seven entries with a repeat leave a day out.
    std::bitset<7> present;
    QStringList names;
    for (qint64 number : *detail.scheduleDays) {
        // Must come before the lines below: bitset::set() throws for a position above 6, and the
        // label table has no entry outside 0 to 6.
        if (number < 1 || number > 7)
            continue;
        const auto day = static_cast<DayEnum>(number - 1);
        present.set(static_cast<std::size_t>(number - 1));
        names.append(getString(day, l10n));
    }
    if (present.all())
        return l10n.text("every_day");
    return names.join(u", "_s);
}

// Known codes are translated; no log message gives an empty text.
QString messageFailure(const MessageEntity& message, const AppLocalizations& l10n) {
    if (!message.logMessage)
        return u""_s;
    const QString& code = *message.logMessage;
    if (code == "no_internet"_L1)
        return l10n.text("message_failed_no_internet");
    if (code == "server_error"_L1)
        return l10n.text("message_failed_server_error");
    if (code == "required_permission"_L1)
        return l10n.text("message_failed_required_permission");
    if (code == "unknown"_L1)
        return l10n.text("message_failed_unknown");
    // Any other content is shown as it came, untranslated.
    return code;
}

// Goes through the enumerators by number, so the options come in declaration order and a new
// enumerator would join them.
QList<DropdownItemEntity> weekdayOptions(const AppLocalizations& l10n) {
    QList<DropdownItemEntity> options;
    for (std::size_t i = 0; i < enumCount<DayEnum>(); ++i)
        options.append(dayOption(static_cast<DayEnum>(i), l10n));
    return options;
}

// The third option is no DayEnum value: its "99" lies outside 1 to 7, so it cannot clash with a
// day number, and assistantDays() would skip it.
QList<DropdownItemEntity> holidayOptions(const AppLocalizations& l10n) {
    return {dayOption(DayEnum::saturday, l10n),
            dayOption(DayEnum::sunday, l10n),
            {QStringLiteral("99"), l10n.text("holiday_national"), std::nullopt, {}}};
}

} // namespace record_texts
