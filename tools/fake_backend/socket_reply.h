#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpSocket>
#include <utility>

// Writes whole HTTP replies to a client socket. Every write checks the socket first: a client
// that left before its reply was due must not be written to (Qt HttpServer 6.4 crashes on it).
class SocketReply {
public:
    explicit SocketReply(QTcpSocket* socket)
        : m_socket(socket) {}

    bool isOpen() const { return !m_socket.isNull() && m_socket->isOpen(); }
    QTcpSocket* socket() const { return m_socket; }

    void send(int status, const QByteArray& contentType, const QByteArray& body,
              const QList<std::pair<QByteArray, QByteArray>>& headers = {});
    // Closes the connection without an answer.
    void drop();

private:
    QPointer<QTcpSocket> m_socket;
};
