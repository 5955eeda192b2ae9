/*
 * Turns the input method's rectangle changes into a shown or hidden state, which starts as hidden.
 */
#include "pickers/keyboard_watcher.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QRectF>

KeyboardWatcher::KeyboardWatcher(QObject* parent)
    : QObject(parent) {
    QInputMethod* input = QGuiApplication::inputMethod();
    if (!input)
        return;
    connect(input, &QInputMethod::keyboardRectangleChanged, this,
            [this, input] { metricsChanged(input->keyboardRectangle().height()); });
}

void KeyboardWatcher::metricsChanged(qreal bottomInset) {
    const bool shown = bottomInset > 0;
    // A change of height alone is not reported: from 300 to 250 the keyboard stays shown, and only
    // 0 signals that it went.
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit keyboardChanged(shown);
}
