/*
 * Builds a complete HTTP/1.1 reply in memory and hands it to the client socket in one write. Both
 * ways to finish a request, answering and dropping, do nothing once the socket is gone or closed.
 */
#include "socket_reply.h"

namespace {

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    // Clients go by the number, so any other code gets a filler: 418 is sent as "418 Status".
    default:
        return "Status";
    }
}

} // namespace

void SocketReply::send(int status, const QByteArray& contentType, const QByteArray& body,
                       const QList<std::pair<QByteArray, QByteArray>>& headers) {
    if (!isOpen())
        return;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (!contentType.isEmpty())
        out += "Content-Type: " + contentType + "\r\n";
    // Counts bytes, not characters. It is sent for an empty body too (as 0), since the connection
    // is not closed here to mark the end.
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto& [name, value] : headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n";
    out += body;
    m_socket->write(out);
}

// abort() closes at once and discards bytes still waiting to be written, an earlier reply's
// included.
void SocketReply::drop() {
    if (isOpen())
        m_socket->abort();
}
