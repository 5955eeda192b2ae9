/*
 * Turns the window's size into scaling factors. setWindowSize stores the size together with its
 * design size before it signals, and each factor is worked out from that pair on every read.
 */
#include "core/configs/qml/layout_scale.h"

#include <QJSEngine>
#include <algorithm>

LayoutScale& LayoutScale::instance() {
    static LayoutScale scale;
    return scale;
}

LayoutScale* LayoutScale::create(QQmlEngine*, QJSEngine*) {
    // An engine that owned the object would try to delete a function-local static.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QSizeF LayoutScale::designSizeFor(QSizeF window) {
    if (window.width() < mobileBreakpoint)
        return {360, 720};
    // An 800 x 720 window gets a 1280 x 720 design, so widthFactor is 0.625.
    return {std::clamp<qreal>(window.width(), 1280, 1920),
            std::clamp<qreal>(window.height(), 720, 1080)};
}

void LayoutScale::setWindowSize(qreal width, qreal height) {
    const QSizeF window(width, height);
    if (window == m_window)
        return;
    m_window = window;
    m_design = designSizeFor(window);
    emit changed();
}

qreal LayoutScale::widthFactor() const {
    return ready() ? m_window.width() / m_design.width() : 1;
}

qreal LayoutScale::heightFactor() const {
    return ready() ? m_window.height() / m_design.height() : 1;
}

qreal LayoutScale::radiusFactor() const {
    return std::min(widthFactor(), heightFactor());
}
