/*
 * Accepts only valid http or https addresses that name a host; playable() turns the rest into an
 * empty URL.
 */
#include "video/video_address.h"

bool VideoAddress::isAllowed(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QUrl VideoAddress::playable(const QString& address) const {
    const QUrl url(address);
    return isAllowed(url) ? url : QUrl();
}
