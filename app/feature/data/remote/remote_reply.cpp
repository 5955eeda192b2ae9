/*
 * Picks one part out of a reply body and checks its shape before an operation completes with it.
 * The readers for a value inside "data" go through dataObject first, so a body without that object
 * fails before the key is looked at.
 */
#include "feature/data/remote/remote_reply.h"

#include "core/exceptions/json_type_error.h"
#include "core/utils/custom_validate.h"
#include "core/utils/json_reader.h"
#include "core/utils/loopback_host.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isWebPage(const QUrl& url) {
    // A user name in the authority is refused because it can make a link look as if it led to
    // another host.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == "https"_L1)
        return true;
    return url.scheme() == "http"_L1 && isLoopbackHost(url.host());
}

} // namespace

namespace remote_reply {

QJsonObject dataObject(const QJsonObject& body) {
    return json::toObject(body.value("data"_L1), "data"_L1);
}

QString requiredMessage(const QJsonObject& body) {
    return json::requireString(body, "message"_L1);
}

QString messageOrEmpty(const QJsonObject& body) {
    return json::optString(body, "message"_L1).value_or(QString());
}

QString lenientMessage(const QJsonObject& body) {
    return CustomValidate::parseStringFromJson(body.value("message"_L1));
}

std::optional<qint64> intInData(const QJsonObject& body, QLatin1StringView key) {
    return json::optInt(dataObject(body), key);
}

QString webLinkInData(const QJsonObject& body, QLatin1StringView key) {
    const QString link = json::requireString(dataObject(body), key);
    // Strict parsing rejects a malformed link, such as one with a raw space, where the tolerant
    // mode would repair it.
    if (!isWebPage(QUrl(link, QUrl::StrictMode)))
        throw JsonTypeError(QString(key), QStringLiteral("an https link"));
    return link;
}

} // namespace remote_reply
