#include "core/services/http/api_request.h"

QByteArray encodeQuery(const QueryParameters& query) {
    QByteArray out;
    for (const QueryParameter& parameter : query) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(parameter.key);
        if (parameter.value) {
            out += '=';
            out += QUrl::toPercentEncoding(*parameter.value);
        }
    }
    return out;
}

QUrl ApiRequest::url() const {
    QByteArray full = baseUrl.toEncoded() + QUrl::toPercentEncoding(path, "/?&=%:@!$'()*+,;");
    if (!query.isEmpty()) {
        full += path.contains(QLatin1Char('?')) ? '&' : '?';
        full += encodeQuery(query);
    }
    return QUrl::fromEncoded(full, QUrl::TolerantMode);
}

std::optional<QByteArray> ApiRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

void ApiRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    removeHeader(name);
    headers.append({name, value});
}

void ApiRequest::removeHeader(const QByteArray& name) {
    headers.removeIf(
        [&](const auto& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
}
