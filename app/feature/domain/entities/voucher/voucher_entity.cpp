#include "feature/domain/entities/voucher/voucher_entity.h"

#include "core/exceptions/format_error.h"
#include "core/utils/custom_date_utils.h"
#include "core/utils/json_reader.h"
#include "core/utils/string_extension.h"
#include "feature/domain/entities/record_json.h"
#include "l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool isGiven(const std::optional<QString>& numericText) {
    return numericText && !numericText->isEmpty() && *numericText != u"0";
}

} // namespace

bool VoucherEntity::operator==(const VoucherEntity& other) const {
    return voucherId == other.voucherId && voucherCode == other.voucherCode &&
           discountAmount == other.discountAmount &&
           discountPercentage == other.discountPercentage &&
           redemptionDuration == other.redemptionDuration && title == other.title &&
           attachmentType == other.attachmentType;
}

VoucherEntity VoucherEntity::fromJson(const QJsonObject& json) {
    VoucherEntity e;
    e.voucherId = json::optString(json, "voucher_id"_L1);
    e.voucherCode = json::optString(json, "voucher_code"_L1);
    e.discountAmount = json::optString(json, "discount_amount"_L1);
    e.discountPercentage = json::optString(json, "discount_percentage"_L1);
    e.redemptionDuration =
        json::optRecord<VoucherRedemptionDurationEntity>(json, "redemption_duration"_L1);
    e.title = json::optString(json, "title"_L1);
    e.attachmentType = json::optInt(json, "attachment_type"_L1).value_or(kAttachmentType);
    e.enable = json::optBool(json, "enable"_L1).value_or(true);
    return e;
}

QList<VoucherEntity> VoucherEntity::toList(const QJsonValue& list) {
    return record_json::toList<VoucherEntity>(list, "data"_L1);
}

QJsonObject VoucherEntity::toJson() const {
    return {
        {"voucher_id"_L1, json::value(voucherId)},
        {"voucher_code"_L1, json::value(voucherCode)},
        {"discount_amount"_L1, json::value(discountAmount)},
        {"discount_percentage"_L1, json::value(discountPercentage)},
        {"redemption_duration"_L1, json::value(redemptionDuration)},
        {"title"_L1, json::value(title)},
        {"attachment_type"_L1, attachmentType},
        {"enable"_L1, enable},
    };
}

QString VoucherEntity::getDiscountAmount(const AppLocalizations& l10n) const {
    if (isGiven(discountAmount))
        return StringExtension::convertToRupiah(*discountAmount);
    if (isGiven(discountPercentage))
        return l10n.text("voucher_discount_percentage_off").arg(*discountPercentage);
    return {};
}

QString VoucherEntity::getStartAndEndDate(const AppLocalizations& l10n) const {
    if (!redemptionDuration || redemptionDuration->startTime.isEmpty() ||
        redemptionDuration->endTime.isEmpty())
        return {};
    try {
        return l10n.text("voucher_valid_from") + u' ' +
               CustomDateUtils::parseDateToFullDisplayDateWithTime(redemptionDuration->startTime) +
               u' ' + l10n.text("voucher_valid_until") + u' ' +
               CustomDateUtils::parseDateToFullDisplayDateWithTime(redemptionDuration->endTime);
    } catch (const FormatError&) {
        // A period that cannot be shown counts as missing: the bubble falls back to its
        // reduced layout instead of failing.
        return {};
    }
}

bool VoucherEntity::dataComplete(const AppLocalizations& l10n) const {
    return voucherCode && !voucherCode->isEmpty() && title && !title->isEmpty() &&
           !getDiscountAmount(l10n).isEmpty() && !getStartAndEndDate(l10n).isEmpty();
}
