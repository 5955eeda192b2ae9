#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <concepts>
#include <cstddef>
#include <initializer_list>

// The path of an endpoint below the backend's base URL, made of segments. Route text written
// in the code as a string literal ("chat/buyer") is split at "/"; every other value (texts and
// numbers that come from data) is one segment whatever it holds. Every segment is
// percent-encoded on its own, so "/", "?", "#", "%" or "&" in data can never move the request
// to another path or start a query. A data segment that is empty, "." or ".." cannot be sent
// at all (servers merge or resolve such segments away, whatever their encoding): the path is
// not sendable, and the client fails the request without sending it.
//
//     ApiPath{"chat/buyer", buyerId, "messages"}    ->  chat/buyer/42/messages
//     ApiPath{"order", invoice}                     ->  order/INV%2F1
class ApiPath {
public:
    // One part of a path: route text from a string literal, or one segment of data.
    class Part {
    public:
        template <std::size_t N>
        Part(const char (&route)[N])
            : m_segments(QString::fromUtf8(route, N - 1).split(QLatin1Char('/'))) {}
        Part(const QString& data)
            : m_segments{data}
            , m_sendable(isSendableData(data)) {}
        template <std::integral Number>
        requires(!std::same_as<Number, bool> && !std::same_as<Number, char>) Part(Number data)
            : m_segments{QString::number(data)} {}

        const QStringList& segments() const { return m_segments; }
        bool isSendable() const { return m_sendable; }

    private:
        static bool isSendableData(const QString& data);

        QStringList m_segments;
        bool m_sendable = true;
    };

    ApiPath() = default;
    // A fixed route, as in client.get("auth/refresh-token").
    template <std::size_t N>
    ApiPath(const char (&route)[N])
        : ApiPath{Part(route)} {}
    ApiPath(std::initializer_list<Part> parts);

    // The segments, not encoded.
    const QStringList& segments() const { return m_segments; }
    // False when a data segment is empty, "." or "..".
    bool isSendable() const { return m_sendable; }
    // The segments percent-encoded and joined with "/", without a leading "/".
    QByteArray encoded() const;

    bool operator==(const ApiPath&) const = default;

private:
    QStringList m_segments;
    bool m_sendable = true;
};
