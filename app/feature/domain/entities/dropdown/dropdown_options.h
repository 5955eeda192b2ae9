#pragma once

#include "feature/domain/entities/dropdown/dropdown_item_entity.h"

#include <QList>

class AppLocalizations;
struct ChannelStoreEntity;

// The fixed option lists and the store option of the system's dropdowns.
namespace dropdown_options {

// "1" Monday to "7" Sunday with the day names of the current language.
QList<DropdownItemEntity> weekdays(const AppLocalizations& l10n);
// "6" Saturday, "7" Sunday and "99" national holiday.
QList<DropdownItemEntity> holidays(const AppLocalizations& l10n);
// The store id as text, its name (the empty text for none) and the channel logo.
DropdownItemEntity store(const ChannelStoreEntity& store);

} // namespace dropdown_options
