/*
 * Sends one encoded launch over a local socket and succeeds only when the acknowledging byte comes
 * back. Connecting, writing and waiting for the answer share one deadline, so a slow connect
 * leaves less time for the rest.
 */
#include "hand_over_client.h"

#include "hand_over_frame.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

bool handOverLaunch(const QString& serverName, const QStringList& arguments,
                    std::chrono::milliseconds within) {
    const std::optional<QByteArray> frame = handOverFrame::encode(arguments);
    if (!frame)
        return false;
    const QDeadlineTimer deadline(within);
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(serverName);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        // A connect can fail at once while nobody listens yet; the pause keeps the retries from
        // spinning.
        QThread::msleep(50);
    }
    socket.write(*frame);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    }
    if (!socket.waitForReadyRead(int(deadline.remainingTime())))
        return false;
    return socket.read(1) == QByteArray(1, handOverFrame::acknowledgement);
}
