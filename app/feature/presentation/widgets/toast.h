#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// A plain centred message that fades: the phone layouts' "press back once more" hint. One at
// a time: showing a new one removes the one still in place, and the new one gets its full
// time. The ToastHost in the app root draws it; a faded message stays in place, invisible,
// until the next show() or dismiss().
class Toast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool inserted READ inserted NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(int serial READ serial NOTIFY changed)
    Q_PROPERTY(int displayMs READ displayMs CONSTANT)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)
    Q_PROPERTY(qreal startOpacity READ startOpacity CONSTANT)
public:
    static Toast& instance();
    static Toast* create(QQmlEngine*, QJSEngine*);

    // The text arrives already localised.
    Q_INVOKABLE void show(const QString& message);
    Q_INVOKABLE void dismiss();

    bool inserted() const { return m_inserted; }
    const QString& message() const { return m_message; }
    // Counts shows, so the host restarts its fade even for an equal message.
    int serial() const { return m_serial; }
    int displayMs() const { return 2000; }
    int fadeMs() const { return 1000; }
    qreal startOpacity() const { return 0.7; }

signals:
    void changed();

private:
    Toast() = default;

    bool m_inserted = false;
    QString m_message;
    int m_serial = 0;
};
