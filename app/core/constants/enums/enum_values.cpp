/*
 * Turns a buyer filter into a query field with its value, and a weekday into its number.
 */
#include "core/constants/enums/day_enum.h"
#include "core/constants/enums/quick_filter_buyer_enum.h"

QString filterValue(QuickFilterBuyerEnum value) {
    switch (value) {
    case QuickFilterBuyerEnum::all:
        // This choice still has the field "status", paired with an empty value.
        return {};
    case QuickFilterBuyerEnum::negativeSentiment:
        return QStringLiteral("negative");
    case QuickFilterBuyerEnum::unread:
        return QStringLiteral("unread");
    case QuickFilterBuyerEnum::unReply:
        return QStringLiteral("unreply");
    case QuickFilterBuyerEnum::needAdmin:
        return QStringLiteral("need_admin");
    }
    return {};
}

QString queryField(QuickFilterBuyerEnum value) {
    // Only negativeSentiment uses its own field: sentiment with "negative", while unread gives
    // status with "unread".
    return value == QuickFilterBuyerEnum::negativeSentiment ? QStringLiteral("sentiment")
                                                            : QStringLiteral("status");
}

int dayNumber(DayEnum value) {
    return static_cast<int>(value) + 1;
}
