#include "core/utils/log_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

namespace log_format {

namespace {

QString jsonArray(const QStringList& items) {
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(items)).toJson(QJsonDocument::Compact));
}

QString jsonString(const QString& text) {
    const QString array = jsonArray({text});
    return array.mid(1, array.size() - 2);
}

} // namespace

QString fileName(const QDate& day) {
    return QStringLiteral(".app_log_") + day.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".txt");
}

QString entry(const QDateTime& localTime, QLatin1StringView level, const QString& message) {
    return QLatin1Char('[') + localTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) +
           QStringLiteral("] [") + level + QStringLiteral("] ") + message + QLatin1Char('\n');
}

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

QString systemInfoJson(const SystemInfo& info) {
    return QStringLiteral("{\"Platform\":%1,\"Platform Version\":%2,\"Runtime Version\":%3,"
                          "\"Number of Processors\":%4,\"Executable\":%5,"
                          "\"Executable Arguments\":%6,\"Environment Variables\":%7}")
        .arg(jsonString(info.platform), jsonString(info.platformVersion),
             jsonString(info.runtimeVersion), QString::number(info.processors),
             jsonString(info.executable), jsonArray(info.arguments),
             jsonArray(info.environmentNames));
}

QStringList redactLinks(const QStringList& arguments) {
    QStringList out;
    out.reserve(arguments.size());
    for (const QString& argument : arguments) {
        QUrl url(argument, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().size() < 2 || !url.hasQuery()) {
            out.append(argument);
            continue;
        }
        QUrlQuery query(url);
        auto items = query.queryItems(QUrl::FullyEncoded);
        for (auto& item : items)
            item.second = QStringLiteral("***");
        query.setQueryItems(items);
        url.setQuery(query);
        out.append(url.toString());
    }
    return out;
}

} // namespace log_format
