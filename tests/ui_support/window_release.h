#pragma once

#include "support/appear_limit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <memory>

// The pictures (Image, AnimatedImage, BorderImage) below `node` that are still loading,
// through object and visual children both: a popup's items hang below the window's overlay,
// a delegate's below its view.
inline void collectLoadingPictures(QObject* node, QList<QObject*>& loading, QSet<QObject*>& seen) {
    if (!node || seen.contains(node))
        return;
    seen.insert(node);
    if (node->inherits("QQuickImageBase") && node->property("status").toInt() == 2) // Image.Loading
        loading.append(node);
    for (QObject* child : node->children())
        collectLoadingPictures(child, loading, seen);
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            collectLoadingPictures(child, loading, seen);
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        collectLoadingPictures(window->contentItem(), loading, seen);
}

inline QList<QObject*> loadingPictures(QObject* root) {
    QList<QObject*> loading;
    QSet<QObject*> seen;
    collectLoadingPictures(root, loading, seen);
    return loading;
}

// Waits, with the suite's limit for something to appear, until no picture in the window is
// still loading: Qt 6.4's picture loader races the end of its engine while a download is under
// way, and each test tree has an engine of its own. A picture still on its way then (an outside
// address whose name lookup hangs on a closed network) is taken back through the loader's own
// cancel, as a page that drops a picture does, so the tree still ends with nothing loading.
inline void awaitLoadingPictures(QObject* window) {
    if (!window ||
        QTest::qWaitFor([&] { return loadingPictures(window).isEmpty(); }, appearLimitMs))
        return;
    for (QObject* picture : loadingPictures(window))
        picture->setProperty("source", QUrl());
    QCoreApplication::processEvents();
}

// Ends a test window and then its engine, once no picture in the window is still loading. The
// window leaves some of its items to a later deletion; those go at once, while the engine is
// alive: an image still loading then drops its request from the engine's picture loader.
// Left for later, it would write into the loader's request after the engine freed it, and
// corrupt the heap of the next test.
template <typename Window>
void releaseWindowThenEngine(std::unique_ptr<Window>& window, std::unique_ptr<QQmlEngine>& engine) {
    awaitLoadingPictures(window.get());
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine.reset();
}
