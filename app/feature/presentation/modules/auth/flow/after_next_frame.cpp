#include "flow/after_next_frame.h"

#include <QQuickWindow>

void afterNextFrame(QQuickWindow* window, QObject* context, std::function<void()> action) {
    // Single shot: the connection ends when the signal is emitted, on the emitting thread,
    // before any queued call runs.
    QObject::connect(window, &QQuickWindow::frameSwapped, context, std::move(action),
                     Qt::SingleShotConnection);
}
