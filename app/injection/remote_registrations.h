#pragma once

#include <QUrl>
#include <functional>

class ServiceLocator;

// The backend base URL of the environment, read when the first backend client is made.
QUrl environmentHostUrl();

// Registers the backend side as lazy singletons of `locator`: the REST client over the
// local data source's login session, with its first base URL from `hostUrl`, and the
// endpoint catalogue ApiService over that client, and the remote data source over it. The
// local stores must be registered too.
// A service registered already is left as it is.
void registerRemoteServices(ServiceLocator& locator,
                            std::function<QUrl()> hostUrl = environmentHostUrl);
