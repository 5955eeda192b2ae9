/*
 * Supplies the form's counters and name check, and turns known failure texts into translated
 * toasts by matching phrases; a text that matches none is shown unchanged.
 */
#include "form/quick_reply_fields.h"

#include "core/utils/custom_date_utils.h"

#include <QCoreApplication>

QString QuickReplyFields::counter(const QString& text, int max) {
    const qsizetype length = text.size();
    // With `max` 15, a length of 15 gives "15/15", while 0 and 16 both give an empty string.
    return length >= 1 && length <= max ? QStringLiteral("%1/%2").arg(length).arg(max) : QString();
}

QString QuickReplyFields::categoryNameProblem(const QString& name) {
    // Measured after trimming, so outer spaces neither fill a blank name nor count towards the
    // limit.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return qtTrId("validate_required");
    if (trimmed.size() > categoryNameMax)
        return qtTrId("quick_reply_category_too_long");
    return QString();
}

QString QuickReplyFields::currentTime() {
    return CustomDateUtils::toCurrentTime();
}

QString QuickReplyFields::templateFailure(const QString& message) {
    // This phrase must be the whole text, in any case; "duplicate" below may stand anywhere.
    if (message.toLower() == QLatin1String("your template already exists"))
        return qtTrId("quick_reply_name_in_use");
    if (message.contains(QLatin1String("duplicate")))
        return qtTrId("quick_reply_shortcut_in_use");
    return message;
}

QString QuickReplyFields::categoryFailure(const QString& message) {
    if (message == QLatin1String("your Item already exist") ||
        message == QLatin1String("category name already exists") ||
        message.contains(QLatin1String("duplicate")))
        return qtTrId("quick_reply_category_in_use");
    if (message.contains(QLatin1String("violates foreign key constraint")))
        return qtTrId("quick_reply_category_used_by_template");
    return message;
}
