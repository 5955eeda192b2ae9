#pragma once

#include "core/abstract/effect.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The kit's one feedback toast. It keeps the toast on screen; the toast host that the app
// root lays over all pages draws it. One toast at a time: a new one replaces the shown one
// at once, without its exit slide.
class CustomToast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool showing READ showing NOTIFY toastChanged)
    Q_PROPERTY(int kind READ kind NOTIFY toastChanged)
    Q_PROPERTY(QString message READ message NOTIFY toastChanged)
    Q_PROPERTY(bool mobileLayout READ mobileLayout NOTIFY toastChanged)
    Q_PROPERTY(int shownMs READ shownMs NOTIFY toastChanged)
    Q_PROPERTY(int serial READ serial NOTIFY toastChanged)
    Q_PROPERTY(bool exiting READ exiting NOTIFY exitingChanged)
    Q_PROPERTY(int slideMs READ slideMs CONSTANT)
public:
    enum Kind { Success, Error, Info };
    Q_ENUM(Kind)

    static constexpr int defaultSeconds = 3;
    static constexpr int infoSeconds = 4;

    static CustomToast& instance();
    static CustomToast* create(QQmlEngine*, QJSEngine*);

    // Texts arrive already localised. Success and error toasts take the focus away from the
    // focused field; info toasts leave it.
    Q_INVOKABLE void showSuccess(const QString& message, int duration = defaultSeconds);
    Q_INVOKABLE void showError(const QString& message, int duration = defaultSeconds);
    Q_INVOKABLE void showInfo(const QString& message);
    // Shows a state holder's toast effect; false for an effect of another kind. Screens reach
    // it through their one connection, `EffectToasts { target: holder }`.
    Q_INVOKABLE bool showEffect(const Effect& effect);
    // A success or error toast effect that stays `seconds` instead of the usual time.
    static Effect lasting(Effect toast, int seconds);
    Q_INVOKABLE void dismiss();

    bool showing() const { return m_showing; }
    int kind() const { return m_kind; }
    const QString& message() const { return m_message; }
    // Decided when the toast is shown: bottom in the phone layout, top otherwise.
    bool mobileLayout() const { return m_mobileLayout; }
    int shownMs() const { return m_shownMs; }
    int serial() const { return m_serial; }
    bool exiting() const { return m_exiting; }
    int slideMs() const { return 400; }

signals:
    void toastChanged();
    void exitingChanged();
    // Move the focus to a fresh focus node, so the focused field loses it.
    void focusRequested();

private:
    CustomToast();
    void show(Kind kind, const QString& message, int seconds, bool takesFocus);
    void setExiting(bool exiting);

    QTimer m_exitTimer;
    QTimer m_endTimer;
    bool m_showing = false;
    int m_kind = Info;
    QString m_message;
    bool m_mobileLayout = false;
    int m_shownMs = 0;
    int m_serial = 0;
    bool m_exiting = false;
};
