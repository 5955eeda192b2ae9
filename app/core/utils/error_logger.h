#pragma once

#include <QDir>
#include <QString>
#include <functional>
#include <optional>

// The system's own log: one hidden file per start day in "<Documents>/PelnariChat/.logs".
// The start-up sequence, the error hooks and our own logging categories write to it. Nothing
// here ever throws: a logger failure is printed on stderr and swallowed.
class ErrorLogger {
public:
    // Where the user's documents folder is; empty when the platform has none.
    using DocumentsFolder = std::function<QString()>;

    explicit ErrorLogger(DocumentsFolder documentsFolder = defaultDocumentsFolder);

    static ErrorLogger& instance();
    static QString defaultDocumentsFolder();

    void initialize();
    void logInfo(const QString& message);
    void logError(const QString& message, const QString& error,
                  const std::optional<QString>& stackTrace = std::nullopt);
    void logCritical(const QString& message, const std::optional<QString>& error = std::nullopt,
                     const std::optional<QString>& stackTrace = std::nullopt);
    void logFrameworkError(const QString& error, const std::optional<QString>& stackTrace);
    void logPlatformError(const QString& error, const std::optional<QString>& stackTrace);
    void cleanOldLogs();

    bool isReady() const { return m_ready; }
    QString logFilePath() const { return m_logFilePath; }

private:
    void writeLog(QLatin1StringView level, const QString& message);
    void logSystemInfo();

    DocumentsFolder m_documentsFolder;
    QString m_logsDirectory;
    QString m_logFilePath;
    bool m_ready = false;
};
