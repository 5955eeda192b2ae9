#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

// One request as the crash-report client records it. The URL never carries a query, a
// fragment or user info: reset keys travel in queries.
struct HttpBreadcrumb {
    QByteArray method;
    QUrl url;
    std::optional<int> statusCode;
};

// Where the backend client hands its request breadcrumbs. Nothing is recorded until the
// crash-report client installs a recorder.
class HttpBreadcrumbs {
public:
    using Recorder = std::function<void(const HttpBreadcrumb&)>;

    static void setRecorder(Recorder recorder);
    static void record(const QByteArray& method, const QUrl& url, std::optional<int> statusCode);
};
