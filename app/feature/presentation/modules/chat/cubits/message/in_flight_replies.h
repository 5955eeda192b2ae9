#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The replies this process is sending right now, by buyer and created-at text. A box record of
// one of them is a send under way, not one cut off by a crash. Apart from them, the failed
// replies being sent again: a failed reply goes again once at a time.
namespace in_flight_replies {

void add(qint64 buyerId, const QString& createdAt);
void remove(qint64 buyerId, const QString& createdAt);
bool contains(qint64 buyerId, const QString& createdAt);

bool isResending(qint64 buyerId, const QString& createdAt);

// While it lives, the reply written at `createdAt` is in flight and the failed reply written at
// `resentAt`, when given, is being sent again.
class Sending {
public:
    Sending(qint64 buyerId, QString createdAt, std::optional<QString> resentAt);
    ~Sending();
    Sending(const Sending&) = delete;
    Sending& operator=(const Sending&) = delete;

private:
    qint64 m_buyerId;
    QString m_createdAt;
    std::optional<QString> m_resentAt;
};

} // namespace in_flight_replies
