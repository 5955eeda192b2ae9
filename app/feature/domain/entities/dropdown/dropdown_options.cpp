#include "feature/domain/entities/dropdown/dropdown_options.h"

#include "core/constants/enums/day_enum.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "l10n/app_localizations.h"

namespace dropdown_options {

namespace {

DropdownItemEntity dayOption(DayEnum day, const AppLocalizations& l10n) {
    return {QString::number(dayNumber(day)), getString(day, l10n), std::nullopt, {}};
}

} // namespace

QList<DropdownItemEntity> weekdays(const AppLocalizations& l10n) {
    QList<DropdownItemEntity> options;
    for (std::size_t i = 0; i < enumCount<DayEnum>(); ++i)
        options.append(dayOption(static_cast<DayEnum>(i), l10n));
    return options;
}

QList<DropdownItemEntity> holidays(const AppLocalizations& l10n) {
    return {dayOption(DayEnum::saturday, l10n),
            dayOption(DayEnum::sunday, l10n),
            {QStringLiteral("99"), l10n.text("holiday_national"), std::nullopt, {}}};
}

DropdownItemEntity store(const ChannelStoreEntity& store) {
    const auto logo = store.getIconAssetChannel();
    return {store.storeId ? QString::number(*store.storeId) : QString(),
            store.storeName.value_or(QString()), std::nullopt, logo ? QVariant(*logo) : QVariant()};
}

} // namespace dropdown_options
