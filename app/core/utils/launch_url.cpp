/*
 * Checks a link against a short list of schemes before handing it to the UrlOpener, and logs
 * refusals and failures.
 */
#include "core/utils/launch_url.h"

#include "core/platform/url_opener.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLaunchUrl, "pelnari.links")

bool isLaunchableUrl(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

bool onLaunchUrl(const QString& link, UrlOpener& opener) {
    // Strict mode makes a malformed link invalid instead of repairing it.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    // Links may carry keys: the log names the scheme alone.
    if (!isLaunchableUrl(url)) {
        qCWarning(lcLaunchUrl).noquote()
            << QStringLiteral("refused to open a link of scheme \"%1\"").arg(url.scheme());
        return false;
    }
    if (!opener.open(url)) {
        qCWarning(lcLaunchUrl).noquote()
            << QStringLiteral("nothing opened a link of scheme \"%1\"").arg(url.scheme());
        return false;
    }
    return true;
}
