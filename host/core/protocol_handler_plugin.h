#pragma once

#include <QObject>
#include <QStringList>

// The native half of the URL-scheme handler: the application's link source listens to it
// (link_channel.h). It offers the program's own launch arguments and announces each later
// start's; starts that arrive before the application listens are kept and announced then.
class ProtocolHandlerPlugin : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList initialArguments READ initialArguments CONSTANT)
public:
    ProtocolHandlerPlugin(QStringList initialArguments, QObject* engine);

    QStringList initialArguments() const { return m_initialArguments; }
    void deliverLaunch(const QStringList& arguments);

signals:
    void launchReceived(const QStringList& arguments);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void flushPending();

    QStringList m_initialArguments;
    QList<QStringList> m_pending;
};
