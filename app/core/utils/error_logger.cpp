/*
 * Appends entries to a log file below the user's documents folder. initialize has to succeed
 * first: it creates the folders and the file, stores their paths and sets m_ready, and until then
 * writeLog and cleanOldLogs return without doing anything. The public log methods pick a level,
 * some let log_format build the message, and all of them end in writeLog. A failed write is
 * reported on stderr, not through the log itself.
 */
#include "core/utils/error_logger.h"

#include "core/platform/hidden_attribute.h"
#include "core/utils/log_format.h"
#include "core/utils/private_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <cstdio>
#include <stdexcept>

namespace {

// 7 * 24 * 60 * 60 = 604800.
constexpr qint64 kMaxLogAgeSeconds = 604800; // 7 days

// The diagnostic console. Not qWarning: the message handler feeds this logger.
void printDiagnostic(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

QString platformName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QSysInfo::kernelType();
#endif
}

// Keeps only the part before the first "=", so "LANG=id" gives "LANG" and the values stay out of
// the log. With fewer than count variables the list is simply shorter.
QStringList firstEnvironmentNames(int count) {
    QStringList names;
    for (const QString& entry : QProcess::systemEnvironment()) {
        if (names.size() == count)
            break;
        names.append(entry.section(QLatin1Char('='), 0, 0));
    }
    return names;
}

} // namespace

ErrorLogger::ErrorLogger(DocumentsFolder documentsFolder)
    : m_documentsFolder(std::move(documentsFolder)) {}

// The shared logger is constructed on first use but writes nothing until initialize has been
// called on it.
ErrorLogger& ErrorLogger::instance() {
    static ErrorLogger logger;
    return logger;
}

QString ErrorLogger::defaultDocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void ErrorLogger::initialize() {
    try {
        // Calling an empty std::function would throw, so a missing callback is treated like an
        // unknown folder. Either way the catch below prints the reason and the logger stays
        // unready.
        const QString documents = m_documentsFolder ? m_documentsFolder() : QString();
        if (documents.isEmpty())
            throw std::runtime_error("the documents folder is unknown");
        const QString appFolder = documents + QStringLiteral("/PelnariChat");
        const QString folder = appFolder + QStringLiteral("/.logs");
        // Must be read before makeFolder, since afterwards the folder exists in any case. Only a
        // newly made folder gets the hidden attribute; an existing one keeps the attributes it
        // has.
        const bool folderExisted = QFileInfo(folder).isDir();
        QString error;
        // The parent comes first. The short circuit stops at the first failure, so the error text
        // belongs to the step that failed.
        if (!private_files::makeFolder(appFolder, &error) ||
            !private_files::makeFolder(folder, &error))
            throw std::runtime_error(error.toStdString());
        if (!folderExisted)
            setHiddenAttribute(folder);
        // The date is taken once, here. A process that runs past midnight keeps writing to the
        // file of the day it was initialized.
        const QString file =
            folder + QLatin1Char('/') + log_format::fileName(QDateTime::currentDateTime().date());
        const bool fileExisted = QFileInfo::exists(file);
        if (!private_files::makeFile(file, &error))
            throw std::runtime_error(error.toStdString());
        if (!fileExisted)
            setHiddenAttribute(file);
        // Assigned only after every step above has succeeded, so m_ready implies that both paths
        // are set.
        m_logsDirectory = folder;
        m_logFilePath = file;
        m_ready = true;
    } catch (const std::exception& error) {
        printDiagnostic(QStringLiteral("Failed to initialize ErrorLogger: ") +
                        QString::fromLocal8Bit(error.what()));
        return;
    }
    // Must follow m_ready, because writeLog drops entries before that; the return in the catch
    // keeps a failed start from getting here.
    writeLog(QLatin1StringView(log_format::kInfo),
             QStringLiteral("ErrorLogger initialized successfully"));
    logSystemInfo();
}

void ErrorLogger::logInfo(const QString& message) {
    writeLog(QLatin1StringView(log_format::kInfo), message);
}

void ErrorLogger::logError(const QString& message, const QString& error,
                           const std::optional<QString>& stackTrace) {
    writeLog(QLatin1StringView(log_format::kError),
             log_format::errorMessage(message, error, stackTrace));
}

void ErrorLogger::logCritical(const QString& message, const std::optional<QString>& error,
                              const std::optional<QString>& stackTrace) {
    writeLog(QLatin1StringView(log_format::kCritical),
             log_format::criticalMessage(message, error, stackTrace));
}

void ErrorLogger::logFrameworkError(const QString& error,
                                    const std::optional<QString>& stackTrace) {
    // The error text goes in twice, inside the message and as the separate error value.
    logError(QStringLiteral("Framework Error: ") + error, error, stackTrace);
}

void ErrorLogger::logPlatformError(const QString& error, const std::optional<QString>& stackTrace) {
    logCritical(QStringLiteral("Platform Error (possible crash)"), error, stackTrace);
}

void ErrorLogger::cleanOldLogs() {
    if (!m_ready)
        return;
    try {
        const QDateTime cutOff = QDateTime::currentDateTime().addSecs(-kMaxLogAgeSeconds);
        // The log files are given the hidden attribute, and without QDir::Hidden the listing would
        // leave hidden files out.
        const QFileInfoList entries =
            QDir(m_logsDirectory)
                .entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::NoSort);
        for (const QFileInfo& entry : entries) {
            if (!entry.filePath().contains(QStringLiteral(".app_log_")))
                continue;
            // A file last changed exactly seven days ago is kept; only older ones go on to
            // removal.
            if (entry.lastModified() >= cutOff)
                continue;
            QFile file(entry.filePath());
            // One file that cannot be removed ends the sweep. The old files after it stay until a
            // later call.
            if (!file.remove())
                throw std::runtime_error(
                    (entry.filePath() + QStringLiteral(": ") + file.errorString()).toStdString());
            logInfo(QStringLiteral("Deleted old log file: ") + entry.filePath());
        }
    } catch (const std::exception& error) {
        logError(QStringLiteral("Failed to clean old logs"), QString::fromLocal8Bit(error.what()));
    }
}

void ErrorLogger::writeLog(QLatin1StringView level, const QString& message) {
    if (!m_ready)
        return;
    // Encoded before writing, because write counts bytes: a text with "é" has more UTF-8 bytes
    // than characters, and the comparison below needs the byte size.
    const QByteArray line =
        log_format::entry(QDateTime::currentDateTime(), level, message).toUtf8();
    // Opened for each entry and closed on leaving the function, so no entry waits in a buffer that
    // a later crash would lose.
    QFile file(m_logFilePath);
    if (!private_files::openToAppend(file) || file.write(line) != line.size()) {
        printDiagnostic(QStringLiteral("Failed to write log: ") + file.errorString());
    }
}

void ErrorLogger::logSystemInfo() {
    try {
        log_format::SystemInfo info;
        info.platform = platformName();
        info.platformVersion = QSysInfo::prettyProductName();
        info.runtimeVersion = QStringLiteral("Qt ") + QString::fromLatin1(qVersion());
        info.processors = QThread::idealThreadCount();
        const QStringList arguments = QCoreApplication::arguments();
        info.executable = QCoreApplication::applicationFilePath();
        // The first argument is the program itself, already logged as executable. The others pass
        // through redactLinks before they reach the log.
        info.arguments = log_format::redactLinks(arguments.mid(1));
        info.environmentNames = firstEnvironmentNames(10);
        writeLog(QLatin1StringView(log_format::kSystem),
                 QStringLiteral("System Information: ") + log_format::systemInfoJson(info));
    } catch (const std::exception& error) {
        writeLog(QLatin1StringView(log_format::kError),
                 QStringLiteral("Failed to log system info: ") +
                     QString::fromLocal8Bit(error.what()));
    }
}
