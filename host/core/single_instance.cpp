#include "single_instance.h"

#include "hand_over_frame.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>
#include <memory>

namespace {

// A start that connects and then stays silent is dropped after this long.
constexpr int idleLimitMs = 5000;

} // namespace

SingleInstance::SingleInstance(InstanceLocation location, QObject* parent)
    : QObject(parent)
    , m_location(std::move(location))
    , m_lock(m_location.lockFile) {
    // Only a dead owner makes the lock stale, never its age: the instance runs for days.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

bool SingleInstance::claim() {
    QDir().mkpath(QFileInfo(m_location.lockFile).absolutePath());
    return m_lock.tryLock(0);
}

bool SingleInstance::listen() {
    if (!m_lock.isLocked())
        return false;
    // A socket left by a crashed instance would refuse the name.
    QLocalServer::removeServer(m_location.serverName);
    if (m_server.listen(m_location.serverName))
        return true;
    qWarning("pelnari_chat: later starts cannot reach this instance: %s",
             qPrintable(m_server.errorString()));
    return false;
}

qint64 SingleInstance::runningProcessId() const {
    qint64 pid = 0;
    QString host;
    QString application;
    return m_lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        auto reader = std::make_shared<handOverFrame::Reader>();
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->start(idleLimitMs);
        connect(idle, &QTimer::timeout, socket, &QLocalSocket::abort);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader, idle] {
            using Status = handOverFrame::Reader::Status;
            // Never more than one frame's worth is read, however much the peer sends.
            const Status status = reader->feed(
                socket->read(handOverFrame::headerBytes + handOverFrame::maxPayloadBytes + 1));
            if (status == Status::needMore) {
                idle->start(idleLimitMs);
                return;
            }
            idle->stop();
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            if (status == Status::refused) {
                socket->abort();
                return;
            }
            socket->write(&handOverFrame::acknowledgement, 1);
            socket->disconnectFromServer();
            emit launchReceived(reader->arguments());
        });
    }
}
