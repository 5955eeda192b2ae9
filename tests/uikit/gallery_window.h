#pragma once

#include "ui_support/window_release.h"
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <memory>

// One gallery page (Pelnari.KitGallery) in a window as the app shows pages: scaled to the
// window, texts in Indonesian, the question and toast layers on top.
struct GalleryWindow {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* page = nullptr;

    GalleryWindow() = default;
    GalleryWindow(GalleryWindow&&) noexcept = default;
    // Moved only by construction: a move into a live holder would end its engine first.
    ~GalleryWindow() { releaseWindowThenEngine(window, engine); }

    // Looks through object and visual children, popups included.
    QObject* find(const char* objectName) const;
    template <typename T>
    T* find(const char* objectName) const {
        return qobject_cast<T*>(find(objectName));
    }
    // Clicks the centre of a visible item; false when it is missing or hidden.
    bool click(const char* objectName) const;
    // Returns once the window has drawn a new frame.
    void waitForFrame() const;
    // Saves the window under build/dev/screenshots/<name>.png.
    void screenshot(const QString& name) const;
};

// Loads `pageType` with `properties` in a window of the given size; empty on failure (the
// errors are printed).
GalleryWindow loadGallery(const QString& pageType, int width = 1280, int height = 720,
                          const QVariantMap& properties = {});
