#pragma once

#include "ui_support/qml_tree.h"

// The home page loaded by its route in a window the way the app shows pages (scaled to the
// window, Indonesian texts, the toast layers on top), at the given width.
struct HomeTree : QmlTree {
    static HomeTree load(int width = 1280, int height = 720);

    // The window's QML with `page` (an item showing the home page by its `ROUTE`) in place of
    // the route loader, for trees that show the home page another way.
    static QByteArray windowQml(int width, int height, const QByteArray& page);

    // Draws the kit's questions on top, as the app root does; the tree has no layer of its own.
    void addConfirmationHost() const;
    // The shown menu item `prefix` + index whose entry is `entry`, or none.
    QQuickItem* menuEntry(const QString& prefix, int entry) const;
};
