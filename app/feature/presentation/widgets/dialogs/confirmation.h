#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The kit's yes/no questions: the general confirmation and the delete question. One question
// is open at a time; asking while one is open is refused, so a double click cannot stack two
// questions or run an action twice. The answer is never returned: submitting closes the
// question first and then runs the caller's callback, so a callback that opens another
// question or page opens it on the caller's screen. Cancelling runs nothing, and so does the
// end of the session, which closes the open question. The ConfirmationHost in the app root
// draws the open question.
class Confirmation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(int kind READ kind NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString titleSubmit READ titleSubmit NOTIFY changed)
    Q_PROPERTY(QString titleCancel READ titleCancel NOTIFY changed)
    Q_PROPERTY(bool disableCancelButton READ disableCancelButton NOTIFY changed)
public:
    enum Kind { Confirm, Delete };
    Q_ENUM(Kind)

    static Confirmation& instance();
    static Confirmation* create(QQmlEngine*, QJSEngine*);

    // Options: "titleSubmit", "titleCancel" (localised; defaults Save and Cancel) and
    // "disableCancelButton". False when another question is open.
    Q_INVOKABLE bool show(const QString& message, const QJSValue& onSubmit,
                          const QVariantMap& options = {});
    Q_INVOKABLE bool showDelete(const QString& message, const QJSValue& onDelete);
    // The submit (or delete) button: closes, then runs the callback.
    Q_INVOKABLE void submit();
    // The cancel button: closes and runs nothing.
    Q_INVOKABLE void cancel();

    bool showing() const { return m_showing; }
    int kind() const { return m_kind; }
    const QString& message() const { return m_message; }
    const QString& titleSubmit() const { return m_titleSubmit; }
    const QString& titleCancel() const { return m_titleCancel; }
    bool disableCancelButton() const { return m_disableCancel; }

signals:
    void changed();
    // After a submit closed the question, before its callback runs.
    void submitted();

private:
    Confirmation() = default;
    bool open(Kind kind, const QString& message, const QJSValue& callback,
              const QVariantMap& options);
    void close();

    bool m_showing = false;
    int m_kind = Confirm;
    QString m_message;
    QString m_titleSubmit;
    QString m_titleCancel;
    bool m_disableCancel = false;
    QJSValue m_callback;
};
