#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>
#include <memory>

// Ends a test window and then its engine. The window leaves some of its items to a later
// deletion; those go at once, while the engine is alive: an image still loading then drops
// its request from the engine's picture loader. Left for later, it would write into the
// loader's request after the engine freed it, and corrupt the heap of the next test.
template <typename Window>
void releaseWindowThenEngine(std::unique_ptr<Window>& window, std::unique_ptr<QQmlEngine>& engine) {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine.reset();
}
