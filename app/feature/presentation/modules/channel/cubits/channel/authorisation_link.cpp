/*
 * Splits an incoming link into the marks of a returning authorisation; a link of another scheme
 * gives the default value, which is no return.
 */
#include "cubits/channel/authorisation_link.h"

#include "core/platform/link_source.h"

#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

AuthorisationLink AuthorisationLink::read(const QUrl& link) {
    AuthorisationLink read;
    if (!link.isValid() || link.scheme() != QLatin1StringView(LinkSource::scheme))
        return read;
    QStringList segments = link.path().split(u'/', Qt::SkipEmptyParts);
    segments.prepend(link.host());
    read.returning = segments.contains("connect"_L1) || segments.contains("shop-connected"_L1);
    const QUrlQuery query(link);
    read.refused = !query.queryItemValue(u"error"_s).isEmpty();
    read.state = query.queryItemValue(u"state"_s);
    return read;
}
