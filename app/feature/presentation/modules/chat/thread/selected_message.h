#pragma once

#include "thread/thread_row.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class MessageActivityCubit;

// The message the overlay over the thread shows: the one acted on (a long press on a phone) or
// the one being edited, as a thread row its bubble can draw. Declared in the overlay, it takes
// the nearest MessageActivityCubit above it.
class SelectedMessage : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int mode READ mode NOTIFY changed)
    Q_PROPERTY(ThreadRow row READ row NOTIFY changed)
    Q_PROPERTY(bool opposite READ opposite NOTIFY changed)
public:
    enum Mode { Idle = 0, Actions = 1, Editing = 2 };
    Q_ENUM(Mode)

    explicit SelectedMessage(QObject* parent = nullptr);

    // For code that creates it without QML.
    void attach(MessageActivityCubit* activity);

    int mode() const { return m_mode; }
    ThreadRow row() const { return m_row; }
    bool opposite() const { return m_row.bubble == ThreadRow::opposite; }

    // Copy of a bubble's text: onto the clipboard, and the overlay closes.
    Q_INVOKABLE void copy(const QString& text);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    void onActivity();

    QPointer<MessageActivityCubit> m_activity;
    QMetaObject::Connection m_connection;
    int m_mode = Idle;
    ThreadRow m_row;
};
