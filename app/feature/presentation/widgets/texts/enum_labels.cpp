/*
 * Turns enumeration values into text ids and looks those up in the given localizations, so the
 * language is the caller's choice. Some overloads compare the value, while others use its number
 * as an index into a table of ids. Those tables must follow the declaration order of their
 * enumeration.
 */
#include "texts/enum_labels.h"

#include "l10n/app_localizations.h"

QString getString(QuickFilterBuyerEnum value, const AppLocalizations& l10n) {
    switch (value) {
    case QuickFilterBuyerEnum::all:
        return l10n.text("quick_filter_all");
    case QuickFilterBuyerEnum::negativeSentiment:
        // Joined from two separate texts, always in this order, whatever the language.
        return l10n.text("negative") + QLatin1Char(' ') + l10n.text("sentiment");
    case QuickFilterBuyerEnum::unread:
        return l10n.text("quick_filter_unread");
    case QuickFilterBuyerEnum::unReply:
        return l10n.text("quick_filter_unreply");
    case QuickFilterBuyerEnum::needAdmin:
        return l10n.text("quick_filter_need_admin");
    }
    // Reached only by a number that matches none of the cases; the label is then empty.
    return {};
}

QString getString(DayEnum value, const AppLocalizations& l10n) {
    // Indexed by the enumerator's number, counted from 0: index 0 is Monday and 6 is Sunday.
    // Nothing checks the range, so a new or reordered enumerator needs the same change here.
    static constexpr const char* ids[] = {"day_monday",   "day_tuesday", "day_wednesday",
                                          "day_thursday", "day_friday",  "day_saturday",
                                          "day_sunday"};
    return l10n.text(ids[static_cast<int>(value)]);
}

QString getString(MenuTabletEnum value, const AppLocalizations& l10n) {
    // The same positional rule: the fourth id, index 3, is the auto reply label.
    static constexpr const char* ids[] = {"menu_agent_group", "menu_channel", "menu_quick_reply",
                                          "menu_auto_reply", "menu_ai_chat_assistant"};
    return l10n.text(ids[static_cast<int>(value)]);
}

QString getString(MenuSettingEnum value, const AppLocalizations& l10n) {
    // Four ids for the numbers 0 to 3; a larger number would read past the table.
    static constexpr const char* ids[] = {"menu_setting_message", "menu_setting_ringtone",
                                          "menu_setting_theme", "menu_setting_environment"};
    return l10n.text(ids[static_cast<int>(value)]);
}

QString getString(VoucherFilterEnum value, const AppLocalizations& l10n) {
    // Every value other than ongoing gets the upcoming label.
    return l10n.text(value == VoucherFilterEnum::ongoing ? "voucher_filter_ongoing"
                                                         : "voucher_filter_upcoming");
}
