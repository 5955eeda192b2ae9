/*
 * Drops a report or lets it through by comparing the error's class name with a fixed set, clearing
 * the attachments of transport errors on the way.
 */
#include "core/services/crash_reports/crash_report_filter.h"

#include <QSet>

std::optional<CrashReportEvent> beforeSend(CrashReportEvent event) {
    if (event.errorType == QLatin1String("TransportError")) {
        event.attachments.clear();
    }
    static const QSet<QString> dropped{
        QStringLiteral("ServerException"),
        QStringLiteral("BoxException"),
        QStringLiteral("SecureStorageException"),
        QStringLiteral("std::logic_error"),
    };
    if (dropped.contains(event.errorType))
        return std::nullopt;
    return event;
}
