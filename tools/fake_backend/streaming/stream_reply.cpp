/*
 * Keeps one HTTP response open and sends its body in chunks. The constructor writes the head, so
 * chunks can follow at once.
 */
#include "streaming/stream_reply.h"

StreamReply::StreamReply(QTcpSocket* socket)
    : m_socket(socket) {
    if (!isOpen())
        return;
    m_socket->write("HTTP/1.1 200 OK\r\n"
                    "Content-Type: text/event-stream\r\n"
                    "Cache-Control: no-cache\r\n"
                    "Transfer-Encoding: chunked\r\n"
                    "\r\n");
    m_socket->flush();
}

void StreamReply::writeChunk(const QByteArray& bytes) {
    // An empty chunk must not be written: size 0 marks the end of a chunked body.
    if (!isOpen() || bytes.isEmpty())
        return;
    // The size is in hex and counts only the payload: 26 bytes are announced as "1a".
    m_socket->write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
    m_socket->flush();
}

void StreamReply::drop() {
    if (isOpen())
        m_socket->abort();
}
