#include "core/platform/link_source.h"
#include "core/utils/launch_url.h"
#include "fuzz_target.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// The arguments a later start of the program hands over (split at NUL bytes): the link found
// among them is one of them, valid and of our own scheme, and our own links never count as
// launchable in the system's browser.
PELNARI_FUZZ_TARGET(app_link) {
    QStringList arguments;
    for (const QByteArray& part : input.toByteArray().split('\0'))
        arguments.append(QString::fromUtf8(part));
    const QUrl link = LinkSource::linkIn(arguments);
    if (link.isEmpty())
        return;
    fuzz::check(link.isValid(), "an invalid link was taken");
    fuzz::check(link.scheme() == QLatin1String(LinkSource::scheme), "a link of another scheme");
    fuzz::check(!isLaunchableUrl(link), "our own link counts as launchable");
    (void)link.query();
    (void)link.host();
    (void)link.path();
}
