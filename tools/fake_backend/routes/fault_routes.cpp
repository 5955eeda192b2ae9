#include "fake_backend.h"
#include "routes/route_helpers.h"

#include <algorithm>
#include <cmath>
#include <variant>

using namespace helpers;

namespace {

struct FaultSetting {
    QByteArray method;
    QString pattern;
    FakeFault fault;
};

// A whole number under `name`, `fallback` when absent; nothing when it is something else.
std::optional<int> wholeNumber(const QJsonObject& body, const char* name, int fallback) {
    const QJsonValue value = body.value(key(name));
    if (value.isUndefined())
        return fallback;
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number) || std::abs(number) > 1e9)
        return std::nullopt;
    return int(number);
}

bool oneHeaderLine(const QString& text) {
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// The fault a control request asks for, or why it cannot be set.
std::variant<FaultSetting, QString> readSetting(const QJsonObject& body) {
    static const QList<QByteArray> methods{"GET", "POST", "PUT", "PATCH", "DELETE", "*"};
    const QByteArray method = body.value(key("method")).toString().toUpper().toLatin1();
    if (!methods.contains(method))
        return QStringLiteral("method must be GET, POST, PUT, PATCH, DELETE or *");
    QString pattern = body.value(key("path")).toString();
    if (pattern.startsWith(QLatin1Char('/')))
        pattern.remove(0, 1);
    if (pattern.isEmpty())
        return QStringLiteral("path must be a path or route pattern, such as "
                              "chat/session/{buyerId}/reply");
    // Such a fault would answer the request that clears it.
    if (RoutePattern(pattern).match(RoutePattern::segmentsOf(key("fake/fault"))))
        return QStringLiteral("path must not match fake/fault, or the fault could not be cleared");
    const std::optional<int> delay = wholeNumber(body, "delay_ms", 0);
    if (!delay || *delay < 0 || *delay > 600000)
        return QStringLiteral("delay_ms must be a whole number from 0 to 600000");
    // With a delay alone, the request is handled and answered as usual, only late.
    const bool slowOnly = *delay > 0 && body.value(key("status")).isUndefined();
    const std::optional<int> status = wholeNumber(body, "status", 0);
    if (!slowOnly && (!status || *status < 100 || *status > 599))
        return QStringLiteral("status must be a whole number from 100 to 599");
    const std::optional<int> count = wholeNumber(body, "count", 1);
    if (!count || *count < 1)
        return QStringLiteral("count must be a whole number of at least 1");
    const QJsonValue handled = body.value(key("handled"));
    if (!handled.isUndefined() && !handled.isBool())
        return QStringLiteral("handled must be true or false");
    const QJsonValue page = body.value(key("body"));
    if (!page.isUndefined() && !page.isString())
        return QStringLiteral("body must be a text");
    const QJsonValue contentType = body.value(key("content_type"));
    if (!contentType.isUndefined() &&
        (!contentType.isString() || contentType.toString().isEmpty() ||
         !oneHeaderLine(contentType.toString())))
        return QStringLiteral("content_type must be one header value, such as text/html");

    const QByteArray type = contentType.toString(QStringLiteral("application/json")).toUtf8();
    FakeFault fault = slowOnly ? FakeFault{}
                      : handled.toBool(false)
                          ? FakeFault::handledThenAnswered(*status, page.toString().toUtf8(), type)
                          : FakeFault::withStatus(*status, page.toString().toUtf8(), type);
    fault.delay = std::chrono::milliseconds(*delay);
    return FaultSetting{method, pattern, fault.limitedTo(*count)};
}

} // namespace

// Faults set over HTTP, for the demo (the backend listens on loopback only). A set fault
// answers the next `count` matching requests; a handled one stores the request first, as a
// gateway's page after the service stored it; `delay_ms` answers late (a slow network), with
// the status given or, without one, as usual.
void addFaultRoutes(RouteTable& table, FakeBackend& backend) {
    const auto set = [&backend](const RouteRequest& request) {
        auto setting = readSetting(request.body);
        if (const QString* complaint = std::get_if<QString>(&setting))
            return replies::badRequest(*complaint);
        FaultSetting& fault = std::get<FaultSetting>(setting);
        backend.injectFault(fault.method, fault.pattern, fault.fault);
        return replies::data(
            QJsonObject{
                {key("method"), QString::fromLatin1(fault.method)},
                {key("path"), fault.pattern},
                {key("status"), fault.fault.status ? QJsonValue(*fault.fault.status)
                                                   : QJsonValue(QJsonValue::Null)},
                {key("delay_ms"), qint64(fault.fault.delay.count())},
                {key("handled"), fault.fault.answerAfterHandling},
                {key("count"), fault.fault.times},
            },
            QStringLiteral("OK"));
    };
    const auto clear = [&backend](const RouteRequest&) {
        backend.clearFaults();
        return replies::message(QStringLiteral("OK"));
    };
    table.add("POST", key("fake/fault"), set, RouteAccess::Public);
    table.add("DELETE", key("fake/fault"), clear, RouteAccess::Public);
}
