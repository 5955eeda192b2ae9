/*
 * Offers one function name for several enumerations, so the type of the argument selects the set
 * of labels at compile time.
 */
#pragma once

#include "core/constants/enums/day_enum.h"
#include "core/constants/enums/menu_main_enum.h"
#include "core/constants/enums/menu_setting_enum.h"
#include "core/constants/enums/quick_filter_buyer_enum.h"
#include "core/constants/enums/voucher_filter_enum.h"

#include <QString>

// A forward declaration is enough here, since the class is only passed by reference.
class AppLocalizations;

// The labels of the enumerations that screens show, in the language of `l10n`.
QString getString(QuickFilterBuyerEnum value, const AppLocalizations& l10n);
// The day, tablet menu and setting overloads index a table, so pass only declared enumerators, not
// numbers cast unchecked.
QString getString(DayEnum value, const AppLocalizations& l10n);
QString getString(MenuTabletEnum value, const AppLocalizations& l10n);
QString getString(MenuSettingEnum value, const AppLocalizations& l10n);
QString getString(VoucherFilterEnum value, const AppLocalizations& l10n);
