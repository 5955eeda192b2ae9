/*
 * Removes private parts from addresses and free text; text() applies its patterns one after
 * another, each to the result of the one before.
 */
#include "core/services/crash_reports/crash_report_scrubber.h"

#include <QRegularExpression>

namespace crash_report_scrubber {

QString url(const QUrl& address) {
    return address.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString();
}

QString text(const QString& input) {
    static const QRegularExpression urlQuery(
        QStringLiteral(R"((\b[a-zA-Z][\w+.-]*://[^\s?#"']*)[?#][^\s"']*)"));
    static const QRegularExpression userInfo(QStringLiteral(R"(://[^/\s@"']+@)"));
    static const QRegularExpression bearer(QStringLiteral(R"((?i)\b(bearer)\s+[^\s"',;]+)"));
    static const QRegularExpression webToken(QStringLiteral(R"(\beyJ[\w-]+\.[\w-]+(\.[\w-]*)?)"));
    static const QRegularExpression secretValue(QStringLiteral(
        R"((?i)\b([\w-]*(password|passwd|token|secret|api[_-]?key|authorization)[\w-]*)("?\s*[:=]\s*"?)[^\s"',&;]+)"));
    QString out = input;
    out.replace(urlQuery, QStringLiteral("\\1"));
    out.replace(userInfo, QStringLiteral("://"));
    // This must run before secretValue, which takes a single word as the value: "Authorization:
    // Bearer abc" would otherwise become "Authorization: [removed] abc" and keep the token.
    out.replace(bearer, QStringLiteral("\\1 [removed]"));
    out.replace(webToken, QStringLiteral("[removed]"));
    out.replace(secretValue, QStringLiteral("\\1\\3[removed]"));
    return out;
}

} // namespace crash_report_scrubber
