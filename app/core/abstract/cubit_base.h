#pragma once

#include "core/abstract/effect.h"
#include "core/abstract/request_ticket.h"

#include <QObject>

// The signal half of Cubit<State>: moc cannot process class templates.
class CubitBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CubitBase() override;

    bool isClosed() const { return m_closed; }

    // Stops all further emissions of state and effects; replies still under way are dropped.
    // A holder closes itself when it is destroyed, that is when its owner goes.
    Q_INVOKABLE void close();

signals:
    void stateChanged();
    // A one-off result (toast, navigation, dialog); screens react with Connections.
    void effect(const Effect& effect);

protected:
    // Runs once, at the first close(); not from the destructor (a holder that owns work stops
    // it in its own destructor as well).
    virtual void onClosed() {}
    void emitEffect(const Effect& next);
    // A ticket for a new request on `lane`, superseding the lane's earlier requests.
    RequestTicket takeTicket(RequestLane& lane) { return RequestTicket(*this, lane); }

    bool m_closed = false;
    // The lane of requests that name no lane of their own.
    RequestLane m_requests;
};
