#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Tells its owner when the on-screen keyboard comes up and goes away: only the changes, read
// from the height the keyboard covers. Desktops without such a keyboard never report.
class KeyboardWatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool keyboardShown READ keyboardShown NOTIFY keyboardChanged)
public:
    explicit KeyboardWatcher(QObject* parent = nullptr);

    bool keyboardShown() const { return m_shown; }
    // The window's metrics changed: `bottomInset` is the height the keyboard covers.
    void metricsChanged(qreal bottomInset);

signals:
    void keyboardChanged(bool shown);

private:
    bool m_shown = false;
};
