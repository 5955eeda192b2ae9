/*
 * Puts the final address together and keeps the header list free of names that differ only in
 * case.
 */
#include "core/services/http/api_request.h"

QUrl ApiRequest::url() const {
    // No slash is added between the two, so the base URL has to end with its own.
    QByteArray full = baseUrl.toEncoded() + path.encoded();
    const QByteArray encodedQuery = query.encoded();
    if (!encodedQuery.isEmpty())
        full += '?' + encodedQuery;
    // The bytes are already encoded; parsing them as such keeps "INV%2F1" one segment.
    return QUrl::fromEncoded(full, QUrl::StrictMode);
}

std::optional<QByteArray> ApiRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

void ApiRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    // Removing first replaces an earlier value, and the header moves to the end of the list.
    removeHeader(name);
    headers.append({name, value});
}

void ApiRequest::removeHeader(const QByteArray& name) {
    headers.removeIf(
        [&](const auto& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
}
