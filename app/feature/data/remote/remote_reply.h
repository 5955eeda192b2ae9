#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>
#include <type_traits>

// How the remote data source reads a reply body: the part an operation needs, with the
// strict readers, so a missing or mistyped part is a JsonTypeError naming it.
namespace remote_reply {

// "data", which must be an object.
QJsonObject dataObject(const QJsonObject& body);

// "message", which must be a text.
QString requiredMessage(const QJsonObject& body);
// "message" when it is there (then it must be a text), else the empty text.
QString messageOrEmpty(const QJsonObject& body);
// "message" in any form: absent, null, empty or "null" give the empty text, any other value
// its text form.
QString lenientMessage(const QJsonObject& body);

// An integer under `key` in the "data" object; no value when absent.
std::optional<qint64> intInData(const QJsonObject& body, QLatin1StringView key);

// A link under `key` in the "data" object that the app hands to the system browser: only an
// https URL with a host, or http to this machine (tests and the demo), is a web page there.
QString webLinkInData(const QJsonObject& body, QLatin1StringView key);

template <typename T>
T whole(const QJsonObject& body) {
    return T::fromJson(body);
}

template <typename T>
T dataRecord(const QJsonObject& body) {
    return T::fromJson(dataObject(body));
}

// "data" as a list of records: absent or null gives an empty list.
template <typename T>
QList<T> dataList(const QJsonObject& body) {
    return T::toList(body.value(QLatin1StringView("data")));
}

template <typename Reader>
using ReadResult = std::decay_t<std::invoke_result_t<Reader&, const QJsonObject&>>;

// Awaits the endpoint's body and reads it; the endpoint's failures pass on as they are.
template <typename Reader>
QCoro::Task<ReadResult<Reader>> read(QCoro::Task<QJsonObject> request, Reader reader) {
    const QJsonObject body = co_await std::move(request);
    co_return reader(body);
}

} // namespace remote_reply
