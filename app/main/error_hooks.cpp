#include "main/error_hooks.h"

#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"

#include <QtGlobal>
#include <exception>

namespace {

ErrorLogger* g_logger = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Our own categories ("pelnari.*") are console diagnostics, not framework errors.
    const bool ours = context.category && qstrncmp(context.category, "pelnari.", 8) == 0;
    if (g_logger && !ours && (type == QtCriticalMsg || type == QtFatalMsg))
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
    setUncaughtErrorHandler([](std::exception_ptr error) {
        if (g_logger)
            g_logger->logPlatformError(describeException(error), std::nullopt);
    });
    logger.logInfo(QStringLiteral("Error handling setup completed"));
}
