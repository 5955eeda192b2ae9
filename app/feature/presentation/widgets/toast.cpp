/*
 * Keeps one static toast for C++ and QML alike: create() hands the QML engine the very object that
 * instance() returns.
 */
#include "toast.h"

#include <QJSEngine>

Toast& Toast::instance() {
    static Toast toast;
    return toast;
}

Toast* Toast::create(QQmlEngine*, QJSEngine*) {
    // The object is static, so the engine must not take ownership and delete it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void Toast::show(const QString& message) {
    dismiss();
    m_message = message;
    m_inserted = true;
    ++m_serial;
    emit changed();
}

void Toast::dismiss() {
    if (!m_inserted)
        return;
    m_inserted = false;
    emit changed();
}
