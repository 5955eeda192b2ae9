/*
 * Turns configured text into a base URL for the client, or refuses it with a short fixed reason.
 * The checks run in order, and the first to fail decides the reason.
 */
#include "feature/data/repositories/backend_url_rule.h"

#include "core/utils/loopback_host.h"

namespace {

std::optional<QUrl> refuseBackendUrl(QString* reason, const char* why) {
    if (reason)
        *reason = QString::fromLatin1(why);
    return std::nullopt;
}

} // namespace

std::optional<QUrl> acceptedBackendUrl(const QString& text, QString* reason) {
    // StrictMode makes Qt reject malformed text, where the default mode would try to repair it.
    QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return refuseBackendUrl(reason, "not an absolute URL");
    if (url.host().isEmpty())
        return refuseBackendUrl(reason, "no host");
    // QUrl keeps the scheme in lower case, so HTTPS in the text matches too.
    const QString scheme = url.scheme();
    const bool secure = scheme == QLatin1String("https");
    if (!secure && !(scheme == QLatin1String("http") && isLoopbackHost(url.host())))
        return refuseBackendUrl(reason, "neither https nor http to this machine");
    if (!url.userInfo().isEmpty())
        return refuseBackendUrl(reason, "carries a user name");
    if (url.hasQuery() || url.hasFragment())
        return refuseBackendUrl(reason, "carries a query or fragment");
    // A path of /api becomes /api/ and an empty path becomes /, while /api/ stays as it is.
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}
