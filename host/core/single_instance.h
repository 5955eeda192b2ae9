#pragma once

#include "instance_location.h"

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

// One running instance per user. The instance that takes the lock runs and listens on the
// user's private socket; every later start finds the lock taken and hands its arguments over
// (hand_over_client.h). The lock is released when the process ends, also when it crashes.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(InstanceLocation location, QObject* parent = nullptr);

    // True when this process is the one that runs. Needs no application object.
    bool claim();
    // Starts taking later starts' hand-overs; needs the application object.
    bool listen();
    const InstanceLocation& location() const { return m_location; }
    // The running instance's process, when the claim failed; 0 when it cannot be read.
    qint64 runningProcessId() const;
    // The socket's full name, while listening.
    QString listeningName() const { return m_server.fullServerName(); }

signals:
    // A later start's arguments, as it handed them over.
    void launchReceived(const QStringList& arguments);

private:
    void accept();

    InstanceLocation m_location;
    QLockFile m_lock;
    QLocalServer m_server;
};
