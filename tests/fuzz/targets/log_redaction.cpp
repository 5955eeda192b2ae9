#include "core/utils/log_format.h"
#include "fuzz_target.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The values after "?" (up to a "#") of an argument that starts like a link, as a reader of
// the log would take them; `shown` receives the argument with each of them as "***".
QStringList queryValuesOf(const QString& argument, QString* shown) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const qsizetype query = argument.indexOf(QLatin1Char('?'));
    if (query < 0 || !scheme.match(argument).hasMatch())
        return {};
    qsizetype end = argument.indexOf(QLatin1Char('#'), query);
    if (end < 0)
        end = argument.size();
    QStringList values;
    QStringList items = argument.mid(query + 1, end - query - 1).split(QLatin1Char('&'));
    for (QString& item : items) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        values.append(item.mid(equals + 1));
        item = item.left(equals + 1) + QStringLiteral("***");
    }
    *shown = argument.left(query + 1) + items.join(QLatin1Char('&')) + argument.mid(end);
    return values;
}

} // namespace

// Launch arguments (split at NUL bytes) as the log writes them: no query value of a link
// shows, however the link is written (a stray percent sign, a space, a "#" inside), unless the
// text would show with the values hidden anyway.
PELNARI_FUZZ_TARGET(log_redaction) {
    QStringList arguments;
    for (const QByteArray& part : input.toByteArray().split('\0'))
        arguments.append(QString::fromUtf8(part));
    const QStringList logged = log_format::redactLinks(arguments);
    fuzz::check(logged.size() == arguments.size(), "arguments lost or added");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString shown;
        for (const QString& value : queryValuesOf(arguments[i], &shown))
            if (value.size() >= 3 && !shown.contains(value))
                fuzz::check(!logged[i].contains(value), "a query value of a link was logged");
    }
}
