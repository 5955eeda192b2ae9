#pragma once

#include <QObject>
#include <functional>

class QQuickWindow;

// Runs `action` once, on `context`'s thread, after `window` next shows a frame. Frames are
// swapped on the render thread, so their calls arrive queued: a second swap before the first
// call has run must not run the action again.
void afterNextFrame(QQuickWindow* window, QObject* context, std::function<void()> action);
