#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTcpSocket>

// An HTTP reply without a length: the head now, then the body in chunks (chunked transfer
// encoding) for as long as the connection stays. Every write checks the socket first.
class StreamReply {
public:
    explicit StreamReply(QTcpSocket* socket);

    bool isOpen() const { return !m_socket.isNull() && m_socket->isOpen(); }
    QTcpSocket* socket() const { return m_socket; }

    void writeChunk(const QByteArray& bytes);
    void drop();

private:
    QPointer<QTcpSocket> m_socket;
};
