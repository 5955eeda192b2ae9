#include "main/error_hooks.h"

#include "core/abstract/request_failure.h"
#include "core/services/crash/crash_trace.h"
#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"

#include <QtGlobal>
#include <exception>

namespace {

ErrorLogger* g_logger = nullptr;
QtMessageHandler g_previousHandler = nullptr;

// Our own categories ("pelnari.*") tell the main road's steps (info) and its failures
// (warning, critical): they go to the day's log by their level, debug stays on the console.
// Everything else is the framework's: only its criticals are logged.
void logOwnMessage(ErrorLogger& logger, QtMsgType type, const char* category,
                   const QString& message) {
    const QString area = QString::fromLatin1(category + 8);
    switch (type) {
    case QtInfoMsg:
        logger.logInfo(area + QStringLiteral(": ") + message);
        break;
    case QtWarningMsg:
        logger.logError(area, message);
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        logger.logCritical(area, message);
        break;
    case QtDebugMsg:
        break;
    }
}

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool ours = context.category && qstrncmp(context.category, "pelnari.", 8) == 0;
    if (g_logger && ours)
        logOwnMessage(*g_logger, type, context.category, message);
    else if (g_logger && (type == QtCriticalMsg || type == QtFatalMsg))
        g_logger->logFrameworkError(message, std::nullopt);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

[[noreturn]] void onTerminate() {
    if (g_logger) {
        const std::exception_ptr current = std::current_exception();
        g_logger->logCritical(QStringLiteral("Isolate error"),
                              current ? describeException(current)
                                      : QStringLiteral("terminate called"));
    }
    std::abort();
}

} // namespace

void setupErrorHandling(ErrorLogger& logger) {
    const bool first = g_logger == nullptr;
    g_logger = &logger;
    if (first) {
        g_previousHandler = qInstallMessageHandler(messageHandler);
        std::set_terminate(onTerminate);
    }
    if (logger.isReady() && !installCrashTrace(logger.logFilePath()))
        logger.logError(QStringLiteral("Crash trace"),
                        QStringLiteral("the log file could not be opened for it"));
    setUncaughtErrorHandler([](std::exception_ptr error) {
        if (!g_logger)
            return;
        // A failure of an expected kind (the server, the network, a download) is no crash.
        if (RequestFailure::from(error).expected)
            g_logger->logError(QStringLiteral("Unhandled failure"), describeException(error));
        else
            g_logger->logPlatformError(describeException(error), std::nullopt);
    });
    logger.logInfo(QStringLiteral("Error handling setup completed"));
}
