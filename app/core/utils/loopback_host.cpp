/*
 * Decides from the text of a host alone, without a name lookup, whether it means this machine.
 */
#include "core/utils/loopback_host.h"

#include <QHostAddress>

bool isLoopbackHost(const QString& host) {
    QString bare = host;
    // "[::1]" becomes "::1", the form QHostAddress can parse.
    if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
        bare = bare.mid(1, bare.size() - 2);
    if (bare.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(bare) && address.isLoopback();
}
