#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// The home page loaded by its route in a window the way the app shows pages (scaled to the
// window, Indonesian texts, the toast layers on top), at the given width.
struct HomeTree {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;

    static HomeTree load(int width = 1280, int height = 720);

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(root.get()); }
    // Object children and visual children: pages, loaders, popups and delegates too.
    QObject* find(const char* objectName) const;
    template <typename T>
    T* find(const char* objectName) const {
        return qobject_cast<T*>(find(objectName));
    }
    QQuickItem* item(const char* objectName) const { return find<QQuickItem>(objectName); }
    bool shown(const char* objectName) const;
    QString text(const char* objectName) const;
    // Clicks the centre of the named item; false when it is missing or hidden.
    bool click(const char* objectName) const;
    void resize(int width, int height = 720) const;
    void screenshot(const QString& name) const;
};
