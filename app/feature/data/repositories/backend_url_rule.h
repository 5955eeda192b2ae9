#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The backend base URL that the secret store names, as the client may use it: an https URL
// with a host, or http to this machine (tests and the demo); no user name, query or fragment,
// which the client's joining of base and path would mangle or leak. The result ends in "/".
// Anything else gives nothing and, in `reason`, why; the reason never quotes the text.
std::optional<QUrl> acceptedBackendUrl(const QString& text, QString* reason = nullptr);
