#include "main/init_config.h"

namespace {

QCoro::Task<> nothing() {
    co_return;
}

LaunchStep pending(const char* name) {
    return {QString::fromLatin1(name), nothing};
}

} // namespace

QList<LaunchStep> initConfigSteps() {
    return {
        pending("update checker reset"),
        pending("service locator"),
        pending("package information"),
        pending("url scheme registration"),
        pending("box store"),
        pending("secure store reset after reinstall"),
        pending("account cache"),
        pending("environment"),
        pending("theme and window"),
        pending("notifications"),
        pending("secret store fetch"),
        pending("video playback"),
    };
}
