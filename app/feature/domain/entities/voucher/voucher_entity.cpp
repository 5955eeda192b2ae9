#include "feature/domain/entities/voucher/voucher_entity.h"

#include "core/abstract/record_form.h"
#include "core/exceptions/format_error.h"
#include "core/utils/custom_date_utils.h"
#include "core/utils/string_extension.h"
#include "feature/domain/entities/record_json.h"
#include "l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr record_form::Description describedFields{
    RECORD_FIELD(VoucherEntity, voucherId, "voucher_id"),
    RECORD_FIELD(VoucherEntity, voucherCode, "voucher_code"),
    RECORD_FIELD(VoucherEntity, discountAmount, "discount_amount"),
    RECORD_FIELD(VoucherEntity, discountPercentage, "discount_percentage"),
    RECORD_FIELD(VoucherEntity, redemptionDuration, "redemption_duration"),
    RECORD_FIELD(VoucherEntity, title, "title"),
    RECORD_FIELD(VoucherEntity, attachmentType, "attachment_type"),
    RECORD_FIELD(VoucherEntity, enable, "enable"),
};

} // namespace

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

std::span<const RecordField<VoucherEntity>> VoucherEntity::fields() {
    return describedFields.table;
}

VoucherEntity VoucherEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<VoucherEntity> VoucherEntity::toList(const QJsonValue& list) {
    return record_json::toList<VoucherEntity>(list, "data"_L1);
}

QJsonObject VoucherEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap VoucherEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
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
