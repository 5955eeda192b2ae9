#pragma once

#include "ui_support/window_release.h"
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// A page loaded by its route into a navigator in a window the way the app root shows pages
// (scaled to the window, Indonesian texts, theme, the application's version holder, the
// toast layers on top). Stack replacements are only recorded, not followed.
struct PageTree {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;

    PageTree() = default;
    PageTree(PageTree&&) noexcept = default;
    // Moved only by construction: a move into a live holder would end its engine first.
    ~PageTree() { releaseWindowThenEngine(root, engine); }

    static PageTree load(const QString& route, int width = 1280, int height = 720);

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(root.get()); }
    QObject* find(const char* objectName) const;
    QQuickItem* item(const char* objectName) const;
    bool shown(const char* objectName) const;
    // The page on top of the navigator.
    QQuickItem* currentPage() const;
    // Clicks the centre of the named item; false when it is missing or hidden.
    bool click(const char* objectName) const;
    // Clicks into the named field's text input and types `text`.
    bool type(const char* objectName, const QString& text) const;
    void resize(int width, int height = 720) const;
    // Saves <name><lightSuffix>.png and <name>_dark.png under the build tree's screenshots
    // folder.
    void screenshots(const QString& name, const QString& lightSuffix = {}) const;
};
