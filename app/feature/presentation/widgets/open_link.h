#pragma once

#include <QString>

class UrlOpener;

// Opens the link in the system's application for it (onLaunchUrl); a link that cannot be
// opened ends in the error toast. True when the link was handed over.
bool openLinkOrTell(const QString& link, UrlOpener& opener);
