#pragma once

#include <QObject>

// The signal half of Cubit<State>: moc cannot process class templates.
class CubitBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isClosed() const { return m_closed; }

    // Stops all further emissions; a closed state holder ignores late replies.
    Q_INVOKABLE void close();

signals:
    void stateChanged();

protected:
    bool m_closed = false;
};
