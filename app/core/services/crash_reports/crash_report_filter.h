#pragma once

#include "core/services/crash_reports/crash_report_event.h"

#include <optional>

// Decides for each report whether it is sent. By the exact name of the error's class (so a
// subclass is not dropped): expected failures are dropped (ServerException, BoxException,
// SecureStorageException as the native platform's error, std::logic_error as a bad state);
// a transport failure of the HTTP client is sent without attachments.
std::optional<CrashReportEvent> beforeSend(CrashReportEvent event);
