#pragma once

#include <QString>
#include <QUrl>

class UrlOpener;

// Whether a link may leave the program: web pages (http, https with a host) and e-mail
// (mailto with an address). Everything else, local files and our own scheme included, stays
// refused.
bool isLaunchableUrl(const QUrl& url);

// Opens the link in the system's own application for it. A link that is not a valid address,
// is not launchable or that nothing opens is logged (its scheme only). True when the link was
// handed over; the screen that asked tells the user otherwise (openLinkOrTell).
bool onLaunchUrl(const QString& link, UrlOpener& opener);
