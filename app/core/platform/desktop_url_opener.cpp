/*
 * Passes URLs to Qt's desktop services and returns whether Qt reports the opening as successful.
 */
#include "core/platform/url_opener.h"

#include <QDesktopServices>

namespace {

class DesktopUrlOpener : public UrlOpener {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

std::unique_ptr<UrlOpener> createDesktopUrlOpener() {
    return std::make_unique<DesktopUrlOpener>();
}
