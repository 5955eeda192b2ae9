/*
 * Decides whether a URL is a password link and extracts its key; each test that fails ends in no
 * link.
 */
#include "flow/auth_link.h"

#include <QUrlQuery>

std::optional<AuthLink> AuthLink::parse(const QUrl& url) {
    if (!url.isValid() || url.scheme().compare(QLatin1String("pnchat"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Empty parts are skipped, so a leading, doubled or trailing slash makes no difference:
    // `/active/` gives the single segment `active`.
    const QStringList segments =
        url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool isNew = false;
    // Tested first, so a path with both segments counts as an activation.
    if (segments.contains(QLatin1String("active")))
        isNew = true;
    else if (!segments.contains(QLatin1String("reset-password")))
        return std::nullopt;
    const QString key = QUrlQuery(url).queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded);
    if (key.isEmpty())
        return std::nullopt;
    return AuthLink{key, isNew};
}
