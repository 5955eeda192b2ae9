#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The text forms of the daily log: file names, entry lines and the message of each
// operation. Pure functions, so the file format can be checked line by line.
namespace log_format {

inline constexpr auto kInfo = "INFO";
inline constexpr auto kError = "ERROR";
inline constexpr auto kCritical = "CRITICAL";
inline constexpr auto kSystem = "SYSTEM";

// ".app_log_2026-12-14.txt"
QString fileName(const QDate& day);

// "[2026-12-14 08:00:00.123] [INFO] message\n"
QString entry(const QDateTime& localTime, QLatin1StringView level, const QString& message);

// message + " | Error: " + error (always) [+ " | StackTrace: " + stack]
QString errorMessage(const QString& message, const QString& error,
                     const std::optional<QString>& stackTrace);

// message [+ " | Error: " + error] [+ " | StackTrace: " + stack]
QString criticalMessage(const QString& message, const std::optional<QString>& error,
                        const std::optional<QString>& stackTrace);

struct SystemInfo {
    QString platform;
    QString platformVersion;
    QString runtimeVersion;
    int processors = 0;
    QString executable;
    QStringList arguments;
    QStringList environmentNames;
};

// Compact JSON with the members in their fixed order (QJsonObject would sort them).
QString systemInfoJson(const SystemInfo& info);

// Launch arguments can carry links with activation or reset keys: every query value of a
// link becomes "***".
QStringList redactLinks(const QStringList& arguments);

} // namespace log_format
