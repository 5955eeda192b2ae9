/*
 * Compares a status code with the known codes one by one and returns the text of the first match,
 * so codes and text ids are tied together here alone. A new status needs its own branch.
 */
#include "texts/order_status_label.h"

#include "l10n/app_localizations.h"

QString getOrderStatus(const AppLocalizations& texts, const QString& code) {
    if (code == QLatin1String("CREATED"))
        return texts.text("order_status_created");
    if (code == QLatin1String("PROCESS"))
        return texts.text("order_status_process");
    if (code == QLatin1String("PICKED"))
        return texts.text("order_status_picked");
    if (code == QLatin1String("PACKED"))
        return texts.text("order_status_packed");
    if (code == QLatin1String("SHIPPED"))
        return texts.text("order_status_shipped");
    if (code == QLatin1String("FINISH"))
        return texts.text("order_status_finish");
    if (code == QLatin1String("CANCELLED"))
        return texts.text("order_status_cancelled");
    if (code == QLatin1String("RETURNED"))
        return texts.text("order_status_returned");
    // The empty result lets a caller tell an unknown code from a known one; "shipped" in lower
    // case or a code with a trailing space ends here too.
    return QString();
}
