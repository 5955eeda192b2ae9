/*
 * Holds one process-wide recorder and hands it each request's method, stripped URL and status.
 */
#include "core/services/http/http_breadcrumbs.h"

namespace {

HttpBreadcrumbs::Recorder& recorderSlot() {
    static HttpBreadcrumbs::Recorder recorder;
    return recorder;
}

} // namespace

void HttpBreadcrumbs::setRecorder(Recorder recorder) {
    recorderSlot() = std::move(recorder);
}

void HttpBreadcrumbs::record(const QByteArray& method, const QUrl& url,
                             std::optional<int> statusCode) {
    // Calling an empty std::function would throw, so without a recorder the request goes
    // unrecorded.
    if (!recorderSlot())
        return;
    const QUrl bare = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    recorderSlot()({method, bare, statusCode});
}
