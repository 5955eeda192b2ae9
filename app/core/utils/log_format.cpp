/*
 * Builds the text pieces of the log without touching files or the clock: names, entry lines,
 * messages, a JSON summary of the system and arguments with their query values masked. The
 * functions share no state that changes, and the caller joins their results, for example by
 * passing an errorMessage result to entry.
 */
#include "core/utils/log_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace log_format {

namespace {

QString jsonArray(const QStringList& items) {
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(items)).toJson(QJsonDocument::Compact));
}

// QJsonDocument writes only arrays and objects at the top level, so the text is escaped inside a
// one-element array and the two brackets are cut off again.
QString jsonString(const QString& text) {
    const QString array = jsonArray({text});
    return array.mid(1, array.size() - 2);
}

} // namespace

// Month and day are zero-padded, so the names sort by day.
QString fileName(const QDate& day) {
    return QStringLiteral(".app_log_") + day.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".txt");
}

QString entry(const QDateTime& localTime, QLatin1StringView level, const QString& message) {
    return QLatin1Char('[') + localTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) +
           QStringLiteral("] [") + level + QStringLiteral("] ") + message + QLatin1Char('\n');
}

// Only a missing stack trace leaves its label out; one that is present but empty still writes " |
// StackTrace: ".
QString errorMessage(const QString& message, const QString& error,
                     const std::optional<QString>& stackTrace) {
    QString out = message + QStringLiteral(" | Error: ") + error;
    if (stackTrace)
        out += QStringLiteral(" | StackTrace: ") + *stackTrace;
    return out;
}

QString criticalMessage(const QString& message, const std::optional<QString>& error,
                        const std::optional<QString>& stackTrace) {
    QString out = message;
    if (error)
        out += QStringLiteral(" | Error: ") + *error;
    if (stackTrace)
        out += QStringLiteral(" | StackTrace: ") + *stackTrace;
    return out;
}

// The seven values go into a single arg call, which fills the places in one pass. With chained
// calls, a "%2" inside an executable path would be taken for a place to fill.
QString systemInfoJson(const SystemInfo& info) {
    return QStringLiteral("{\"Platform\":%1,\"Platform Version\":%2,\"Runtime Version\":%3,"
                          "\"Number of Processors\":%4,\"Executable\":%5,"
                          "\"Executable Arguments\":%6,\"Environment Variables\":%7}")
        .arg(jsonString(info.platform), jsonString(info.platformVersion),
             jsonString(info.runtimeVersion), QString::number(info.processors),
             jsonString(info.executable), jsonArray(info.arguments),
             jsonArray(info.environmentNames));
}

// Arguments without a "?" or without a leading scheme pass unchanged. The scheme needs at least
// two characters, so a Windows path such as "C:\a?b" does not count as a link.
QStringList redactLinks(const QStringList& arguments) {
    // On the text as it came: a link that does not parse strictly (a decoded space, a stray
    // percent sign) must not slip through whole.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    QStringList out;
    out.reserve(arguments.size());
    for (const QString& argument : arguments) {
        const qsizetype query = argument.indexOf(QLatin1Char('?'));
        if (query < 0 || !scheme.match(argument).hasMatch()) {
            out.append(argument);
            continue;
        }
        // The query runs to the "#" or, without one, to the end of the text.
        qsizetype end = argument.indexOf(QLatin1Char('#'), query);
        if (end < 0)
            end = argument.size();
        QStringList items = argument.mid(query + 1, end - query - 1).split(QLatin1Char('&'));
        // Names stay readable and values go: "app:x?key=abc&flag&&n=" becomes
        // "app:x?key=***&***&&n=***". An item without "=" is masked whole, since it may itself be
        // the value, and empty items stay so that the separators are kept.
        for (QString& item : items) {
            if (item.isEmpty())
                continue;
            const qsizetype equals = item.indexOf(QLatin1Char('='));
            item =
                equals < 0 ? QStringLiteral("***") : item.left(equals + 1) + QStringLiteral("***");
        }
        out.append(argument.left(query + 1) + items.join(QLatin1Char('&')) + argument.mid(end));
    }
    return out;
}

} // namespace log_format
