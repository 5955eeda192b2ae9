#pragma once

#include <QUrl>
#include <chrono>

// Options shared by every backend client of the process. The base URL ends in "/"; endpoint
// paths are relative to it. There is no send time-out.
struct HttpClientOptions {
    QUrl baseUrl;
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(75)};
    std::chrono::milliseconds receiveTimeout{std::chrono::seconds(75)};
};
